/*
 * Runs one scene from YAML text to captured pixels. The app mounts the scene file and a sprite
 * written at run time, then a tap on the canvas button goes through the event system to a handler
 * that plays the timeline. The test compares colours at four screen points before and after that
 * tap, and checks which sounds were played.
 */
#include <gmock/gmock.h>

#include "engine/animation/TimelinePlayer.h"
#include "engine/ui/Button.h"
#include "support/TestApp.h"

namespace Engine {
namespace {

constexpr const char* scene = R"(
Camera: {orthographicSize: 4.8, backgroundColor: '#000040'}
TimelinePlayer:
  timeline:
    animate: {Ball: {position.x: {0: -2, 1: 2}}}
    show: {Word: 0.5}
    sounds: {0.5: Tap}
children:
  Ball: {SpriteRenderer: {sprite: Square, color: '#ff0000'}, position: [-2, 2]}
  Word: {Label: {text: I, fontSize: 2, color: '#ffff00'}, active: false}
  Events: {EventSystem: {}}
  Canvas:
    extends: Kit_Canvas
    children:
      Go: {RectTransform: {anchor: Bottom, size: [300, 300]}, Image: {color: '#00ff00'}, Button: {}}
)";

TEST(WholeScene, ATapOnAButtonPlaysATimelineOfSpritesTextAndSound) {
    Testing::TestApp app({.files = {{"TestScene.yaml", scene}}, .shippedContent = true});
    app.machine.decoders.WritePng(Pixels({50, 50}, Pixel::From({})), app.content.Path() / "Square.png");
    AssetDatabase::Current().Mount(app.content.Path());
    const Ref<SceneObject> root = app.Instantiate("TestScene");
    root->Find("Canvas/Go")->Get<Button>().OnClick.Subscribe(*root, [&] { root->Get<TimelinePlayer>().Play(); });

    const Vector2 button(270, 20);
    // The screen is 960 pixels high and shows 9.6 units, so one unit is 100 pixels. The ball at
    // (-2, 2) is therefore at pixel (70, 680) and ends at (470, 680). Running for 1.5 seconds
    // outlasts the one-second animation.
    const auto look = [&] {
        app.RunFor(1.5);
        const Pixels frame = app.Capture();
        return std::array{app.RgbAt(frame, {70, 680}), app.RgbAt(frame, {470, 680}), app.RgbAt(frame, {270, 480}),
                          app.RgbAt(frame, button)};
    };
    // This tap misses the button, so the first look proves that the timeline does not start by
    // itself.
    app.Tap({270, 480});
    EXPECT_THAT(look(), testing::ElementsAre(0xff0000, 0x000040, 0x000040, 0x00ff00));
    app.Tap(button);
    EXPECT_THAT(look(), testing::ElementsAre(0x000040, 0xff0000, 0xffff00, 0x00ff00));
    EXPECT_THAT(app.machine.audio.Names(), testing::ElementsAre("Tap"));
}

} // namespace
} // namespace Engine

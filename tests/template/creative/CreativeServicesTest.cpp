/*
 * Drives the creative helpers through a launched template app, using simulated taps and button
 * clicks instead of calling their handlers. The first test binds two services that react to quick
 * tap bursts and watches the root canvas that they show or hide. The second builds a small level
 * view from YAML, then follows a typed number into the recorded signal and the level controller.
 */
#include "template/creative/CreativeServices.h"
#include "engine/ui/Canvas.h"
#include "screenflow/manager/RootUICanvas.h"
#include "support/TemplateApp.h"
#include "template/controllers/KandrelLevelDataController.h"
#include "template/creative/CreativeSelectLevelView.h"

namespace Kandrel {
namespace {

using namespace testing;

class Creative : public Testing::TemplateTest {
protected:
    // No time is run between the taps, so they form one burst. The 0.4 seconds afterwards end it,
    // and the next call starts counting afresh.
    void ClickBurst(int clicks) {
        for (int click = 0; click < clicks; ++click)
            app->Tap({10, 10});
        app->RunFor(0.4);
    }
};

TEST_F(Creative, ABurstOfThreeClicksOrMoreTogglesTheCreativeInterfaceOnce) {
    settings.install = [](Container& container) {
        container.Bind<CreativeService>().AsInterfacesAndSelf();
        container.Bind<NewCreativeService>().AsInterfacesAndSelf();
    };
    Launch();
    const Canvas& canvas = Get<IScreenManager>().RootUICanvas->Object().Get<Canvas>();

    // The state carries over between rows. Two clicks and then one leave the canvas shown, so
    // separate bursts do not add up to three. Three clicks hide it, and six show it again, where a
    // toggle for every three would have left it hidden.
    for (const auto& [clicks, isShown] : {std::pair{2, true}, {1, true}, {3, false}, {6, true}}) {
        ClickBurst(clicks);
        EXPECT_EQ(Get<CreativeService>().IsShowUI(), isShown) << clicks;
        EXPECT_EQ(canvas.IsEnabled(), isShown) << clicks;
    }

    // Each service has its own switch, so both are turned off before the last burst.
    Get<CreativeService>().DisableTripleTap();
    Get<NewCreativeService>().DisableTripleTapAction();
    ClickBurst(3);
    EXPECT_TRUE(Get<CreativeService>().IsShowUI());
    EXPECT_TRUE(canvas.IsEnabled());
}

TEST_F(Creative, TheCreativeLevelJumpTakesOnlyAWholeNumber) {
    settings.files["Jump.yaml"] = R"(
CreativeSelectLevelView: {inputField: Level, btnSubmit: Go}
children: {Level: {extends: Kit_InputField}, Go: {extends: Kit_Button}})";
    settings.install = [](Container& container) { container.DeclareSignals<ChangeLevelCreativeSignal>(); };
    Launch();
    const auto& jumps = Record<ChangeLevelCreativeSignal>();
    const auto view = app->Show("Jump");

    // The fraction sends no signal, while the leading space before 4 is accepted. That leaves
    // exactly one recorded jump.
    for (const char* text : {"3.5", " 4"}) {
        view->Find("Level")->Get<InputField>().text = text;
        view->Find("Go")->Get<Button>().OnClick.Fire();
    }

    EXPECT_FALSE(view->IsActiveSelf());
    EXPECT_THAT(jumps, ElementsAre(FieldsAre(4)));
    EXPECT_EQ(Get<KandrelLevelDataController>().CurrentLevel(), 4);
}

} // namespace
} // namespace Kandrel

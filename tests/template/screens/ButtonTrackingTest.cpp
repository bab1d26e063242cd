/*
 * Tests click tracking on a screen with two buttons, one of which is inactive when the screen
 * opens. The test opens the screen, records the analytics events, clicks both buttons, and then
 * compares the reported clicks, the sounds played and the screen that ends up on top. A popup
 * defined here is what the settings button opens.
 */
#include "services/analytics/IAnalyticServices.h"
#include "support/TemplateApp.h"
#include "template/analytics/events/FenlaEvents.h"
#include "template/screens/KandrelBasePresenters.h"
#include "template/widgets/KandrelSettingButtonView.h"

namespace Kandrel {
namespace {

class MenuView final : public BaseView {
    DESCRIBE(MenuView, (BaseView))
};

class Menu final : public KandrelBaseScreenPresenter<MenuView> {
public:
    using KandrelBaseScreenPresenter::KandrelBaseScreenPresenter;
    Task<> BindData() override { return {}; }

    DESCRIBE(Menu, (KandrelBaseScreenPresenter))
    ATTRIBUTES(Menu, ScreenInfoAttribute("Menu"))
};

// It reuses the menu's view type and layout. The settings button finds it through
// IKandrelSettingPopup, so the interface also has to be listed in DESCRIBE.
class Options final : public KandrelBasePopupPresenter<MenuView>, public IKandrelSettingPopup {
public:
    using KandrelBasePopupPresenter::KandrelBasePopupPresenter;
    Task<> BindData() override { return {}; }

    DESCRIBE(Options, (KandrelBasePopupPresenter, IKandrelSettingPopup))
    ATTRIBUTES(Options, PopupInfoAttribute("Menu"))
};

using ButtonTracking = Testing::TemplateTest;

TEST_F(ButtonTracking, AButtonThatWasActiveAtTheStartClicksIsReportedAndStillDoesItsJob) {
    settings.registerTypes = [](TypeRegistry& types) { types.Add<MenuView, Menu, Options>(); };
    settings.files["Menu.yaml"] = R"(
extends: BaseScreen
MenuView: {}
children:
  Gear: {extends: KandrelSettingButton}
  Late: {extends: Kit_Button, active: false}
)";
    Launch();
    SceneObject& view = app->Await(Get<IScreenManager>().OpenScreen<Menu>())->View->Object();
    const auto& events = Record<EventTrackedSignal>();
    // The button is activated only after the screen has opened, so it can be clicked but was not
    // among the buttons picked up for tracking.
    view.Find("Late")->SetActive(true);
    app->Step();
    app->Click(*view.Find("Late"));
    app->Click(*view.Find("Gear"));
    app->RunFor(1);

    std::vector<std::string> clicks;
    // Other tracked events may be recorded as well, so only the button clicks are kept.
    for (const EventTrackedSignal& signal : events) {
        if (const auto* click = signal.TrackedEvent.As<Fenla::ButtonClick>())
            clicks.push_back(click->screen_name + " " + click->name);
    }
    EXPECT_THAT(clicks, testing::ElementsAre("Stage/MenuView Gear"));
    // One sound for two clicks: the late button gets neither a report nor the click sound.
    EXPECT_THAT(app->machine.audio.Names(), testing::ElementsAre("click_button"));
    EXPECT_TRUE(Get<IScreenManager>().CurrentActiveScreen().Value().As<Options>());
}

} // namespace
} // namespace Kandrel

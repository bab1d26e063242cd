#pragma once

#include "engine/ui/Recycler.h"
#include "screenflow/manager/IScreenManager.h"
#include "support/TemplateApp.h"
#include "template/controllers/KandrelLevelDataController.h"
#include "template_screens/TemplateScreenTypes.h"
#include "template_screens/home/HomeScreens.h"

namespace Testing {

/// A home that notes its clicks, so that a touch that gets through to it shows.
class GamesHome final : public Kandrel::KandrelHomeSimpleScreenPresenter {
public:
    using KandrelHomeSimpleScreenPresenter::KandrelHomeSimpleScreenPresenter;

    std::string clicks;

private:
    void OnClickPlay() override { clicks += "play "; }
    void OnClickLevel() override { clicks += "level "; }
    void OnClickShop() override { clicks += "shop "; }

    DESCRIBE(GamesHome, (Kandrel::KandrelHomeSimpleScreenPresenter))
    ATTRIBUTES(GamesHome, Brevant::ScreenInfoAttribute("KandrelHomeSimpleScreenView"))
};

/// Works the template's stock screens, as they are shipped, by touches.
class StockScreenTest : public TemplateTest {
protected:
    StockScreenTest() { settings.registerTypes = Kandrel::RegisterTemplateScreenTypes; }

    void SetTable(const std::string& name, const std::string& csv) {
        settings.files["Resources/BlueprintData/" + name + ".csv"] = csv;
    }

    template <class Presenter, class... Model>
    Presenter& Open(Model... model) {
        const Engine::Ref<Presenter> presenter =
            app->Await(Get<Brevant::IScreenManager>().OpenScreen<Presenter>(std::move(model)...));
        Settle();
        return *presenter;
    }
    /// Empty unless it is on top.
    template <class Presenter>
    Engine::Ref<Presenter> Current() {
        return Get<Brevant::IScreenManager>().CurrentActiveScreen().Value().As<Presenter>();
    }

    /// Taps the widget, and gives what that starts the time to load and fade in.
    void Click(const Engine::Ref<Engine::Component>& widget) {
        app->Click(widget->Object());
        Settle();
    }
    void Settle() { app->RunFor(0.5); }

    /// The view of an item that is in sight.
    template <class View>
    static View& CellOf(const Engine::Ref<Engine::Recycler>& list, int index) {
        return list->VisibleItem(index)->Get<View>();
    }
    static bool IsShown(const Engine::Ref<Engine::Component>& widget) { return widget->Object().IsActiveInHierarchy(); }

    Kandrel::KandrelInventoryDataController& Inventory() { return Get<Kandrel::KandrelInventoryDataController>(); }
    Kandrel::KandrelLevelDataController& Levels() { return Get<Kandrel::KandrelLevelDataController>(); }
    Kandrel::KandrelItemData::Status StatusOf(const std::string& item) {
        return Inventory().GetItemData(item).CurrentStatus;
    }
};

} // namespace Testing

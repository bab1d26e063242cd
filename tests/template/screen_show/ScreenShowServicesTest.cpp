/*
 * Checks that opening a screen runs the hook registered for that screen's presenter and leaves the
 * hook of another presenter alone.
 */
#include "support/TemplateApp.h"
#include "template/ads/BreakAds.h"
#include "template/screen_show/KandrelScreenShowServices.h"

namespace Kandrel {
namespace {

// Each presenter gives a separate hook type, so the container can hold both and each keeps its own
// count.
template <class Presenter>
struct CountingHook : KandrelBaseScreenShow {
    using KandrelBaseScreenShow::KandrelBaseScreenShow;

    std::type_index ScreenPresenter() const override { return typeid(Presenter); }
    void OnProcessScreenShow() override { ++calls; }

    int calls = 0;

    DESCRIBE(CountingHook, (KandrelBaseScreenShow))
};

using ScreenShow = Testing::TemplateTest;

TEST_F(ScreenShow, AHookRunsOnlyForItsOwnScreen) {
    using ForBreak = CountingHook<BreakAdsPopupPresenter>;
    using ForAnother = CountingHook<PopupPresenter>;
    // Registering the types is enough here: the test binds nothing itself, yet can fetch both
    // hooks after launch.
    settings.registerTypes = [](TypeRegistry& types) { types.Add<ForBreak, ForAnother>(); };
    Launch();

    app->Await(Get<IScreenManager>().OpenScreen<BreakAdsPopupPresenter>());

    EXPECT_EQ(Get<ForBreak>().calls, 1);
    EXPECT_EQ(Get<ForAnother>().calls, 0);
}

} // namespace
} // namespace Kandrel

/*
 * Checks that a feature switch reads as on before the remote values arrive, turns off once a
 * fetched "false" lands, and stays on when the values omit it.
 */
#include "template/config/KandrelFeatureConfig.h"

#include "support/TemplateApp.h"

namespace Kandrel {
namespace {

TEST(KandrelFeatureConfig, ASwitchIsOnUntilTheFetchedValuesSayOtherwise) {
    Testing::TemplateApp app({.loaded = false, .remoteValues = R"({"IsLuckySpinEnable": "false"})"});
    const auto& features = app.Get<KandrelFeatureConfig>();
    EXPECT_TRUE(features.IsLuckySpinEnable);
    EXPECT_TRUE(app.RunUntil([&] { return !features.IsLuckySpinEnable; }, 5));
    EXPECT_TRUE(features.IsDailyRewardEnable);
}

} // namespace
} // namespace Kandrel

/*
 * Checks through the objects' scales which offer is visible: the gift alone, or the ad button with
 * a decline button that follows later. One helper serves the whole test, so each call meets what
 * the previous one left running.
 */
#include "template/rewards/KandrelAnimationHelper.h"

#include <gtest/gtest.h>

#include "support/TestApp.h"

namespace Kandrel {
namespace {

TEST(KandrelAnimationHelper, TheWayToDeclineComesLateUnlessANewCallCameFirst) {
    Testing::TestApp app;
    SceneObject& watchAd = World::Current().Create("WatchAd");
    SceneObject& noThanks = World::Current().Create("NoThanks");
    SceneObject& gift = World::Current().Create("Gift");
    KandrelAnimationHelper helper;
    const auto scalesAfter = [&](double seconds) {
        app.RunFor(seconds);
        return std::array{watchAd.localScale.x, noThanks.localScale.x, gift.localScale.x};
    };
    using Scales = std::array<float, 3>;

    helper.SetActiveFreeObject(watchAd, noThanks, gift, true, true);
    EXPECT_EQ(scalesAfter(0), (Scales{0, 0, 1}));
    helper.SetActiveFreeObject(watchAd, noThanks, gift, false);
    // The decline button is still hidden at 2.4 seconds and fully shown at 3.1.
    EXPECT_EQ(scalesAfter(2.4), (Scales{1, 0, 0}));
    EXPECT_EQ(scalesAfter(0.7), (Scales{1, 1, 0}));

    helper.SetActiveFreeObject(watchAd, noThanks, gift, false, true);
    EXPECT_EQ(scalesAfter(1), (Scales{1, 0, 0}));
    // This call comes one second into the wait for the decline button. Its scale is still 0 five
    // seconds later, so the new call has cancelled the pending reveal.
    helper.SetActiveFreeObject(watchAd, noThanks, gift, true);
    EXPECT_EQ(scalesAfter(5), (Scales{0, 0, 1}));
}

} // namespace
} // namespace Kandrel

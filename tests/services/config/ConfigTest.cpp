/*
 * Checks the small value types and conversions under the ad and config services, from placement
 * names and ad ids to banner anchors, ordered pairs and time units. The tests call plain functions
 * and compare the results; the placement test alone builds an app first, and keeps it alive while
 * names are registered.
 */
#include <gmock/gmock.h>

#include "services/ads/AdAnchors.h"
#include "services/ads/AdPlacement.h"
#include "services/config/AdId.h"
#include "services/config/SerializableKeyValuePair.h"
#include "support/TestApp.h"

namespace Services {
namespace {

using testing::ElementsAre;

TEST(AdPlacement, ANewNameIsRegisteredOnceAndTheDefaultNever) {
    const Testing::TestApp app;
    EXPECT_EQ(AdPlacement::PlacementWithName(""), AdPlacement::Default);
    EXPECT_EQ(AdPlacement::PlacementWithName("Home_Screen"), AdPlacement::HomeScreen);
    EXPECT_EQ(AdLocationExtension::ToAdPlacement(AdLocation::Default), AdPlacement::Default);
    EXPECT_EQ(AdPlacement::GetCustomPlacements().size(), 16u);

    // The lookup heeds case, so "home_screen" is a new name and not HomeScreen. The second pass
    // asks for the name that the first has registered: 16 custom placements, the default and this
    // one make the 18 below, where a second registration would make 19.
    for (int i = 0; i < 2; ++i)
        EXPECT_NE(AdPlacement::PlacementWithName("home_screen"), AdPlacement::HomeScreen);
    const std::vector<AdPlacement> all = AdPlacement::GetAllPlacements();
    ASSERT_EQ(all.size(), 18u);
    EXPECT_EQ(AdPlacement::GetPrintableName(all.front()), "[Default]");
    EXPECT_EQ(AdPlacement::GetPrintableName(all.back()), "home_screen");
}

TEST(AdId, ComparesByItsTrimmedAndroidText) {
    EXPECT_EQ(AdId("  ", " abc ").IosId(), "");
    EXPECT_EQ(AdId("  ", " abc "), AdId("other", "abc"));
    // The blanks that AdId trims away still count here.
    EXPECT_NE(CrossPlatformId("", " abc "), CrossPlatformId("", "abc"));
}

TEST(AdAnchors, TheNetworksDifferAtTheSidesAndForUnknownPositions) {
    using enum Platform::AdAnchor;
    EXPECT_EQ(ToMaxAdPosition(AdViewPosition::CenterLeft), Left);
    EXPECT_EQ(ToAdMobAdPosition(AdViewPosition::CenterLeft), Center);
    EXPECT_EQ(ToMaxAdPosition(AdViewPosition(9)), Bottom);
    EXPECT_EQ(ToAdMobAdPosition(AdViewPosition(9)), Center);
    EXPECT_EQ(ToMaxAdPosition(BannerAdsPosition(-1)), Center);
    EXPECT_EQ(ToAdMobAdPosition(BannerAdsPosition(6)), Bottom);
}

TEST(SerializableKeyValuePair, ConversionsKeepTheOrder) {
    using namespace SerializableKeyValuePairExtension;
    const auto pairs = ToSerializableKeyValuePairs(StringStringSerializableDictionary{{"b", "1"}, {"a", "2"}});
    EXPECT_THAT(Keys(pairs), ElementsAre("b", "a"));
    EXPECT_THAT(Values(pairs), ElementsAre("1", "2"));
    EXPECT_THAT(ToKeyValuePairs(pairs), ElementsAre(testing::Pair("b", "1"), testing::Pair("a", "2")));
}

TEST(Util, MillisecondsRoundToEven) {
    // 2.5 ms and 3.5 ms both lie halfway and go to the even neighbour, 2 and 4; rounding halves up
    // would give 3 for the first.
    EXPECT_EQ(Util::ToMilliseconds(std::chrono::microseconds(2500)), 2);
    EXPECT_EQ(Util::ToMilliseconds(std::chrono::microseconds(3500)), 4);
    EXPECT_EQ(Util::FromMillisSinceUnixEpoch(86'400'000), DateTime::From(1970, 1, 2));
}

} // namespace
} // namespace Services

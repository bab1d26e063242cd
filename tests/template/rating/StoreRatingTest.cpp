/*
 * Checks that a positive rating, once set, survives both a later SetRating(false) and a relaunch.
 */
#include "template/rating/StoreRating.h"
#include "support/TemplateApp.h"

namespace Kandrel {
namespace {

using StoreRating = Testing::TemplateTest;

TEST_F(StoreRating, ARatingIsRememberedForGood) {
    Launch();
    // A refusal with no earlier rating leaves the state unrated.
    Get<KandrelStoreRatingHandler>().SetRating(false);
    EXPECT_FALSE(Get<KandrelStoreRatingHandler>().IsRating());

    Get<KandrelStoreRatingHandler>().SetRating(true);
    Get<KandrelStoreRatingHandler>().SetRating(false);
    Launch();
    EXPECT_TRUE(Get<KandrelStoreRatingHandler>().IsRating());
}

} // namespace
} // namespace Kandrel

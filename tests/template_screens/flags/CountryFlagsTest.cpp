/*
 * Checks how a language name leads to a country code and a code to a flag sprite, how random flags
 * are drawn, and how the demo and the image helper apply them. The lookup of codes is static and
 * needs no app, whereas the flag set is a component that has to be instantiated after a launch.
 */
#include "template_screens/flags/CountryFlags.h"
#include "support/StockScreenTest.h"

namespace Kandrel {
namespace {

class CountryFlagsTest : public Testing::StockScreenTest {
protected:
    // Instantiates the set on the first call and keeps it for the rest of the test. Launch has to
    // come before that call.
    CountryFlags& Flags() {
        if (!flags)
            flags = app->Instantiate("CountryFlags")->Get<CountryFlags>();
        return *flags;
    }

    Ref<CountryFlags> flags;
};

TEST_F(CountryFlagsTest, ALanguageNameFindsItsCountryByTheFirstRowThatContainsIt) {
    // A row has to contain the name, not the reverse: "Chinese" finds cn, but the longer
    // "ChineseSimplified" finds no row and falls back to us. Upper and lower case make no
    // difference.
    const std::pair<const char*, const char*> cases[] = {
        {"English", "us"},    {"Catalan", "es"},       {"Norwegian", "us"}, {"ChineseSimplified", "us"},
        {"Chinese", "cn"},    {"SerboCroatian", "hr"}, {"", "us"},          {"Vietnamese", "vn"},
        {"PORTUGUESE", "pt"}, {"Nynorsk", "no"},       {"Klingon", "us"}};
    for (const auto& [language, country] : cases)
        EXPECT_EQ(CountryFlags::GetCountryCode(language), country) << language;
}

TEST_F(CountryFlagsTest, EveryCountryThatALanguageLeadsToOrThatIsPreferredHasAFlag) {
    Launch();
    EXPECT_EQ(Flags().listCountryCode.front(), "us");
    EXPECT_EQ(Flags().spFlagDefault->address, "Flag_US");
    // The list is flat, with the country codes at the odd positions, so the loop starts at 1 and
    // moves by 2.
    for (std::size_t i = 1; i < CountryFlags::ListCountryCode.size(); i += 2)
        EXPECT_TRUE(Flags().dictFlags.contains(CountryFlags::ListCountryCode[i])) << CountryFlags::ListCountryCode[i];
    for (std::string_view country : CountryFlags::ListPreferCountry)
        EXPECT_TRUE(Flags().dictFlags.contains(country)) << country;

    EXPECT_EQ(Flags().GetFlag("jp")->address, "Flag_JP");
    // Unknown and empty codes both get the default flag instead of null.
    EXPECT_EQ(Flags().GetFlag("xx"), Flags().spFlagDefault);
    EXPECT_EQ(Flags().GetFlag(""), Flags().spFlagDefault);
}

TEST_F(CountryFlagsTest, RandomFlagsComeFromTheSetAndTheWeightedDrawFavoursThePreferredCountries) {
    Launch();
    // With 66 flags, 2000 even draws miss a given one with a chance of about 6 in 10^14, so seeing
    // the whole set is a dependable check.
    std::set<std::string> seen;
    for (int i = 0; i < 2000; ++i)
        seen.insert(Flags().GetRandomFlag()->address);
    EXPECT_EQ(seen.size(), Flags().listCountryCode.size());

    // The expected share is about 0.877. Over 2000 draws its standard deviation is about 0.007, so
    // a tolerance of 0.03 leaves roughly four deviations on either side.
    int preferred = 0;
    for (int i = 0; i < 2000; ++i) {
        std::string code;
        const auto flag = Flags().GetRandomFlag(code);
        // The code written to the argument must belong to the sprite that is returned.
        EXPECT_EQ(flag, Flags().GetFlag(code));
        preferred += std::ranges::count(CountryFlags::ListPreferCountry, code) > 0;
    }
    // 85% by choice, and a few more by chance among all the flags.
    EXPECT_NEAR(preferred / 2000.0, 0.85 + 0.15 * 12 / 66, 0.03);
}

TEST_F(CountryFlagsTest, TheDeviceLanguageChoosesTheDemoFlagAndAFlagKeepsItsProportions) {
    Launch();
    // Set before the first step, in which the demo chooses its flag from the language.
    app->machine.system.facts.language = "Vietnamese";
    const Ref<SceneObject> demo = app->Show("Kit_Icon");
    const Ref<Image> image = demo->Get<Image>();
    Demo& shows = demo->Add<Demo>();
    shows.image = image;
    // Called for its effect: the flag set has to exist before the demo's first frame.
    Flags();
    app->Step();
    EXPECT_EQ(image->sprite->address, "Flag_VN");

    std::set<std::string> shown;
    for (int i = 0; i < 200; ++i) {
        shows.Next();
        ASSERT_TRUE(image->sprite);
        shown.insert(image->sprite->address);
    }
    EXPECT_GT(shown.size(), 20u);
    EXPECT_TRUE(std::ranges::all_of(shown, [&](const std::string& flag) {
        return std::ranges::any_of(Flags().dictFlags, [&](const auto& entry) { return entry.second->address == flag; });
    }));

    CountryFlags::ApplyFlagToImage(*image, Flags().GetFlag("fr"));
    app->Step();
    EXPECT_EQ(image->sprite->address, "Flag_FR");
    // The image ends up at 72 by 54, the 4:3 shape of the flag.
    EXPECT_EQ(image->Transform().Size(), Vector2(72, 54));
}

TEST_F(CountryFlagsTest, TwoFlagsOfOneCountryOrNoneForTheDefaultAreSetUpErrors) {
    // Twice lacks the default flag no more than the stock set does, but repeats fr; NoDefault has
    // a flag but none of us. Both mistakes are logged on instantiation, in that order.
    settings.files["Twice.yaml"] = "CountryFlags: {listFlagSpite: [Flag_US, Flag_FR, Flag_FR]}";
    settings.files["NoDefault.yaml"] = "CountryFlags: {listFlagSpite: [Flag_FR]}";
    Launch();
    app->Instantiate("Twice");
    app->Instantiate("NoDefault");
    EXPECT_THAT(app->log.TakeErrors(),
                testing::ElementsAre(testing::HasSubstr(R"(Twice (CountryFlags): two flags of "fr")"),
                                     testing::HasSubstr(R"(there is no flag of "us")")));
}

} // namespace
} // namespace Kandrel

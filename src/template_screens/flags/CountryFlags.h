#pragma once

#include <map>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "template/Prelude.h"

namespace Kandrel {

/// National flags by lower-case two-letter country code, taken from the names of its pictures ("Flag_US" is "us").
class CountryFlags final : public Component {
public:
    static constexpr const char* COUNTRY_CODE_DEFAULT = "us";
    static constexpr const char* LANG_CODE_DEFAULT = "en";
    /// Out of 100: how often a weighted draw picks a preferred country.
    static constexpr int RATE_PREFER_COUNTRY = 85;

    /// A language name in lower-case English and its code, in parallel; the first row that matches wins.
    static const std::vector<std::string_view> ListLang;
    static const std::vector<std::string_view> ListLangCode;
    /// Pairs of a language code and its country's code, one after the other.
    static const std::vector<std::string_view> ListCountryCode;
    static const std::vector<std::string_view> ListPreferCountry;

    /// Reads the pictures once. Throws `ContentError` for two pictures of one country, or none for "us".
    void InitialResources();

    /// The country of the first language whose name contains `lang`, whatever its case; "us" for one without.
    static std::string GetCountryCode(std::string_view lang);
    static std::string GetCountryCodeByDeviceLang();

    // Each gives the default flag for a country that has none.
    std::shared_ptr<Sprite> GetLocalDeviceFlagByDeviceLang() const;
    std::shared_ptr<Sprite> GetFlag(std::string_view countryCode) const;
    /// Uniformly from every flag there is.
    std::string RandomCountryCode() const;
    std::shared_ptr<Sprite> GetRandomFlag() const;
    /// Mostly one of `ListPreferCountry`, and gives its code.
    std::shared_ptr<Sprite> GetRandomFlag(std::string& countryCode) const;

    /// Shows the flag at the width the image has, in its proportions of 4 to 3.
    static void ApplyFlagToImage(Image& image, std::shared_ptr<Sprite> flag);

    std::vector<std::shared_ptr<Sprite>> listFlagSpite;
    std::vector<std::string> listCountryCode;
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> dictFlags;
    std::shared_ptr<Sprite> spFlagDefault;

protected:
    void Awake() override { InitialResources(); }

    DESCRIBE(CountryFlags, (Component), listFlagSpite)
};

/// Shows the flag of the device's language on its image, for trying the flags out.
class Demo final : public Component {
public:
    /// For a button: shows a random flag of the same component, once this has started.
    void Next();

    Ref<Image> image;

protected:
    void Start() override;

private:
    Ref<CountryFlags> flags;

    DESCRIBE(Demo, (Component), image)
};

} // namespace Kandrel

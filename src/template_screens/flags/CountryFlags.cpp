/*
 * Turns language names and country codes into flag pictures and draws random flags, weighted or
 * not. A name goes through fixed tables, first to a language code and then to a country code, and
 * that code is looked up in a map which is built once from the sprites assigned to the component.
 * The static part needs no component, but the lookups by code and the draws share the map, the
 * code list and the default flag, so they give useful pictures only after InitialResources has
 * run. A language or country that is not found ends at a default instead of an error, while bad
 * picture data throws during setup.
 */
#include "template_screens/flags/CountryFlags.h"

#include <algorithm>

#include "engine/assets/ContentNode.h"
#include "engine/core/Random.h"
#include "engine/device/Device.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "foundation/utilities/StringExtension.h"

namespace Kandrel {

// Row n here belongs to row n of ListLangCode, so an entry must be added, removed or moved in both
// lists at once; otherwise every language after it gets its neighbour's code. Order also decides
// ties, because the search takes the first name that contains the text: "malay" has to stay ahead
// of "malayalam" for Malay to give "ms" and not "ml". Names must be lower-case, as the text
// searched for is lowered first. The views point at string literals, which live as long as the
// program.
const std::vector<std::string_view> CountryFlags::ListLang = {"abkhaz",
                                                              "afar",
                                                              "afrikaans",
                                                              "akan",
                                                              "albanian",
                                                              "amharic",
                                                              "arabic",
                                                              "aragonese",
                                                              "armenian",
                                                              "assamese",
                                                              "avaric",
                                                              "avestan",
                                                              "aymara",
                                                              "azerbaijani",
                                                              "bambara",
                                                              "bashkir",
                                                              "basque",
                                                              "belarusian",
                                                              "bengali",
                                                              "bihari",
                                                              "bislama",
                                                              "bosnian",
                                                              "breton",
                                                              "bulgarian",
                                                              "burmese",
                                                              "catalan; valencian",
                                                              "chamorro",
                                                              "chechen",
                                                              "chichewa;",
                                                              "chinese",
                                                              "chuvash",
                                                              "cornish",
                                                              "corsican",
                                                              "cree",
                                                              "serbocroatian",
                                                              "czech",
                                                              "danish",
                                                              "divehi",
                                                              "dutch",
                                                              "english",
                                                              "esperanto",
                                                              "estonian",
                                                              "ewe",
                                                              "faroese",
                                                              "fijian",
                                                              "finnish",
                                                              "french",
                                                              "fula",
                                                              "galician",
                                                              "georgian",
                                                              "german",
                                                              "greek",
                                                              "guarani",
                                                              "gujarati",
                                                              "haitian",
                                                              "hausa",
                                                              "hebrew",
                                                              "herero",
                                                              "hindi",
                                                              "hiri motu",
                                                              "hungarian",
                                                              "interlingua",
                                                              "indonesian",
                                                              "interlingue",
                                                              "irish",
                                                              "igbo",
                                                              "inupiaq",
                                                              "ido",
                                                              "icelandic",
                                                              "italian",
                                                              "inuktitut",
                                                              "japanese",
                                                              "javanese",
                                                              "kalaallisut",
                                                              "kannada",
                                                              "kanuri",
                                                              "kashmiri",
                                                              "kazakh",
                                                              "khmer",
                                                              "kikuyu",
                                                              "kinyarwanda",
                                                              "kirghiz",
                                                              "komi",
                                                              "kongo",
                                                              "korean",
                                                              "kurdish",
                                                              "kwanyama",
                                                              "latin",
                                                              "luxembourgish",
                                                              "luganda",
                                                              "limburgish",
                                                              "lingala",
                                                              "lao",
                                                              "lithuanian",
                                                              "luba-katanga",
                                                              "latvian",
                                                              "manx",
                                                              "macedonian",
                                                              "malagasy",
                                                              "malay",
                                                              "malayalam",
                                                              "maltese",
                                                              "mäori",
                                                              "marathi",
                                                              "marshallese",
                                                              "mongolian",
                                                              "nauru",
                                                              "navajo",
                                                              "norwegian",
                                                              "north ndebele",
                                                              "nepali",
                                                              "ndonga",
                                                              "norwegian nynorsk",
                                                              "norwegian",
                                                              "nuosu",
                                                              "south ndebele",
                                                              "occitan",
                                                              "ojibwe",
                                                              "church slavic",
                                                              "oromo",
                                                              "oriya",
                                                              "ossetian",
                                                              "panjabi",
                                                              "päli",
                                                              "persian",
                                                              "polish",
                                                              "pashto",
                                                              "portuguese",
                                                              "quechua",
                                                              "romansh",
                                                              "kirundi",
                                                              "romanian",
                                                              "russian",
                                                              "sanskrit",
                                                              "sardinian",
                                                              "sindhi",
                                                              "northern sami",
                                                              "samoan",
                                                              "sango",
                                                              "serbian",
                                                              "scottish gaelic",
                                                              "shona",
                                                              "sinhala",
                                                              "slovak",
                                                              "slovenian",
                                                              "somali",
                                                              "southern sotho",
                                                              "spanish",
                                                              "sundanese",
                                                              "swahili",
                                                              "swati",
                                                              "swedish",
                                                              "tamil",
                                                              "telugu",
                                                              "tajik",
                                                              "thai",
                                                              "tigrinya",
                                                              "tibetan standard",
                                                              "turkmen",
                                                              "tagalog",
                                                              "tswana",
                                                              "tonga",
                                                              "turkish",
                                                              "tsonga",
                                                              "tatar",
                                                              "twi",
                                                              "tahitian",
                                                              "uighur",
                                                              "ukrainian",
                                                              "urdu",
                                                              "uzbek",
                                                              "venda",
                                                              "vietnamese",
                                                              "volapã¼k",
                                                              "walloon",
                                                              "welsh",
                                                              "wolof",
                                                              "western frisian",
                                                              "xhosa",
                                                              "yiddish",
                                                              "yoruba",
                                                              "zhuang, chuang"};

// A list shorter than ListLang would make the checked access in GetCountryCode throw for the
// languages at its end. These are language codes, which can look like the code of an unrelated
// country: "sa" here is Sanskrit, while "sa" as a country is what Arabic maps to.
const std::vector<std::string_view> CountryFlags::ListLangCode = {
    "ab", "aa", "af", "ak", "sq", "am", "ar", "an", "hy", "as", "av", "ae", "ay", "az", "bm", "ba", "eu", "be", "bn",
    "bh", "bi", "bs", "br", "bg", "my", "ca", "ch", "ce", "ny", "zh", "cv", "kw", "co", "cr", "hr", "cs", "da", "dv",
    "nl", "en", "eo", "et", "ee", "fo", "fj", "fi", "fr", "ff", "gl", "ka", "de", "el", "gn", "gu", "ht", "ha", "he",
    "hz", "hi", "ho", "hu", "ia", "id", "ie", "ga", "ig", "ik", "io", "is", "it", "iu", "ja", "jv", "kl", "kn", "kr",
    "ks", "kk", "km", "ki", "rw", "ky", "kv", "kg", "ko", "ku", "kj", "la", "lb", "lg", "li", "ln", "lo", "lt", "lu",
    "lv", "gv", "mk", "mg", "ms", "ml", "mt", "mi", "mr", "mh", "mn", "na", "nv", "nb", "nd", "ne", "ng", "nn", "no",
    "ii", "nr", "oc", "oj", "cu", "om", "or", "os", "pa", "pi", "fa", "pl", "ps", "pt", "qu", "rm", "rn", "ro", "ru",
    "sa", "sc", "sd", "se", "sm", "sg", "sr", "gd", "sn", "si", "sk", "sl", "so", "st", "es", "su", "sw", "ss", "sv",
    "ta", "te", "tg", "th", "ti", "bo", "tk", "tl", "tn", "to", "tr", "ts", "tt", "tw", "ty", "ug", "uk", "ur", "uz",
    "ve", "vi", "vo", "wa", "cy", "wo", "fy", "xh", "yi", "yo", "za"};

// Even positions hold languages and odd positions hold countries, so entries go in and out two at
// a time; a single stray entry would swap the roles of all that follow. Several languages may
// share a country, as "ca", "es", "eu" and "gl" all lead to "es". A language needs no pair here:
// without one it ends at the default country.
const std::vector<std::string_view> CountryFlags::ListCountryCode = {
    "af", "za", "ar", "sa", "be", "by", "bg", "bg", "bs", "ba", "ca", "es", "cs", "cz", "da", "dk", "de", "de",
    "el", "gr", "en", "us", "es", "es", "et", "ee", "eu", "es", "fa", "ir", "fi", "fi", "fr", "fr", "gl", "es",
    "he", "il", "hi", "in", "hr", "hr", "id", "id", "is", "is", "it", "it", "ja", "jp", "ka", "ge", "km", "kh",
    "kn", "in", "ko", "kr", "lo", "la", "lt", "lt", "mi", "nz", "ml", "in", "ms", "my", "nl", "nl", "nn", "no",
    "no", "no", "ph", "ph", "pt", "pt", "ro", "ro", "ru", "ru", "sk", "sk", "sl", "si", "so", "so", "sq", "al",
    "sv", "se", "ta", "in", "th", "th", "tr", "tr", "uk", "ua", "vi", "vn", "zh", "cn"};

// Country codes, not language codes, hence "kr" and "jp" where the languages are "ko" and "ja".
// Each of the 12 has the same chance within a preferred draw, about 85 / 12 = 7 in 100 overall,
// and a repeated entry would count twice. The list must not become empty, because the draw from it
// would throw.
const std::vector<std::string_view> CountryFlags::ListPreferCountry = {"us", "kr", "vn", "jp", "in", "sa",
                                                                       "es", "pt", "tr", "pl", "th", "ru"};

namespace {

/// "Flag_US" is the flag of "us".
std::string CodeOf(const Sprite& flag) {
    // Searching from the end lets the rest of the address contain underscores too. With "Flag_US"
    // the last one is at 4, so the text from 5 on, "US", is lowered. Without an underscore rfind
    // gives npos, and npos + 1 wraps round to 0, so the whole address becomes the code.
    return StringExtension::ToLower(flag.address.substr(flag.address.rfind('_') + 1));
}

// Gives a reference into the list, not a copy, so the list has to outlive its use; both callers
// make a string of the result at once. It serves lists of string and of string_view alike.
template <class List>
const auto& AnyOf(const List& list) {
    // Relies on Range leaving out its upper bound, since an index equal to the size would make at
    // throw. An empty list has no valid index and throws as well, so callers must rule that out
    // beforehand.
    return list.at(Random::Current().Range(0, static_cast<int>(list.size())));
}

} // namespace

// Fills the map, the code list and the default flag from listFlagSpite, which must be set by then.
// Awake calls it, and code that needs the flags sooner can call it by hand, because a repeated
// call after a complete one changes nothing.
void CountryFlags::InitialResources() {
    // The filled list doubles as the sign that the pictures were read. Without this return a
    // second pass would meet its own entries in the map and report the first flag as a duplicate.
    if (!listCountryCode.empty())
        return;
    for (const std::shared_ptr<Sprite>& flag : listFlagSpite) {
        if (!flag)
            throw ContentError("a flag is missing");
        std::string code = CodeOf(*flag);
        // emplace copies the code into the key and leaves an existing entry alone, so its second
        // result is false exactly when another sprite already claimed this code. "Flag_US" and
        // "Flag_us" collide here, as both become "us".
        if (!dictFlags.emplace(code, flag).second)
            throw ContentError(fmt::format("two flags of \"{}\"", code));
        // The move comes last because the map entry and the error text above still need the
        // string. One push for each new map entry keeps the two in step, which gives every flag
        // the same chance in RandomCountryCode.
        listCountryCode.push_back(std::move(code));
    }
    // Checked only after the loop, as the default flag may stand anywhere among the pictures. An
    // empty picture list ends here too, with the exception below.
    const auto fallback = dictFlags.find(COUNTRY_CODE_DEFAULT);
    if (fallback == dictFlags.end())
        throw ContentError(fmt::format("there is no flag of \"{}\"", COUNTRY_CODE_DEFAULT));
    // Shares the sprite with the map entry, so GetFlag can fall back on it without a second
    // lookup.
    spFlagDefault = fallback->second;
}

// Works in two steps, name to language code and then language code to country. "Vietnamese" is
// lowered to "vietnamese", its row gives "vi", and the pair "vi", "vn" gives "vn". It reads only
// the constant tables, so it works before any flags are read, but not during the static
// initialization of another source file, when the tables may not exist yet.
std::string CountryFlags::GetCountryCode(std::string_view lang) {
    const std::string name = StringExtension::ToLower(lang);
    // Stays in place when no row matches. It then meets the pair "en", "us" below, so an unknown
    // language still takes the normal path.
    std::string_view langCode = LANG_CODE_DEFAULT;
    // The table's name must contain the given one, not the other way round. "Catalan" therefore
    // finds "catalan; valencian", whereas a text longer than the table's name finds nothing. An
    // empty text is contained in every name, so it matches the first row, "abkhaz"; its code "ab"
    // has no pair, and the result is "us".
    if (const auto row = std::ranges::find_if(
            ListLang, [&](std::string_view known) { return known.find(name) != std::string_view::npos; });
        row != ListLang.end())
        langCode = ListLangCode.at(row - ListLang.begin());
    // Steps by two so that only languages are compared. Sanskrit's code "sa" also stands at
    // position 3 as the country of Arabic; that position is skipped, and Sanskrit goes on to the
    // default. The bound i + 1 keeps the read of the country inside the list.
    for (std::size_t i = 0; i + 1 < ListCountryCode.size(); i += 2) {
        if (ListCountryCode[i] == langCode)
            return std::string(ListCountryCode[i + 1]);
    }
    return COUNTRY_CODE_DEFAULT;
}

// The device's language has to arrive as an English name, since GetCountryCode searches names and
// not codes. A bare "vi" would first be found inside "latvian", not at Vietnamese.
std::string CountryFlags::GetCountryCodeByDeviceLang() {
    return GetCountryCode(CurrentDevice().system.Facts().language);
}

// The language is looked up afresh on each call and nothing is cached. The temporary code string
// lives until GetFlag returns, so passing it as a view is fine.
std::shared_ptr<Sprite> CountryFlags::GetLocalDeviceFlagByDeviceLang() const {
    return GetFlag(GetCountryCodeByDeviceLang());
}

// The code must be lower-case like the map's keys: "kr" finds its flag, but "KR" gets the default
// one. Before InitialResources has run the map is empty and the default is unset, so the result is
// null.
std::shared_ptr<Sprite> CountryFlags::GetFlag(std::string_view countryCode) const {
    // The map's comparator is std::less<>, which lets find take the view directly without building
    // a string for the key.
    const auto found = dictFlags.find(countryCode);
    return found == dictFlags.end() ? spFlagDefault : found->second;
}

// Until the pictures are read there is nothing to draw from, and the test for an empty list avoids
// the throw in AnyOf by giving the default code. The two branches differ in type, so the result is
// a new string and not a reference into the list.
std::string CountryFlags::RandomCountryCode() const {
    return listCountryCode.empty() ? COUNTRY_CODE_DEFAULT : AnyOf(listCountryCode);
}

// Each code in the list has its own entry in the map, so once the pictures are read the draw does
// not fall back on the default; the default flag comes up only as often as any other.
std::shared_ptr<Sprite> CountryFlags::GetRandomFlag() const {
    return GetFlag(RandomCountryCode());
}

// The argument is output only, and its old value is overwritten. It receives the code that was
// drawn, even if that country has no picture: a drawn "kr" without a flag gives back "kr" together
// with the default flag.
std::shared_ptr<Sprite> CountryFlags::GetRandomFlag(std::string& countryCode) const {
    // Of the draws 0 to 99, those from 0 to 84 count as preferred, which makes 85 in 100. The
    // other 15 go to the uniform draw, which can also land on a preferred country, so the real
    // share of those countries is somewhat higher.
    const bool preferred = Random::Current().Range(0, 100) < RATE_PREFER_COUNTRY;
    countryCode = preferred ? std::string(AnyOf(ListPreferCountry)) : RandomCountryCode();
    return GetFlag(countryCode);
}

// Width is the fixed side and only the height follows from it: an image 200 wide becomes 150 high.
// The width is read once, at the call, so it has to be final by then; a later change of width
// needs another call.
void CountryFlags::ApplyFlagToImage(Image& image, std::shared_ptr<Sprite> flag) {
    image.sprite = std::move(flag);
    RectTransform& box = image.Transform();
    box.SetSize(1, box.Size().x * 0.75f);
}

// Takes the first component found and keeps it for Next. The pictures are read in that component's
// Awake, which must have run before this for the image to receive a sprite.
void Demo::Start() {
    const auto found = World::Current().FindAll<CountryFlags>(true);
    if (found.empty())
        throw ContentError("there are no flags in the scene");
    flags = found.front();
    image->sprite = flags->GetLocalDeviceFlagByDeviceLang();
}

// Uses the uniform draw, so preferred countries get no extra weight here, and the same flag may
// come up twice in a row. Only the sprite changes; the image keeps its size, as ApplyFlagToImage
// is not involved.
void Demo::Next() {
    image->sprite = flags->GetRandomFlag();
}

} // namespace Kandrel

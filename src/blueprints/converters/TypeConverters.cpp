/*
 * Turns the text of table cells into typed values and back. Values are reached through an
 * `ObjectRef`, an address with its type, so one list or map converter serves many element types
 * and hands the parts back to the `TypeConverterCache`. Several of the simple converters try their
 * own format first and then fall back on `DefaultTypeConverter`, which reads JSON and gives every
 * failure the same message. A result of false means "none", which lets `NullableConverter` clear
 * its value.
 */
#include "blueprints/converters/TypeConverters.h"

#include <boost/algorithm/hex.hpp>
#include <boost/algorithm/string/predicate.hpp>
#include <boost/beast/core/detail/base64.hpp>

#include "engine/core/Json.h"

namespace Rowvane {
namespace {

namespace Base64 = boost::beast::detail::base64;

std::string_view Trim(std::string_view text) {
    constexpr std::string_view space = " \t\r\n\v\f";
    const std::size_t first = text.find_first_not_of(space);
    // Blank text is handled apart, as `substr` throws for a start of `npos`. For ' a b ' the first
    // is 1 and the last 3, which gives the 3 characters 'a b'.
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(space) - first + 1);
}

// The parts point into `text`, which must outlive them. Empty text gives no parts at all, while
// 'a,' gives two, the second one empty.
std::vector<std::string_view> Split(std::string_view text, char delimiter) {
    std::vector<std::string_view> values;
    for (const auto value : std::views::split(text, delimiter))
        values.emplace_back(value.begin(), value.end());
    return values;
}

// Extra parts are allowed and left to the caller. Too few throw `std::out_of_range`, the error
// that `ITypeConverter` sets apart for this case.
std::vector<std::string_view> SplitAtLeast(std::size_t count, std::string_view text, char delimiter) {
    std::vector<std::string_view> values = Split(text, delimiter);
    if (values.size() < count)
        throw std::out_of_range(fmt::format("'{}' is not {} values separated by '{}'", text, count, delimiter));
    return values;
}

std::string Join(const std::vector<std::string>& values, char delimiter) {
    // The view points at the parameter itself, which lives until the joined text has been built.
    return fmt::to_string(fmt::join(values, std::string_view(&delimiter, 1)));
}

std::runtime_error CannotConvert(std::string_view text, const TypeInfo& type) {
    return std::runtime_error(
        fmt::format("The conversion cannot be performed.\n    Text: '{}'\n    MemberType: {}\n", text, type.fullName));
}

std::runtime_error EnumerableNotSupported() {
    return std::runtime_error("Converting IEnumerable types is not supported for a single field. If you want to do "
                              "this, create your own ITypeConverter and register it in the TypeConverterFactory by "
                              "calling AddConverter.");
}

// A type whose values can be empty has a `content` function, which gives null for an empty one.
bool IsHolder(const TypeInfo& type) {
    return type.content != nullptr;
}

bool IsNone(ObjectRef value) {
    return IsHolder(*value.type) && !value.type->content(value.address);
}

/// False when the cell is empty and the value can be none.
bool ReadJson(std::string_view text, ObjectRef value) {
    // Just a holder can turn an empty cell into none; for other types the JSON reader decides
    // about the empty text.
    if (IsHolder(*value.type) && text.empty())
        value.type->clear(value.address);
    else
        Json::Read(text, value);
    return !IsNone(value);
}

const TypeInfo& UnderlyingTypeOf(const TypeInfo& type) {
    if (type.kind != TypeKind::Optional)
        throw std::invalid_argument("type is not a nullable type.");
    return type.element();
}

// Combines names into one value: with members of 1 and 2, 'First, Second' gives 3. One unknown
// name spoils the whole, and empty text has no names, so both give nothing.
std::optional<std::int64_t> CombineFlags(std::string_view names, const TypeInfo& type) {
    std::optional<std::int64_t> flags;
    for (const std::string_view name : Split(names, ',')) {
        const auto found = std::ranges::find(type.enumerators, Trim(name), &Enumerator::name);
        if (found == type.enumerators.end())
            return std::nullopt;
        flags = flags.value_or(0) | found->value;
    }
    return flags;
}

std::optional<ByteArray> FromBase64(std::string_view text) {
    // Decoded bytes are fewer than the characters, so this is room enough; the size is corrected
    // afterwards.
    ByteArray bytes(text.size());
    const auto [written, read] = Base64::decode(bytes.data(), text.data(), text.size());
    bytes.resize(written);
    // The decoder stops at the first character it does not know, so the rest must be padding.
    // 'TWE=' stops after 3 characters and gives 2 bytes; 'TW!=' stops at the '!' and is refused.
    return text.size() % 4 == 0 && text.find_first_not_of('=', read) == text.npos ? std::optional(bytes) : std::nullopt;
}

// A leading '0x' is dropped whether or not the options ask for it when writing. Dashes are
// accepted just with `hasDashes`: '0x0A-FF' then gives the bytes 10 and 255.
std::optional<ByteArray> FromHexadecimal(std::string_view text, bool hasDashes) {
    std::string digits(text.substr(text.starts_with("0x") ? 2 : 0));
    if (hasDashes)
        std::erase(digits, '-');
    try {
        ByteArray bytes;
        boost::algorithm::unhex(digits, std::back_inserter(bytes));
        return bytes;
    } catch (const boost::algorithm::hex_decode_error&) {
        // Covers a character that is no digit as well as an odd number of digits.
        return std::nullopt;
    }
}

} // namespace

bool DefaultTypeConverter::ConvertFromString(std::string_view text, ObjectRef value) const {
    try {
        return ReadJson(text, value);
    } catch (const std::exception&) {
        // Replaces the reader's own error by one that names the cell's text and the type.
        throw CannotConvert(text, *value.type);
    }
}

std::string DefaultTypeConverter::ConvertToString(ObjectRef value) const {
    // None is written as an empty cell, which `ReadJson` turns back into none.
    return IsNone(value) ? "" : Json::Write(value);
}

// Unlike `DefaultTypeConverter`, lets the reader's own error through.
bool JsonConverter::ConvertFromString(std::string_view text, ObjectRef value) const {
    return ReadJson(text, value);
}

std::string JsonConverter::ConvertToString(ObjectRef value) const {
    return Json::Write(value, {.typeNames = false});
}

bool BooleanConverter::ConvertFromString(std::string_view text, ObjectRef value) const {
    const std::string_view word = Trim(text);
    const auto number = ParseAs<std::int16_t>(word);
    const bool isTrue = number == 1 || boost::iequals(word, "true", std::locale::classic());
    // A word that is no number leaves `number` empty, which is unequal to 0 as well as to 1, so
    // the words decide. A '2' matches nothing here and goes to the fallback.
    if (!isTrue && number != 0 && !boost::iequals(word, "false", std::locale::classic()))
        return DefaultTypeConverter::ConvertFromString(text, value);
    *value.As<bool>() = isTrue;
    return true;
}

bool NumberConverter::ConvertFromString(std::string_view text, ObjectRef value) const {
    std::string_view number = Trim(text);
    // Drops a leading plus, so '+5' is read as '5'. '+-5' keeps its plus, or it would pass as -5.
    if (number.starts_with('+') && !number.starts_with("+-"))
        number.remove_prefix(1);
    // The fallback gets the untrimmed text, so that an error quotes the cell as it was written.
    return FromText(value, number) || DefaultTypeConverter::ConvertFromString(text, value);
}

std::string NumberConverter::ConvertToString(ObjectRef value) const {
    return ToText(value);
}

bool CharConverter::ConvertFromString(std::string_view text, ObjectRef value) const {
    // A single character is not trimmed, since a lone space is a value too; ' a ' becomes 'a'.
    std::string character(text.size() > 1 ? Trim(text) : text);
    // Undoes the JSON quotes that `ConvertToString` writes. A cell with nothing but one quote mark
    // is that character.
    if (character.size() != 1 && character.starts_with('"'))
        DefaultTypeConverter::ConvertFromString(text, Reflect(character));
    if (!FromText(value, character))
        throw CannotConvert(text, *value.type);
    return true;
}

std::string CharConverter::ConvertToString(ObjectRef value) const {
    return Json::Serialize(ToText(value));
}

bool StringConverter::ConvertFromString(std::string_view text, ObjectRef value) const {
    return FromText(value, text);
}

std::string StringConverter::ConvertToString(ObjectRef value) const {
    const std::string text = ToText(value);
    // Text of nothing but white space is written as an empty cell; other text keeps the spaces
    // around it.
    return Trim(text).empty() ? "" : text;
}

bool EnumConverter::ConvertFromString(std::string_view text, ObjectRef value) const {
    // A single name is tried first, then a combination of flags, and JSON last.
    if (FromText(value, Trim(text)))
        return true;
    const auto flags = CombineFlags(text, *value.type);
    // `setInteger` can refuse the combined value, and then the fallback decides.
    return (flags && value.type->setInteger(value.address, *flags)) ||
           DefaultTypeConverter::ConvertFromString(text, value);
}

std::string EnumConverter::ConvertToString(ObjectRef value) const {
    return ToText(value);
}

// Initializers run in the order of declaration, so `UnderlyingType` must be declared before the
// converter that is looked up with it.
NullableConverter::NullableConverter(const TypeInfo& type, TypeConverterCache& converters)
    : NullableType(type), UnderlyingType(UnderlyingTypeOf(type)),
      UnderlyingTypeConverter(converters.GetConverter(UnderlyingType)) {}

bool NullableConverter::ConvertFromString(std::string_view text, ObjectRef value) const {
    // The inner value has to exist before its converter can write to it, so it is made first. If
    // the converter then reports none, it is cleared again: a date out of range in an optional
    // becomes no date, not a default one.
    if (!text.empty() &&
        UnderlyingTypeConverter->ConvertFromString(text, {NullableType.emplace(value.address), &UnderlyingType}))
        return true;
    NullableType.clear(value.address);
    return false;
}

std::string NullableConverter::ConvertToString(ObjectRef value) const {
    return IsNone(value) ? "" : UnderlyingTypeConverter->ConvertToString(NullableType.content(value.address));
}

// Stores the date in UTC. One outside the years 1753 to 9999 is not an error but none, and leaves
// the default.
bool DateConverter::ConvertFromString(std::string_view text, ObjectRef value) const {
    static const DateTime earliest = DateTime::From(1753, 1, 1);
    static const DateTime latest = DateTime::From(9999, 12, 31, std::chrono::days(1) - std::chrono::seconds(1));
    const auto date = DateTime::Parse(text);
    const DateTime utc = date ? date->ToUtc() : DateTime();
    const bool isValid = utc >= earliest && utc <= latest;
    *value.As<DateTime>() = isValid ? utc : DateTime();
    return isValid;
}

std::string DateConverter::ConvertToString(ObjectRef value) const {
    const DateTime& date = *value.As<DateTime>();
    // Drops fractions of a second and keeps the zone. Rounding down works the same before the
    // epoch: -0.5 s becomes -1 s.
    return DateTime{std::chrono::floor<std::chrono::seconds>(date.sinceEpoch), date.zone}.ToText();
}

bool ParsedConverter::ConvertFromString(std::string_view text, ObjectRef value) const {
    return FromText(value, Trim(text)) || DefaultTypeConverter::ConvertFromString(text, value);
}

// The value is reset first, so that an empty cell does not leave the former address in place.
bool UriConverter::ConvertFromString(std::string_view text, ObjectRef value) const {
    *value.As<Uri>() = {};
    return !text.empty() && ParsedConverter::ConvertFromString(text, value);
}

std::string UriConverter::ConvertToString(ObjectRef value) const {
    return value.As<Uri>()->text.empty() ? "" : ParsedConverter::ConvertToString(value);
}

ByteArrayConverter::ByteArrayConverter(ByteArrayConverterOptions options) : options(options) {
    // Allowed are any options without `Base64`, or `Base64` alone. A mixture falls through to the
    // error, which lists the names of the flags that are set.
    if (!Has(ByteArrayConverterOptions::Base64) || options == ByteArrayConverterOptions::Base64)
        return;
    std::vector<std::string_view> names;
    for (const auto& [name, flag] : TypeOf<ByteArrayConverterOptions>().enumerators) {
        if (static_cast<int>(options) & flag)
            names.push_back(name);
    }
    throw std::invalid_argument(fmt::format("ByteArrayConverter must be configured exclusively with HexDecimal "
                                            "options, or exclusively with Base64 options.  Was {}",
                                            fmt::join(names, ", ")));
}

bool ByteArrayConverter::ConvertFromString(std::string_view text, ObjectRef value) const {
    using enum ByteArrayConverterOptions;
    // The options alone choose the format; the text is not examined for which of the two it might
    // be.
    auto bytes = Has(Base64) ? FromBase64(text) : FromHexadecimal(text, Has(HexDashes));
    if (!bytes)
        throw CannotConvert(text, *value.type);
    *value.As<ByteArray>() = std::move(*bytes);
    return true;
}

std::string ByteArrayConverter::ConvertToString(ObjectRef value) const {
    const ByteArray& bytes = *value.As<ByteArray>();
    if (Has(ByteArrayConverterOptions::Base64)) {
        // The size includes the padding: 2 bytes take 4 characters.
        std::string text(Base64::encoded_size(bytes.size()), '=');
        Base64::encode(text.data(), bytes.data(), bytes.size());
        return text;
    }
    // Two digits for each byte, so that the text can be split again without separators. The bytes
    // 10 and 255 give '0AFF', or '0x0A-FF' with both options set.
    return fmt::format("{}{:02X}", Has(ByteArrayConverterOptions::HexInclude0x) ? "0x" : "",
                       fmt::join(bytes, Has(ByteArrayConverterOptions::HexDashes) ? "-" : ""));
}

// Replaces the former items. An empty cell gives an empty list and still counts as a value, as
// `Split` then has no parts.
bool ListGenericConverter::ConvertFromString(std::string_view text, ObjectRef value) const {
    value.type->clear(value.address);
    for (const std::string_view itemText : Split(text, delimiter)) {
        const Boxed item = value.type->element().Create();
        // An item that reads as none is not left out: it goes in with the default that its
        // converter gave it, so positions are kept.
        converters.Read(itemText, item.View());
        value.type->insert(value.address, nullptr, item.object.get());
    }
    return true;
}

// Items are written without quotes or escapes, so they read back the same only if their texts do
// not contain the delimiter.
std::string ListGenericConverter::ConvertToString(ObjectRef value) const {
    std::vector<std::string> items;
    value.type->forEach(value.address,
                        [&](void*, void* item) { items.push_back(converters.Write({item, &value.type->element()})); });
    return Join(items, delimiter);
}

bool ArrayGenericConverter::ConvertFromString(std::string_view text, ObjectRef value) const {
    // The list is read even for an empty cell, as that clears the former items; the result is then
    // none.
    return ListGenericConverter::ConvertFromString(text, value) && !text.empty();
}

std::string ArrayGenericConverter::ConvertToString(ObjectRef value) const {
    // Written as JSON, so what comes out is not the comma-separated form that `ConvertFromString`
    // takes.
    return Json::Write(value);
}

std::string ReadonlyCollectionConverter::ConvertToString(ObjectRef) const {
    throw std::logic_error("Writing a read-only collection is not implemented");
}

// Reads entries such as 'a:1,b:2'. An empty cell gives an empty map, but a trailing comma makes an
// entry without parts, which throws.
bool DictionaryGenericConverter::ConvertFromString(std::string_view text, ObjectRef value) const {
    value.type->clear(value.address);
    for (const std::string_view entry : Split(text, delimiter)) {
        // Parts after the second are ignored: 'a:1:9' maps 'a' to 1.
        const auto texts = SplitAtLeast(2, entry, delimiterPair);
        const Boxed key = value.type->key().Create();
        const Boxed item = value.type->element().Create();
        converters.Read(texts[0], key.View());
        converters.Read(texts[1], item.View());
        // `insert` reports a key that is already there; a repeated key is an error rather than a
        // silent replacement.
        if (!value.type->insert(value.address, key.object.get(), item.object.get()))
            throw std::invalid_argument(fmt::format("The key '{}' is repeated", texts[0]));
    }
    return true;
}

std::string DictionaryGenericConverter::ConvertToString(ObjectRef value) const {
    std::vector<std::string> entries;
    value.type->forEach(value.address, [&](void* key, void* item) {
        entries.push_back(converters.Write({key, &value.type->key()}) + delimiterPair +
                          converters.Write({item, &value.type->element()}));
    });
    return Join(entries, delimiter);
}

// Reads one part for each member, in the order of the type's description: '1.5|2' sets the x of a
// `Vector2` to 1.5 and its y to 2.
bool MemberwiseConverter::ConvertFromString(std::string_view text, ObjectRef value) const {
    if (text.empty()) {
        // Resets the members to those of a fresh object, as none must leave the type's default.
        CopyMembers(value.type->Create().View(), value);
        return false;
    }
    const auto& members = value.type->members;
    // The count is checked before any member is written, so a cell with too few parts leaves the
    // value as it was.
    const auto texts = SplitAtLeast(members.size(), text, delimiter);
    for (std::size_t index = 0; index < members.size(); ++index)
        converters.Read(texts[index], members[index].In(value.address));
    return true;
}

// Keeps the order in which `ConvertFromString` reads, so that the parts meet the same members
// again.
std::string MemberwiseConverter::ConvertToString(ObjectRef value) const {
    std::vector<std::string> items;
    items.reserve(value.type->members.size());
    for (const MemberInfo& member : value.type->members)
        items.push_back(converters.Write(member.In(value.address)));
    return Join(items, delimiter);
}

// Reached for collections that `GetConverter` could neither find nor derive a converter for.
// Throwing here puts off the error until such a cell is really read.
bool EnumerableConverter::ConvertFromString(std::string_view, ObjectRef) const {
    throw EnumerableNotSupported();
}

std::string EnumerableConverter::ConvertToString(ObjectRef) const {
    throw EnumerableNotSupported();
}

} // namespace Rowvane

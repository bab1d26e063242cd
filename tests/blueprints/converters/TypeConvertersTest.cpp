/*
 * Checks how the text of a table cell becomes a typed value and how the value becomes text again.
 * The cases are rows of type, input and expected output, and the type travels as runtime type
 * information, so one loop can serve unrelated types through the same converter cache. Further
 * tests cover refused input, empty cells, derived classes, and converters that are replaced or
 * removed. The fixture's app registers the polymorphic types and fixes the calendar, on which the
 * results for dates without an offset depend.
 */
#include "blueprints/converters/TypeConverters.h"

#include <gmock/gmock.h>

#include "engine/core/Guid.h"
#include "engine/core/OrderedMap.h"
#include "support/TestApp.h"

namespace Rowvane {
namespace {

using namespace testing;
using namespace std::chrono_literals;

// The values run from 0 to 3, so Lace (1) and Bow (2) combined give Both (3). The flag case "Lace,
// Bow" relies on this order.
BOOST_DEFINE_ENUM_CLASS(Trim, Plain, Lace, Bow, Both)

struct Gift {
    virtual ~Gift() = default;
    int Count = 0;
    DESCRIBE(Gift, (), Count)
};

// Adds a member of its own, so a read that yielded only the base class would lose the paper.
struct WrappedGift : Gift {
    std::string Paper;
    DESCRIBE(WrappedGift, (Gift), Paper)
};

// The type is held by reference, so the type information must outlive the cell.
struct Cell {
    const TypeInfo& type;
    std::string text;
    /// What the value is written back as, or what the error says.
    std::string expected;
};

// Turns the compile-time type into runtime information, which lets cells of different types share
// one array.
template <class T>
Cell Of(std::string text, std::string expected) {
    return {TypeOf<T>(), std::move(text), std::move(expected)};
}

using Scores = OrderedMap<std::string, int>;

class TypeConverters : public Test {
protected:
    // The value is read in place over what the caller passes, so a test can start from old content
    // and see whether it is cleared.
    template <class T>
    T Read(std::string_view text, T value = {}) {
        converters.Read(text, Reflect(value));
        return value;
    }

    // The local offset is two hours. A date without an offset counts as local time, so
    // "2024-05-01T10:00:00" is written back as 08:00 in UTC.
    Testing::TestApp app{{.registerTypes = [](TypeRegistry& types) { types.Add<Gift, WrappedGift>(); },
                          .calendar = {DateTime::From(2024, 5, 1), 120min}}};
    TypeConverterCache converters;
};

TEST_F(TypeConverters, ReadEveryFormatAndWriteItBack) {
    // Several cells come back in another form than they went in: "-007" loses its zeros, a
    // fraction of a second is dropped from a DateTime, and a text of blanks becomes empty. An enum
    // accepts its name or its number, and a number without a name, such as 9, is kept. An optional
    // date that is unreadable or too early becomes empty instead of failing, as the years 1600 and
    // 1753 show.
    const Cell cells[] = {
        Of<bool>("TRUE", "true"),
        Of<bool>(" False", "false"),
        Of<bool>("1", "true"),
        Of<bool>("0", "false"),
        Of<std::uint8_t>("255", "255"),
        Of<std::int8_t>("-128", "-128"),
        Of<std::int16_t>(" +12 ", "12"),
        Of<std::uint16_t>("65535", "65535"),
        Of<int>("-007", "-7"),
        Of<std::uint32_t>("4294967295", "4294967295"),
        Of<std::int64_t>("-9223372036854775808", "-9223372036854775808"),
        Of<std::uint64_t>("18446744073709551615", "18446744073709551615"),
        Of<Decimal>("19.99", "19.99"),
        Of<double>("15e-1", "1.5"),
        Of<float>(".1", "0.1"),
        Of<char>(" x ", "\"x\""),
        Of<char>("\" \"", "\" \""),
        Of<std::string>(" a,b ", " a,b "),
        Of<std::string>("  ", ""),
        Of<Trim>("Bow", "Bow"),
        Of<Trim>("1", "Lace"),
        Of<Trim>("9", "9"),
        Of<Trim>("Lace, Bow", "Both"),
        Of<std::optional<int>>("4", "4"),
        Of<std::optional<int>>("", ""),
        Of<std::optional<Trim>>("Bow", "Bow"),
        Of<DateTime>("2024-05-01T10:00:00.5000000Z", "2024-05-01T10:00:00.0000000Z"),
        Of<DateTime>("2024-05-01T10:00:00", "2024-05-01T08:00:00.0000000Z"),
        Of<std::optional<DateTime>>("1753-01-01T00:00:00Z", "1753-01-01T00:00:00.0000000Z"),
        Of<std::optional<DateTime>>("1600-01-01T00:00:00Z", ""),
        Of<std::optional<DateTime>>("soon", ""),
        Of<DateTimeOffset>("2024-05-01T10:00:00-03:30", "\"2024-05-01T10:00:00.0000000-03:30\""),
        Of<DateTimeOffset>("2024-05-01", "\"2024-05-01T00:00:00.0000000+02:00\""),
        Of<Guid>("0123ABCD-0000-0000-0000-00000000000F", "\"0123abcd-0000-0000-0000-00000000000f\""),
        Of<Uri>("https://example.com/a?b", "\"https://example.com/a?b\""),
        Of<Uri>("", ""),
        Of<ByteArray>("0x0aFF", "0x0AFF"),
        Of<ByteArray>("10", "0x10"),
        Of<ByteArray>("", "0x"),
        Of<Array<int>>("1,2", "[1,2]"),
        Of<std::optional<Array<int>>>("", ""),
        Of<std::vector<int>>("1, 2,3", "1,2,3"),
        Of<std::vector<Vector2>>("1|2,3.50|4", "1|2,3.5|4"),
        Of<Scores>("b:1,a:02", "b:1,a:2"),
        Of<std::map<Trim, float>>("Bow:1.5,1:2", "Lace:2,Bow:1.5"),
        Of<std::pair<std::string, int>>("a:01", "a:1"),
        Of<std::tuple<int, Trim, bool>>("1:2:0", "1:Bow:false"),
        Of<Vector3>("1.5|2.0|3", "1.5|2|3"),
        Of<Gift>(R"({ "Count": 2 })", R"({"Count":2})"),
        Of<std::shared_ptr<Gift>>("", ""),
    };
    // Each cell gets a fresh value of its runtime type, so nothing carries over from the cell
    // before.
    for (const auto& [type, text, expected] : cells) {
        SCOPED_TRACE(type.fullName + " from '" + text + "'");
        const Boxed value = type.Create();
        EXPECT_NO_THROW(converters.Read(text, value.View()));
        EXPECT_EQ(converters.Write(value.View()), expected);
    }
}

TEST_F(TypeConverters, RefuseWhatIsNotOfTheType) {
    const std::string cannot = "The conversion cannot be performed.";
    // The expected text need only be part of the message. The first row spells out the details
    // that follow the general sentence, and the rows after it mostly check that sentence alone.
    const Cell cells[] = {
        Of<bool>("yes", cannot + "\n    Text: 'yes'\n    MemberType: bool\n"),
        Of<bool>("2", cannot),
        Of<bool>("", cannot),
        Of<int>("", cannot),
        Of<int>("1.5", cannot),
        Of<int>("+-1", cannot),
        Of<std::uint8_t>("256", cannot),
        Of<std::uint32_t>("-1", cannot),
        Of<std::uint64_t>("-1", cannot),
        Of<std::int64_t>("9223372036854775808", cannot),
        Of<double>("1,5", cannot),
        Of<char>("ab", cannot),
        Of<Trim>("bow", cannot),
        Of<Trim>("", cannot),
        Of<DateTimeOffset>("", cannot),
        Of<Guid>("0123", cannot),
        Of<Uri>("a/b:c", cannot),
        Of<ByteArray>("0xABC", cannot),
        Of<std::vector<int>>("1,,3", "Text: ''"),
        Of<Scores>("a:1,a:2", "The key 'a' is repeated"),
        Of<std::set<int>>("1", "Converting IEnumerable types is not supported for a single field."),
        Of<Gift>("", cannot),
        Of<std::shared_ptr<Gift>>(R"({"$type":"SignalBus"})", cannot),
    };
    for (const Cell& cell : cells) {
        // The value is created inside the lambda and lives until the read has thrown, so the view
        // stays valid.
        EXPECT_THAT([&] { converters.Read(cell.text, cell.type.Create().View()); },
                    ThrowsMessage<std::exception>(HasSubstr(cell.expected)))
            << cell.type.fullName << " from '" << cell.text << "'";
    }
    // Too few parts, such as a pair without its colon or a vector with two of three numbers, raise
    // out_of_range and not the conversion error above.
    EXPECT_THROW(Read<Scores>("a:1,b"), std::out_of_range);
    EXPECT_THROW(Read<Vector3>("1|2"), std::out_of_range);
    EXPECT_THROW((Read<std::pair<int, int>>("1")), std::out_of_range);
}

TEST_F(TypeConverters, KeepEmptyItemsAndResetTheValueForAnEmptyCell) {
    // A trailing comma counts as one more empty item, so "a,,b," has four.
    EXPECT_THAT(Read<std::vector<std::string>>("a,,b,"), ElementsAre("a", "", "b", ""));
    // These values start out filled. An empty cell has to clear them, not leave the old content
    // standing.
    EXPECT_THAT(Read<std::vector<std::string>>("", {"old"}), IsEmpty());
    EXPECT_THAT(Read<Scores>("", {{"old", 1}}), IsEmpty());
    EXPECT_EQ(Read<Vector2>("", {1, 1}), Vector2(0));
    EXPECT_EQ(Read<std::optional<int>>("", 1), std::nullopt);

    const auto numbers = Read<ReadOnlyCollection<int>>("1,2");
    EXPECT_THAT(numbers, ElementsAre(1, 2));
    // This collection type can be read from a cell but not written back.
    EXPECT_THROW(converters.Write(Reflect(numbers)), std::logic_error);
}

TEST_F(TypeConverters, ADerivedObjectComesBackAsItsOwnClass) {
    const auto wrapped = std::make_shared<WrappedGift>();
    wrapped->Paper = "dots";
    const std::shared_ptr<Gift> gift = wrapped;

    // The value is declared as the base class, so the written text must name the derived class for
    // the read to restore it.
    const auto read = Read<std::shared_ptr<Gift>>(converters.Write(Reflect(gift)));

    EXPECT_THAT(read.get(), WhenDynamicCastTo<WrappedGift*>(Pointee(Field(&WrappedGift::Paper, "dots"))));
    // The plain JSON converter leaves the class name out. The round trip above therefore depends
    // on the converter that the cache chooses.
    EXPECT_THAT(JsonConverter().ConvertToString(Reflect(gift)), Not(HasSubstr("WrappedGift")));
}

TEST_F(TypeConverters, ARegisteredConverterReplacesTheDefaultUntilItIsRemoved) {
    const Trim trim = Trim::Bow;
    // Registered for the common base of enums, it also serves Trim. JSON writes the number, so Bow
    // becomes "2" until the removal brings the name back.
    converters.AddConverter(TypeOf<EnumBase>(), std::make_shared<JsonConverter>());
    EXPECT_EQ(converters.Write(Reflect(trim)), "2");
    converters.RemoveConverter(TypeOf<EnumBase>());
    EXPECT_EQ(converters.Write(Reflect(trim)), "Bow");
    EXPECT_THROW(converters.AddConverter(TypeOf<int>(), nullptr), std::invalid_argument);
}

TEST_F(TypeConverters, BytesTakeTheFormTheirOptionsName) {
    using enum ByteArrayConverterOptions;
    const ByteArray bytes{0xFB, 0x01};
    // Each pass registers over the converter of the pass before, with no removal in between.
    for (const auto& [options, text] : {std::pair{Base64, "+wE="}, {Hexadecimal | HexDashes, "FB-01"}}) {
        converters.AddConverter(TypeOf<ByteArray>(), std::make_shared<ByteArrayConverter>(options));
        EXPECT_EQ(converters.Write(Reflect(bytes)), text);
        EXPECT_EQ(Read<ByteArray>(text), bytes);
        // The question mark belongs to neither form, so both converters must refuse it.
        EXPECT_ANY_THROW(Read<ByteArray>("F?=="));
    }
    // Dashes apply to hexadecimal only, so the constructor rejects the combination and names the
    // options it was given.
    EXPECT_THAT([] { ByteArrayConverter(Base64 | HexDashes); },
                ThrowsMessage<std::invalid_argument>(EndsWith("Was Base64, HexDashes")));
}

} // namespace
} // namespace Rowvane

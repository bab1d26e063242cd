/*
 * Reads small CSV texts into nested tables and compares the records, errors and written-back cells
 * with literal expectations. A filled key cell opens a record at its level; an empty one leaves
 * the row to the record opened last, and nested tables take their own cells from that same row.
 * Columns are matched by the member names that the structs describe. The fixture registers the
 * table types in a TestApp before a test reads, and a further read replaces what a table held.
 */
#include <gmock/gmock.h>

#include "blueprints/tables/BlueprintFieldHelper.h"
#include "blueprints/tables/GenericBlueprintReader.h"
#include "support/TestApp.h"

namespace Rowvane {
namespace {

using namespace testing;
using testing::Key;

struct Chat {
    std::string Id;
    std::string Text;
    DESCRIBE(Chat, (), Id, Text)
};

struct Act {
    std::string Music;
    int Scene = 0;
    // Without a key type the chats form a plain list in row order, whereas the scenes in Acts are
    // looked up by number.
    BlueprintByRow<Chat> Chats;
    DESCRIBE(Act, (), Music, Scene, Chats)
};

struct Acts : BlueprintByRow<int, Act> {
    DESCRIBE(Acts, (BlueprintByRow))
    ATTRIBUTES(Acts, CsvHeaderKeyAttribute("Scene"))
};

struct Story {
    Acts Scenes;
    int Level = 0;
    std::string Title;
    DESCRIBE(Story, (), Scenes, Level, Title)
};

// Neither Story nor this table carries a CsvHeaderKeyAttribute, yet the records are expected under
// Level, although Scenes is declared before it.
struct Stories : GenericBlueprintReaderByRow<int, Story> {
    BLUEPRINT(Stories, "Stories")
};

struct Prize {
    std::string Coin;
    int Amount = 0;
    DESCRIBE(Prize, (), Coin, Amount)
};

struct Quest {
    int Order = 0;
    std::string Name;
    std::optional<Prize> Reward;
    DESCRIBE(Quest, (), Order, Name, Reward)
    ATTRIBUTES(Quest, CsvHeaderKeyAttribute("Name"), NestedBlueprintAttribute("Reward"))
};

struct Quests : GenericBlueprintReaderByRow<std::string, Quest> {
    DESCRIBE(Quests, (GenericBlueprintReaderByRow))
    ATTRIBUTES(Quests, CsvHeaderKeyAttribute("Order"))
};

struct ChatsByText : GenericBlueprintReaderByRow<std::string, Chat> {
    DESCRIBE(ChatsByText, (GenericBlueprintReaderByRow))
    ATTRIBUTES(ChatsByText, CsvHeaderKeyAttribute("Text"))
};

// The initial values matter: a member that no row names keeps them, which is how a test can tell
// an untouched member from a read one.
struct Tuning : GenericBlueprintReaderByCol {
    int Lives = 3;
    float Speed = 1;
    std::vector<int> Steps;
    DESCRIBE(Tuning, (GenericBlueprintReaderByCol), Lives, Speed, Steps)
};

struct Area;
// Area's attribute constructs an AreaConverter and the converter builds an Area, so Area is only
// declared above and ConvertFromCsv is defined once Area is complete.
struct AreaConverter : ICustomTypeConverter {
    Boxed ConvertFromCsv(const CsvRow& row) const override;
    std::string ConvertToString(ObjectRef) const override { return {}; }
};

struct Area {
    int Size = 0;
    DESCRIBE(Area, (), Size)
    ATTRIBUTES(Area, CustomTypeConverterAttribute(AreaConverter()))
};

Boxed AreaConverter::ConvertFromCsv(const CsvRow& row) const {
    using BlueprintFieldHelper::GetField;
    // The empty box tells the table to add no record for this row. The check comes first because
    // ",9" has no Width to convert.
    return row[0].empty() ? Boxed() : Box(Area{GetField<int>(row, "Width") * GetField<int>(row, 1)});
}

constexpr std::string_view storiesCsv = "Level,Title,Music,Scene,Id,Text\n"
                                        "2,Morning,calm,1,a,Hello\n"
                                        ",,,,b,Again\n"
                                        ",,happy,2,,\n"
                                        ",,,,c,Later\n"
                                        "1,Party,dance,1,d,Bye\n";

class BlueprintTables : public Test {
protected:
    Testing::TestApp app{
        {.registerTypes = [](TypeRegistry& types) { types.Add<Stories, Quests, ChatsByText, Tuning>(); }}};
    Stories stories;
};

// Row ",,,,b,Again" has neither Level nor Scene, so it lands in scene 1 of level 2; after
// ",,happy,2,," the same kind of row lands in scene 2. Keys keep the order of the file, hence 2
// before 1.
TEST_F(BlueprintTables, RowsWithoutAKeyGoToTheLastRecordOfEachLevel) {
    stories.DeserializeFromCsv(storiesCsv);

    EXPECT_THAT(stories, ElementsAre(Key(2), Key(1)));
    const Acts& acts = stories.GetDataById(2).Scenes;
    ASSERT_THAT(acts, ElementsAre(Key(1), Key(2)));
    EXPECT_THAT(acts.at(1).Chats, ElementsAre(FieldsAre("a", "Hello"), FieldsAre("b", "Again")));
    EXPECT_THAT(acts.at(2).Chats, ElementsAre(FieldsAre("c", "Later")));
    EXPECT_EQ(stories.GetDataById(1).Scenes.at(1).Music, "dance");
}

// The stray row has a Scene but no Level, and with no story open yet it is dropped whole. The new
// header order, the unknown Note column and the row of bare commas must not matter either.
TEST_F(BlueprintTables, ASecondReadStartsEmptyAndIgnoresRowsBeforeTheFirstKey) {
    stories.DeserializeFromCsv(storiesCsv);
    stories.DeserializeFromCsv(
        "Text,Id,Note,Scene,Music,Title,Level\nStray,x,,9,,,\nHi,a,unused,1,calm,Dawn,2\n,,,,,,\n");

    ASSERT_THAT(stories, ElementsAre(Key(2)));
    ASSERT_THAT(stories.at(2).Scenes, ElementsAre(Key(1)));
    EXPECT_THAT(stories.at(2).Scenes.at(1).Chats, ElementsAre(FieldsAre("a", "Hi")));
}

// Covers a byte order mark, CRLF line ends, a line break and doubled quotes inside a quoted cell,
// a blank line, a quote in the middle of an unquoted cell, and a last row that lacks both its Id
// and a line end. Spaces around a cell are kept.
TEST_F(BlueprintTables, ReadsWhatSpreadsheetsWrite) {
    ChatsByText chats;
    chats.DeserializeFromCsv(
        "\xEF\xBB\xBFText,Id\r\n\"one, \"\"two\"\"\r\nthree\",a\r\n\r\n spaced ,5\" tall\r\nshort");

    EXPECT_THAT(chats,
                ElementsAre(Pair("one, \"two\"\r\nthree", Field(&Chat::Id, "a")),
                            Pair(" spaced ", Field(&Chat::Id, "5\" tall")), Pair("short", Field(&Chat::Id, ""))));
}

// Both rows have Order 1, so they would collide if the table's attribute decided; Quest's own
// attribute picks Name. Rest has no prize cells, so its Reward stays empty and is written back as
// blank cells.
TEST_F(BlueprintTables, TheRecordsKeyWinsAndANestedRecordNeedsItsOwn) {
    Quests quests;
    quests.DeserializeFromCsv("Order,Name,Coin,Amount\n1,Bake,Gold,5\n1,Rest,,\n");

    EXPECT_THAT(quests.GetDataById("Bake").Reward, Optional(FieldsAre("Gold", 5)));
    EXPECT_FALSE(quests.GetDataById("Rest").Reward);
    EXPECT_EQ(quests.SerializeToRawData(),
              (RawData{{"Order", "Name", "Coin", "Amount"}, {"1", "Bake", "Gold", "5"}, {"1", "Rest", "", ""}}));
}

TEST_F(BlueprintTables, AFaultNamesItsFileAndPlaceAndKeepsTheRowsBeforeIt) {
    const std::pair<std::string, std::string> faults[] = {
        {"x,B,,,,", "Stories - Level- The conversion cannot be performed.\n    Text: 'x'\n    MemberType: int\n"
                    "    At: Stories.csv, row 4, column Level"},
        {"2,B,calm,first,,", "Acts - Scene- The conversion cannot be performed.\n    Text: 'first'\n"
                             "    MemberType: int\n    At: Stories.csv, row 4, column Scene"},
        {"1,B,,,,", "Stories.csv, row 4, column Level: the key '1' has already been added"},
        {",,calm,1,,", "Stories.csv, row 4, column Scene: the key '1' has already been added"},
        {"2,\"B,,,,\r\n3,C,,,,", "Stories.csv, row 4: a quoted cell is never closed"},
    };
    for (const auto& [row, message] : faults) {
        // The blank line still counts, so the faulty row is row 4. An unclosed quote is reported
        // where its row begins, not at the end of the text.
        const std::string csv = "Level,Title,Music,Scene,Id,Text\r\n1,A,calm,1,,\r\n\r\n" + row;
        EXPECT_THAT([&] { stories.DeserializeFromCsv(csv, "Stories.csv"); },
                    ThrowsMessage<std::exception>(HasSubstr(message)));
        // Row "2,B,calm,first,," fails in its nested scene after Level was read, and story 2 must
        // still not appear.
        EXPECT_THAT(stories, ElementsAre(Key(1))) << row;
    }
}

// Names are compared with their case, so 'title' does not serve for 'Title', and a doubled name is
// refused instead of the first column being taken.
TEST_F(BlueprintTables, AMemberNeedsExactlyOneColumn) {
    EXPECT_THAT([&] { stories.DeserializeFromCsv("Level,title\n1,A", "Stories.csv"); },
                ThrowsMessage<FieldDontExistInBlueprint>(
                    HasSubstr("No column is named 'Title'\n    At: Stories.csv, row 2, column Title")));
    EXPECT_THAT([&] { stories.DeserializeFromCsv("Level,Title,Title\n1,A,B", "Stories.csv"); },
                ThrowsMessage<std::runtime_error>(
                    HasSubstr("The column name 'Title' is ambiguous\n    At: Stories.csv, row 2, column Title")));
}

TEST_F(BlueprintTables, WithoutItsKeyColumnATableStaysEmptyAndSaysWhy) {
    std::vector<std::string> lines;
    // Collects log lines while it lives, because a missing key column is logged and not thrown,
    // unlike the missing member column above.
    const Log::Redirect redirect([&](Log::Level, std::string_view text) { lines.emplace_back(text); });

    stories.DeserializeFromCsv("Title\nA\n", "Stories.csv");

    EXPECT_THAT(lines,
                ElementsAre("GetField - Level:No column is named 'Level'\n    At: Stories.csv, row 2, column Level",
                            "Stories.csv: the table has no rows"));
    EXPECT_THAT([&] { stories.GetDataById(5); },
                ThrowsMessage<InvalidDataError>(StrEq("Blueprint Stories doesn't contain Id 5")));
}

// The output need not repeat the input: a record's first child shares its row, so the source rows
// ",,happy,2,," and ",,,,c,Later" come back as one.
TEST_F(BlueprintTables, WritesEveryCellBackUnderItsHeader) {
    stories.DeserializeFromCsv(storiesCsv);

    std::string written;
    for (const auto& row : stories.SerializeToRawData())
        written += fmt::format("{}\n", fmt::join(row, ","));

    EXPECT_EQ(written, "Level,Title,Music,Scene,Id,Text\n2,Morning,calm,1,a,Hello\n,,,,b,Again\n,,happy,2,c,Later\n"
                       "1,Party,dance,1,d,Bye\n");
}

// The first row counts as a header whatever it holds, so "Lives,9" changes nothing. Of repeated
// names the last wins, and a list is replaced, not extended: Steps ends as 3, 4.
TEST_F(BlueprintTables, AKeyValueTableSetsOnlyTheMembersItsRowsName) {
    Tuning tuning;
    tuning.DeserializeFromCsv("Lives,9\nSpeed,2,note\nUnknown,1\nSteps,\"1,2\"\nSpeed,2.5\nSteps,\"3,4\"");

    EXPECT_EQ(tuning.Lives, 3);
    EXPECT_EQ(tuning.Speed, 2.5f);
    EXPECT_THAT(tuning.Steps, ElementsAre(3, 4));
    EXPECT_THAT([&] { tuning.DeserializeFromCsv("Key,Value\nLives,many", "Tuning.csv"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("At: Tuning.csv, row 2, column Lives")));
}

TEST_F(BlueprintTables, ACustomConverterTakesTheWholeRow) {
    BlueprintByRow<Area> areas;
    CsvRow::ForEach("Width,Height\n2,3\n,9\n4,5", [&](const CsvRow& row) { areas.Add(row); });

    EXPECT_THAT(areas, ElementsAre(FieldsAre(6), FieldsAre(20)));
}

} // namespace
} // namespace Rowvane

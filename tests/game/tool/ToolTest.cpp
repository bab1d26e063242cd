/*
 * Runs the page editor on temporary copies of the book files and checks what it reads, changes,
 * saves and refuses. Most tests open a ToolApp, wait until the book is laid out, act through keys,
 * drags or direct calls, and then compare the written file with the text expected or shipped. Two
 * of them hand the saved text on to a StylingApp, to see that the game lays out the same book.
 * Pages are numbered from 1 in the files and from 0 in listPage, and two pages make a spread.
 */
#include "game/tool/ToolController.h"

#include <fstream>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>

#include <gmock/gmock.h>

#include "engine/core/Json.h"
#include "engine/device/Files.h"
#include "game/services/VectorConvertHelper.h"
#include "platform/common/Installation.h"
#include "styling/StylingApp.h"
#include "support/ToolApp.h"

namespace Quillaro {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using Testing::ToolApp;

/// Keeps anyone, root too where the file system allows, from adding, replacing or removing files in the folder.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(fs::path folder) : folder(std::move(folder)) {
        // The mode is changed before the immutable flag is set, because Linux refuses to change
        // the mode of an immutable folder. The member is named through this, since the parameter
        // of the same name has been moved from.
        fs::permissions(this->folder, fs::perms::owner_read | fs::perms::owner_exec);
        SetImmutable(true);
    }
    ~ReadOnlyFolder() {
        // Undoes the constructor in reverse order: while the flag is set, the permissions could
        // not be given back and the folder could not be emptied.
        SetImmutable(false);
        fs::permissions(folder, fs::perms::owner_all);
    }
    // A copy would unlock the folder in its destructor while the first object still relies on the
    // lock.
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    // Tries to create a file instead of looking at the mode, because permission bits do not hold
    // root back and the flag may have been refused. Tests ask this before they rely on the lock.
    bool IsReadOnly() const { return !std::ofstream(folder / "probe"); }

private:
    void SetImmutable(bool immutable) const {
        const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
        int flags = 0;
        // Reads the present flags first, so that only the immutable bit changes. A file system
        // without such flags, or a user without the right to set them, is passed over in silence;
        // IsReadOnly tells the outcome.
        if (descriptor >= 0 && ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0) {
            flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
            ioctl(descriptor, FS_IOC_SETFLAGS, &flags);
        }
        if (descriptor >= 0)
            close(descriptor);
    }

    fs::path folder;
};

std::vector<BookData> PageOf(const std::string& pageFile, int page) {
    // Looks the page up by its number, not by its position, and throws if the book has no such
    // page.
    return Json::Deserialize<BookPages>(pageFile).at(page);
}

// Returns a reference into the page. A caller that passes a temporary page has to copy or compare
// the field within the same expression, as the tests below do with OffSet. A missing item throws,
// so the test stops with the item's name.
const BookData& EntryOf(const std::vector<BookData>& page, std::string_view item) {
    const auto found = std::ranges::find(page, item, &BookData::Item);
    if (found == page.end())
        throw std::runtime_error(fmt::format("{} is not on the page", item));
    return *found;
}

TEST(ToolTest, EveryShippedBookIsWrittenBackByteForByte) {
    // The empty entry stands for the boy's book, which belongs to no level. Levels are added from
    // 1 upwards until the first one without a book file.
    std::vector<std::optional<int>> books{std::nullopt};
    for (int level = 1;
         fs::exists(Platform::Installation::Find().assets / "QuillaroBase/BookDressUp" / (PageFileOf(level) + ".txt"));
         ++level)
        books.push_back(level);
    // Without this, a wrong assets folder would leave only the boy's book and the test would pass
    // having checked almost nothing. Seven means the boy's book and at least six levels.
    ASSERT_GE(books.size(), 7u);

    for (const std::optional<int> level : books) {
        const std::string address = level ? PageFileOf(*level) : boyPageFile;
        // Opens, saves and quits without a change by hand, so a difference from the shipped file
        // can only come from reading and writing.
        ToolApp tool({.level = level, .saveAndQuit = true, .files = {ToolApp::CopyOf(address)}});
        tool.WaitUntilDone();
        EXPECT_EQ(tool.session->error, "") << address;
        EXPECT_EQ(tool.session->saves, 1) << address;
        EXPECT_EQ(tool.Written(address), ToolApp::Shipped(address)) << address;

        const ToolController& root = tool.Tool();
        EXPECT_EQ(root.Object().name, level ? LevelManager::GetLevelName(*level) : boyPageFile);
        // The boy's book is marked by level 0 together with its own root name.
        EXPECT_EQ(root.level, level.value_or(0));
        const auto pages = Json::Deserialize<BookPages>(ToolApp::Shipped(address));
        ASSERT_EQ(root.maxPage, std::ssize(pages)) << address;
        for (int page = 1; page <= root.maxPage; ++page) {
            const ToolPage& laid = *root.listPage[page - 1];
            EXPECT_EQ(laid.Object().name, std::to_string(page));
            // Two pages share a paper: pages 1 and 2 give (1 + 1) / 2 = 1 and (2 + 1) / 2 = 1 in
            // whole numbers, and page 3 gives Paper_2.
            EXPECT_EQ(laid.Object().Parent()->name, fmt::format("Paper_{}", (page + 1) / 2));
            EXPECT_EQ(laid.listItem.size(), pages.at(page).size()) << address << " page " << page;
        }
    }
}

TEST(ToolTest, DraggedItemsAreSavedWhereTheyWereDroppedAndTheBookLaysThemThere) {
    const std::string address = PageFileOf(1);
    // Lives outside the blocks, because the text saved by the first tool is opened again by a
    // second tool and then by the game.
    std::string saved;
    {
        ToolApp tool({.files = {ToolApp::CopyOf(address)}});
        tool.WaitUntilDone();
        ToolEditor& editor = tool.Editor();
        const ToolController& root = tool.Tool();
        EXPECT_EQ(editor.Spread(), 1);
        EXPECT_TRUE(root.listPage[0]->Object().IsActiveInHierarchy());
        // Index 2 is page 3, the first page of the second spread, so it stays hidden while spread
        // 1 is open.
        EXPECT_FALSE(root.listPage[2]->Object().IsActiveInHierarchy());

        // Turning goes round at both ends.
        tool.PressKey(Key::Right);
        EXPECT_EQ(editor.Spread(), 2);
        EXPECT_TRUE(root.listPage[2]->Object().IsActiveInHierarchy());
        EXPECT_FALSE(root.listPage[0]->Object().IsActiveInHierarchy());
        tool.PressKey(Key::Left);
        tool.PressKey(Key::Left);
        // The first Left went from spread 2 back to 1, and the second one passed the beginning and
        // came out at the last spread.
        EXPECT_EQ(editor.Spread(), editor.SpreadCount());
        tool.PressKey(Key::Home);
        EXPECT_EQ(editor.Spread(), 1);

        // Within its page, and across to the other one, where it goes to the end of the list.
        const Ref<ItemDragController> hair = root.listPage[0]->listItem.at(0);
        const Ref<ItemDragController> shoes = root.listPage[0]->listItem.at(1);
        ASSERT_EQ(hair->Object().name, "Hair_ChestnutWaves");
        ASSERT_EQ(shoes->Object().name, "Shoes_MaryJanes");
        for (const auto& [item, by] : {std::pair(hair, Vector2(0.6f, -0.4f)), {shoes, {4.5f, 0}}}) {
            const Vector2 grab = tool.ToScreen(item->Object());
            // Subtracting the screen position of the world's origin turns the offset in world
            // units into a pure screen offset; ToScreen alone would give a point.
            tool.Drag(grab, grab + tool.ToScreen(by) - tool.ToScreen(Vector2(0)));
        }
        EXPECT_TRUE(editor.HasChanges());
        EXPECT_EQ(root.listPage[0]->listItem.size(), 3u);
        // The shoes leave the list of page 1 and are appended to that of page 2. The order
        // matters, since the saved page is expected to end with them.
        EXPECT_EQ(root.listPage[1]->listItem.back(), shoes);
        // The drag passes through screen coordinates, so the place is only compared to within
        // 0.02.
        EXPECT_NEAR(hair->Object().localPosition.x, -0.75f, 0.02f);
        EXPECT_NEAR(hair->Object().localPosition.y, 1.4f, 0.02f);
        EXPECT_NEAR(shoes->Object().localPosition.x, -0.15f, 0.02f);

        tool.PressKey(Key::Return);
        EXPECT_EQ(tool.session->saves, 1);
        EXPECT_FALSE(editor.HasChanges());
        saved = tool.Written(address);
        // Dropped places are written in hundredths.
        const std::string hairAt = EntryOf(PageOf(saved, 1), "Hair_ChestnutWaves").OffSet;
        EXPECT_EQ(hairAt, VectorConvertHelper::Vector3ToString(hair->Object().localPosition));
        // At most two decimals for x and y, and a plain 0 for z.
        EXPECT_THAT(hairAt, testing::MatchesRegex(R"(-?[0-9]+(\.[0-9]{1,2})?\|-?[0-9]+(\.[0-9]{1,2})?\|0)"));
        EXPECT_EQ(PageOf(saved, 2).back().Item, "Shoes_MaryJanes");
        // Page 3 was not touched, so saving must leave its entries as they were shipped.
        EXPECT_EQ(Json::Serialize(PageOf(saved, 3)), Json::Serialize(PageOf(ToolApp::Shipped(address), 3)));
    }
    {
        ToolApp reopened({.files = {{address + ".txt", saved}}});
        reopened.WaitUntilDone();
        const auto& hair = *reopened.Tool().listPage[0]->listItem.at(0);
        // Reading the saved place and writing it again has to give the same text; otherwise items
        // would drift a little with each round of opening and saving.
        EXPECT_EQ(VectorConvertHelper::Vector3ToString(hair.Object().localPosition),
                  EntryOf(PageOf(saved, 1), "Hair_ChestnutWaves").OffSet);
    }

    StylingApp game({.files = {{address + ".txt", saved}}});
    const Ref<ItemDragController> hair = StylingApp::Item("Hair_ChestnutWaves");
    ASSERT_TRUE(hair);
    // Compared exactly, unlike the drag above, because both sides come from the same saved text.
    EXPECT_EQ(hair->Object().localPosition,
              VectorConvertHelper::ParseStringToVector3(EntryOf(PageOf(saved, 1), "Hair_ChestnutWaves").OffSet));
    // Page 1 is a left page, so the game must list its item on the left, and only once.
    EXPECT_EQ(std::ranges::count(game.Level().ListLeft, Ref<SceneObject>(hair->Object())), 1);
    const Ref<ItemDragController> shoes = StylingApp::Item("Shoes_MaryJanes");
    ASSERT_TRUE(shoes);
    EXPECT_EQ(shoes->Object().localPosition,
              VectorConvertHelper::ParseStringToVector3(EntryOf(PageOf(saved, 2), "Shoes_MaryJanes").OffSet));
}

TEST(ToolTest, AnAuthorStartsTheBookOfANewLevelStocksTwoPagesAndPlaysIt) {
    // Level 7 has its row, its story and its backdrop, but no book. The book is made beside the boy's.
    const std::string address = PageFileOf(7);
    const std::string levelTable = "Resources/BlueprintData/LevelBlueprint.csv";
    // Serves both the tool and the game at the end. The level's row is appended to the shipped
    // table, and its story and backdrop borrow from level 1.
    std::map<std::string, std::string> files{
        ToolApp::CopyOf(boyPageFile),
        {levelTable, Files::Read(Platform::Installation::Find().assets / levelTable) + "7,A New Day,1,Hello,Hello!\n"},
        {"Level_7.yaml", "extends: Level_1\n"},
        {"BG_Level_7.yaml", "extends: BG_Level_1\n"}};
    std::string saved, left, right;
    {
        ToolApp tool({.level = 7, .files = files});
        tool.WaitUntilDone();
        ToolEditor& editor = tool.Editor();
        const ToolController& root = tool.Tool();
        ASSERT_EQ(tool.session->error, "");
        ASSERT_EQ(root.listPage.size(), 2u);
        EXPECT_TRUE(root.listPage[0]->listItem.empty() && root.listPage[1]->listItem.empty());
        // A book just begun counts as changed before a garment is put on, since no file holds it
        // yet.
        EXPECT_TRUE(editor.HasChanges());

        // Each garment goes where the pointer is, on the page under it.
        const auto putOn = [&](int page, Vector2 at) {
            // The offset counts from the page's own position, so the same numbers mean the same
            // spot on either page, and they are also what is saved as the item's place.
            tool.Move(tool.ToScreen(root.listPage[page - 1]->Object().Position() + Vector3(at, 0)));
            tool.PressKey(Key::Space);
            tool.Step(3);
        };
        // Read before the garment is put on, so that the saved entry can be checked against the
        // name that was chosen at that time.
        left = editor.Chosen();
        putOn(1, {-1.2f, 1.5f});
        // One garment is too few for Done to light: the book is not written.
        tool.PressKey(Key::Return);
        EXPECT_EQ(tool.session->saves, 0);
        EXPECT_FALSE(fs::exists(tool.content.Path() / (address + ".txt")));
        // The refusal goes to the log and the tool stays open, so the author can go on adding
        // garments. Taking the errors also keeps this one out of later checks.
        EXPECT_THAT(tool.log.TakeErrors(), ElementsAre(HasSubstr("Done lights only once 2 are worn")));
        tool.PressKey(Key::Down);
        right = editor.Chosen();
        EXPECT_NE(right, left);
        putOn(2, {1, -0.5f});
        putOn(1, {1, 1}); // Already on page 2: refused.
        tool.PressKey(Key::Down);
        const std::string removed = editor.Chosen();
        putOn(1, {0.5f, -1.6f});
        ASSERT_EQ(root.listPage[0]->listItem.size(), 2u);
        // Takes away the garment put on last and leaves the first one on the same page, so its
        // name must not turn up in the file.
        tool.PressKey(Key::Delete);
        ASSERT_EQ(root.listPage[0]->listItem.size(), 1u);
        ASSERT_EQ(root.listPage[1]->listItem.size(), 1u);
        EXPECT_EQ(root.listPage[0]->listItem[0]->ItemName(), left);
        EXPECT_EQ(root.listPage[1]->listItem[0]->ItemName(), right);
        EXPECT_EQ(VectorConvertHelper::Vector3ToString(root.listPage[0]->listItem[0]->Object().localPosition),
                  "-1.2|1.5|0");

        // A spread is added after the last; an empty one goes at once, one with garments when asked twice.
        tool.Type("n");
        // A spread brings two pages, 2 + 2 = 4, and is opened at once.
        EXPECT_EQ(root.listPage.size(), 4u);
        EXPECT_EQ(editor.Spread(), 2);
        tool.Type("x");
        EXPECT_EQ(root.listPage.size(), 2u);
        EXPECT_EQ(editor.Spread(), 1);
        tool.Type("n");
        tool.PressKey(Key::Down);
        putOn(3, {0, 0});
        EXPECT_EQ(root.listPage[2]->listItem.size(), 1u);
        tool.Type("x");
        // The first request leaves the spread in place because page 3 holds a garment; only the
        // second one removes it.
        EXPECT_EQ(root.listPage.size(), 4u);
        tool.Type("x");
        EXPECT_EQ(root.listPage.size(), 2u);
        tool.Type("x"); // The last spread stays.
        EXPECT_EQ(root.listPage.size(), 2u);
        EXPECT_EQ(root.maxPage, 2);

        // Putting on, removing and turning touch only the tool's own state; nothing reaches the
        // folder until Return.
        EXPECT_FALSE(fs::exists(tool.content.Path() / (address + ".txt")));
        tool.PressKey(Key::Return);
        EXPECT_EQ(tool.session->saves, 1);
        saved = tool.Written(address);
        // Compares the whole file, which fixes the order of the pages and fields, the missing
        // spaces and the short form of the numbers. Doubled braces stand for single ones in the
        // format string.
        EXPECT_EQ(
            saved,
            fmt::format(R"({{"1":[{{"Item":"{}","OffSet":"-1.2|1.5|0"}}],"2":[{{"Item":"{}","OffSet":"1|-0.5|0"}}]}})",
                        left, right));
        EXPECT_EQ(saved.find(removed), std::string::npos);
    }

    // The map had no entry for this book, so insert adds it; insert would leave an existing entry
    // as it is.
    files.insert({address + ".txt", saved});
    StylingApp game({.files = files}, 7);
    EXPECT_EQ(game.Get<LevelManager>().GetCurrentLevel(), 7);
    const Ref<ItemDragController> item = StylingApp::Item(left);
    ASSERT_TRUE(item);
    EXPECT_EQ(std::ranges::count(game.Level().ListLeft, Ref<SceneObject>(item->Object())), 1);
    ASSERT_TRUE(StylingApp::Item(right));
    // Shows that the new garment can be worn in the game and is not merely lying on the page.
    game.Wear(left);
    EXPECT_TRUE(item->IsDressUp());
}

TEST(ToolTest, AnUnknownLevelOrAnUnwritableFolderIsToldAndLeavesTheOldFile) {
    const std::string address = PageFileOf(1);
    {
        // The level table has no row 99. The run has to end with an error and write nothing,
        // neither a book for level 99 nor over the one of level 1.
        ToolApp tool({.level = 99, .saveAndQuit = true, .files = {ToolApp::CopyOf(address)}});
        tool.WaitUntilDone();
        EXPECT_TRUE(tool.app.HasQuit());
        EXPECT_THAT(tool.session->error, HasSubstr("There is no level 99"));
        EXPECT_EQ(tool.session->saves, 0);
        EXPECT_EQ(tool.Written(address), ToolApp::Shipped(address));
        EXPECT_FALSE(fs::exists(tool.content.Path() / (PageFileOf(99) + ".txt")));
    }
    {
        ToolApp tool({.saveAndQuit = true, .files = {ToolApp::CopyOf(address)}});
        // Declared after the tool, so the folder is unlocked before the tool is destroyed. The
        // lock also falls before the wait, so the save that follows the loading meets a closed
        // folder.
        const ReadOnlyFolder locked(tool.content.Path());
        // Stops the test where the lock has no effect, as the save would succeed and the checks
        // below would say nothing about failures.
        ASSERT_TRUE(locked.IsReadOnly()) << "This file system lets root write into any folder";
        tool.WaitUntilDone();
        EXPECT_TRUE(tool.app.HasQuit());
        EXPECT_THAT(tool.session->error, HasSubstr(address));
        EXPECT_EQ(tool.session->saves, 0);
        EXPECT_EQ(tool.Written(address), ToolApp::Shipped(address));
    }
    {
        // At the desk the tool stays open, and says so.
        ToolApp tool({.files = {ToolApp::CopyOf(address)}});
        tool.WaitUntilDone();
        // Locked only after loading, so the failure belongs to the save by key. It is logged and
        // session->error stays empty, in contrast to the run that saves and quits.
        const ReadOnlyFolder locked(tool.content.Path());
        ASSERT_TRUE(locked.IsReadOnly()) << "This file system lets root write into any folder";
        tool.PressKey(Key::Return);
        EXPECT_THAT(tool.log.TakeErrors(), testing::ElementsAre(HasSubstr(address)));
        EXPECT_FALSE(tool.app.HasQuit());
        EXPECT_EQ(tool.session->saves, 0);
        EXPECT_EQ(tool.session->error, "");
        EXPECT_EQ(tool.Written(address), ToolApp::Shipped(address));
    }
}

TEST(ToolTest, ABookThatIsNotExactlyAPageFileIsRefusedAndLeftAsItWas) {
    const std::string file = PageFileOf(1) + ".txt";
    // Wraps the given entries as page 1 and adds an empty page 2, so that the book has its pair of
    // pages and only the entry can be at fault.
    const auto book = [](std::string_view firstPage) { return fmt::format(R"({{"1":[{}],"2":[]}})", firstPage); };
    // Each text comes with a part of the message expected for it. The path at the end leads to the
    // fault: /1/0/OffSet is the place of the first entry on page 1. The cases cover the whole
    // file, its page numbers and pairs, and then the order, types and number form within an entry.
    for (const auto& [text, expected] : std::vector<std::pair<std::string, std::string>>{
             {"", "unexpected end of input"},
             {"null", "Expected an object at '/'"},
             {"[1,2,3]", "Expected an object at '/'"},
             {R"({"1":[],"2":[],"1":[]})", "The key '1' is given twice at '/'"},
             {R"({"1":[],"01":[]})", R"(Expected page "2" at '/01')"},
             {R"({"1":null,"2":[]})", "Expected an array at '/1'"},
             {R"({"1":[],"2":[],"3":[]})", "Expected pages in pairs (there are 3) at '/'"},
             {"{}", "Expected pages in pairs (there are 0) at '/'"},
             {book(R"({"Item":"Hat","OffSet":"0|0|0","Scale":1})"),
              R"(Expected an object of "Item" and "OffSet" at '/1/0')"},
             {book(R"({"OffSet":"0|0|0","Item":"Hat"})"), R"(Expected the text "Item" as member 1 at '/1/0')"},
             {book(R"({"Item":7,"OffSet":"0|0|0"})"), R"(Expected the text "Item" as member 1 at '/1/0')"},
             {book(R"({"Item":"Hat","OffSet":"0|0|0|0"})"), "Expected three numbers joined by '|' at '/1/0/OffSet'"},
             {book(R"({"Item":"Hat","OffSet":"0,5|0|0"})"), "Expected three numbers joined by '|' at '/1/0/OffSet'"}}) {
        ToolApp tool({.saveAndQuit = true, .files = {{file, text}}});
        tool.WaitUntilDone();
        EXPECT_TRUE(tool.app.HasQuit()) << text;
        // The message has to name the file as well as the fault, so that an author knows which
        // book to open.
        EXPECT_THAT(tool.session->error, testing::AllOf(HasSubstr(file + ": "), HasSubstr(expected))) << text;
        EXPECT_EQ(tool.session->saves, 0) << text;
        // A refused book must keep its bytes, even an empty one; saving over it would destroy the
        // author's work.
        EXPECT_EQ(tool.Written(PageFileOf(1)), text);
    }
}

TEST(ToolTest, TheAuthorsOperationsCollectRenameReportAndClear) {
    const std::string address = PageFileOf(2);
    ToolApp tool({.level = 2, .files = {ToolApp::CopyOf(address)}});
    tool.WaitUntilDone();
    ToolController& root = tool.Tool();
    const int pages = root.maxPage;
    // The checks below look at page 4 and later remove the last spread, while page 2 has to
    // remain.
    ASSERT_GE(pages, 4);

    for (const Ref<ToolPage>& page : root.listPage)
        page->Object().name = "Untitled";
    // Numbers come from the place in the list, whatever the pages were called before: index 0
    // becomes "1".
    root.RenameAll();
    for (int page = 1; page <= pages; ++page)
        EXPECT_EQ(root.listPage[page - 1]->Object().name, std::to_string(page));

    root.TestDebug();
    const std::vector<std::string> lines = tool.log.TakeErrors();
    ASSERT_EQ(std::ssize(lines), 4 * pages);
    EXPECT_THAT(lines[0], HasSubstr("1"));
    EXPECT_THAT(lines[2], HasSubstr("-3|-4.1|0"));
    EXPECT_THAT(lines[3], HasSubstr("----"));
    EXPECT_THAT(lines[std::size_t{4} * 3], HasSubstr("2")); // Page 4 lies in the second spread.
    EXPECT_THAT(lines[std::size_t{4} * 3 + 1], HasSubstr("4"));
    EXPECT_THAT(lines[std::size_t{4} * 3 + 2], HasSubstr("3|-4.1|0"));

    root.EnableAll();
    // Asks for each page's own switch and not its state in the hierarchy, so that a hidden paper
    // does not blur the result.
    EXPECT_TRUE(std::ranges::all_of(root.listPage, [](const auto& page) { return page->Object().IsActiveSelf(); }));
    root.DisableAll();
    EXPECT_TRUE(std::ranges::none_of(root.listPage, [](const auto& page) { return page->Object().IsActiveSelf(); }));

    // An emptied page is written as an empty list; the last spread's paper takes its pages with it.
    const Ref<ItemDragController> gone = root.listPage[1]->listItem.at(0);
    root.listPage[1]->DestroyAllChild();
    EXPECT_FALSE(gone);
    root.listPage[1]->GetElement();
    root.listPage.back()->Object().Parent()->Get<ToolPaper>().DestroyAllChild();
    // The pages are gathered again after the paper has lost its two, and before SetUpConfig;
    // maxPage then comes out two lower.
    root.GetAllComponent();
    root.SetUpConfig();
    EXPECT_EQ(root.maxPage, pages - 2);
    root.SaveData();
    const std::string first = tool.Written(address);
    // Saving a second time without a change must give the same text, so nothing may be appended or
    // reordered by a save.
    root.SaveData();
    EXPECT_EQ(tool.Written(address), first);
    // An empty page keeps its key, since leaving it out would break the unbroken numbering and the
    // pairs that a book needs to be read again.
    EXPECT_THAT(first, HasSubstr(R"("2":[])"));
    EXPECT_EQ(std::ssize(Json::Deserialize<BookPages>(first)), pages - 2);

    // Only a root named after a level or the boy's book is configured.
    root.Object().name = "Book";
    // Planted values: they stay as they are if the name is passed over, and a change to either
    // would show.
    root.level = 5;
    root.maxPage = 1;
    root.SetUpConfig();
    EXPECT_EQ(root.level, 5);
    EXPECT_EQ(root.maxPage, 1);
    root.Object().name = "Level_12";
    root.SetUpConfig();
    // The number is read from the root's name in full, so Level_12 gives 12, and the page file's
    // name follows from it.
    EXPECT_EQ(root.level, 12);
    EXPECT_EQ(root.PageFile(), "DressUp_Level_12");
    root.Object().name = boyPageFile;
    EXPECT_EQ(root.PageFile(), boyPageFile);
}

TEST(ToolTest, OlderItemsAreClearedFromTheCharacters) {
    ToolApp tool({.files = {ToolApp::CopyOf(PageFileOf(1))}});
    tool.WaitUntilDone();
    World& world = World::Current();
    SceneObject& characters = world.Create("Characters");
    auto& clearing = characters.Add<ToolCharacters>();
    SceneObject& girl = world.Create("Girl", characters);
    // The hat lies one level deeper, under the girl, and the shoe below is switched off. Both have
    // to be found, so the search must go through the whole tree and include inactive objects.
    world.Create("Hat", girl).Add<ItemDrag>();
    SceneObject& shoe = world.Create("Shoe", characters);
    shoe.Add<ItemDrag>();
    shoe.SetActive(false);
    const Ref<SceneObject> plain = world.Create("Plain", characters);

    clearing.DestroyAllItem();
    EXPECT_EQ(clearing.listItem.size(), 2u);
    // The girl and the plain object remain, because neither carries an item itself.
    EXPECT_EQ(characters.Children().size(), 2u);
    EXPECT_TRUE(plain);
    // Clears the direct children whatever they hold, in contrast to the call above, which takes
    // only items.
    ToolCharacters::DestroyAllChild(characters);
    EXPECT_FALSE(plain);
    EXPECT_TRUE(characters.Children().empty());
}

} // namespace
} // namespace Quillaro

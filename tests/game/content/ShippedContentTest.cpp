/*
 * Checks the shipped templates, tables, books and levels in two ways. Content mounts them and
 * gathers broken references as lines of text, so that one run reports them together; one test
 * wants that set empty, and ContentFault plants a defect at a time and wants just the lines that
 * belong to it. The other tests play the books: they walk the spreads with VisitEverySpread, find
 * the drawn points of a garment with OpaquePoints and press there, first to see what is hit and
 * then to dress the doll. Both compare a count with the number of placed items, so a garment that
 * was never reached fails as well.
 */
#include <gmock/gmock.h>

#include "apps/launch/Launch.h"
#include "blueprints/loading/BlueprintReaderManager.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Json.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ObjectTemplate.h"
#include "game/config/GameConstants.h"
#include "game/content/Books.h"
#include "game/data/BookData.h"
#include "game/data/UserData.h"
#include "game/level/LevelControllers.h"
#include "game/services/ItemService.h"
#include "game/services/LevelManager.h"
#include "game/states/BoyStates.h"
#include "game/states/LevelStates.h"
#include "styling/dolls/CharacterBone.h"
#include "styling/dress_up/ItemDragController.h"
#include "support/GameApp.h"
#include "support/Tables.h"
#include "support/TestApp.h"
#include "template/tables/KandrelBlueprints.h"

namespace Quillaro {
namespace {

using testing::IsEmpty;
using Files = std::map<std::string, std::string>;

/// All content as the game mounts it, with its tables read through the real loaders, and what is wrong with it.
class Content : public Testing::TestApp {
public:
    /// `files` are added to the shipped content or replace shipped files of the same address.
    explicit Content(const Files& files = {})
        : TestApp({.files = files, .registerTypes = Launch::RegisterAllTypes, .shippedContent = true}),
          assets(AssetDatabase::Current()) {
        // The tables must be bound before the container starts, and loaded before the checks below
        // read them.
        Testing::BindTables(Container());
        Container().Start();
        Await(Container().Resolve<Rowvane::BlueprintReaderManager>().LoadBlueprint());
        // What the loaders logged, such as a cell that does not convert, becomes a fault like the
        // rest. A set holds them, so a template that fails to load in several checks is reported
        // once.
        for (std::string& error : log.TakeErrors())
            faults.insert(std::move(error));

        CheckTemplates();
        CheckTableAddresses();
        CheckBooks();
        CheckLevels();
    }

    /// One line each, "<file>: <problem>", in order.
    std::set<std::string> faults;

private:
    template <class Table>
    const Table& Get() {
        return Container().Resolve<Table>();
    }

    // Turns an address into the name a maintainer looks for: 'LevelBlueprint' becomes
    // 'LevelBlueprint.csv'.
    std::string FileOf(std::string_view address) const { return assets.FileOf(address).filename(); }

    void Fault(std::string_view address, std::string_view problem) {
        faults.insert(fmt::format("{}: {}", FileOf(address), problem));
    }

    // Null has two meanings here. A file that fails to load has left its fault, whose text already
    // names file and line; an asset of another kind, such as a timeline, gives null without any
    // fault, and the caller decides whether that matters.
    std::shared_ptr<ObjectTemplate> TemplateAt(std::string_view address) {
        try {
            return std::dynamic_pointer_cast<ObjectTemplate>(assets.LoadAny(address));
        } catch (const std::exception& error) {
            faults.insert(error.what());
            return nullptr;
        }
    }

    /// Every YAML file reads: each key names a described member, each address an asset. The keys of a level's
    /// characters, which only saved games use, are addresses too.
    void CheckTemplates() {
        for (const std::string& address : assets.Addresses()) {
            if (assets.FileOf(address).extension() != ".yaml")
                continue;
            // Loading is itself the check of keys and addresses. What follows concerns only object
            // templates.
            const auto loaded = TemplateAt(address);
            if (!loaded)
                continue;
            for (const auto& level : loaded->Root().GetAllInChildren<BaseLevelController>(true)) {
                for (const CharPosition& character : level->listCharacter) {
                    if (!assets.Contains(character.key))
                        Fault(address, fmt::format("the character key '{}' names no template", character.key));
                }
            }
        }
    }

    // `table` is an address too, used to name the file in the fault.
    void CheckAddress(std::string_view table, std::string_view row, const std::string& address) {
        if (!assets.Contains(address))
            Fault(table, fmt::format("the row {} names '{}', which no file has", row, address));
    }

    void CheckTableAddresses() {
        for (const auto& [item, row] : Get<ItemOffsetBlueprint>())
            CheckAddress("ItemOffsetBlueprint", item, item);
        for (const auto& [id, row] : Get<Kandrel::KandrelItemBlueprint>())
            CheckAddress("KandrelItem", id, row.ImageAddress);
        for (const auto& [id, row] : Get<Kandrel::KandrelCategoryItemBlueprint>())
            CheckAddress("KandrelCategoryItem", id, row.Icon);
        for (const auto& [level, row] : Get<Kandrel::KandrelLevelBlueprint>())
            CheckAddress("KandrelLevel", std::to_string(level), row.TemplateName);
        const MakeUpBlueprint& makeUp = Get<MakeUpBlueprint>();
        // A brush cell holds a whole book entry as JSON, and only its item is an address.
        for (const auto& [name, brush] : {std::pair("Brush1", &makeUp.Brush1), {"Brush2", &makeUp.Brush2}})
            CheckAddress("MakeUpBlueprint", name, Json::Deserialize<BookData>(*brush).Item);

        // Every garment that can be worn has its place and its size in the book.
        for (const std::string& address : assets.Addresses("Items")) {
            const auto item =
                assets.FileOf(address).parent_path().filename() == "Bases" ? nullptr : TemplateAt(address);
            if (item && item->Root().TryGet<ItemDragController>() && !Get<ItemOffsetBlueprint>().contains(address))
                Fault(address, "the item has no row in ItemOffsetBlueprint.csv");
        }
    }

    /// Each item on a page exists, has its row, and has a bone on the doll who wears it.
    void CheckBooks() {
        for (const std::string& book : assets.Addresses("BookDressUp")) {
            const char* doll =
                book == boyPageFile ? ObjectTemplateName::DressUpBoyView : ObjectTemplateName::DressUpDollView;
            const auto dollTemplate = TemplateAt(doll);
            // If the doll does not load there are no bones, so its items are reported as having
            // none, besides the fault of the doll itself.
            const auto bones = dollTemplate ? dollTemplate->Root().GetAllInChildren<CharacterBone>(true)
                                            : std::vector<Ref<CharacterBone>>();
            BookPages pages;
            try {
                // A book that does not read has no pages to check; its one fault is kept and the
                // other books are still examined.
                pages = ReadPageFile(*assets.Load<TextAsset>(book));
            } catch (const ContentError& error) {
                faults.insert(error.what());
                continue;
            }
            for (const auto& [page, items] : pages) {
                for (const BookData& entry : items)
                    CheckItemOnPage(book, page, entry.Item, bones, doll);
            }
            // Only the girl's books have to offer enough garments to finish. One with a single
            // garment fails where Done needs two worn.
            if (const auto why = book == boyPageFile ? std::nullopt : WhyUnfinishable(pages))
                Fault(book, *why);
        }
    }

    // Stops at the first problem that leaves nothing more to examine: no such address, or no
    // draggable item behind it. A missing row does not stop it, so an item can be reported for its
    // row and for its bone in the same run.
    void CheckItemOnPage(const std::string& book, int page, const std::string& name,
                         const std::vector<Ref<CharacterBone>>& bones, std::string_view doll) {
        const auto fault = [&](std::string_view problem) { Fault(book, fmt::format("page {}: {}", page, problem)); };
        if (!assets.Contains(name))
            return fault(fmt::format("'{}' names no template", name));
        const auto item = TemplateAt(name);
        const auto* drag = item ? item->Root().TryGet<ItemDragController>() : nullptr;
        if (!drag)
            return fault(fmt::format("'{}' is no item", name));
        if (!Get<ItemOffsetBlueprint>().contains(name))
            fault(fmt::format("'{}' has no row in ItemOffsetBlueprint.csv", name));
        // Reads the bone's list through its type description, under the name that templates use
        // for it. If that member is renamed or changes its type, this line has to follow.
        const auto wearsIt = [&](const Ref<CharacterBone>& bone) {
            const ObjectRef self = bone->Reflected();
            const auto& places =
                *self.type->FindMember("listDressUpItem")->In(self.address).As<std::vector<DressUpComponent>>();
            return std::ranges::find(places, drag->GetItemType(), &DressUpComponent::itemType) != places.end();
        };
        // One bone that takes the item's type is enough.
        if (!std::ranges::any_of(bones, wearsIt))
            fault(fmt::format("'{}' is worn as {}, for which {} has no bone", name, TextOf(drag->GetItemType()), doll));
    }

    /// Each row of the level table has its book, backdrop, story and diary text.
    void CheckLevels() {
        const auto& diary = Get<LevelDiaryBlueprint>();
        // The book, backdrop and story are found by names derived from the level number. A new row
        // for level 7 therefore calls for DressUp_Level_7, BG_Level_7 and Level_7 before it
        // passes.
        for (const auto& [level, row] : Get<LevelBlueprint>()) {
            const auto fault = [&](std::string_view problem) {
                Fault("LevelBlueprint", fmt::format("level {} has no {}", level, problem));
            };
            for (const auto& [what, address] : {std::pair("book", PageFileOf(level)),
                                                {"backdrop", LevelManager::GetBackgroundName(level)},
                                                {"story", LevelManager::GetLevelName(level)}}) {
                if (!assets.Contains(address))
                    fault(fmt::format("{} '{}'", what, address));
            }
            const auto entry = diary.find(level);
            // A missing row and an empty text count as the same fault.
            if (entry == diary.end() || entry->second.Diary.empty())
                fault("diary text in LevelDiary.csv");
        }
    }

    AssetDatabase& assets;
};

TEST(ShippedContent, HasNoFaults) {
    EXPECT_THAT(Content().faults, IsEmpty());
}

// Reads straight from the disk and not through the asset database, because the cases of
// ContentFault are built while tests are registered, when no app is running.
std::string Shipped(const std::string& file) {
    return ReadFile(Testing::ShippedInstallation().assets / file);
}

/// Where a garment's picture is opaque, on a grid of its pixels, in the world. Its layers are its own sprite and
/// those of its children; what is put on it for a while, as the hint's hand, lies deeper.
std::vector<Vector2> OpaquePoints(const SceneObject& garment) {
    constexpr int across = 12;
    std::vector<const SpriteRenderer*> layers{garment.TryGet<SpriteRenderer>()};
    // Inactive children and those without a sprite enter as null and are skipped below, as is a
    // garment with no sprite of its own.
    for (const auto& child : garment.Children())
        layers.push_back(child->IsActiveInHierarchy() ? child->TryGet<SpriteRenderer>() : nullptr);
    std::vector<Vector2> points;
    for (const SpriteRenderer* layer : layers) {
        if (!layer || !layer->sprite)
            continue;
        const Pixels picture =
            CurrentDevice().decoders.ReadPicture(AssetDatabase::Current().FileOf(layer->sprite->address));
        const Rect bounds = layer->LocalBounds();
        const Affine toWorld = Affine::Flatten(layer->Object().WorldMatrix());
        // The longer side gets about 12 points: a picture of 240 x 120 has a step of 20, with
        // columns 10, 30 ... 230 and rows 10, 30 ... 110. Pictures smaller than 12 pixels are read
        // pixel by pixel, as a step of 0 would never end.
        const int step = std::max(1, std::max(picture.size.x, picture.size.y) / across);
        for (int row = step / 2; row < picture.size.y; row += step) {
            for (int column = step / 2; column < picture.size.x; column += step) {
                // The share of the bounds at the middle of the pixel. Rows count downwards while
                // the world's y goes up, so row 10 of 120 lies at 1 - 10.5 / 120 = 0.9125 of the
                // height.
                const Vector2 share{(column + 0.5f) / picture.size.x, 1 - (row + 0.5f) / picture.size.y};
                // From half opaque upwards; fainter edges need not be hit.
                if (picture.At(column, row).a >= 128)
                    points.push_back(toWorld(bounds.min + share * bounds.Size()));
            }
        }
    }
    return points;
}

/// A press where a garment of the book is drawn picks that garment: nothing covers its picture, neither the
/// interface nor another collider, and its own collider reaches to the picture's edges.
TEST(ShippedContent, EveryGarmentInABookIsPickedWhereverItIsDrawn) {
    std::vector<std::string> faults;
    std::size_t checked = 0;
    const std::size_t placed =
        VisitEverySpread([&](Testing::GameApp& game, const std::string& where, const std::vector<std::string>& items) {
            for (const std::string& name : items) {
                const Ref<ItemDragController> item = ItemNamed(name);
                int missed = 0;
                const std::vector<Vector2> points = OpaquePoints(item->Object());
                // A garment without an opaque point is not counted, so it cannot pass merely
                // because nothing was pressed: the count at the end falls short.
                checked += points.empty() ? 0 : 1;
                for (const Vector2 point : points) {
                    const Vector2 screen = game.ToScreen(point);
                    Physics2D& physics = Physics2D::Current();
                    // The hook may be unset, in which case nothing of the interface covers the
                    // point.
                    const bool isCovered = physics.isCoveredByUi && physics.isCoveredByUi(screen);
                    const RaycastHit2D hit = physics.Raycast(point);
                    // A point is missed when the interface covers it, when nothing is hit, or when
                    // the collider hit belongs to another object.
                    missed += isCovered || !hit || &hit.collider->Object() != &item->Object() ? 1 : 0;
                }
                if (missed > 0)
                    faults.push_back(
                        fmt::format("{}: {} of {} presses on '{}' miss it", where, missed, points.size(), name));
            }
        });
    EXPECT_THAT(faults, IsEmpty());
    EXPECT_EQ(checked, placed);
}

/// The middle of a garment's picture, on the picture: of the points where it is opaque, the one nearest their centre.
Vector2 Middle(const std::vector<Vector2>& points) {
    Vector2 centre{};
    for (const Vector2 point : points)
        centre += point / static_cast<float>(points.size());
    return *std::ranges::min_element(points, {}, [&](Vector2 point) { return glm::distance(point, centre); });
}

/// The way a player dresses a doll: a press on the middle of a garment's picture in the book, then one on the doll
/// where the middle of that picture will be once worn.
TEST(ShippedContent, EveryGarmentInABookIsWornByAPressOnItAndOneWhereItGoes) {
    std::vector<std::string> faults;
    std::size_t worn = 0;
    const std::size_t placed =
        VisitEverySpread([&](Testing::GameApp& game, const std::string& where, const std::vector<std::string>& items) {
            GameLevelData& level = game.Get<GameLevelData>();
            const bool isBoy = game.IsIn<DressUpBoyState>();
            const SceneObject& doll = *(isBoy ? game.Get<GameData>().BoyDollObj : game.Get<GameData>().GirlDollObj);
            for (const std::string& name : items) {
                const Ref<ItemDragController> item = ItemNamed(name);
                const Vector2 inBook = Middle(OpaquePoints(item->Object()));
                // The same spot in the garment's own coordinates. It has to be worked out before
                // the press, while the garment still lies in the book.
                const Vector2 own = Affine::Flatten(item->Object().WorldMatrix()).Inverse().value()(inBook);
                game.Tap(game.ToScreen(inBook));
                game.RunFor(1.1);
                // The level must now hold this very garment. Otherwise the second press would test
                // nothing, so the next one is tried.
                if (!level.ItemModel || level.ItemModel->ItemName != name) {
                    faults.push_back(fmt::format("{}: '{}' is not fetched", where, name));
                    continue;
                }
                const SceneObject& bone = *doll.Find("Bones/" + TextOf(item->GetItemType()));
                const Vector2 offset(game.Get<ItemOffsetBlueprint>().GetDataById(name).Offset);
                // Read from the right: the spot in the garment, moved by the offset of its row,
                // then carried into the world by the bone. A spot at (0.1, 0.2) with an offset of
                // (1, 0) is pressed at (1.1, 0.2) of the bone.
                game.Tap(game.ToScreen((Affine::Flatten(bone.WorldMatrix()) * Affine{.origin = offset})(own)));
                game.RunFor(1.6);
                const LookSlot look = game.Get<ItemService>().GetData(isBoy ? DollType::Boy : DollType::MainCharacter,
                                                                      item->GetItemType(), 1);
                // Both sides have to agree: the garment in the scene and the look recorded for the
                // doll.
                if (item->IsDressUp() && look == name)
                    ++worn;
                else
                    faults.push_back(fmt::format("{}: '{}' is not worn", where, name));
                // One that missed goes back to its page.
                if (level.ItemModel)
                    game.RunFor(9);
            }
        });
    EXPECT_THAT(faults, IsEmpty());
    EXPECT_EQ(worn, placed);
}

/// A shipped table with `rows` added at its end.
Files TableWith(const std::string& table, const std::string& rows) {
    const std::string file = "Resources/BlueprintData/" + table + ".csv";
    return {{file, Shipped(file) + rows}};
}

/// The shipped diary, with the entry of level 1 left empty.
Files EmptyFirstDiary() {
    const std::string file = "Resources/BlueprintData/LevelDiary.csv";
    std::string diary = Shipped(file);
    // Points just behind the comma of the row for level 1. Everything up to the row for level 2 is
    // cut, so '1,Some text' becomes '1,'. This relies on the two rows following each other, below
    // a header line.
    const std::size_t first = diary.find("\n1,") + 3;
    return {{file, diary.erase(first, diary.find("\n2,") - first)}};
}

// The name becomes part of the test's name, so it may hold only letters, digits and underscores.
// The lines must stand in the order of the faults, which the set sorts by text.
struct Fault {
    std::string name;
    Files files;
    /// Each line contains its text.
    std::vector<std::string> lines;
};

// GoogleTest finds this by the type of the argument, so it has to stay in the namespace of Fault.
// It makes a failing case show its name.
void PrintTo(const Fault& fault, std::ostream* out) {
    *out << fault.name;
}

class ContentFault : public testing::TestWithParam<Fault> {};

TEST_P(ContentFault, IsReportedWithItsFile) {
    std::vector<testing::Matcher<const std::string&>> expected;
    for (const std::string& line : GetParam().lines)
        expected.push_back(testing::HasSubstr(line));
    // Compares the whole set in order, so a defect that causes one fault more than listed fails
    // too.
    EXPECT_THAT(Content(GetParam().files).faults, testing::ElementsAreArray(expected));
}

const std::string boysBook = "QuillaroBase/BookDressUp/Boy_DressUp.txt";

// Each case lays its files over the shipped content, which must be free of faults itself or its
// own lines turn up in every case. A defect should break one rule only: the stray shirt without a
// row lies outside the Items folder, so that the check of the book reports it and the check of all
// garments stays silent. The case of level 7 shows the sorted order: backdrop, book, diary, story.
INSTANTIATE_TEST_SUITE_P(
    EachRule, ContentFault,
    testing::Values(
        Fault{"ATemplateNamesNoAsset",
              {{"Stray.yaml", "SpriteRenderer: {sprite: Hat_Nowhere}"}},
              {"Stray.yaml:1: no asset has the address 'Hat_Nowhere'"}},
        Fault{"AChildExtendsNoTemplate",
              {{"Stray.yaml", "children:\n  Hat: {extends: Hat_Nowhere}"}},
              {"Stray.yaml:2: no template has the address 'Hat_Nowhere'"}},
        Fault{"ASceneNamesNoAsset",
              {{"Scenes/9.StrayScene.yaml", "children:\n  Music: {AudioSource: {clip: Music_Nowhere}}"}},
              {"Scenes/9.StrayScene.yaml:2: no asset has the address 'Music_Nowhere'"}},
        Fault{"ATimelineNamesNoSound",
              {{"Stray.yaml", "type: Timeline\nsounds: {0.5: Story_Nowhere}"}},
              {"Stray.yaml:2: no asset has the address 'Story_Nowhere'"}},
        Fault{"ATemplateIsEmpty", {{"Stray.yaml", ""}}, {"Stray.yaml:1: expected names with values, not nothing"}},
        Fault{"ATemplateIsNoMap", {{"Stray.yaml", "- Shirt"}}, {"Stray.yaml:1: expected names with values"}},
        Fault{"AnAliasStandsInsideItsAnchor",
              {{"Stray.yaml", "tag: x\nlaughs: &a [ha, *a]"}},
              {"Stray.yaml:2: an alias stands inside its own anchor"}},
        Fault{"AKeyNamesNoMemberOfAComponent",
              {{"Stray.yaml", "SpriteRenderer: {sprit: Bubble_Body}"}},
              {"Stray.yaml:1: SpriteRenderer has no member 'sprit'"}},
        Fault{"AKeyNamesNoMemberOfARecord",
              {{"Stray.yaml", "LevelTimelineController: {listCharacter: [{characterObj: ., kee: Basket}]}"}},
              {"Stray.yaml:1: CharPosition has no member 'kee'"}},
        Fault{"ACharacterKeyNamesNoTemplate",
              {{"Stray.yaml", "LevelTimelineController: {listCharacter: [{characterObj: ., key: Nobody}]}"}},
              {"Stray.yaml: the character key 'Nobody' names no template"}},
        Fault{"ATableRowNamesNoAsset",
              TableWith("ItemOffsetBlueprint", "Shirt_Nowhere,0|0|0,FALSE,1\n"),
              {"ItemOffsetBlueprint.csv: the row Shirt_Nowhere names 'Shirt_Nowhere', which no file has"}},
        Fault{"ATableCellDoesNotRead",
              TableWith("LevelDiary", "seven,Lost\n"),
              {"Quillaro.LevelDiaryBlueprint - Level- The conversion cannot be performed.\n    Text: 'seven'\n"
               "    MemberType: int\n    At: LevelDiary.csv, row 8, column Level"}},
        Fault{"AnItemHasNoRow",
              {{"QuillaroBase/Items/Shirt_Stray.yaml", "extends: BookItem_Shirt"}},
              {"Shirt_Stray.yaml: the item has no row in ItemOffsetBlueprint.csv"}},
        Fault{"APageNamesNoTemplate",
              {{boysBook, R"({"1": [{"Item": "BoyShirt_Nowhere", "OffSet": "0|0|0"}], "2": []})"}},
              {"Boy_DressUp.txt: page 1: 'BoyShirt_Nowhere' names no template"}},
        Fault{"APageNamesSomethingThatIsNoItem",
              {{boysBook, R"({"1": [{"Item": "Bubble_Boy", "OffSet": "0|0|0"}], "2": []})"}},
              {"Boy_DressUp.txt: page 1: 'Bubble_Boy' is no item"}},
        Fault{"AnItemOnAPageHasNoRow",
              {{"Stray/BoyShirt_Stray.yaml", "extends: BookItem_Shirt"},
               {boysBook, R"({"1": [{"Item": "BoyShirt_Stray", "OffSet": "0|0|0"}], "2": []})"}},
              {"Boy_DressUp.txt: page 1: 'BoyShirt_Stray' has no row in ItemOffsetBlueprint.csv"}},
        Fault{"APageFileIsNotExactlyTheFormat",
              {{boysBook, R"({"1": [], "2": [], "1": []})"}},
              {"Boy_DressUp.txt: The key '1' is given twice at '/'"}},
        Fault{"ABookCannotBeFinished",
              {{"QuillaroBase/BookDressUp/DressUp_Level_2.txt",
                R"({"1": [{"Item": "Shirt_Breton", "OffSet": "0|0|0"}], "2": [], "3": [], "4": []})"}},
              {"DressUp_Level_2.txt: the book offers 1 garment, and Done lights only once 2 are worn"}},
        Fault{"AnItemHasNoBone",
              {{"QuillaroBase/Dolls/DressUp_Boy_View.yaml",
                "extends: BoyFigure\nchildren:\n  Bones: {extends: DropZones, CharacterBone: {listDressUpItem: []}}"},
               {boysBook, R"({"1": [{"Item": "BoyPant_Jeans", "OffSet": "0|0|0"}], "2": []})"}},
              {"Boy_DressUp.txt: page 1: 'BoyPant_Jeans' is worn as Pant, for which DressUp_Boy_View has no bone"}},
        Fault{"ALevelHasNoBookBackdropStoryOrDiary",
              TableWith("LevelBlueprint", "7,Lost in Town,1,Hello,Hello!\n"),
              {"LevelBlueprint.csv: level 7 has no backdrop 'BG_Level_7'",
               "LevelBlueprint.csv: level 7 has no book 'DressUp_Level_7'",
               "LevelBlueprint.csv: level 7 has no diary text in LevelDiary.csv",
               "LevelBlueprint.csv: level 7 has no story 'Level_7'"}},
        Fault{"ALevelHasAnEmptyDiary",
              EmptyFirstDiary(),
              {"LevelBlueprint.csv: level 1 has no diary text in LevelDiary.csv"}}),
    [](const auto& info) { return info.param.name; });

} // namespace
} // namespace Quillaro

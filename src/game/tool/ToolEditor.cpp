/*
 * Runs the interactive editor of a dress-up book on top of the `ToolController` beside it. `Open`
 * names the root, reads the page file and builds papers, pages and garments; after that `Update`
 * turns keys and touches into edits, unless the session only saves and quits. Pages lie in pairs
 * on papers, and one pair, the current spread, is shown at a time. Each edit changes the scene
 * first and then collects the affected lists again, because saving, hit tests and page lookups
 * read those lists. `hasChanges` and `asked` guard unsaved work and spreads that hold garments.
 */
#include "game/tool/ToolEditor.h"

#include "engine/App.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "game/camera/ExtensionMethods.h"
#include "game/services/LevelManager.h"
#include "game/services/VectorConvertHelper.h"

namespace Quillaro {
namespace {

/// To hundredths, which are written as such.
float Snap(float value) {
    // With a hundred steps, 1.237 becomes 123.7, rounds to 124 and comes back as 1.24.
    return std::round(value * ToolEditor::gridSteps) / ToolEditor::gridSteps;
}

} // namespace

// Rounds up, so five pages make three spreads. An empty book counts as one, which keeps the
// remainder in `TurnTo` from dividing by zero.
int ToolEditor::SpreadCount() const {
    const auto& tool = Object().Get<ToolController>();
    return std::max(1, (static_cast<int>(tool.listPage.size()) + 1) / 2);
}

// Not awaited: opening goes on over later frames, and `isOpen` keeps `Update` away from the
// half-built book until it is done.
void ToolEditor::OnInjected() {
    Open();
}

Task<> ToolEditor::Open() {
    auto& tool = Object().Get<ToolController>();
    if (session->level) {
        if (!levels->contains(*session->level)) {
            Fail(fmt::format("There is no level {}: the levels run from 1 to {}", *session->level, levels->size()));
            co_return;
        }
        Object().name = LevelManager::GetLevelName(*session->level);
    } else {
        Object().name = boyPageFile;
    }
    // Reads the level out of the name set just above, and `PageFile` below depends on it. The page
    // count is still that of the list before layout; `Collect` takes it again at the end.
    tool.SetUpConfig();

    for (const auto& [item, offset] : *itemOffsets)
        wardrobe.push_back(item);
    // An empty wardrobe must stop here, since `Choose` takes a remainder by its size.
    if (wardrobe.empty()) {
        Fail("The item table has no garments");
        co_return;
    }

    const std::string file = tool.PageFile();
    // A level without a book yet starts with one empty spread, which is written when the author saves.
    hasChanges = !AssetDatabase::Current().Contains(file);
    BookPages pages{{1, {}}, {2, {}}};
    try {
        if (!hasChanges)
            pages = ReadPageFile(*co_await gameAssets->LoadAssetAsync<TextAsset>(file));
    } catch (...) {
        Fail(fmt::format("Cannot read the page file {}: {}", file, Log::MessageOf(std::current_exception())));
        co_return;
    }
    try {
        co_await LayOut(std::move(pages));
    } catch (...) {
        Fail(fmt::format("Cannot lay out {}: {}", file, Log::MessageOf(std::current_exception())));
        co_return;
    }
    isOpen = true;
    // An unattended run: the book is laid out, written once and closed. A failed save needs no
    // handling here, because `Save` has then already passed the error to `Fail`, which quits.
    if (session->saveAndQuit) {
        if (Save())
            App::Current().Quit();
        co_return;
    }
    TurnTo(1);
}

// Takes the pages by value, so that they belong to the coroutine and stay alive across its waits.
Task<> ToolEditor::LayOut(BookPages pages) {
    for (const auto& [number, entries] : pages) {
        SceneObject& page = AddPage(number);
        // Loaded side by side, placed in the file's order.
        std::vector<AssetHandle<ObjectTemplate>> loads;
        for (const BookData& entry : entries)
            loads.push_back(gameAssets->LoadAssetAsync<ObjectTemplate>(entry.Item));
        for (std::size_t i = 0; i < loads.size(); ++i)
            Place(page, entries[i], co_await loads[i]);
    }
    // Only now are the new pages and garments in the lists that the rest of the editor reads.
    Collect();
}

// Pages 3 and 4 both give "Paper_2", so the first of a pair creates the paper and the second finds
// it by name. This is why paper names must stay in step with page numbers.
SceneObject& ToolEditor::AddPage(int number) {
    const std::string paperName = fmt::format("Paper_{}", (number + 1) / 2);
    Ref<SceneObject> paper = Object().Find(paperName);
    if (!paper) {
        paper = World::Current().Create(paperName, Object());
        paper->Add<ToolPaper>();
    }
    SceneObject& page = World::Current().Create(std::to_string(number), paper);
    // Odd pages lie on the left and even ones on the right.
    page.localPosition = (number % 2 == 1 ? pageLeft : pageRight)->localPosition;
    page.Add<ToolPage>();
    return page;
}

void ToolEditor::Place(SceneObject& page, const BookData& entry, const std::shared_ptr<ObjectTemplate>& garment) {
    const Ref<SceneObject> item = container->Instantiate(garment, page);
    if (!item->TryGet<ItemDragController>()) {
        // Destroyed before the throw, so that no stray object stays on the page when the caller
        // carries on.
        item->DestroyImmediate();
        throw std::runtime_error(fmt::format("{} is no clothing item", entry.Item));
    }
    // `Serialize` writes the object's name as the item, so the name has to be the garment's id in
    // the table.
    item->name = entry.Item;
    item->localPosition = VectorConvertHelper::ParseStringToVector3(entry.OffSet);
    item->localScale = Vector3(itemOffsets->GetDataById(entry.Item).ScaleInBook);
}

// The order matters: pages first, then the items of each, then the count that limits what is
// saved. Call it after any change in the set of pages; when only garments move, `GetElement` on
// the pages concerned is enough.
void ToolEditor::Collect() {
    auto& tool = Object().Get<ToolController>();
    tool.GetAllComponent();
    for (const Ref<ToolPage>& page : tool.listPage)
        page->GetElement();
    tool.SetUpConfig();
}

// For errors that end the session. The message is left in the session before the app is told to
// quit.
void ToolEditor::Fail(const std::string& error) {
    session->error = error;
    App::Current().Quit();
}

void ToolEditor::TurnTo(int wanted) {
    auto& tool = Object().Get<ToolController>();
    // Wraps at both ends. With three spreads, a wanted 0 gives (0 - 1 + 3) % 3 + 1 = 3, and a
    // wanted 4 gives 1.
    spread = (wanted - 1 + SpreadCount()) % SpreadCount() + 1;
    // Everything is hidden first, then the pair that belongs to the spread is shown: indices 4 and
    // 5 for spread 3.
    tool.DisableAll();
    for (std::size_t i = 0; i < tool.listPage.size(); ++i)
        if (static_cast<int>(i) / 2 + 1 == spread)
            tool.listPage[i]->Object().SetActive(true);
    ShowStatus();
}

bool ToolEditor::Save() {
    auto& tool = Object().Get<ToolController>();
    try {
        tool.SaveData();
    } catch (...) {
        const std::string error = Log::MessageOf(std::current_exception());
        // In an unattended run the error ends the session. Otherwise it goes to the log and the
        // status line, the editor stays open and `hasChanges` keeps its value, so the author can
        // mend the book and save again.
        if (session->saveAndQuit)
            Fail(error);
        else
            Log::Error(error);
        ShowStatus(error);
        return false;
    }
    ++session->saves;
    hasChanges = false;
    ShowStatus(fmt::format("Saved {}", tool.PageFile()));
    return true;
}

void ToolEditor::Update() {
    if (!isOpen || session->saveAndQuit)
        return;
    HandleKeys();
    HandlePointer();
}

void ToolEditor::HandleKeys() {
    const Input& input = Input::Current();
    // Commands wait while a garment is carried, so the spread cannot turn or vanish beneath it.
    if (carried)
        return;
    const Vector2 pointer = ExtensionMethods::ToWorldPosition(input.MousePosition());
    const auto typed = [&](char letter) {
        return std::ranges::any_of(input.TypedText(), [&](char c) { return std::tolower(c) == letter; });
    };
    // One command at most runs per frame: the first in this chain that matches.
    if (input.GetKeyDown(Key::Left))
        TurnTo(spread - 1);
    else if (input.GetKeyDown(Key::Right))
        TurnTo(spread + 1);
    else if (input.GetKeyDown(Key::Home))
        TurnTo(1);
    else if (input.GetKeyDown(Key::End))
        TurnTo(SpreadCount());
    else if (input.GetKeyDown(Key::Up))
        Choose(-1);
    else if (input.GetKeyDown(Key::Down))
        Choose(1);
    else if (input.GetKeyDown(Key::Space))
        PutOn(pointer);
    else if (input.GetKeyDown(Key::Delete) || input.GetKeyDown(Key::Backspace))
        TakeOff(pointer);
    else if (typed('n'))
        AddSpread();
    else if (typed('x')) {
        // Returns past the reset at the end, because `RemoveSpread` sets `asked` itself and needs
        // it kept for the second press.
        RemoveSpread();
        return;
    } else if (input.GetKeyDown(Key::Return))
        Save();
    else if (input.GetKeyDown(Key::Escape)) {
        if (!hasChanges || asked == Asked::Quit)
            App::Current().Quit();
        asked = Asked::Quit;
        ShowStatus("Unsaved changes: Esc again to quit without them");
        return;
    } else {
        // A frame without a command leaves the question open, so the confirming press may come at
        // any later time.
        return;
    }
    // Any command that gets here withdraws the question: after Esc and then an arrow key, the next
    // Esc asks again if there are unsaved changes.
    asked = Asked::Nothing;
}

void ToolEditor::HandlePointer() {
    const Input& input = Input::Current();
    if (input.TouchCount() == 0)
        return;
    const Touch& touch = input.Touches().front();
    const Vector2 world = ExtensionMethods::ToWorldPosition(touch.position);
    switch (touch.phase) {
    case TouchPhase::Began:
        carried = ItemAt(world);
        // Remembers where the garment was grabbed, so that it does not jump to centre itself on
        // the pointer. If nothing was hit, `carried` is empty, and the later phases of this touch
        // do nothing.
        if (carried)
            grabOffset = carried->Object().Position() - Vector3(world, 0);
        return;
    case TouchPhase::Moved:
    case TouchPhase::Stationary:
        if (carried) {
            const Vector3 target = Vector3(world, 0) + grabOffset;
            // Only x and y follow the pointer; the depth stays as it was.
            carried->Object().SetPosition({target.x, target.y, carried->Object().Position().z});
        }
        return;
    case TouchPhase::Ended:
    case TouchPhase::Canceled:
        Drop();
        return;
    }
}

// Gives the first hit that belongs to a garment listed on a visible page. At most 32 hits are
// looked at, and a collider may sit on a child of the garment, hence the search through the
// parents.
Ref<ItemDragController> ToolEditor::ItemAt(Vector2 world) const {
    std::array<RaycastHit2D, 32> hits;
    const int count = Physics2D::Current().Raycast(world, {}, hits);
    const auto& tool = Object().Get<ToolController>();
    for (const RaycastHit2D& hit : std::span(hits).first(count)) {
        auto* item = hit.collider->Object().TryGetInParents<ItemDragController>();
        if (!item)
            continue;
        for (const Ref<ToolPage>& page : tool.listPage)
            if (page->Object().IsActiveInHierarchy() &&
                std::ranges::count(page->listItem, Ref<ItemDragController>(item)) > 0)
                return item;
    }
    return {};
}

// The root's own x = 0 divides the spread: below it is the left page, from it on the right one. On
// spread 2 the right side gives index 2 * 1 + 1 = 3, the fourth page. The result is empty where an
// odd last page has no partner.
Ref<ToolPage> ToolEditor::PageUnder(Vector2 world) const {
    const bool isLeft = Object().InverseTransformPoint(Vector3(world, 0)).x < 0;
    const auto& pages = Object().Get<ToolController>().listPage;
    const std::size_t index = 2 * (spread - 1) + (isLeft ? 0 : 1);
    return index < pages.size() ? pages[index] : Ref<ToolPage>();
}

void ToolEditor::Drop() {
    if (!carried)
        return;
    SceneObject& item = carried->Object();
    carried = {};
    // The page is chosen by the garment's position, not the pointer's. Dropped where there is no
    // page, the garment stays a child of the one it came from.
    Ref<ToolPage> page = PageUnder(item.Position());
    Ref<ToolPage> from = item.Parent()->TryGet<ToolPage>();
    if (page && page != from) {
        item.SetParent(page->Object());
        // Both lists must be taken again, or the garment would still be saved on its old page and
        // missing from the new one.
        page->GetElement();
        from->GetElement();
    }
    item.localPosition = {Snap(item.localPosition.x), Snap(item.localPosition.y), item.localPosition.z};
    hasChanges = true;
    asked = Asked::Nothing;
    ShowStatus();
}

void ToolEditor::Choose(int step) {
    const auto count = static_cast<int>(wardrobe.size());
    // Adding the count keeps the remainder from going negative: with ten garments, a step of -1
    // from index 0 gives 9.
    chosen = static_cast<std::size_t>((static_cast<int>(chosen) + step + count) % count);
    ShowStatus();
}

Task<> ToolEditor::PutOn(Vector2 world) {
    // A copy, since another garment may be chosen while this one loads.
    const std::string garment = Chosen();
    // Looks through the whole book, hidden spreads included, so a garment is not put on twice.
    if (const auto page = PageOf(garment)) {
        ShowStatus(fmt::format("{} is already on page {}", garment, *page));
        co_return;
    }
    const Ref<ToolPage> page = PageUnder(world);
    if (!page) {
        ShowStatus("There is no page there");
        co_return;
    }
    const Vector3 at = page->Object().InverseTransformPoint(Vector3(world, 0));
    // Built in the form of a page file entry, so that `Place` treats a new garment just like one
    // read from the file.
    const BookData entry{garment, VectorConvertHelper::Vector3ToString({Snap(at.x), Snap(at.y), 0})};
    const auto loaded = co_await gameAssets->LoadAssetAsync<ObjectTemplate>(garment);
    // Space may have been pressed again while it loaded.
    if (!page || PageOf(garment))
        co_return;
    try {
        Place(page->Object(), entry, loaded);
    } catch (...) {
        ShowStatus(Log::MessageOf(std::current_exception()));
        co_return;
    }
    page->GetElement();
    hasChanges = true;
    ShowStatus(fmt::format("Put {} on page {}", garment, page->Object().name));
}

void ToolEditor::TakeOff(Vector2 world) {
    const Ref<ItemDragController> item = ItemAt(world);
    if (!item) {
        ShowStatus("Point at a garment to take it off");
        return;
    }
    // The note and the page are taken before the garment is destroyed, as both are reached through
    // it.
    const std::string note = fmt::format("Took {} off page {}", item->ItemName(), item->Object().Parent()->name);
    const Ref<ToolPage> page = item->Object().Parent()->TryGet<ToolPage>();
    item->Object().DestroyImmediate();
    // Without this the list would still count the garment that is gone, and `RemoveSpread` would
    // ask about it.
    page->GetElement();
    hasChanges = true;
    ShowStatus(note);
}

void ToolEditor::AddSpread() {
    const auto& tool = Object().Get<ToolController>();
    const int pages = static_cast<int>(tool.listPage.size());
    // Fills up to an even number. Four pages get 5 and 6; five pages get only 6, which completes
    // the last spread.
    for (int number = pages + 1; number <= pages + 2 - pages % 2; ++number)
        AddPage(number);
    Collect();
    hasChanges = true;
    TurnTo(SpreadCount());
}

void ToolEditor::RemoveSpread() {
    auto& tool = Object().Get<ToolController>();
    if (SpreadCount() == 1) {
        asked = Asked::Nothing;
        ShowStatus("A book keeps one spread at least");
        return;
    }
    const std::size_t first = 2 * static_cast<std::size_t>(spread - 1);
    // The last spread may hold a single page: with five pages, spread 3 starts at index 4 and
    // takes one.
    const auto shown = std::span(tool.listPage).subspan(first, std::min<std::size_t>(2, tool.listPage.size() - first));
    std::size_t garments = 0;
    for (const Ref<ToolPage>& page : shown)
        garments += page->listItem.size();
    // Empty spreads go at once. One with garments needs a second X, and `asked` carries that
    // between the two calls.
    if (garments > 0 && asked != Asked::RemoveSpread) {
        asked = Asked::RemoveSpread;
        ShowStatus(fmt::format("This spread holds {} garments: X again to remove it", garments));
        return;
    }
    asked = Asked::Nothing;
    // Destroying the paper takes its pages and their garments with it.
    shown.front()->Object().Parent()->DestroyImmediate();
    // Collecting comes first, since both renamings number what is in the list and the removed
    // pages must be out of it. The papers are renamed too, because `AddPage` looks them up by
    // name.
    Collect();
    tool.RenameAll();
    for (std::size_t i = 0; i < tool.listPage.size(); ++i)
        tool.listPage[i]->Object().Parent()->name = fmt::format("Paper_{}", i / 2 + 1);
    hasChanges = true;
    // Limited to the last spread: after the third of three is removed, the second is shown, where
    // `TurnTo(3)` would wrap round to the first.
    TurnTo(std::min(spread, SpreadCount()));
}

// Counts pages from 1, as their names do, and gives the first page that has the garment.
std::optional<int> ToolEditor::PageOf(std::string_view garment) const {
    const auto& pages = Object().Get<ToolController>().listPage;
    for (std::size_t i = 0; i < pages.size(); ++i)
        if (std::ranges::any_of(pages[i]->listItem,
                                [&](const auto& item) { return item && item->ItemName() == garment; }))
            return static_cast<int>(i) + 1;
    return std::nullopt;
}

void ToolEditor::ShowStatus(std::string note) {
    // Without the status label nothing is updated, the garment label included.
    if (!txtStatus)
        return;
    const auto& tool = Object().Get<ToolController>();
    const std::string book = session->level ? fmt::format("Level {}", tool.level) : std::string("The boy's book");
    const int pages = static_cast<int>(tool.listPage.size());
    const int left = 2 * spread - 1;
    // Spread 3 starts at page 5, so a book of five pages shows "page 5 of 5" and one of six "pages
    // 5 and 6 of 6".
    const std::string shown = left + 1 <= pages ? fmt::format("pages {} and {} of {}", left, left + 1, pages)
                                                : fmt::format("page {} of {}", left, pages);
    // The reminder gives way to any note passed in, and returns with the next call that has none.
    if (note.empty() && hasChanges)
        note = "Not saved yet";
    txtStatus->text = note.empty() ? fmt::format("{}: {}", book, shown) : fmt::format("{}: {}\n{}", book, shown, note);
    if (txtGarment) {
        const auto page = PageOf(Chosen());
        txtGarment->text = fmt::format("Garment {} of {}: {}{}", chosen + 1, wardrobe.size(), Chosen(),
                                       page ? fmt::format(", on page {}", *page) : std::string());
    }
}

} // namespace Quillaro

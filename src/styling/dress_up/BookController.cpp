/*
 * Fills a book with a doll's clothes from a page file and turns its spreads on swipes. BindData
 * sets the doll and the spread, InitData reads and filters the pages, and ShowBook lays them out;
 * PageContents says which items a page gets. The open spread lives in
 * gameLevelData->BookDressUpIndex, which the items compare with their own, and the worn items in
 * ListItemDress, which the items edit and PageContents reads.
 */
#include "styling/dress_up/BookController.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "game/config/GameConstants.h"
#include "game/services/VectorConvertHelper.h"
#include "styling/dress_up/ItemDragController.h"

namespace Quillaro {
namespace {

constexpr float hintHandScale = 2;

} // namespace

void BookController::OnInjected() {
    TurningBook::OnInjected();
    signalBus->Subscribe<PlayerSwipeOrientSignal>(*this, &BookController::OnPlayerSwipe);
    signalBus->Subscribe<DoneAnAction>(*this, &BookController::OnDoneAction);
    gameLevelData->ListItemDress.clear();
}

Task<> BookController::BindData(int index, DollType doll) {
    dollType = doll;
    gameLevelData->BookDressUpIndex = index;
    DestroyAllObj();
    co_await InitData();
    // A file that was read but judged unfinishable still has pages, so its book is shown. ShowBook
    // is not awaited, so BindData does not wait for the layout.
    if (HasPages())
        ShowBook();
}

Task<> BookController::ShowBook() {
    co_await LayOutSpread();
    if (const auto& left = ListOf(Side::Left); levels->CurrentLevel() <= GameConfig::LastHintLevel && !left.empty())
        tutorialManager->SpawnAndScale(left.back(), hintHandScale);
    // Set whether or not a hand was spawned: the condition above covers only the spawning.
    gameData->IsSpawnHandTut = true;
}

Task<> BookController::InitData() {
    const std::string file =
        dollType == DollType::MainCharacter ? PageFileOf(levelManager->GetCurrentLevel()) : boyPageFile;
    const auto text = co_await gameAssets->LoadAssetAsync<TextAsset>(file);
    // Set before the reading, because the messages below name the file.
    bookFile = AssetDatabase::Current().FileOf(file).filename().string();
    try {
        bookData = ReadPageFile(*text);
        LeaveOutWhatCannotBeShown();
        // The boy's Start lights whatever he wears.
        const auto why = dollType == DollType::MainCharacter ? WhyUnfinishable(bookData) : std::nullopt;
        if (why)
            throw ContentError(fmt::format("{}: {}", bookFile, *why));
        isFinishable = true;
    } catch (const ContentError&) {
        Log::Exception(std::current_exception(), DebugName());
        isFinishable = false;
    }
    // Spread n shows pages 2n - 1 and 2n, so 8 pages make 4 spreads. Without pages it is 0, and
    // OnPlayerSwipe does nothing.
    maxIndex = static_cast<int>(bookData.size()) / 2;
}

void BookController::LeaveOutWhatCannotBeShown() {
    BookPages shown;
    for (const auto& [page, entries] : bookData) {
        // Creates the page even if its entries are all dropped, so the page count stays the same
        // and PageContents finds an empty page, not an absent one.
        std::vector<BookData>& kept = shown[page];
        for (const BookData& entry : entries) {
            const auto fault = [&](std::string_view problem) {
                Log::Error(fmt::format("{}: page {}: '{}' {}", bookFile, page, entry.Item, problem));
            };
            if (!AssetDatabase::Current().Contains(entry.Item))
                fault("names no template");
            else if (!itemOffsets->contains(entry.Item))
                fault("has no row in ItemOffsetBlueprint.csv");
            else
                kept.push_back(entry);
        }
    }
    bookData = std::move(shown);
}

std::vector<TurningBook::Placement> BookController::PageContents(Side side) {
    const int spread = gameLevelData->BookDressUpIndex;
    // Spread 2 has page 3 on the left and page 4 on the right. ItemDragController::PageList tells
    // the sides apart by the same odd and even numbers.
    const int pageIndex = 2 * spread - (side == Side::Left ? 1 : 0);
    if (!bookData.contains(pageIndex)) {
        Log::Error(fmt::format("The dress-up book has no page {}", pageIndex));
        return {};
    }

    std::vector<Placement> contents;
    for (const BookData& entry : bookData.at(pageIndex)) {
        if (std::ranges::count(gameLevelData->ListItemDress, entry.Item) > 0)
            continue;

        // The callback holds its own copy of the entry, so it does not depend on bookData, which
        // InitData replaces. Binding sets the parent, to which the position below is relative.
        contents.push_back({entry.Item, [=, this](SceneObject& item, SceneObject& holder) {
                                const Vector3 offset = VectorConvertHelper::ParseStringToVector3(entry.OffSet);
                                if (auto* drag = item.TryGet<ItemDragController>())
                                    drag->BindData(holder, PageOf(side), offset, spread, dollType, pageIndex);
                                item.localPosition = offset;
                                item.localScale = Vector3(itemOffsets->GetDataById(entry.Item).ScaleInBook);
                            }});
    }
    return contents;
}

void BookController::OnPlayerSwipe(const PlayerSwipeOrientSignal& swipe) {
    if (maxIndex == 0)
        return;
    int& spread = gameLevelData->BookDressUpIndex;
    // The reference writes straight to the shared index, from which PageContents computes its
    // pages.
    spread = NextSpread(spread, maxIndex, swipe.SwipeOrient);
    FlipBook(swipe.SwipeOrient);
}

void BookController::OnDoneAction(const DoneAnAction& done) {
    if (done.Action == ActionName::ShowTutSwipePage && gameData->IsHandSwipeTut)
        ShowSwipeHint(hintHandScale);
}

} // namespace Quillaro

/*
 * Fills the make-up book from table cells and turns it on swipes. Injection reads the cells into
 * lists, and PageContents then answers for a side of the spread at currentIndex with placements:
 * an address and a callback that sets up the object. MakeUpSignal keeps isHandle up to date, which
 * holds the book still while a tool is out.
 */
#include "styling/make_up/BookMakeUpController.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "game/config/GameConstants.h"
#include "game/services/VectorConvertHelper.h"
#include "styling/make_up/BrushController.h"
#include "styling/make_up/IMakeUpItem.h"

namespace Quillaro {
namespace {

// The values of currentIndex, counted from 1; the last one is also the limit given to NextSpread.
enum Spread { eyeLiners = 1, lipsticks, blushes };
constexpr std::size_t lipsticksOnLeft = 3;
constexpr float brushScale = 1.7f;

/// Reads a cell of the make-up table and its places at once, so that a fault is told with the cell that holds it. A
/// cell that does not read leaves its part of the book empty.
template <class T>
void ReadCell(std::string_view member, const std::string& cell, T& into) {
    // The parsed places are dropped: the data keeps its strings, which are parsed again when an
    // object is laid on the page. Entry 0 is checked too, although it is never shown.
    try {
        Json::Read(cell, Reflect(into));
        if constexpr (std::is_same_v<T, BookData>)
            VectorConvertHelper::ParseStringToVector3(into.OffSet);
        else
            for (const ItemMakeUpData& color : into)
                VectorConvertHelper::ParseStringToVector3(color.OffSet);
    } catch (const std::exception& error) {
        const auto* table = TypeOf<MakeUpBlueprint>().FindAttribute<BlueprintReaderAttribute>();
        Log::Error(fmt::format("{}\n    At: {}.csv, row {}", error.what(), table->DataPath, member));
        // One bad place empties the whole list, not just its own colour.
        into = {};
    }
}

} // namespace

void BookMakeUpController::OnInjected() {
    TurningBook::OnInjected();
    signalBus->Subscribe<PlayerSwipeOrientSignal>(*this, &BookMakeUpController::OnPlayerSwipe);
    signalBus->Subscribe<DoneAnAction>(*this, &BookMakeUpController::OnDoneAction);
    signalBus->Subscribe<MakeUpSignal>(*this, [this](const MakeUpSignal& tool) { isHandle = tool.IsHandleItem; });
    // PageContents draws on these lists, so they are read before the first spread is laid out.
    InitData();
    LayOutSpread();
}

void BookMakeUpController::InitData() {
    ReadCell("Blush", layout->Blush, listBlush);
    ReadCell("Brush2", layout->Brush2, brush2);
    ReadCell("Lipstick", layout->Lipstick, listLipstick);
    ReadCell("EyeLiner", layout->EyeLiner, listEyeLiner);
    ReadCell("Brush1", layout->Brush1, brush1);
}

// Lipsticks fill both pages. The other spreads have colours on the left and their brush on the
// right: index 1 gives eyeliners and brush1, index 3 blushes and brush2.
std::vector<TurningBook::Placement> BookMakeUpController::PageContents(Side side) {
    if (currentIndex == lipsticks)
        return LoadLipStick(side);
    if (side == Side::Right)
        return LoadBrush(currentIndex == eyeLiners ? brush1 : brush2);
    return currentIndex == eyeLiners ? LoadColors("EyeLiner", listEyeLiner) : LoadColors("Blush", listBlush);
}

// With 8 entries the left page takes 1 to 3 and the right page 4 to 7.
std::vector<TurningBook::Placement> BookMakeUpController::LoadLipStick(Side side) const {
    if (side == Side::Right)
        return LoadColors("Lipstick", listLipstick, 1 + lipsticksOnLeft);
    // Entry 0 does not count, so 4 entries are the fewest that fill the page. With fewer, those
    // that exist are still laid out.
    if (listLipstick.size() <= lipsticksOnLeft)
        Log::Error("The make-up table has too few lipsticks to fill the left page");
    return LoadColors("Lipstick", listLipstick, 1, lipsticksOnLeft);
}

// The default count of -1 becomes the largest size_t, which means no limit. A `first` past the end
// gives an empty page.
std::vector<TurningBook::Placement> BookMakeUpController::LoadColors(const char* address,
                                                                     const std::vector<ItemMakeUpData>& list,
                                                                     std::size_t first, std::size_t count) {
    std::vector<Placement> contents;
    for (std::size_t i = first; i < list.size() && contents.size() < count; ++i) {
        contents.push_back({address, [color = list[i]](SceneObject& object, SceneObject& holder) {
                                object.Get<IMakeUpItem>().BindData(color.Id, color.OffSet, holder);
                            }});
    }
    return contents;
}

std::vector<TurningBook::Placement> BookMakeUpController::LoadBrush(const BookData& brush) {
    // This is also the state that a cell which did not read leaves behind; the page then has no
    // brush.
    if (brush.Item.empty())
        return {};
    return {{brush.Item, [offset = brush.OffSet](SceneObject& object, SceneObject&) {
                 object.localRotation = {};
                 object.localScale = Vector3(brushScale);
                 object.localPosition = VectorConvertHelper::ParseStringToVector3(offset);
                 // Comes after the position is set, since that place is the home the brush returns
                 // to.
                 object.Get<BrushController>().SetStartPosition();
             }}};
}

void BookMakeUpController::OnPlayerSwipe(const PlayerSwipeOrientSignal& swipe) {
    if (isHandle)
        return;
    // The index moves before the flip, because PageContents chooses by it.
    currentIndex = NextSpread(currentIndex, blushes, swipe.SwipeOrient);
    FlipBook(swipe.SwipeOrient);
}

// Lipsticks answer this by taking their start position anew. The book hears it as well, and
// OnDoneAction lets it pass.
void BookMakeUpController::OnTurnEnded() {
    signalBus->Fire(DoneAnAction{ActionName::SetStartLipstick});
}

void BookMakeUpController::OnDoneAction(const DoneAnAction& done) {
    if (done.Action != ActionName::ShowTutSwipePage)
        return;
    ShowSwipeHint(1);
    gameData->IsHandSwipeTut = true;
}

} // namespace Quillaro

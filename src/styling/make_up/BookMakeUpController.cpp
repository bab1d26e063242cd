#include "styling/make_up/BookMakeUpController.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "game/config/GameConstants.h"
#include "styling/make_up/BrushController.h"
#include "styling/make_up/IMakeUpItem.h"

namespace Quillaro {
namespace {

enum Spread { eyeLiners = 1, lipsticks, blushes };
constexpr std::size_t lipsticksOnLeft = 3;
constexpr float brushScale = 1.7f;

} // namespace

void BookMakeUpController::OnInjected() {
    TurningBook::OnInjected();
    signalBus->Subscribe<PlayerSwipeOrientSignal>(*this, &BookMakeUpController::OnPlayerSwipe);
    signalBus->Subscribe<DoneAnAction>(*this, &BookMakeUpController::OnDoneAction);
    signalBus->Subscribe<MakeUpSignal>(*this, [this](const MakeUpSignal& tool) { isHandle = tool.IsHandleItem; });
    InitData();
    LayOutSpread();
}

void BookMakeUpController::InitData() {
    Json::Read(layout->Blush, Reflect(listBlush));
    Json::Read(layout->Brush2, Reflect(brush2));
    Json::Read(layout->Lipstick, Reflect(listLipstick));
    Json::Read(layout->EyeLiner, Reflect(listEyeLiner));
    Json::Read(layout->Brush1, Reflect(brush1));
}

std::vector<TurningBook::Placement> BookMakeUpController::PageContents(Side side) {
    if (currentIndex == lipsticks)
        return LoadLipStick(side);
    if (side == Side::Right)
        return LoadBrush(currentIndex == eyeLiners ? brush1 : brush2);
    return currentIndex == eyeLiners ? LoadColors("EyeLiner", listEyeLiner) : LoadColors("Blush", listBlush);
}

std::vector<TurningBook::Placement> BookMakeUpController::LoadLipStick(Side side) const {
    if (side == Side::Right)
        return LoadColors("Lipstick", listLipstick, 1 + lipsticksOnLeft);
    if (listLipstick.size() <= lipsticksOnLeft)
        Log::Error("The make-up table has too few lipsticks to fill the left page");
    return LoadColors("Lipstick", listLipstick, 1, lipsticksOnLeft);
}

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
    return {{brush.Item, [offset = brush.OffSet](SceneObject& object, SceneObject&) {
                 object.localRotation = {};
                 object.localScale = Vector3(brushScale);
                 object.localPosition = VectorConvertHelper::ParseStringToVector3(offset);
                 object.Get<BrushController>().SetStartPosition();
             }}};
}

void BookMakeUpController::OnPlayerSwipe(const PlayerSwipeOrientSignal& swipe) {
    if (isHandle)
        return;
    currentIndex = NextSpread(currentIndex, blushes, swipe.SwipeOrient);
    FlipBook(swipe.SwipeOrient);
}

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

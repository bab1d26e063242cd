/*
 * Leads the dolls from the intro to dressing. When CutDollView's timeline stops, it fires
 * StartChatPreDressUp, on which DressUpDollView opens her chat bubble if the state and level allow
 * it. ChatPreDressUpDone closes the bubbles and asks for DressUpState. Both dressable dolls also
 * prepare their entry in the user data, make themselves the current doll and load their body
 * sprite.
 */
#include "styling/dolls/DollViews.h"

#include "game/GameSignals.h"
#include "game/states/LevelStates.h"

namespace Quillaro {

Task<> DressableDollView::LoadCharacterSprite(std::string address) {
    spriteCharacter->sprite = co_await gameAssets->LoadAssetAsync<Sprite>(address);
}

void DressUpDollView::OnInjected() {
    signalBus->Subscribe<ChatPreDressUpDone>(*this, &DressUpDollView::OnDoneBubbleChat);
    signalBus->Subscribe<StartChatPreDressUp>(*this, &DressUpDollView::InitChat);
    // The close-up's layers go with the make-up phase, so she wears her own into the story.
    signalBus->Subscribe<ChangeGameStateSignal>(*this, [this](const ChangeGameStateSignal& change) {
        if (change.Type == typeid(GamePlayState))
            LoadMakeUp(*itemService, *colors, levels->CurrentLevel());
    });
    if (const auto row = chats->find(levelManager->GetCurrentLevel()); row != chats->end()) {
        const auto& lines = row->second.ChatRecord;
        txtLeft->text = lines.contains(1) ? lines.at(1).Chat : "";
    }
    InitData();
    // Not awaited: the setup ends here and the body appears once its sprite has loaded.
    LoadCharacterSprite("doll_" + TextOf(userData->Doll));
}

void DressUpDollView::InitData() {
    // The assignment replaces the level's whole entry, the boy's look included.
    userData->LevelData[levels->CurrentLevel()] = {{DollType::MainCharacter, {}}};
    userData->CurrentDollDressUp = DollType::MainCharacter;
}

void DressUpDollView::InitChat() {
    // The intro asks too, but the chat leads on to dressing, which an offline start must not reach.
    if (states->IsIn<PreDressUpDollState>() && chats->contains(levelManager->GetCurrentLevel()))
        ActiveChat(true);
}

void DressUpDollView::OnDoneBubbleChat() {
    bubbleChatRight->SetActive(false);
    ActiveChat(false);
    signalBus->Fire(ChangeGameStateSignal{typeid(DressUpState)});
}

void DressUpBoyView::OnInjected() {
    // Unlike the girl's setup, try_emplace keeps a look that is already stored and leaves the
    // other doll's alone.
    userData->LevelData[levels->CurrentLevel()].try_emplace(DollType::Boy);
    userData->CurrentDollDressUp = DollType::Boy;
    LoadCharacterSprite("boy_" + TextOf(userData->BoyDoll));
}

void CutDollView::Start() {
    // Subscribed before Play, so that even a timeline that stops at once is noticed.
    timeline->Stopped.Subscribe(*this, &CutDollView::OnDoneTimeline);
    timeline->Play();
}

void CutDollView::OnDoneTimeline() {
    signalBus->Fire<DoneCutTimelineSignal>();
    signalBus->Fire<StartChatPreDressUp>();
}

} // namespace Quillaro

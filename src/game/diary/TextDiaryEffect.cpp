#include "game/diary/TextDiaryEffect.h"

#include "game/GameSignals.h"

namespace Quillaro {

void TextDiaryEffect::OnEnable() {
    // The sound comes first, because an empty text is over at once.
    isPenHeard = startOnEnable;
    if (isPenHeard)
        soundService->PlaySound(SoundStaticValue::WriteDiary, true);
    Typewriter::OnEnable();
}

void TextDiaryEffect::OnDisable() {
    Typewriter::OnDisable();
    if (isPenHeard)
        PutPenDown();
}

void TextDiaryEffect::OnFinished() {
    signalBus->Fire<DoneWriteDiaryStory>();
}

void TextDiaryEffect::PutPenDown() {
    isPenHeard = false;
    soundService->StopSound();
}

} // namespace Quillaro

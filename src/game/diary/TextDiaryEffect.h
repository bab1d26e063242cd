#pragma once

#include "game/services/QuillaroSoundService.h"
#include "game/text/Typewriter.h"

namespace Quillaro {

/// Writes a diary entry to the sound of a pen, and fires `DoneWriteDiaryStory` a second after the last character.
class TextDiaryEffect final : public Typewriter {
public:
    TextDiaryEffect() : Typewriter(0.075f, 1) {}

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnTyped() override { PutPenDown(); }
    void OnFinished() override;
    void PutPenDown();

    Injected<SignalBus> signalBus;
    Injected<QuillaroSoundService> soundService;
    bool isPenHeard = false;

    DESCRIBE(TextDiaryEffect, (Typewriter), signalBus, soundService)
};

} // namespace Quillaro

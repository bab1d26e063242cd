#pragma once

#include "engine/animation/TimelinePlayer.h"
#include "screenflow/Prelude.h"

namespace Brevant {

/// Plays a view's intro and outro, one at a time, and keeps the pointer from the interface meanwhile.
class UIScreenTransition final : public Component {
public:
    const Ref<TimelinePlayer>& IntroAnimation() const { return introAnimation; }
    const Ref<TimelinePlayer>& OutroAnimation() const { return outroAnimation; }

    Task<> PlayIntroAnim() { return PlayAnim(*introAnimation); }
    Task<> PlayOutroAnim() { return PlayAnim(*outroAnimation); }
    /// Ends when the player stops; at once if it has no timeline or cannot run, or while another transition plays.
    Task<> PlayAnim(TimelinePlayer& player);
    /// Jumps to the end of the transition that is playing, if any.
    void Skip();

    TimelineUpdateMode DirectorUpdateMode = TimelineUpdateMode::Unscaled;

private:
    void Awake() override;
    void OnDestroy() override { SetLookInput(true); }

    void Prepare(TimelinePlayer& player, std::string_view what);
    void OnAnimComplete(TimelinePlayer& player);
    /// Input comes back when the last transition that has switched it off lets go.
    void SetLookInput(bool value);

    Ref<TimelinePlayer> introAnimation;
    Ref<TimelinePlayer> outroAnimation;
    bool lockInput = true;
    Ref<TimelinePlayer> playing;
    CompletionSource<> animationTask;
    bool holdsLock = false;

    DESCRIBE(UIScreenTransition, (Component), introAnimation, outroAnimation, lockInput, DirectorUpdateMode)
};

} // namespace Brevant

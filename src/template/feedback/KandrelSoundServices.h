#pragma once

#include "foundation/sound/IAudioService.h"
#include "template/Prelude.h"

namespace Kandrel {

/// Names the template's sounds. A game derives from it to use other keys.
class KandrelSoundServices {
public:
    explicit KandrelSoundServices(IAudioService& audio) : audio(audio) {}
    virtual ~KandrelSoundServices() = default;

    virtual std::string KeySoundWin() const { return "victory"; }
    virtual std::string KeySoundLose() const { return "lose"; }
    virtual std::string KeySoundClick() const { return "click_button"; }

    void PlaySound(const std::string& key) { audio.PlaySound(key); }
    virtual void PlaySoundWin() { PlaySound(KeySoundWin()); }
    virtual void PlaySoundLose() { PlaySound(KeySoundLose()); }
    virtual void PlaySoundClick() { PlaySound(KeySoundClick()); }
    /// Stops every sound, whatever the key.
    void StopSound(const std::string& /*key*/) { audio.StopAllSound(); }

    void PlayMusic(const std::string& playList) {
        audio.PlayPlayList(playList);
        currentPlayList = playList;
    }
    /// Empty until music has been played.
    const std::string& CurrentPlayList() const { return currentPlayList; }

private:
    IAudioService& audio;
    std::string currentPlayList;
};

} // namespace Kandrel

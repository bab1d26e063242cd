#pragma once

#include "foundation/logging/ILogService.h"
#include "foundation/pools/ObjectPoolManager.h"
#include "foundation/sound/IAudioService.h"
#include "foundation/sound/SoundSetting.h"

namespace Brevant {

/// Plays on pooled sources, at the volumes of the player's `SoundSetting` once that is loaded.
class AudioService : public Owner,
                     public IAudioService,
                     public IInitializable,
                     public IDisposable,
                     public Ambient<AudioService> {
public:
    static constexpr std::string_view AudioSourceKey = "AudioSource";

    AudioService(SignalBus& signalBus, SoundSetting& soundSetting, IGameAssets& gameAssets,
                 ObjectPoolManager& objectPoolManager, ILogService& logService);

    static AudioService& Instance() { return Current(); }

    void Initialize() override;
    void Dispose() override { compositeDisposable.Reset(); }

    void PlaySound(std::string_view name, AudioSource& sender) override;
    void PlaySound(std::string_view name, bool isLoop = false, float volumeScale = 1, float fadeSeconds = 1) override;
    void StopAllSound() override;
    void StopAll() override;
    void PlayPlayList(std::string_view musicName, bool random = false, float volumeScale = 1, float fadeSeconds = 1,
                      bool persist = false) override;
    void StopPlayList() override;
    void StopAllPlayList() override { StopPlayList(); }
    void PauseEverything() override;
    void ResumeEverything() override;

    void SetSoundValue(float value);
    void SetMusicValue(float value);

    /// Empty while no music plays.
    Ref<AudioSource> MusicAudioSource;

private:
    Task<> PlayOn(Scope& request, std::string name, Ref<AudioSource> sender);
    Task<> PlayOnce(Scope& request, std::string name);
    Task<> PlayLoop(Scope& request, std::string name, float volumeScale, float fadeSeconds);
    Task<> PlayMusic(Scope& request, std::string name, float volumeScale, float fadeSeconds, bool persist);
    /// Loads the clip and has a pool of sources ready, so that no source is out during a wait that may be cut short.
    Task<Ref<AudioSource>> TakeSource(Scope& request, std::string clipName);
    void GiveBack(const Ref<AudioSource>& source);

    SignalBus& signalBus;
    SoundSetting& soundSetting;
    IGameAssets& gameAssets;
    ObjectPoolManager& objectPoolManager;
    ILogService& logService;
    Scope compositeDisposable;
    /// Stopping resets these, which drops the requests whose clips still load.
    Scope soundRequests;
    Scope musicRequest;
    OrderedMap<std::string, Ref<AudioSource>> loopingSoundNameToSources;
    std::vector<Ref<AudioSource>> oneShotSources;
    /// Outlives the scenes, for a pool of sources that nobody has made yet.
    Ref<SceneObject> sourcesRoot;

    DESCRIBE(AudioService, (IAudioService, IInitializable, IDisposable))
};

} // namespace Brevant

/*
 * Turns requests for sounds and music into tasks that load a clip, take a pooled source, play on
 * it through `SoundMixer` and later give it back; only sounds with a sender play on the caller's
 * source. The tasks run in `soundRequests` or `musicRequest`, and resetting a scope drops those
 * still waiting. Sources in use are held in the loop map, the one-shot list or `MusicAudioSource`,
 * so stopping means both resetting the scope and giving back what these hold.
 */
#include "foundation/sound/AudioService.h"

#include "engine/audio/SoundMixer.h"
#include "engine/scene/World.h"

namespace Brevant {

AudioService::AudioService(SignalBus& signalBus, SoundSetting& soundSetting, IGameAssets& gameAssets,
                           ObjectPoolManager& objectPoolManager, ILogService& logService)
    : signalBus(signalBus), soundSetting(soundSetting), gameAssets(gameAssets), objectPoolManager(objectPoolManager),
      logService(logService) {}

void AudioService::Initialize() {
    signalBus.Subscribe<UserDataLoadedSignal>(*this, [this] {
        // If the signal comes again, the earlier subscriptions are dropped first, so that a change
        // is not applied twice.
        compositeDisposable.Reset();
        soundSetting.MusicValue.Subscribe(compositeDisposable, [this](float value) { SetMusicValue(value); });
        soundSetting.SoundValue.Subscribe(compositeDisposable, [this](float value) { SetSoundValue(value); });
    });
}

void AudioService::SetSoundValue(float value) {
    SoundMixer::Current().SoundVolume = value;
}

void AudioService::SetMusicValue(float value) {
    SoundMixer::Current().MusicVolume = value;
}

Task<Ref<AudioSource>> AudioService::TakeSource(Scope&, std::string clipName) {
    const auto clip = co_await gameAssets.LoadAssetAsync<AudioClip>(clipName);
    // The exception passes through the caller's `co_await`, so `PlayOnce`, `PlayLoop` and
    // `PlayMusic` do not go on without a clip.
    if (!clip)
        throw OperationCancelled(); // The asset service has logged why.
    if (!sourcesRoot) {
        World& world = World::Current();
        sourcesRoot = world.Create("AudioSources");
        world.MoveToScene(*sourcesRoot, world.PersistentScene());
    }
    // Fixes the root before `Spawn` can make the pool under the manager's default root, where it
    // would end with that scene. It also leaves the template cached for the next line.
    co_await objectPoolManager.CreatePool(AudioSourceKey, 1, sourcesRoot);
    const Ref<AudioSource> source = co_await objectPoolManager.Spawn<AudioSource>(AudioSourceKey);
    source->clip = clip;
    // A pooled source may still have the volume of its last use.
    source->volume = 1;
    co_return source;
}

void AudioService::GiveBack(const Ref<AudioSource>& source) {
    // Null when the source was destroyed or never set, so callers need no test of their own.
    if (!source)
        return;
    source->clip = nullptr;
    objectPoolManager.Recycle(*source);
}

void AudioService::PlaySound(std::string_view name, AudioSource& sender) {
    PlayOn(soundRequests, std::string(name), sender);
}

void AudioService::PlaySound(std::string_view name, bool isLoop, float volumeScale, float fadeSeconds) {
    if (isLoop)
        PlayLoop(soundRequests, std::string(name), volumeScale, fadeSeconds);
    else
        PlayOnce(soundRequests, std::string(name));
}

Task<> AudioService::PlayOn(Scope&, std::string name, Ref<AudioSource> sender) {
    const auto clip = co_await gameAssets.LoadAssetAsync<AudioClip>(name);
    // The sender may have been destroyed while the clip loaded.
    if (sender)
        sender->PlayOneShot(clip);
}

Task<> AudioService::PlayOnce(Scope& request, std::string name) {
    const Ref<AudioSource> source = co_await TakeSource(request, name);
    // Listed before the delay, so that `StopAllSound`, which drops this task while it waits, can
    // still give the source back. At a normal end it leaves the list first, since recycling it a
    // second time would throw.
    oneShotSources.push_back(source);
    source->PlayOneShot(source->clip);
    co_await Delay(source->clip->Length());
    std::erase(oneShotSources, source);
    GiveBack(source);
}

Task<> AudioService::PlayLoop(Scope& request, std::string name, float volumeScale, float fadeSeconds) {
    const Ref<AudioSource> source = co_await TakeSource(request, name);
    // Looked up only after the load, because another request for the same name may have started
    // during the wait. No wait follows, so other requests cannot change the entry while `playing`
    // refers to it.
    Ref<AudioSource>& playing = loopingSoundNameToSources[name];
    if (playing && playing->IsPlaying()) {
        logService.Warning("You already played  looping - " + name + "!!!!, do you want to play it again?");
        GiveBack(source);
        co_return;
    }
    GiveBack(std::exchange(playing, source)); // A loop that ended with its scene has kept its source.
    SoundMixer::Current().PlayLoopingSound(*source, volumeScale, fadeSeconds);
}

void AudioService::StopAllSound() {
    // Comes first, so that no request still loading starts a sound after the stop.
    soundRequests.Reset();
    SoundMixer::Current().StopAllLoopingSounds();
    SoundMixer::Current().StopAllOneShotSounds();
    // The map is emptied before the sources go back, so it never holds one that is already at
    // rest.
    for (const auto& [name, source] : std::exchange(loopingSoundNameToSources, {}))
        GiveBack(source);
    for (const Ref<AudioSource>& source : std::exchange(oneShotSources, {}))
        GiveBack(source);
}

void AudioService::StopAll() {
    StopAllSound();
    StopPlayList();
}

void AudioService::PlayPlayList(std::string_view musicName, bool /*random*/, float volumeScale, float fadeSeconds,
                                bool persist) {
    // Without this, an earlier request that still loads could finish later and replace the newer
    // music.
    StopPlayList();
    PlayMusic(musicRequest, std::string(musicName), volumeScale, fadeSeconds, persist);
}

Task<> AudioService::PlayMusic(Scope& request, std::string name, float volumeScale, float fadeSeconds, bool persist) {
    // Stored as soon as it is taken, so that `StopPlayList` can find it and give it back.
    MusicAudioSource = co_await TakeSource(request, name);
    SoundMixer::Current().PlayLoopingMusic(*MusicAudioSource, volumeScale, fadeSeconds, persist);
}

void AudioService::StopPlayList() {
    musicRequest.Reset();
    if (MusicAudioSource)
        SoundMixer::Current().StopLoopingMusic(*MusicAudioSource);
    GiveBack(std::exchange(MusicAudioSource, {}));
}

void AudioService::PauseEverything() {
    SoundMixer::Current().PauseAll();
    SoundMixer::Current().SetListenerPaused(true);
}

void AudioService::ResumeEverything() {
    SoundMixer::Current().SetListenerPaused(false);
    SoundMixer::Current().ResumeAll();
}

} // namespace Brevant

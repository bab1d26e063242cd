/*
 * Drives the audio service through a whole test app and judges it from outside, by the playbacks
 * that the machine's audio reports and by the number of pooled AudioSource objects in use. A test
 * makes its requests, lets frames pass so that loading can finish, and compares both. The last
 * test reads the mixer's volumes instead.
 */
#include <gmock/gmock.h>

#include "foundation/sound/AudioService.h"
#include "support/FoundationApp.h"

namespace Brevant {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AudioServiceTest : public testing::Test {
protected:
    // Steps four frames before it looks, so that a request just made has time to load. Each call
    // therefore moves the app on.
    std::vector<std::string> Sounding() {
        app.Step(4);
        std::vector<std::string> names;
        for (const auto& playback : app.machine.audio.Playbacks()) {
            if (!playback.stopped && !playback.paused)
                names.push_back(playback.name);
        }
        return names;
    }
    int SourcesOut() {
        return app.Get<ObjectPoolManager>().CountSpawned(AssetDatabase::Current().Load<ObjectTemplate>("AudioSource"));
    }

    Testing::FoundationApp app;
    IAudioService& audio = app.Get<IAudioService>();
};

TEST_F(AudioServiceTest, AOneShotKeepsItsSourceForItsLengthInGameTime) {
    const float length = AssetDatabase::Current().Load<AudioClip>("Story_Cheer")->Length();
    audio.PlaySound("Missing");
    audio.PlaySound("Story_Cheer");
    EXPECT_THAT(Sounding(), ElementsAre("Story_Cheer"));
    // At scale 0 more than the clip's whole length passes and the source is still out: only game
    // time counts towards giving it back.
    Clock::Current().TimeScale = 0;
    app.RunFor(length + 1);
    EXPECT_EQ(SourcesOut(), 1);
    Clock::Current().TimeScale = 1;
    app.RunFor(length);
    EXPECT_EQ(SourcesOut(), 0);
    EXPECT_THAT(app.log.TakeErrors(), ElementsAre(testing::HasSubstr("Missing")));
}

TEST_F(AudioServiceTest, WhatIsStoppedOrReplacedWhileItLoadsNeverStarts) {
    for (int framesOfLoading : {0, 1}) {
        audio.PlayPlayList("BGM_Home");
        audio.PlaySound("Story_Chirp", true);
        app.Step(framesOfLoading);
        audio.StopAll();
        EXPECT_THAT(Sounding(), IsEmpty());
        EXPECT_EQ(SourcesOut(), 0);
    }
    // BGM_Home has to load afresh, so BGM_Ingame replaces it while it is still loading.
    app.Get<IGameAssets>().ReleaseAsset("BGM_Home");
    audio.PlayPlayList("BGM_Home");
    audio.PlayPlayList("BGM_Ingame");
    EXPECT_THAT(Sounding(), ElementsAre("BGM_Ingame"));
    EXPECT_EQ(SourcesOut(), 1);
}

TEST_F(AudioServiceTest, ALoopPlaysOnceAtATimeAndAgainInTheNextScene) {
    app.OpenScene();
    audio.PlaySound("Story_Chirp", true, 1, 0);
    audio.PlaySound("Story_Chirp", true, 1, 0);
    EXPECT_THAT(Sounding(), ElementsAre("Story_Chirp"));
    EXPECT_EQ(app.log.Count("You already played  looping - Story_Chirp"), 1);
    EXPECT_EQ(SourcesOut(), 1);

    // Started with true as its last argument, BGM_Home sounds on after the next OpenScene. The
    // loop from the first scene is gone by then, so Story_Chirp can start again.
    audio.PlayPlayList("BGM_Home", false, 1, 0, true);
    app.Step(4);
    app.OpenScene();
    EXPECT_THAT(Sounding(), ElementsAre("BGM_Home"));
    audio.PlaySound("Story_Chirp", true);
    EXPECT_THAT(Sounding(), ElementsAre("BGM_Home", "Story_Chirp"));
    EXPECT_EQ(SourcesOut(), 2);

    audio.PauseEverything();
    EXPECT_THAT(Sounding(), IsEmpty());
    audio.ResumeEverything();
    EXPECT_EQ(Sounding().size(), 2);
}

TEST_F(AudioServiceTest, VolumesFollowTheSettingsOnceTheyAreLoaded) {
    const SoundMixer& mixer = SoundMixer::Current();
    auto& setting = app.Get<SoundSetting>();
    setting.SoundValue.Set(0.5f);
    // The setting already holds 0.5, but the mixer keeps 1 until the signal fires.
    EXPECT_EQ(mixer.SoundVolume, 1);
    app.Get<SignalBus>().Fire<UserDataLoadedSignal>();
    setting.MusicValue.Set(0);
    EXPECT_EQ(mixer.SoundVolume, 0.5f);
    EXPECT_EQ(mixer.MusicVolume, 0);
}

} // namespace
} // namespace Brevant

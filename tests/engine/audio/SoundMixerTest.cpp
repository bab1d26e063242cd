/*
 * Plays shipped clips through the SoundMixer and inspects the playbacks that the test machine's
 * audio has recorded. Playbacks are numbered in the order they start and remain listed after
 * stopping, so Heard can still examine an ended one. Time moves only through the app, which drives
 * fades and sound lengths.
 */
#include <gmock/gmock.h>

#include "support/TestApp.h"

namespace Engine {
namespace {

struct Mixer : testing::Test {
    AudioSource& Source(std::string_view address) {
        auto& source = World::Current().Create("Source").Add<AudioSource>();
        source.clip = AssetDatabase::Current().Load<AudioClip>(address);
        return source;
    }
    const auto& Heard(std::size_t index) { return app.machine.audio.Playbacks().at(index); }

    Testing::TestApp app{{.shippedContent = true}};
    SoundMixer& mixer = SoundMixer::Current();
};

TEST_F(Mixer, MusicFadesInFollowsItsOwnVolumeAndGivesWayToTheNext) {
    // Silences sounds so that the levels below prove music to be independent of it: 0.5 in full,
    // 0.25 half way through the fade, and 0.5 * 0.2 = 0.1 later.
    mixer.SoundVolume = 0;
    mixer.PlayLoopingMusic(Source("BGM_Home"), 0.5f, 1);
    EXPECT_EQ(Heard(0).volume, 0);
    app.RunFor(0.5);
    EXPECT_NEAR(Heard(0).volume, 0.25, 0.01);
    mixer.MusicVolume = 0.2f;
    app.Skip(600);
    EXPECT_NEAR(Heard(0).volume, 0.1, 0.001);

    mixer.PlayLoopingMusic(Source("BGM_Ingame"));
    app.RunFor(0.5);
    EXPECT_FALSE(Heard(0).stopped);
    app.RunFor(0.6);
    EXPECT_TRUE(Heard(0).stopped);
    EXPECT_FALSE(Heard(1).stopped);
}

// Three pauses overlap: the mixer's, the listener's and the window's. Lifting one must not start
// the sound while another holds, and the two minutes spent paused must not use up its length.
TEST_F(Mixer, ASoundLastsItsLengthNotCountingAnyPause) {
    AudioSource& source = Source("FlipBook");
    ASSERT_GT(source.clip->Length(), 0.1f);
    source.Play();
    mixer.PauseAll();
    mixer.SetListenerPaused(true);
    mixer.ResumeAll();
    app.Skip(60);
    EXPECT_TRUE(Heard(0).paused);

    app.Send(WindowEvents::Pause{true});
    mixer.SetListenerPaused(false);
    app.Skip(60);
    EXPECT_TRUE(Heard(0).paused);
    app.Send(WindowEvents::Pause{false});
    EXPECT_FALSE(Heard(0).paused);
    app.RunFor(source.clip->Length() - 0.05);
    EXPECT_TRUE(source.IsPlaying());
    app.RunFor(0.25);
    EXPECT_FALSE(source.IsPlaying());
}

// The sources exist before the level opens, yet the second loop ends with the level, so it belongs
// to the scene active when it starts. The music is started as persistent and outlives both the
// scene and the calls that stop sounds.
TEST_F(Mixer, LoopsEndWithTheirSourceOrSceneUnlessTheyPersist) {
    AudioSource& doomed = Source("Tap");
    AudioSource& sound = Source("Tap");
    AudioSource& music = Source("BGM_Home");
    Scene& level = World::Current().OpenScene("Level", SceneObject());
    World::Current().SetActiveScene(level);
    mixer.PlayLoopingSound(doomed);
    mixer.PlayLoopingSound(sound, 1, 0);
    mixer.PlayLoopingMusic(music, 1, 0, true);

    doomed.Object().DestroyImmediate();
    EXPECT_TRUE(Heard(0).stopped);
    app.Step();
    EXPECT_FALSE(Heard(1).stopped);
    World::Current().CloseScene(level);
    app.Step(2);
    EXPECT_TRUE(Heard(1).stopped);
    mixer.StopAllLoopingSounds();
    mixer.StopAllOneShotSounds();
    EXPECT_FALSE(Heard(2).stopped);
}

} // namespace
} // namespace Engine

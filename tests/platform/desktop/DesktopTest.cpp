/*
 * Checks how the game's picture is fitted into windows of different shapes, and that sounds can be
 * loaded and played with or without an audio device.
 */
#include <gmock/gmock.h>

#include "platform/common/Installation.h"
#include "platform/desktop/Letterbox.h"
#include "platform/desktop/SdlAudio.h"
#include "support/LogCapture.h"

namespace Platform {
namespace {

TEST(Letterbox, AddsBarsOnlyBeyondTheShapesOfTheGame) {
    EXPECT_EQ(Letterbox({540, 960}), (Viewport{{0, 0}, {540, 960}}));
    // Too wide: a height of 1080 allows 810 at 3:4, which leaves (1920 - 810) / 2 = 555 on each
    // side.
    EXPECT_EQ(Letterbox({1920, 1080}), (Viewport{{555, 0}, {810, 1080}}));
    // Too tall: a width of 180 allows 420 at 3:7, which leaves (1000 - 420) / 2 = 290.
    EXPECT_EQ(Letterbox({180, 1000}), (Viewport{{0, 290}, {180, 420}}));
    EXPECT_EQ(Letterbox({0, 0}).size, PixelSize(1));
}

TEST(SdlAudio, PlaysWithADeviceAndWithout) {
    const auto sounds = Installation::Find().builtContent / "Sounds";
    for (const std::string driver : {"dummy", "absent"}) {
        const Testing::LogCapture log;
        // Has to be set before the audio opens.
        setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
        const auto audio = OpenSdlAudio();
        EXPECT_EQ(log.Count("without sound"), driver == "absent");
        EXPECT_THROW(audio->Open(sounds / "Missing.wav"), std::runtime_error);

        for (const char* file : {"Tap.wav", "BGM_Home.ogg"}) {
            const auto sound = audio->Open(sounds / file);
            EXPECT_GT(sound->Seconds(), 0);
            std::vector<std::unique_ptr<Voice>> moreThanTheChannels;
            for (int i = 0; i < 40; ++i)
                moreThanTheChannels.emplace_back(sound->Play(1, true))->SetPaused(i % 2);
        }
    }
}

} // namespace
} // namespace Platform

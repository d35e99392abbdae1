/*
 * Plays short silent files through SoundController and asks SDL_mixer itself how many channels
 * play or are paused. The fixture writes the files, puts their folder at the head of the search
 * paths and opens the audio device, in that order, before a test begins. The tests then turn the
 * sound and music flags of the game on and off and check which calls still have an effect.
 */
#include <SDL2/SDL_mixer.h>

#include <cstdlib>

#include "engine/io/Audio.h"
#include "engine/io/Files.h"
#include "foundation/DBUtil.h"
#include "foundation/SoundController.h"
#include "managers/home/RecordManager.h"
#include "tests/state/StateTest.h"
#include "tests/support/TempFolder.h"

using namespace engine;

namespace {

// The numbers double as file names: the fixture writes 140.mp3 and 141.mp3.
constexpr int kTap = 140, kHum = 141;

/// A tenth of a second of silence, in a file named as the game names its sounds.
std::string silentWave() {
    // 22050 / 10 = 2205 samples of two bytes each, 4410 bytes in all.
    constexpr int kRate = 22050, kBytes = kRate / 10 * 2;
    std::string wave;
    const auto put = [&wave](unsigned value, int width) {
        // Lowest byte first, as the WAVE format stores its numbers.
        for (int byte = 0; byte < width; ++byte) wave += static_cast<char>(value >> (8 * byte) & 0xFF);
    };
    wave += "RIFF";
    // The size leaves out the first 8 bytes of the file: 36 bytes of header remain, then the
    // samples, 4446 together.
    put(36 + kBytes, 4);
    wave += "WAVEfmt ";
    // A format block of 16 bytes: plain PCM, one channel, the sample rate, the bytes per second,
    // the bytes per sample and the bits per sample.
    put(16, 4), put(1, 2), put(1, 2), put(kRate, 4), put(kRate * 2, 4), put(2, 2), put(16, 2);
    wave += "data";
    put(kBytes, 4);
    return wave + std::string(kBytes, '\0');
}

class Sounds : public StateTest {
protected:
    Sounds() {
        // The final 0 keeps a driver that is already set in the environment. The variable must be
        // set before the device is opened.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        for (const int sound : {kTap, kHum}) files::write(sounds.path() + std::to_string(sound) + ".mp3", silentWave());
        std::vector<std::string> paths = files::getSearchPaths();
        // At the front, so that these files are found before any others of the same name.
        paths.insert(paths.begin(), sounds.path());
        files::setSearchPaths(paths);
        audio::openDevice();
    }
    // The device closes before the folder goes, since members are destroyed after the destructor's
    // body.
    ~Sounds() override { audio::closeDevice(); }

    // For SDL_mixer, -1 asks for the count over all channels.
    static int playing() { return Mix_Playing(-1); }
    static int paused() { return Mix_Paused(-1); }

    TempFolder sounds;
};

TEST_F(Sounds, PlayOnlyWhileSwitchedOnAndAllStopTogether) {
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().setSoundFlag(false));
    }
    EXPECT_EQ(SoundController::PlaySoundWithType(kTap), SoundController::kNoSound);
    EXPECT_EQ(SoundController::PlaySoundWithTypeLoop(kHum), SoundController::kNoSound);
    EXPECT_EQ(playing(), 0);

    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().setSoundFlag(true));
    }
    const int tap = SoundController::PlaySoundWithType(kTap);
    const int hum = SoundController::PlaySoundWithTypeLoop(kHum);
    EXPECT_GT(tap, 0);
    EXPECT_GT(hum, tap);
    // The tap lasts only a tenth of a second, so slow work added before these counts could let it
    // run out and fail them.
    EXPECT_EQ(playing(), 2);

    // Neither value belongs to a running sound, and neither may be taken to mean all sounds.
    SoundController::StopSoundWithSoundId(SoundController::kNoSound);
    SoundController::StopSoundWithSoundId(0);
    EXPECT_EQ(playing(), 2);
    SoundController::StopBGM();
    EXPECT_EQ(playing(), 0) << "the looping sound stops too";
}

TEST_F(Sounds, TheMusicPausesAlwaysButResumesOnlyWhenSwitchedOn) {
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().setSoundFlag(true));
    }
    SoundController::PlaySoundWithType(kTap);
    SoundController::PauseBGM();
    EXPECT_EQ(paused(), 0) << "without music nothing pauses";

    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().setMusicFlag(false));
    }
    // The music is known by the id stored here, which is why PauseBGM found nothing to pause
    // before.
    RecordManager::getInstance()->audioId = audio::play("141.mp3", true);
    SoundController::PauseBGM();
    EXPECT_EQ(paused(), 1);
    SoundController::ResumeBGM();
    EXPECT_EQ(paused(), 1);

    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().setMusicFlag(true));
    }
    SoundController::ResumeBGM();
    EXPECT_EQ(paused(), 0);
    // The record manager is shared, so the id must not stay behind once its sound is gone.
    RecordManager::getInstance()->audioId = 0;
}

}  // namespace

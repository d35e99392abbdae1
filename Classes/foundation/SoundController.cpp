/*
 * Turns a sound number into a file name and plays it if the switch for its group is on. Pause,
 * resume and volume go to whatever backgroundMusic() serves, while StopBGM stops all audio.
 */
#include "foundation/SoundController.h"

#include <string>

#include "engine/io/Audio.h"
#include "foundation/DataController.h"
#include "foundation/StateRecords.h"

using namespace engine;

int SoundController::playIf(bool switchedOn, int sound, Repeat repeat) {
    // Sound 140 plays "140.mp3"; with the switch off nothing starts and the caller gets -1.
    return switchedOn ? audio::play(std::to_string(sound) + ".mp3", repeat == Repeat::Loop) : kNoSound;
}

int SoundController::PlaySoundWithType(int sound) { return playIf(stateRecords().soundOn(), sound, Repeat::Once); }
int SoundController::PlaySoundWithTypeLoop(int sound) { return playIf(stateRecords().soundOn(), sound, Repeat::Loop); }

void SoundController::StopSoundWithSoundId(int audioId) { audio::stop(audioId); }

int SoundController::PlayMazeSoundWithType(int sound) {
    return playIf(DataController::getPromotedMazeSoundFlag(), sound, Repeat::Once);
}

void SoundController::PlayMazeMusicWithType(int sound) {
    // The loop's audio id is dropped here, so StopBGM is what ends it.
    playIf(DataController::getPromotedMazeMusicSoundFlag(), sound, Repeat::Loop);
}

void SoundController::StopBGM() { audio::stopAll(); }

void SoundController::PauseBGM() { backgroundMusic().pause(); }
void SoundController::ResumeBGM() { backgroundMusic().resume(); }
void SoundController::setBgVolume(float volume) { backgroundMusic().setVolume(volume); }

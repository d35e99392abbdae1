#include "foundation/SoundController.h"

#include <string>

#include "engine/io/Audio.h"
#include "foundation/DataController.h"
#include "state/GameController.h"

using namespace engine;

namespace {

enum class Repeat { Once, Loop };

int playIf(bool switchedOn, int sound, Repeat repeat) {
    return switchedOn ? audio::play(std::to_string(sound) + ".mp3", repeat == Repeat::Loop) : SoundController::kNoSound;
}

bool soundIsOn() { return GameController::getInstance()->getSoundFlag(); }

}  // namespace

int SoundController::PlaySoundWithType(int sound) { return playIf(soundIsOn(), sound, Repeat::Once); }
int SoundController::PlaySoundWithTypeLoop(int sound) { return playIf(soundIsOn(), sound, Repeat::Loop); }
void SoundController::StopSoundWithSoundId(int audioId) { audio::stop(audioId); }

int SoundController::PlayMazeSoundWithType(int sound) {
    return playIf(DataController::getPromotedMazeSoundFlag(), sound, Repeat::Once);
}

void SoundController::PlayMazeMusicWithType(int sound) {
    playIf(DataController::getPromotedMazeMusicSoundFlag(), sound, Repeat::Loop);
}

void SoundController::StopBGM() { audio::stopAll(); }

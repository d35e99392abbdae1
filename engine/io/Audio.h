#pragma once

#include <string>

/// Sounds by id. Ids are never 0 or -1, unknown ids are ignored, and a missing file or device is silence.
namespace engine::audio {

/// Until the host calls this, nothing is heard.
void openDevice();
void closeDevice();

int play(const std::string& file, bool loop = false, float volume = 1);
void preload(const std::string& file);
void setVolume(int id, float volume);
void pause(int id);
void resume(int id);
void stop(int id);
void stopAll();

}  // namespace engine::audio

#pragma once

#include <functional>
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

/// Called on the engine thread when a sound ends by itself, once; never after `stop` or `stopAll`.
using Finished = std::function<void(int id, const std::string& file)>;
void setFinishCallback(int id, Finished onFinish);
/// The file that the sound plays, until it ends or is stopped; empty for any other id. Also without a device.
std::string fileOf(int id);

}  // namespace engine::audio

#include "engine/io/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <map>

#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace engine::audio {
namespace {

constexpr int kChannels = 32;
constexpr int kEveryChannel = -1;

bool deviceOpen = false;
int lastId = 0;
std::array<int, kChannels> idByChannel{};
std::map<std::string, Mix_Chunk*> sounds;

Mix_Chunk* soundOf(const std::string& file) {
    if (!deviceOpen) return nullptr;
    const auto [entry, isNew] = sounds.try_emplace(file);
    if (const auto bytes = isNew ? files::read(file) : std::nullopt) {
        entry->second = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1);
        if (!entry->second) logError("{} is not a sound: {}", file, Mix_GetError());
    }
    return entry->second;
}

template <class Command>
void onChannelOf(int id, Command command) {
    const auto found = std::ranges::find(idByChannel, id);
    if (deviceOpen && id > 0 && found != idByChannel.end()) command(static_cast<int>(found - idByChannel.begin()));
}

}  // namespace

void openDevice() {
    if (deviceOpen) return;
    deviceOpen = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
    if (!deviceOpen) return logInfo("playing without sound: {}", SDL_GetError());
    Mix_AllocateChannels(kChannels);
}

void closeDevice() {
    if (!std::exchange(deviceOpen, false)) return;
    for (const auto& [file, sound] : std::exchange(sounds, {})) Mix_FreeChunk(sound);
    Mix_CloseAudio();
}

int play(const std::string& file, bool loop, float volume) {
    const int id = ++lastId;
    Mix_Chunk* sound = soundOf(file);
    if (const int channel = sound ? Mix_PlayChannel(kEveryChannel, sound, loop ? -1 : 0) : -1; channel >= 0) {
        idByChannel[channel] = id;
        setVolume(id, volume);
    }
    return id;
}

void preload(const std::string& file) { soundOf(file); }

void setVolume(int id, float volume) {
    onChannelOf(id, [volume](int channel) {
        Mix_Volume(channel, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    });
}

void pause(int id) { onChannelOf(id, Mix_Pause); }
void resume(int id) { onChannelOf(id, Mix_Resume); }
void stop(int id) { onChannelOf(id, Mix_HaltChannel); }

void stopAll() {
    if (deviceOpen) Mix_HaltChannel(kEveryChannel);
}

}  // namespace engine::audio

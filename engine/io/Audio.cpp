/*
 * Plays sounds through SDL_mixer under ids that count up from 1. What an id plays is kept in
 * playing, which is filled even without a device, and the channel it sounds on in idByChannel,
 * which is shared with the mixer's thread. When a sound ends, that thread takes the id off its
 * channel and posts it to the scheduler; finished then drops the entry and tells the callback.
 */
#include "engine/io/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/io/Files.h"

namespace engine::audio {
namespace {

constexpr int kChannels = 32;
// Mix_PlayChannel takes it as the first free channel, Mix_HaltChannel as all of them.
constexpr int kEveryChannel = -1;

bool deviceOpen = false;
int lastId = 0;
std::array<int, kChannels> idByChannel{};
std::map<std::string, Mix_Chunk*> sounds;

/// What each living id plays and whom to tell when it ends.
struct Playing {
    std::string file;
    Finished onFinish;
};
std::map<int, Playing> playing;

/// Channels end on the mixer's thread, which holds the device's lock then; the ids of channels are read and written
/// under that same lock, which may be taken again by the thread that holds it.
struct DeviceLock {
    DeviceLock() { SDL_LockAudio(); }
    ~DeviceLock() { SDL_UnlockAudio(); }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;
};

void forget(int id) { playing.erase(id); }

void finished(int id) {
    const auto found = playing.find(id);
    if (found == playing.end()) return;
    Playing ended = std::move(found->second);
    // Erased before the call, so the callback may itself play or stop sounds.
    playing.erase(found);
    if (ended.onFinish) ended.onFinish(id, ended.file);
}

void channelFinished(int channel) {
    int id = 0;
    {
        const DeviceLock guard;
        if (channel < 0 || channel >= kChannels) return;
        id = std::exchange(idByChannel[channel], 0);
    }
    // A stopped channel has no id any more, so a stop never reports.
    if (id > 0) scheduler::post([id] { finished(id); });
}

Mix_Chunk* soundOf(const std::string& file) {
    if (!deviceOpen) return nullptr;
    // A file that is missing or no sound keeps its null entry, so it is tried only once until
    // closeDevice empties the cache.
    const auto [entry, isNew] = sounds.try_emplace(file);
    if (const auto bytes = isNew ? files::read(file) : std::nullopt) {
        entry->second = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1);
        if (!entry->second) logError("{} is not a sound: {}", file, Mix_GetError());
    }
    return entry->second;
}

template <class Command>
void onChannelOf(int id, Command command) {
    int channel = -1;
    {
        const DeviceLock guard;
        const auto found = std::ranges::find(idByChannel, id);
        // Idle channels hold 0, so without the test an id of 0 would match the first of them.
        if (deviceOpen && id > 0 && found != idByChannel.end()) channel = static_cast<int>(found - idByChannel.begin());
    }
    if (channel >= 0) command(channel);
}

void haltChannel(int channel) {
    const DeviceLock guard;
    // Mix_HaltChannel calls channelFinished at once, which must find no id, or the stop would be
    // reported as an end.
    idByChannel[channel] = 0;
    Mix_HaltChannel(channel);
}

}  // namespace

void openDevice() {
    if (deviceOpen) return;
    deviceOpen = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
    if (!deviceOpen) return logInfo("playing without sound: {}", SDL_GetError());
    Mix_AllocateChannels(kChannels);
    Mix_ChannelFinished(channelFinished);
}

void closeDevice() {
    if (!deviceOpen) return;
    // Must come while deviceOpen is still true, or stopAll would not halt the channels, and before
    // the chunks they play are freed.
    stopAll();
    deviceOpen = false;
    for (const auto& [file, sound] : std::exchange(sounds, {})) Mix_FreeChunk(sound);
    Mix_CloseAudio();
}

int play(const std::string& file, bool loop, float volume) {
    const int id = ++lastId;
    playing[id] = {file, {}};
    Mix_Chunk* sound = soundOf(file);
    if (!sound) return id;
    // Held until the id is stored, so that even the shortest sound cannot end before its channel
    // has one.
    const DeviceLock guard;
    if (const int channel = Mix_PlayChannel(kEveryChannel, sound, loop ? -1 : 0); channel >= 0) {
        idByChannel[channel] = id;
        // A channel keeps its volume from one sound to the next, so it is set each time; 0.5
        // becomes 64 of 128.
        Mix_Volume(channel, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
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
void stop(int id) {
    // Also silences an end that is already posted: finished then finds no entry.
    forget(id);
    onChannelOf(id, haltChannel);
}

void stopAll() {
    playing.clear();
    if (!deviceOpen) return;
    const DeviceLock guard;
    idByChannel.fill(0);
    Mix_HaltChannel(kEveryChannel);
}

void setFinishCallback(int id, Finished onFinish) {
    if (const auto found = playing.find(id); found != playing.end()) found->second.onFinish = std::move(onFinish);
}

std::string fileOf(int id) {
    const auto found = playing.find(id);
    return found == playing.end() ? std::string() : found->second.file;
}

}  // namespace engine::audio

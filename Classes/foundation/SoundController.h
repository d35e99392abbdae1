#pragma once

#include "foundation/Served.h"

enum class MusicType { None };

/// The sound that most buttons and menus play.
inline constexpr int kTapSound = 140;

/// Plays the numbered sounds ("<number>.mp3"). Every play asks its own switch, so callers never do.
class SoundController {
public:
    static constexpr int kNoSound = -1;  ///< the audio id of a sound that was not played

    SoundController() = delete;

    // The effects ask the game's sound switch (foundation/StateRecords.h).

    static int PlaySoundWithType(int sound);
    static int PlaySoundWithTypeLoop(int sound);
    static void StopSoundWithSoundId(int audioId);

    // The maze screen has switches of its own.
    static int PlayMazeSoundWithType(int sound);  ///< The game never calls it.
    static void PlayMazeMusicWithType(int sound);

    // The background music is the one that the record player started (`BackgroundMusic` below).
    static void StopBGM();  ///< stops every sound, effects too
    static void PauseBGM();
    static void ResumeBGM();
    static void setBgVolume(float volume);

    // Effects always play at full volume and music is the record player's choice, so these do nothing.
    static void setEffectVolume(float) {}
    static void StopEFFECT() {}
    static void OpenEFFECT() {}
    static void PlayMusicWithType(MusicType) {}  ///< The game never calls it.

    enum class Repeat { Once, Loop };
    /// Plays the numbered sound if its switch is on.
    static int playIf(bool switchedOn, int sound, Repeat repeat);
};

/// The music that the background-music calls reach: what the record player started last. The record player serves
/// it; until then there is no music to reach.
class BackgroundMusic {
public:
    virtual ~BackgroundMusic() = default;

    virtual void pause() {}
    virtual void resume() {}
    virtual void setVolume(float /*volume*/) {}
};

inline BackgroundMusic& backgroundMusic() { return Served<BackgroundMusic>::get(); }
inline void serveBackgroundMusic(BackgroundMusic* music) { Served<BackgroundMusic>::serve(music); }

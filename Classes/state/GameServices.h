#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Geometry.h"
#include "foundation/GameModes.h"
#include "foundation/Served.h"
#include "foundation/Sql.h"

enum class AdEventType;

/// What the game state asks of the rules above it: the run, the map, the features, the rewarded videos and the
/// play-time rules. The application serves them once it has launched; until then, and for rules that run without
/// it, nothing happens and every question gets the answer that changes nothing.
class GameServices {
public:
    virtual ~GameServices() = default;

    // The run

    /// Whether the hero is in the middle of a move or a fight.
    virtual bool isHeroBusy() { return false; }
    /// Writes the whole run, its floor included, to the save, and answers whether the save kept it, and why not;
    /// without a run there is nothing to lose.
    [[nodiscard]] virtual sql::Commit commitAllDataToDb() { return sql::Commit::Kept; }
    /// Drops the hero of the run, so that the next loading builds him anew.
    virtual void dropHero() {}
    /// The mode of the floor on screen; none without one.
    virtual std::optional<TOLM_MODE> floorMode() { return std::nullopt; }
    /// Covers the cell and leaves a relic box on it, known by `key`.
    virtual void placeRelicBox(const engine::Vec2& /*cell*/, const std::string& /*key*/) {}

    // The features

    /// A change of gold: the achievements count what is collected, the pass what is spent.
    virtual void goldChanged(int /*amount*/) {}
    /// The name of goods, or the line of an event buff, with that id.
    virtual std::string nameOfItemOrBuff(int /*id*/) { return {}; }
    /// Plays the music of the place that the player is in.
    virtual void playMusicOfPlace() {}
    /// Whether the store has a free pack left.
    virtual bool hasFreePack() { return false; }
    /// Makes the managers of the long-term features forget what they hold.
    virtual void forgetManagers() {}
    /// Whether a save downloaded from the cloud is in place, so that what the game holds in memory must not be stored
    /// any more until it starts again.
    virtual bool awaitsRestart() { return false; }

    // The platform part

    /// Whether a rewarded video of the kind is still below its daily cap.
    virtual bool videoReady(AdEventType /*type*/) { return false; }
    /// Offers a rewarded video of the kind, within its daily cap; `onReward` runs when it was earned.
    virtual void offerVideo(AdEventType /*type*/, const std::string& /*place*/, std::function<void()> /*onReward*/) {}
    /// Whether the player is under the play-time rules for minors.
    virtual bool playTimeRulesApply() { return false; }
};

/// The served rules, or the silent ones.
inline GameServices& gameServices() { return Served<GameServices>::get(); }
/// The application registers them here; null goes back to the silent ones.
inline void serveGameServices(GameServices* services) { Served<GameServices>::serve(services); }

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Served.h"

class GamePlayer;
struct GiftPackageData;

/// What the leaderboard session and the web services ask of the features above them. The application serves it once
/// it has launched; until then, and for rules that run without it, nothing is filled, kept or granted.
class NetServices {
public:
    virtual ~NetServices() = default;

    /// Fills the player's own profile from the local game state; `ranked` adds what only the game's own server ranks.
    virtual void fillOwnProfile(GamePlayer* /*player*/, bool /*ranked*/) {}
    /// Makes sure that the profile manager holds a game user id.
    virtual void ensureGameUserId() {}
    /// The service's gift packs, in place of those it listed before.
    virtual void takeGiftPackages(std::vector<std::shared_ptr<GiftPackageData>> /*packages*/) {}
    /// The service confirmed the requests `askedIds` of the save's owed goods: what they asked for is owed from now on,
    /// as one reward. False when the save could not be written, which the player is told; the requests then stay to be
    /// asked again.
    [[nodiscard]] virtual bool creditOwed(const std::vector<std::string>& /*askedIds*/) { return false; }
    /// Offers the goods owed, one after another, each granted or let go by the player.
    virtual void offerOwed() {}
};

/// The served features, or the silent ones.
inline NetServices& netServices() { return Served<NetServices>::get(); }
/// The application registers them here; null goes back to the silent ones.
inline void serveNetServices(NetServices* services) { Served<NetServices>::serve(services); }

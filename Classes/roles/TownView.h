#pragma once

#include "foundation/Served.h"

namespace engine {
class Node;
}

/// Posted when the town should look again which guide it shows.
inline constexpr char kRefreshGuideEvent[] = "REFRESH_GUIDE";
/// Posted when the fishing panel hides, for the town to take its hero back from the pond.
inline constexpr char kExitFishingEvent[] = "EXIT_FISH_EVENT_LAYER";

/// What the rules need of the town screen. The screen registers itself when it is built and clears itself when it
/// goes; without it every order does nothing.
class TownView {
public:
    virtual ~TownView() = default;

    /// The screen itself, for what hangs on it; null without the town.
    virtual engine::Node* screenNode() const { return nullptr; }
    virtual void shake(int /*cycles*/, float /*amplitude*/) {}
    /// Draws the sky of the weather's stage.
    virtual void changeSky() {}
    /// Rebuilds the buttons of the corner, for a feature that has just been unlocked.
    virtual void refreshCorner() {}
    virtual void refreshBagMenu() {}
    /// Ticks of the global schedule.
    virtual void updateTime(float /*seconds*/) {}

    // What the screens over the town need of it.

    /// The building that the ring is turned to, as its number; 0 without the town.
    virtual int buildingInFront() const { return 0; }
    /// Forgets the taps that had begun on the town.
    virtual void cancelTaps() {}
    /// Takes back what changed while a bag opened over the town was open.
    virtual void bagClosed() {}
};

/// The town screen while it stands, or else the silent view.
inline TownView& townView() { return Served<TownView>::get(); }
/// The town screen registers itself here; null goes back to the silent view.
inline void showTownView(TownView* view) { Served<TownView>::serve(view); }

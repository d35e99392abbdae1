#pragma once

#include <string>

#include "engine/core/Geometry.h"
#include "roles/hero/HeroTypes.h"

class Hero;

/// The hero's poses outside a fight: in town, at the ponds, in the tavern, in the bag and the workshops, and those of
/// the other players' heroes that visit the town. All of it lives in HeroPoses.cpp.
class HeroPoses {
public:
    // The player's hero in town, and at the town's pond.
    void townHeroMove(float timeScale);
    void townHeroIdle();
    void townHeroFishIdle();
    void townHeroCastBack();
    void townHeroCastBackIdle();
    void townHeroForwardCast();
    void townHeroFishingIdle();
    void townHeroFishTook();
    /// The name of the clip drawn; empty when one is playing already.
    std::string townHeroFishing();
    void townHeroLoseFish();
    void townHeroFishCatch();

    // At a dungeon's pond.
    void tolmHeroFishIdle();
    void tolmHeroCastBack();
    void tolmHeroCastBackIdle();
    void tolmHeroForwardCast();
    void tolmHeroFishingIdle();
    void tolmHeroFishTook();
    std::string tolmHeroFishing();
    void tolmHeroLoseFish();
    void tolmHeroFishCatch();

    // Other players' heroes in town.
    void townNpcMove(NPC_MOVE_TYPE type);
    void townNpcIdle();
    void townNpcSleep();

    // On other screens.
    void bagHeroIdle();
    void drinkIdle();
    void beginDraggingAnim();
    void stopDraggingAnim();
    engine::Vec2 getHeroSideBoneNameByPosForWorld(const std::string& bone);

protected:
    /// Now and then, after some loops of an idle, plays a variation of it.
    void varyIdle(int track);

private:
    struct Pose;

    Hero& hero();
    bool strikePose(const Pose& pose);

    int idleLoops_ = 0;
};

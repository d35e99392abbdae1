#pragma once

#include "engine/scene/Node.h"

enum class DAMAGE_TYPE {
    MonsterHit = 0,
    MonsterCritical = 1,
    MonsterElement = 2,
    HpGain = 3,
    MpGain = 4,
    HeroHit = 5,
    HeroElement = 6,
    Miss = 7,
    Effect = 8,
};

/// The numbers that jump or rise from a role, one after another.
class DamageLayer : public engine::Node {
public:
    static DamageLayer* create();

    void showDamage(DAMAGE_TYPE kind, int value);
};

#pragma once

#include <deque>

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
    bool init();

    void showDamage(DAMAGE_TYPE kind, int value);

private:
    void showDamageSeq();
    /// Keeps the digits readable on a layer that is mirrored with its role.
    void selUpdate();
    void trigerGuide();

    /// The first has started; the others wait their turn.
    std::deque<engine::RefPtr<engine::Node>> queue_;
};

#pragma once

#include "engine/scene/Node.h"

class BuffLayer;
class MonsterBase;

/// The panel of a fight: the monster's bar and buffs, the skill buttons and the escape button.
class BattleLayer : public engine::Node {
public:
    static BattleLayer* createWithMonster(MonsterBase* monster);

    /// The monster's buff row.
    BuffLayer* getBuffLayer() const { return buffLayer_; }
    void showNotCostManaAnim();

private:
    BuffLayer* buffLayer_ = nullptr;
};

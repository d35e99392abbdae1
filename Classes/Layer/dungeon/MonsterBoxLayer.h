#pragma once

#include "engine/scene/Layer.h"

class MonsterBase;

/// The popup that describes a monster.
class MonsterBoxLayer : public engine::Layer {
public:
    static MonsterBoxLayer* createWithMonster(MonsterBase* monster);
};

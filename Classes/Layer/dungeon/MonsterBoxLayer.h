#pragma once

#include <string>

#include "engine/scene/Layer.h"
#include "roles/RoleTypes.h"

class MonsterBase;
class SideBanner;

using Property_type = MAGIC_ATTR_TYPE;

/// The popup that describes a monster as it is at this moment. It takes no touches; the dungeon screen removes it.
class MonsterBoxLayer : public engine::Layer {
public:
    static MonsterBoxLayer* createWithMonster(MonsterBase* monster);
    MonsterBoxLayer();
    ~MonsterBoxLayer() override;
    bool myInit(MonsterBase* monster);

    /// The monster's attack and defence in one element, around the origin. The symbol of a value that is 0 or
    /// `hidden` is dimmed.
    static engine::Layer* createPropertyLayer(Property_type type, MonsterBase* monster, const std::string& font,
                                              engine::Color textColour, engine::Color dimColour, float dimOpacity,
                                              bool hidden);

private:
    void createView();
    /// Answers the rectangle of the head.
    engine::Rect buildHead();
    void buildNameAndRewards(const engine::Rect& head);
    void buildFightingValues();
    void buildElements();

    engine::RefPtr<MonsterBase> monster_;
    SideBanner* panel_ = nullptr;
};

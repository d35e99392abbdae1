#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
class Button;
class SkillData;

/// One attribute skill with its level and, while it is selected and a point is free, a button that adds one.
class AttributeEntry : public engine::Node {
public:
    static AttributeEntry* create(SkillData* skill) { return engine::makeWithInit<AttributeEntry>(skill); }
    bool init(SkillData* skill);

    void setData(SkillData* skill);
    void setTitle(std::string title);
    void setLevel(int level, int maxLevel);
    void setSelected(bool selected);
    /// The button shows only if the skill can also take a point.
    void setUpgradeItemVisible(bool wanted);

    std::function<void()> onUpgrade;
    std::function<void()> onSelect;

private:
    void createView();
    void updateAppearance();
    void showUpgradeItem();
    void hideUpgradeItem();
    engine::Vec2 levelPlace(bool besidePlus) const;

    engine::Sprite* banner_ = nullptr;
    engine::Sprite* selectFrame_ = nullptr;
    engine::Label* title_ = nullptr;
    engine::Label* levelLabel_ = nullptr;
    Button* plus_ = nullptr;
    int level_ = 1;
    int maxLevel_ = 1;
    bool selected_ = false;
    bool plusShown_ = false;
};

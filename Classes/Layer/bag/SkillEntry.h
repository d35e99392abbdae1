#pragma once

#include <functional>
#include <string>

#include "data/SkillData.h"
#include "engine/scene/Node.h"

namespace engine {
class Skeleton;
class Sprite;
}  // namespace engine
class FilterSprite;

/// One skill of the tree. A first tap selects it, and a second learns it if it can be learned.
class SkillEntry : public engine::Node {
public:
    static SkillEntry* create(SkillData* skill) { return engine::makeWithInit<SkillEntry>(skill); }
    bool init(SkillData* skill);

    void setData(SkillData* skill);
    void setType(SKILL_TYPE type);
    void setIconName(const std::string& name);
    void setLocked(bool locked);
    void setCanLearn(bool learnable);
    void setHighlighted(bool lit, bool addable);
    void setSelected(bool selected);
    /// Plays the lock's opening, deaf to taps meanwhile. The lock stays until `done` refreshes the cell.
    void unlock(std::function<void()> done);

    bool isLocked() const { return locked_; }
    bool isSelected() const { return selected_; }
    bool isLearned() const { return !locked_ && learnable_ && skill_->skill_level >= 1; }

    std::function<void()> onLearn;
    std::function<void()> onSelect;

private:
    void createView();
    void updateAppearance();
    void setLit(bool lit);
    void showLearnable(bool shown);
    void tap();

    engine::RefPtr<SkillData> skill_;
    SKILL_TYPE type_ = SKILL_TYPE::None;
    engine::Sprite* banner_ = nullptr;
    FilterSprite* icon_ = nullptr;
    engine::Sprite* learnFrame_ = nullptr;
    engine::Skeleton* lockEffect_ = nullptr;
    engine::Skeleton* selectEffect_ = nullptr;
    engine::Skeleton* learnableEffect_ = nullptr;
    engine::Skeleton* learnEffect_ = nullptr;
    bool locked_ = true;
    bool learnable_ = false;
    bool selected_ = false;
    bool unlocking_ = false;
};

#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"

namespace engine {
class Label;
}
class RunesData;
class SkillData;

// What the skill tab, its cells and the runes screen share.

/// Posted when the runes screen has closed.
inline constexpr const char* EVENT_LAYER_UPDATE_INFO = "EVENT_LAYER_UPDATE_INFO";

/// A skill of one of the tree's tiers, as opposed to an attribute.
bool isTreeSkill(const SkillData& skill);
bool isHeroFighting();

/// "+2" for a rune at level 3; nothing for one that was never upgraded.
std::string runeUpgradeText(const RunesData& rune);
std::string runePicture(const RunesData& rune);
/// Fills a holder with the rune that a skill uses, or with the empty stone. Answers the upgrade label for placing.
engine::Label* showRuneInUse(engine::Node* holder, const SkillData& skill, float scale);

/// The cell swallows the touches that begin on it, and runs `action` for those that also end on it.
void onCellTouched(engine::Node* cell, std::function<void()> action);

/// Keeps the sheets of skills and runes loaded. The last keeper unloads them: the runes screen can outlive the tab.
class SkillSheets {
public:
    SkillSheets();
    SkillSheets(const SkillSheets&) = delete;
    ~SkillSheets();

private:
    static inline int keepers_ = 0;
};

/// A skill's MP cost, or the word for a skill that has none; nothing for an attribute. Its origin is its left middle.
class SkillCostLine : public engine::Node {
public:
    /// The word stands `wordDrop` below the cost's place.
    static SkillCostLine* create(float wordDrop = 0) { return engine::make<SkillCostLine>(wordDrop); }
    explicit SkillCostLine(float wordDrop);

    void show(const SkillData& skill);

private:
    engine::Node* passive_;
    engine::Node* cost_;
    engine::Label* amount_;
};

#pragma once

#include <functional>
#include <vector>

#include "Layer/bag/SkillLooks.h"
#include "engine/scene/Layer.h"

namespace engine {
class Label;
}
class RunesData;
class RunesEntry;
class SkillData;

/// The popup in which the runes of one skill are unlocked, upgraded and chosen, for rune score.
class BagRunesLayer : public engine::Layer {
public:
    /// Null without a skill.
    static BagRunesLayer* create(SkillData* skill) { return engine::makeWithInit<BagRunesLayer>(skill); }
    BagRunesLayer();
    ~BagRunesLayer() override;
    bool init(SkillData* skill);

    void refreshData();

private:
    void buildSkill();
    void buildLowerHalf();
    void buildCells();
    void listenForClosing();
    /// Shrinks the panel away and tells the skill tab, once.
    void close();
    void select(const RunesEntry* chosen);

    // Each adds to `details_`.
    void showDescription(const RunesData& rune);
    void showScore();
    void showUseButton(RunesData* rune);
    void showUpgradeRow(RunesData* rune);

    bool isAnyRuneInUse() const;
    void useOrUnlock(RunesData* rune);
    void upgrade(RunesData* rune);
    /// Unlocks the rune or raises its level for its price, or says why not.
    static void buy(RunesData* rune);
    void showChange();

    SkillSheets sheets_;
    engine::RefPtr<SkillData> skill_;
    /// The one that stands for no rune comes first.
    std::vector<RunesEntry*> cells_;
    engine::Node* panel_ = nullptr;
    engine::Node* stone_ = nullptr;
    engine::Node* marker_ = nullptr;
    SkillCostLine* cost_ = nullptr;
    /// What is built anew for every selection.
    engine::Node* details_ = nullptr;
    bool closing_ = false;
};

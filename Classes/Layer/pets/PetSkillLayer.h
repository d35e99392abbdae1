#pragma once

#include <string>

#include "engine/core/Table.h"
#include "engine/scene/Layer.h"
#include "foundation/GameModes.h"

namespace engine {
class Skeleton;
}
class Button;
class PetSkillData;

/// The skill tab of the pet screen: the five skills of the pet at war, and the unlock or upgrade of the chosen one
/// for pet books.
class PetSkillLayer : public engine::Layer {
public:
    /// The first skill of the pet's list, which stands in the middle row.
    static constexpr int kFirstSkillRow = 2;

    static PetSkillLayer* create();
    ~PetSkillLayer() override;
    bool init();
    void onEnterTransitionDidFinish() override;

    void refreshView(int row);
    static std::string transSkillDes(const PetSkillData* skill);
    int getSelectedRow() const { return row_; }
    /// The pet books that an upgrade spends, and that the tab shows.
    static TOLM_MODE petBookMode();

private:
    /// The skill that a row of the list shows, of the pet at war as the rules hold it now.
    PetSkillData* skillOfRow(int row) const;
    void buildRow(engine::Node* list, int row);
    void buildDetails(engine::Node* panel, PetSkillData* skill);
    void buildDescription(engine::Node* panel, const PetSkillData* skill, float y);
    void buildUpgrade(engine::Node* panel, const PetSkillData* skill);
    void upgrade(PetSkillData* skill);

    int row_ = kFirstSkillRow;
    bool justUpgraded_ = false;
    engine::Table petList_;
    engine::Table upgradeCosts_ = engine::Table::load("petskillupgrade.plist");
    engine::Node* content_ = nullptr;
    engine::Skeleton* figure_ = nullptr;
    Button* upgradeButton_ = nullptr;
    PetSkillData* selected_ = nullptr;
};

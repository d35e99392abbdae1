#pragma once

#include <array>
#include <vector>

#include "Layer/bag/SkillLooks.h"
#include "data/SkillData.h"
#include "engine/scene/Layer.h"

namespace engine {
class Label;
class ScrollView;
class Skeleton;
class Sprite;
}  // namespace engine
class AttributeEntry;
class SkillEntry;

/// The bag's skill tab. Points spent on the attributes open the tiers of the tree: the red ones upwards, the blue
/// ones downwards. Each tier holds a pair of skills, of which one can be learned.
class BagSkillLayer : public engine::Layer {
public:
    static BagSkillLayer* create() { return engine::makeWithInit<BagSkillLayer>(); }
    bool init();
    void onEnterTransitionDidFinish() override;

    void updateSkillTree();
    void updateInfo(SkillData* skill);
    void upgradeSkillAtIndex(int index);
    void upgradeAttributeAtIndex(int index);

    // The manager's records; null past the end of a list (BagSkillLayer.cpp).
    static SkillDataList getSkillDatas();
    static SkillDataList getAttributeDatas();
    static SkillData* getSkillDataAtIndex(int index);
    static SkillData* getAttributeDataAtIndex(int index);

private:
    struct Branch;
    static constexpr int kNone = -1;

    // The tree (BagSkillLayerTree.cpp)
    engine::Node* createSkillsNode();
    void createColumn(engine::Node* column, const Branch& branch);
    void createSkillCells(engine::Node* tree);
    void drawProgress(const Branch& branch, int points);
    void drawOpenTiers(const Branch& branch, int points, int pointsBefore);
    void drawConnector(const Branch& branch, int pair, engine::Vec2 point);
    void updateTierMarkers();
    void unlockSkillEntryPairAtIndex(int index);
    void updateSkillEntryAtIndex(int index);
    void updatePairOf(int index);

    // Selecting (BagSkillLayer.cpp)
    void selectSkill(int index);
    void selectAttribute(int index);
    void showSkillEntrySelectedEffect();
    void hideSkillEntrySelectedEffect();

    // The attribute list and the info panel (BagSkillLayer.cpp)
    engine::Node* createAttributesNode();
    engine::Node* createInfoNode();
    void createRuneNode(engine::Node* background);
    void updateInfoWithSkillIndex(int index) { updateInfo(getSkillDataAtIndex(index)); }
    void updateInfoWithAttributeIndex(int index) { updateInfo(getAttributeDataAtIndex(index)); }
    void showName(const std::string& name);
    void showDescription(const SkillData& skill);
    void showRune(const SkillData& skill);
    void clickMultiselectMenu();
    void afterRunesScreen();

    SkillSheets sheets_;

    /// What shows the progress; cleared and drawn again at every change.
    engine::Node* overlay_ = nullptr;
    float columnX_ = 0;
    std::vector<engine::Node*> tierMarkers_;
    engine::Skeleton* startEffect_ = nullptr;
    std::vector<SkillEntry*> skillCells_;
    /// Of each branch. A tier is new when the points have grown past it since.
    std::array<int, 2> pointsDrawn_{};

    std::vector<AttributeEntry*> attributeCells_;
    engine::Node* pointsBanner_ = nullptr;
    engine::Label* freePoints_ = nullptr;

    engine::Sprite* skillIcon_ = nullptr;
    engine::Label* name_ = nullptr;
    SkillCostLine* cost_ = nullptr;
    engine::ScrollView* descriptionView_ = nullptr;
    engine::Label* description_ = nullptr;
    engine::Node* runeNode_ = nullptr;
    engine::Node* runeBox_ = nullptr;
    engine::RefPtr<SkillData> currentSkill_;

    int selectedSkill_ = kNone;
    bool appeared_ = false;
};

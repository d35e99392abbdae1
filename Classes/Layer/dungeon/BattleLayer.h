#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class BattleSkillRow;
class BuffLayer;
class MonsterBase;
class Pet;
class PetSkillData;
class SkillData;

/// The panel of a fight: the monster's bar and buffs, the skill buttons and the escape button. It swallows every
/// touch, and removing it calls off an escape that is still counting down.
class BattleLayer : public engine::Node {
public:
    static constexpr float kEscapeSeconds = 3;

    static BattleLayer* createWithMonster(MonsterBase* monster);
    BattleLayer();
    ~BattleLayer() override;
    bool myInit(MonsterBase* monster);

    void onEnterTransitionDidFinish() override;

    /// The monster's buff row.
    BuffLayer* getBuffLayer() const { return buffLayer_; }
    /// Until the hero's next skill, all his buttons can be used whatever they cost.
    void showNotCostManaAnim();
    void dismissNotCostManaAnim();
    void dismissPetNotCostManaAnim();
    void skillInCdAnim();
    void petSkillInCdAnim();

private:
    void createView();
    void updateBloodBar();
    void onTouchEnded(engine::Vec2 location);
    void trigerGuide() const;

    // The monster (BattleLayerMonster.cpp).
    void buildMonsterBar();
    void buildInformation(const engine::Sprite* banner);
    /// Answers where the next row begins.
    float updatePropertyAtkDef();
    void refreshMonsterBar();
    void toggleInformation();

    // Skills and escape (BattleLayer.cpp).
    void buildHeroRow();
    void buildPetRow(const Pet& pet);
    void buildBeans(int capacity);
    void refreshPetRow(int beansHeld);
    void buildEscape(float y);
    void menuEscapeCallback();

    engine::RefPtr<MonsterBase> monster_;
    engine::Sprite* hpGround_ = nullptr;
    engine::Sprite* hpFill_ = nullptr;
    engine::Sprite* hpFrame_ = nullptr;
    engine::Label* hpLabel_ = nullptr;
    BuffLayer* buffLayer_ = nullptr;
    engine::Node* information_ = nullptr;
    engine::Sprite* informationBanner_ = nullptr;

    std::vector<engine::RefPtr<SkillData>> heroSkills_;
    BattleSkillRow* heroRow_ = nullptr;
    bool freeSpell_ = false;

    // Absent without a pet that fights.
    std::vector<engine::RefPtr<PetSkillData>> petSkills_;
    BattleSkillRow* petRow_ = nullptr;
    engine::Sprite* beanBar_ = nullptr;
    std::vector<engine::Sprite*> beans_;

    engine::Sprite* escapeFill_ = nullptr;
    bool escaping_ = false;
    bool guideShown_ = false;
};

#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/core/Value.h"
#include "foundation/GameModes.h"
#include "map/model/Direction.h"
#include "roles/RoleBase.h"

namespace engine {
class Skeleton;
struct SkeletonEvent;
}  // namespace engine
class EquipmentData;
class GoodsData;
class Hero;
class MonsterBase;
class PetData;
class PetSkillData;
enum class ItemSkillUsageType;

/// Numbered like the hero's status, though a pet only ever enters these two.
enum class PET_STATUS { Free = 0, Fighting = 3 };

/// One step of the hero that the pet will walk after him.
struct MovePath {
    float x = 0;
    float y = 0;
    Direction direction = Direction::None;
};

/// A pet: the one at war as it follows the hero and fights beside him on a floor or in the town, a display copy on
/// the pet screens, or an owned pet of the manager's list, whose record is the saved state.
class Pet : public RoleBase {
public:
    /// How many of the hero's position changes the pet walks behind him.
    static constexpr std::size_t kTrailLength = 12;

    static Pet* create();
    ~Pet() override;

    void setPosition(engine::Vec2 position) override;
    void setPosition(float x, float y) override;
    void onEnter() override;
    void onExit() override;

    // The record (PetGrowth.cpp; setting it and its id in PetViews.cpp, the attack values in PetFormulas.cpp)

    void setPetData(PetData* record);
    PetData* getPetData() const { return record_.get(); }
    int getPetId() const;
    /// The whole attribute chain, and the attack timer from the pet's speed.
    void initData();
    void refreshAttrData();
    void refreshSuitData();
    SuitList getTriggerSuitVec() const;
    /// Pet 110 takes a share of the hero's attack.
    void calculationHeroAtkConvertToElvisPet();
    /// A record as if the piece were worn; null for anything but pet equipment.
    PetData* tryGoodsData(GoodsData* goods);
    int getAttr(ATTR_TYPE type);
    int getBaseAtk() const;                                ///< The game never calls it.
    bool judegeWearEquipment(EquipmentData* piece) const;  ///< The game never calls it.
    bool wearEquipment(GoodsData*) { return true; }
    bool takeOffEquipment(GoodsData*) { return true; }
    bool addAttr(GoodsData*) { return true; }  ///< The game never calls it.
    void refreshEquipDataShow() {}             ///< The game never calls it.
    void refreshAllEquipShow() {}
    bool addEquipmenOrItem(GoodsData* goods);  ///< The game never calls it.

    // Growth (PetGrowth.cpp)

    /// False when nothing was gained: no hero, nothing to gain, or the pet has caught up with the hero.
    bool addExp(int exp);
    void refreshUpgrade(TOLM_MODE unused);
    void runLevelUpBuff();
    int getLevelMaxExp(bool previous) const;  ///< The game never calls it.
    void addHp(float amount, bool happy);
    void addMp(int amount, bool happy);  ///< The game never calls it.
    /// Between none and the most that the pet holds; not saved.
    void addSkillBean(int beans);

    // Views (PetViews.cpp)

    /// A view of a pet in a skin: "side", "back" or "front". Pet 108 in its silver skin has skeletons of its own.
    static engine::Skeleton* createView(int petId, const std::string& spine, const std::string& skin,
                                        const char* suffix);
    /// The side view of a pet of the definitions, in a skin.
    static engine::Skeleton* createSideView(int petId, const std::string& skin);

    void initShow();
    void initBack();
    void initFront();
    void initSide();
    void resetShow();
    void refreshShow(engine::Skeleton* view);
    void setPetSkin(const std::string& skin);
    engine::Skeleton* getSideView() const { return side_.get(); }
    engine::Skeleton* getCurrentView() const { return current_.get(); }
    engine::Node* getNodeForSlot(const std::string& slot) override;

    // Poses (PetViews.cpp)

    void runMove(float timeScale);
    void runIdle();
    void runHappy();
    void toDie();
    void revive(bool unused = false);
    void appear();     ///< The game never calls it.
    void disAppear();  ///< The game never calls it.
    void townPetMove(float timeScale);
    void townPetIdle();
    void bagPetIdle();

    // Movement (PetMovement.cpp)

    void changeDirection(Direction direction);
    void moveToDirection(Direction direction);
    Direction getLastRunDirection() const { return lastRunDirection_; }  ///< The game never calls it.
    void followHero(Hero* hero);
    void clearFollowData() { trail_.clear(); }
    std::size_t trailLength() const { return trail_.size(); }
    void backTown();
    /// The teleports of the dungeon's item skills; `cell` is where the pet arrives.
    void handleSkillEffect(engine::Vec2 cell, ItemSkillUsageType usage);
    void setVec(engine::Vec2 cell) { cell_ = cell; }               ///< The game never calls it.
    engine::Vec2 getVec() const { return cell_; }                  ///< The game never calls it.
    engine::Vec2 convertCoordToPosition(engine::Vec2 cell) const;  ///< The game never calls it.
    bool judgeChangeToIdle() const;                                ///< The game never calls it.
    bool judgeMove() const;
    void reset() {}  ///< The game never calls it.
    /// A grid step of the pet's own; the game moves the pet only by the trail and the teleports.
    void moveTo(Direction direction, engine::Vec2 cell, float duration);  ///< The game never calls it.
    void setTouchMoving(bool moving);                                     ///< The game never calls it.
    void stopMoving();                                                    ///< The game never calls it.

    // Fighting (PetFight.cpp; its skills in PetSkills.cpp, the damage in PetFormulas.cpp)

    void act(float dt) override;
    PET_STATUS getPetStatus() const { return status_; }
    void setPetStatus(PET_STATUS status);
    bool judgeInBattle() const { return status_ == PET_STATUS::Fighting; }
    void handleAttack(engine::Vec2 heroCell, engine::Vec2 heroAttackPosition, Direction direction,
                      MonsterBase* monster);
    void setAttackMonster(MonsterBase* monster, Direction direction);
    virtual void triggerAttack(int track, const engine::Value& animation, float interval);
    void triggerOneHurt();
    void handleMonsterDead();
    void escapeSuccess();
    /// The active skills that the pet has learnt.
    std::vector<PetSkillData*> getActiveSkill() const;
    PetSkillData* getSkillDataById(int skillId) const;
    /// True when the attack was started; a free one costs no skill beans.
    bool useSkill(int skillId, bool free);

    float calculationPhysicalReduce() const;
    int calculationPhysicalSkillAtk(bool critical, float value) const;
    int calculationAtk(bool critical);  ///< The game never calls it.
    int calculationMagicAtk(int physical, bool unused = false);
    int calculationMaicOneAttrAtk(int physical, MAGIC_ATTR_TYPE element, int value, float weakFactor, bool addPlus,
                                  bool allWeak);
    int calculationMagicBuffAtk(int base, MAGIC_ATTR_TYPE element, int value) override;
    float calculationAtkSpeed(float interval) const { return interval; }  ///< The game never calls it.
    float calculationWeakness() const { return 2.0f; }
    int calculationMagicSkillAtk() const { return -999; }                                 ///< The game never calls it.
    int calculationBeAttackMagicAtk(int fire, int water, int wood, int light, int dark);  ///< The game never calls it.
    HurtResult beAttack(int, int, ATTACK_TYPE, ATTACK_TYPE_LITTLE, bool) override { return HurtResult::Ignored; }
    void createWeaponSkeleton() {}  ///< The game never calls it.

    /// While a bomb is pending, monsters add the damage that they take to its sum.
    bool bombPending = false;
    int bombDamageSum = 0;

private:
    /// One blow's damage; none of a kind is `kNoDamage`.
    struct Hit {
        int physical = kNoDamage;
        int magic = 0;
        ATTACK_TYPE type = ATTACK_TYPE::Normal;
        bool critical = false;
    };

    // Views (PetViews.cpp)
    engine::Skeleton* buildView(const char* suffix);
    void adoptView(engine::RefPtr<engine::Skeleton>& slot, engine::Skeleton* view);
    /// Stops everything and plays a clip once on the side view.
    void playOnSideView(int track, const char* clip);
    // Movement (PetMovement.cpp)
    void startWalk();
    // Blows (PetFight.cpp)
    void onSideEvent(const engine::SkeletonEvent& event);
    void hitEffectOnMonster(MonsterBase* monster, const std::string& effect, float interval);
    bool judgeCritical();
    int rollBaseAttack() const;  // PetFormulas.cpp
    // Skills (PetSkills.cpp)
    bool startSkillAttack(PetSkillData& skill, bool free);
    void castSkillHit(PetSkillData& skill, MonsterBase& monster, bool critical, int attack, Hit& hit);
    // What a blow does (PetFight.cpp)
    void applyNormalHitPassives();
    void deliver(MonsterBase& monster, Hit& hit);
    void stealLife();
    // The bomb skill (PetSkills.cpp)
    void startBomb(const PetSkillData& skill, engine::Skeleton* effect);
    void explodeBomb(const PetSkillData& skill, engine::Skeleton* effect);
    // Growth (PetGrowth.cpp)
    void addFloatingBeans(int beans);

    engine::RefPtr<PetData> record_;
    engine::RefPtr<engine::Skeleton> current_;
    engine::RefPtr<engine::Skeleton> back_;
    engine::RefPtr<engine::Skeleton> front_;
    engine::RefPtr<engine::Skeleton> side_;
    bool stepping_ = false;
    bool touchMoving_ = false;
    PET_STATUS status_ = PET_STATUS::Free;
    Direction lastRunDirection_ = Direction::None;
    std::deque<MovePath> trail_;
    Direction direction_ = Direction::None;
    int track_ = -1;  ///< of the clip that last started on the current view; -1 after a change of view
    engine::Vec2 returnCell_;
    engine::Vec2 cell_;

    float attackTimer_ = 0;
    bool busy_ = false;
    engine::RefPtr<PetSkillData> skillInUse_;
    int hitCount_ = 0;
    int skill1012Hits_ = 0;
    float skill1033Timer_ = 0;
    bool skill1033Mode_ = false;
    float fireBonus_ = 0;
    bool skill1035_ = false;
    float fireDotBonus_ = 0;
};

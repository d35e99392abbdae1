#pragma once

#include <array>
#include <string>
#include <vector>

#include "roles/Direction.h"
#include "roles/RoleBase.h"
#include "roles/hero/HeroTypes.h"

namespace engine {
class Skeleton;
}  // namespace engine

class BuffData;
class DamageLayer;
class EquipmentData;
class GoodsData;
class HeroData;
class ItemData;
class MonsterBase;
class Pet;
class RaceData;
struct TileData;
enum class DAMAGE_TYPE;

/// The player's avatar on a dungeon floor, and any figure of a hero on a screen. His stored values live in
/// `HeroManager` and the buff totals in `TolmBuffManager`; he holds only what moving, fighting and drawing need.
class Hero : public RoleBase {
public:
    using Goods = std::vector<engine::RefPtr<GoodsData>>;
    using Skills = std::vector<engine::RefPtr<SkillData>>;
    using Skeleton = engine::Skeleton;

    /// The dungeon hero, ready to be placed.
    static Hero* createGame();
    /// A figure for a screen; the caller builds the views it needs.
    static Hero* create(float skeletonScale, RaceData* race);
    Hero(float skeletonScale, RaceData* race);
    ~Hero() override;

    // Life cycle and status.
    void onEnter() override;
    void act(float dt) override;
    using RoleBase::setPosition;
    void setPosition(float x, float y) override;
    void initData();
    void reset();
    void recoverSkillStatus();
    void recoverGameStatus();
    void addTestSuits(const std::string&) {}
    void appear();
    void disAppear();
    void frozen(float seconds) override;
    engine::Node* getNodeForSlot(const std::string& slot) override;
    BuffLayer* getBuffLayer() override;
    HERO_STATUS getHeroStatus() const { return status_; }
    void setHeroStatus(HERO_STATUS status);
    bool judgeAlive() override { return status_ != HERO_STATUS::Dead; }
    bool judgeInBattle() const { return status_ == HERO_STATUS::Fighting; }
    bool judgeBackTown() const;
    bool judgeTriggerRocker() const;
    bool judgeMove() const;
    bool judgeChangeToIdle() const;
    void toWaiting();
    void exitWaiting();
    engine::Vec2 getVec() const { return cell_; }
    void setVec(engine::Vec2 cell) { cell_ = cell; }
    /// The way the hero faces.
    Direction getLastRunDirection() const { return facing_; }
    /// Null for the player's own looks.
    RaceData* getRaceData() const { return race_; }
    /// Set for the player's own hero, whom the pet at war follows.
    void setLeadsPet(bool leads) { leadsPet_ = leads; }
    float getTimeScale() const;

    // Stepping and bumping.
    MoveResult uiOperationMove(Direction direction, OperationType operation);
    BumpResult enterVec(engine::Vec2 cell, Direction direction, float stepTime);
    BumpResult handleCollision(TileData* tile, Direction direction, float stepTime);
    void handleCollisionTrigger(TileData* tile);
    void moveTo(Direction direction, engine::Vec2 cell, float duration);
    void moveToDirection(Direction direction);
    void changeDirection(Direction direction);
    void runMove(float timeScale);
    void runIdle();
    void setTouchMoving(bool held);
    void stopMoving();
    Direction clickRandownDirection();
    void triggerHandleTriggerObject(float);
    void isAccelerateEffectAndCreate(Direction direction);
    void removeAccelerateEffect();
    void triggerGuide(engine::Vec2 cell);
    void handleSkillEffect(engine::Vec2 cell, ItemSkillUsageType usage);
    /// Where the hero's feet are when he stands on a cell.
    static engine::Vec2 convertCoordToPosition(engine::Vec2 cell);

    // The fight.
    void handleAttack(engine::Vec2 cell, Direction direction, MonsterBase* monster);
    void setAttackMonster(MonsterBase* monster, Direction direction);
    MonsterBase* getAttackMonster() const { return monster_.get(); }
    void startFight();
    void endFight();
    bool useSkill(int skillId, bool pay, bool forced);
    virtual void triggerAttack(int track, const std::string& clip, float interval, float extra);
    void triggerOneHurt();
    virtual void handleMonsterDead();
    void handleEnemyDie() override { handleMonsterDead(); }
    bool escapeStart();
    void escapeSuccess();
    void backMove();
    Skills getActiveSkill();
    Skills getAssistSkill();

    // Fighting values.
    /// The computed attribute record, without buffs.
    HeroData* getHeroData() const { return record_.get(); }
    int getAttr(ATTR_TYPE type);
    int getBaseAtk();
    int getHp() const;
    int getMp() const;
    int getExp() const;
    /// The experience total at which the current level began.
    int getNextExp() const;
    int getMaxHp() const;
    int getMaxMp() const;
    int getCritical() const;
    int getDodge() const;
    int getElementAtk(MAGIC_ATTR_TYPE element) const;
    int getElementDefence(MAGIC_ATTR_TYPE element) const;
    int getMageAtkFireAttr() const { return getElementAtk(MAGIC_ATTR_TYPE::Fire); }
    int getMageAtkWaterAttr() const { return getElementAtk(MAGIC_ATTR_TYPE::Water); }
    int getMageAtkWoodAttr() const { return getElementAtk(MAGIC_ATTR_TYPE::Wood); }
    int getMageAtkOpticalAttr() const { return getElementAtk(MAGIC_ATTR_TYPE::Light); }
    int getMageAtkDarkAttr() const { return getElementAtk(MAGIC_ATTR_TYPE::Dark); }
    int getMageDefenceFireAttr() const { return getElementDefence(MAGIC_ATTR_TYPE::Fire); }
    int getMageDefenceWaterAttr() const { return getElementDefence(MAGIC_ATTR_TYPE::Water); }
    int getMageDefenceWoodAttr() const { return getElementDefence(MAGIC_ATTR_TYPE::Wood); }
    int getMageDefenceOpticalAttr() const { return getElementDefence(MAGIC_ATTR_TYPE::Light); }
    int getMageDefenceDarkAttr() const { return getElementDefence(MAGIC_ATTR_TYPE::Dark); }
    MAGIC_ATTR_TYPE getMaxElementAtkAtType() const;
    int getMinElementAtk() const;
    /// How many of the five element attacks are 0.
    int getElementAtkIsEmpty() const;

    // Damage dealt.
    int calculationAtk(bool critical, float rate);
    float calculationPhysicalReduce();
    float calculationWeakness();
    int calculationMaicOneAttrAtk(int value, MAGIC_ATTR_TYPE element, int base, float weakness, bool addPlus,
                                  bool toWeak);
    int calculationMagicAtk(int value, bool);
    int calculationMagicBuffAtk(int value, MAGIC_ATTR_TYPE, int) override;
    float calculationDamageBonus() override;
    int calculationPhysicalSkillAtk(bool critical, SkillData* skill);
    int calculationMagicSkillAtk(bool critical, SkillData* skill);

    // Damage taken.
    HurtResult beAttack(int physical, int magic, ATTACK_TYPE type, ATTACK_TYPE_LITTLE little, bool critical) override;
    void triggerOneObjectHurt(TriggerObjectData* trap) override;
    int calculationBeAttackMagicAtk(int fire, int water, int wood, int light, int dark);
    void seckill(bool, EquipmentSuitData* suit) override;
    int getBeAttackTotalDamage() const { return damageTaken_; }
    /// What is left of the shield raised by the hero's own shield skill.
    int getShield() const { return shield_; }
    void clearShield();

    // Recovery, rewards and items.
    bool addHp(float amount, bool happy);
    bool addMp(int amount, bool happy);
    void replyHp(int amount) override { addHp(static_cast<float>(amount), true); }
    void replyMp(int amount) override { addMp(amount, true); }
    void addCoin(int amount, ADD_COIN_TYPE source);
    void dropOutCoin(int amount) override { addCoin(amount, ADD_COIN_TYPE::Drop); }
    void addExp(int amount);
    void addAttr(HERO_ATTR_TYPE type, int amount);
    /// Needs no hero: the explorer's find arrives after the run's hero is gone.
    static bool addEquipmenOrItem(GoodsData* goods);
    bool eatPotion(GoodsData* potion);
    void eatPotionEffect(GoodsData* potion);
    bool eatPotionData(GoodsData* potion);
    /// The attributes as they would be with the piece worn; null for anything but equipment.
    HeroData* tryGoodsData(GoodsData* goods);
    void triggerDreamEssence(DREAM_ESSENCE_TYPE type);
    void removeDreamEssence();
    DREAM_ESSENCE_TYPE getDreamEssence() const { return essence_; }
    void setDreamEssence(DREAM_ESSENCE_TYPE type) { essence_ = type; }
    void refreshAttrData();
    void refreshSuitData();
    void refreshItemPlus();
    void refreshBackRoom();
    using RoleBase::destoryEquipment;
    virtual void destoryEquipment(EquipmentData* equipment);

    // Death, revival and leaving the floor.
    void toDie();
    void againstDeath(EquipmentSuitData* suit) override;
    void revive(bool byEquipment, bool byBuff);
    bool backTown(ItemData* item, bool noExplorer);
    void handleExit(engine::Vec2 cell, Direction direction, float stepTime);
    void exitSpecificOperation();
    void exit();
    void switchScenceEnd(bool entered);

    // Views and looks.
    void initShow();
    void initBack(bool werewolfAllowed);
    void initFront(bool werewolfAllowed);
    void initSide(bool withoutListeners, bool werewolfAllowed);
    void refreshShow(Skeleton* view);
    Skeleton* getShownSkeleton() const { return shown_; }
    std::string getRaceSpecifyString() const;
    void refreshModel(int eye, int mouth, int helm, bool helmetShown);
    /// Puts on the face and the helmet switch that the player has stored.
    void refreshStoredModel();
    void refreshModelForCreate(int eye, int mouth, int helm);
    void commitModel();
    void refreshModleShow();
    void updateHeroRaceSlot();
    void changeRace(int raceId);
    void refreshAllEquipShow(const Goods& worn);
    /// Puts on what the player wears now.
    void refreshWornEquipShow();
    void refreshEquipDataShow(EquipmentData* equipment, bool wearing);
    bool wearEquipment(EquipmentData* equipment);
    bool takeOffEquipment(EquipmentData* equipment);
    bool judegeWearEquipment(EquipmentData* equipment);
    void refreshAllEquipId(const std::vector<int>& goodsIds);
    void changeCloesth(const std::string& skin);
    void changeWeapon(const std::string& name);
    void changeHelm(const std::string& name);
    void setHeroColor(engine::Color color);
    void setAbleToDisplayFashion(bool able) { showsFashion_ = able; }
    bool getAbleToDisplayFashion() const { return showsFashion_; }

    // The werewolf form. The clip operations answer the clip's length, 0 when nothing was started.
    void checkHeroTransform();
    void transformIntoWerewolf();
    void transformIntoHero();
    float runTransformWereWolf();
    float runTransformHero();
    bool isWerewolfShown() const { return werewolfShown_; }

    // Effects of weapon and skills.
    void eventWeaponFx();
    void eventWeaponFx2();
    void eventMonsterFx();
    Skeleton* createWeaponSkeleton();
    void showAttackFx(const char* name);

    // Effects of what happens to the hero.
    void runHappy();
    void runIdle2();
    void runHpOrMpBuff(bool hp);
    void runLevelUpBuff();
    void runAddAttrBuff(HERO_ATTR_TYPE type, int value);
    static engine::Action makeBuffAction(float delay, bool lingers);
    void runDieBuff();
    void runISeeDeadPeople();
    void refreshEffect();
    void addBuffEffectOffData(BuffData* buff);
    void removeBuffEffectOffData(BuffData* buff);
    void removeAllEffectShow();
    void showBuffShieldAnim() { showShieldBubble(0); }
    void removeBuffShieldAnim() { endShieldBubble(0); }
    void showBuffShield3Anim() { showShieldBubble(1); }
    void removeBuffShield3Anim() { endShieldBubble(1); }
    void showBuffShield4Anim() { showShieldBubble(2); }
    void removeBuffShield4Anim() { endShieldBubble(2); }
    void refreshBlood(bool fresh);
    void refreshBloodShow(int level);
    void refreshBloodColor(float alpha);
    void triggerColor(float);
    void initDamageLayer();
    void refreshDamageLayerPosition();

    // Poses outside the fight: town, ponds, tavern, bag and workshops.
    void townHeroMove(float timeScale);
    void townHeroIdle();
    void townHeroFishIdle();
    void townHeroCastBack();
    void townHeroCastBackIdle();
    void townHeroForwardCast();
    void townHeroFishingIdle();
    void townHeroFishTook();
    /// The name of the clip drawn; empty when one is playing already.
    std::string townHeroFishing();
    void townHeroLoseFish();
    void townHeroFishCatch();
    void tolmHeroFishIdle();
    void tolmHeroCastBack();
    void tolmHeroCastBackIdle();
    void tolmHeroForwardCast();
    void tolmHeroFishingIdle();
    void tolmHeroFishTook();
    std::string tolmHeroFishing();
    void tolmHeroLoseFish();
    void tolmHeroFishCatch();
    void townNpcMove(NPC_MOVE_TYPE type);
    void townNpcIdle();
    void townNpcSleep();
    void bagHeroIdle();
    void drinkIdle();
    void beginDraggingAnim();
    void stopDraggingAnim();
    engine::Vec2 getHeroSideBoneNameByPosForWorld(const std::string& bone);

private:
    void showShieldBubble(int index);
    void endShieldBubble(int index);

    HERO_STATUS status_ = HERO_STATUS::Free;
    engine::Vec2 cell_;
    Direction facing_ = Direction::Right;
    RaceData* race_ = nullptr;
    bool leadsPet_ = false;
    engine::RefPtr<MonsterBase> monster_;
    engine::RefPtr<HeroData> record_;
    int damageTaken_ = 0;
    int shield_ = 0;
    DREAM_ESSENCE_TYPE essence_ = DREAM_ESSENCE_TYPE::None;
    Skeleton* shown_ = nullptr;
    bool showsFashion_ = false;
    bool werewolfShown_ = false;
};

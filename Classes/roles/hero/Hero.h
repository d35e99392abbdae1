#pragma once

#include <array>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Sql.h"
#include "map/model/Direction.h"
#include "roles/RoleBase.h"
#include "roles/hero/HeroBlood.h"
#include "roles/hero/HeroPoses.h"
#include "roles/hero/HeroTypes.h"
#include "roles/hero/HeroValues.h"

namespace engine {
class Skeleton;
struct SkeletonEvent;
}  // namespace engine

class BuffData;
class DamageNumbers;
class EquipmentData;
class Foe;
class GoodsData;
class HeroData;
class ItemData;
class RaceData;
class RolePet;
struct TileData;
enum class DAMAGE_TYPE;

/// The player's avatar on a dungeon floor, and any figure of a hero on a screen. His stored values live in
/// `HeroManager` and the buff totals in `TolmBuffManager`; he holds only what moving, fighting and drawing need.
/// The values read from those stores are declared in HeroValues.h, the poses outside a fight in HeroPoses.h, the
/// blood stains of his kills in HeroBlood.h; the rest is here, each group naming its sources.
class Hero : public RoleBase, public HeroValues, public HeroPoses, public HeroBlood {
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

    // Life cycle and status (Hero.cpp).
    void onEnter() override;
    void act(float dt) override;
    void setPosition(engine::Vec2 position) override;
    void setPosition(float x, float y) override;
    void initData();
    void reset();
    void recoverSkillStatus();
    void recoverGameStatus();
    void addTestSuits(const std::string&) {}  ///< The game never calls it.
    void appear();
    void disAppear();
    void frozen(float seconds) override;
    engine::Node* getNodeForSlot(const std::string& slot) override;
    BuffRow* getBuffLayer() override;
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
    float getTimeScale() const;  ///< The game never calls it.

    // Stepping and bumping (HeroBumping.cpp, HeroMovement.cpp).
    MoveResult uiOperationMove(Direction direction, OperationType operation);
    BumpResult enterVec(engine::Vec2 cell, Direction direction, float stepTime);
    BumpResult handleCollision(TileData* tile, Direction direction, float stepTime);
    void handleCollisionTrigger(TileData* tile);
    void moveTo(Direction direction, engine::Vec2 cell, float duration);
    void moveToDirection(Direction direction);
    void changeDirection(Direction direction);
    void runMove(float timeScale);
    void runIdle();
    void setTouchMoving(bool held);  ///< The game never calls it.
    void stopMoving();
    Direction clickRandownDirection();       ///< The game never calls it.
    void triggerHandleTriggerObject(float);  ///< The game never calls it.
    void isAccelerateEffectAndCreate(Direction direction);
    void removeAccelerateEffect();
    void triggerGuide(engine::Vec2 cell);
    void handleSkillEffect(engine::Vec2 cell, ItemSkillUsageType usage);
    /// Where the hero's feet are when he stands on a cell.
    static engine::Vec2 convertCoordToPosition(engine::Vec2 cell);

    // The fight (HeroFight.cpp, HeroHit.cpp, HeroMovement.cpp).
    void handleAttack(engine::Vec2 cell, Direction direction, Foe* monster);
    void setAttackMonster(Foe* monster, Direction direction);
    Foe* getAttackMonster() const { return monster_.get(); }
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

    // Fighting values that need the figure (HeroFormulas.cpp); the others are in HeroValues.
    int getAttr(ATTR_TYPE type);
    int getBaseAtk();

    // Damage dealt (HeroFormulas.cpp, HeroSkillDamage.cpp).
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

    // Damage taken (HeroHit.cpp, HeroHurt.cpp).
    HurtResult beAttack(int physical, int magic, ATTACK_TYPE type, ATTACK_TYPE_LITTLE little, bool critical) override;
    void triggerOneObjectHurt(TriggerObjectData* trap) override;
    int calculationBeAttackMagicAtk(int fire, int water, int wood, int light, int dark);  ///< The game never calls it.
    void seckill(bool, EquipmentSuitData* suit) override;
    int getBeAttackTotalDamage() const { return damageTaken_; }
    /// What is left of the shield raised by the hero's own shield skill.
    int getShield() const { return shield_; }
    void clearShield();

    // Recovery, rewards and items (HeroRewards.cpp).
    bool addHp(float amount, bool happy);
    bool addMp(int amount, bool happy);
    void replyHp(int amount) override { addHp(static_cast<float>(amount), true); }
    void replyMp(int amount) override { addMp(amount, true); }
    void addCoin(int amount, ADD_COIN_TYPE source);
    void dropOutCoin(int amount) override { addCoin(amount, ADD_COIN_TYPE::Drop); }  ///< The game never calls it.
    void addExp(int amount);
    void addAttr(HERO_ATTR_TYPE type, int amount);
    /// Needs no hero: the explorer's find arrives after the run's hero is gone.
    [[nodiscard]] static bool addEquipmenOrItem(GoodsData* goods);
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

    // Death, revival and leaving the floor (HeroDeath.cpp, HeroLeaving.cpp).
    void toDie();
    void againstDeath(EquipmentSuitData* suit) override;
    void revive(bool byEquipment, bool byBuff);
    /// The revival that a video gives, kept before he rises: his health and mana made whole and the revival counted,
    /// in the run's commit, which it answers. When the save did not keep it, `forgoRevivalForVideo` puts him back as he
    /// lay, also after a commit around it that did not hold.
    [[nodiscard]] sql::Commit keepRevivalForVideo();
    /// Whether a revival could be kept just now, asked before one is tried or a video shown for it: while another
    /// program holds the save the player is told so once, `onToldOk` following his OK, and it answers false.
    [[nodiscard]] static bool revivalCanBeKept(std::function<void()> onToldOk);
    void forgoRevivalForVideo();
    /// The free first revival, kept the same way in a commit of its own, and the first no longer free once it held.
    /// Answers its commit: when the save did not keep it, he lies as before and the first is still free.
    [[nodiscard]] sql::Commit keepFirstRevival();
    bool backTown(ItemData* item, bool noExplorer);
    void handleExit(engine::Vec2 cell, Direction direction, float stepTime);
    void exitSpecificOperation();
    /// Held, behind the curtain that covers the change of floor.
    void exit();
    /// What leaving the floor takes with it (its buffs, the merchant's wares, the dream essence, the stairs seen) and
    /// counts, once the floor change has begun: a change that the save refused leaves all of it as it was.
    void leaveFloor();
    /// The change of floor was refused: he is let go where he stood, with the stairs as he had seen them.
    void stayOnRefusedFloor();
    void switchScenceEnd(bool entered);

    // Views and looks (HeroLooks.cpp, HeroViews.cpp).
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
    [[nodiscard]] bool commitModel();
    void refreshModleShow();
    void updateHeroRaceSlot();
    void changeRace(int raceId);
    void refreshAllEquipShow(const Goods& worn);
    /// Puts on what the player wears now.
    void refreshWornEquipShow();
    void refreshEquipDataShow(EquipmentData* equipment, bool wearing);
    bool wearEquipment(EquipmentData* equipment);
    bool takeOffEquipment(EquipmentData* equipment);
    bool judegeWearEquipment(EquipmentData* equipment);  ///< The game never calls it.
    void refreshAllEquipId(const std::vector<int>& goodsIds);
    void changeCloesth(const std::string& skin);
    void changeWeapon(const std::string& name);
    void changeHelm(const std::string& name);
    void setHeroColor(engine::Color color);
    void setAbleToDisplayFashion(bool able) { showsFashion_ = able; }
    bool getAbleToDisplayFashion() const { return showsFashion_; }  ///< The game never calls it.

    // The werewolf form (HeroViews.cpp). The clip operations answer the clip's length, 0 when nothing was started.
    void checkHeroTransform();
    void transformIntoWerewolf();  ///< The game never calls it.
    void transformIntoHero();      ///< The game never calls it.
    float runTransformWereWolf();
    float runTransformHero();
    /// A werewolf whose wolf form is in force.
    bool isWolf() const override;
    bool isWerewolfShown() const { return werewolfShown_; }

    // Effects of weapon and skills (HeroSkillEffects.cpp).
    void eventWeaponFx();
    void eventWeaponFx2();
    void eventMonsterFx();
    Skeleton* createWeaponSkeleton();
    void showAttackFx(const char* name);  ///< The game never calls it.

    // Effects of what happens to the hero (HeroDeath.cpp, HeroEffects.cpp, HeroMovement.cpp, HeroRewards.cpp).
    void runHappy();
    void runIdle2();  ///< The game never calls it.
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
    void initDamageLayer();
    void refreshDamageLayerPosition();

private:
    friend class HeroBlood;
    friend class HeroPoses;

    /// The two parts of a blow; either may be `kNoDamage`.
    struct Damage {
        int physical = kNoDamage;
        int magic = kNoDamage;
    };
    struct ShieldBubble {
        engine::WeakRef<Skeleton> effect;
        bool ending = false;
    };

    // Status and stepping (Hero.cpp, HeroBumping.cpp, HeroMovement.cpp).
    bool isAnyOf(std::initializer_list<HERO_STATUS> statuses) const;
    void onFightEntered();
    void refreshDepth();
    /// The pet at war, while it follows this hero.
    RolePet* followingPet() const;
    void showFacing(Direction direction);
    void standStill();
    void endWalk();
    BumpResult stepTo(Direction direction, engine::Vec2 cell, float stepTime);
    void faceObstacle(Direction direction);
    void bumpChest(engine::Vec2 cell, const TileData& tile, Direction direction);
    void bumpFixture(const TileData& tile);
    void arriveAt(engine::Vec2 cell);
    void enterReturnPortal();

    // The fight (HeroFight.cpp).
    engine::Vec2 standPositionAgainst(engine::Vec2 cell, Direction direction, const Foe& monster) const;
    void tickAttack(float dt);
    void playSkillClip(const std::string& clip, float extraSpeed);
    void endSkill();
    void spotlight();
    void payForSkill(SkillData* skill, bool free);
    int comboCount() const;
    bool awaitsCounter() const;
    void playCounterStrike();
    void rewardKill();
    void leaveFightCell(bool stepsBack, bool looksBack);
    void abandonMonster();
    void clearFightEffects(SKILL_STATUS_TYPE which);

    // One hit (HeroHit.cpp).
    bool rollCritical(const SkillData* skill);
    void stackFervour();
    Damage normalHit(bool critical);
    Damage counterHit(const SkillData& skill);
    Damage skillHit(SkillData* skill, bool critical);
    int tryExecution(int skillId, int damage);
    void callMeteors(bool critical);
    Damage withFinalFactors(Damage damage, const SkillData* skill);
    void afterHit();
    /// Does nothing when the hero is dead or has no monster; ends the fight when the blow kills.
    void hitMonster(Damage damage, ATTACK_TYPE type, bool critical);
    /// Grants the buff of every suit of a kind; the stacking form takes value and limit from the suit.
    void grantSuitBuffs(SuitKind kind);
    void grantStackingSuitBuffs(SuitKind kind);
    void grantSuitShields(SuitKind kind);

    // Formulas (HeroFormulas.cpp, HeroSkillDamage.cpp).
    bool hitsWeakness(MAGIC_ATTR_TYPE element) const;
    int averageMonsterResistance();
    int drainBlow(const SkillData& skill, float critFactor);
    void castHeal(const SkillData& skill);
    int sacrificeBlow(const SkillData& skill, float critFactor);
    int rageBlow(const SkillData& skill, float critFactor);
    int energyBallDamage(const SkillData& skill);
    int blastDamage(const SkillData& skill);
    void applyFollowUpRunes(int skillId, int buffValueCode, int chanceBonus);

    // Being hit (HeroEffects.cpp, HeroHurt.cpp).
    void returnFire(int physical);
    bool dodges(int physical);
    void blockWithCounter();
    Damage afterDefences(Damage taken, ATTACK_TYPE type, ATTACK_TYPE_LITTLE little);
    void absorbWithShields(Damage& taken);
    void loseHp(int amount);
    void strikeBackWithThorns(int physical);
    void recoil();
    void showNumber(DAMAGE_TYPE kind, int value);

    // Death and the ways out (HeroDeath.cpp, HeroLeaving.cpp).
    void chooseRevival();
    void playRevivalEffect(bool byEquipment, bool byBuff);
    void completeRevival(bool byEquipment, bool byBuff);
    void standUp();
    void leaveForTown(ItemData* item);
    void reachStairs(engine::Vec2 cell, Direction direction, float stepTime);

    // Views (HeroLooks.cpp, HeroViews.cpp).
    bool isWerewolfRace() const;
    std::string viewFileStem(std::string_view view, bool werewolfAllowed);
    Skeleton* buildWalkingView(std::string_view view, bool werewolfAllowed);
    void adoptView(engine::RefPtr<Skeleton>& slot, Skeleton* view);
    void removeViews();
    /// Calls `action` with each view that exists and its word in slot and attachment names.
    void forEachView(const std::function<void(Skeleton&, std::string_view)>& action);
    void onSideEvent(const engine::SkeletonEvent& event);
    void onSideClipComplete(int track);
    void changeExpression(int track);
    std::string raceSuffix() const;
    /// Stops whatever the view was doing, and the follow-ups waiting on it, and plays one clip.
    float playAlone(Skeleton* view, int track, std::string_view clip, bool loop);
    void transform(bool intoWolf);
    float playTransformation(int track);
    void finishTransformation(Direction facing);

    // Effects (HeroEffects.cpp, HeroRewards.cpp, HeroSkillEffects.cpp).
    Skeleton* ownEffect(const std::string& stem) const;
    void showSkillEffect(const std::string& stem, engine::Node* mount, const std::string& clip = "trigger");
    void showWeaponFlash(const char* clip);
    void castShield(SkillData* skill);
    void showComboEffect();
    void cheer(bool forHp);
    void showShieldBubble(int index);
    void endShieldBubble(int index);

    // What he is and where.
    RaceData* race_ = nullptr;
    float skeletonScale_ = 1;
    bool inDungeon_ = false;
    bool leadsPet_ = false;
    HERO_STATUS status_ = HERO_STATUS::Free;
    HERO_STATUS statusBeforeDeath_ = HERO_STATUS::Free;
    HERO_STATUS statusBeforeTransformation_ = HERO_STATUS::Free;
    engine::Vec2 cell_;
    Direction facing_ = Direction::Right;
    bool movementHeld_ = false;  ///< input goes on, so steps chain without an idle frame
    bool stepInProgress_ = false;
    bool handlingInput_ = false;
    DREAM_ESSENCE_TYPE essence_ = DREAM_ESSENCE_TYPE::None;

    // The fight.
    engine::RefPtr<Foe> monster_;
    engine::Vec2 fightCell_;
    engine::Vec2 standPosition_;
    float attackTimer_ = 0;
    int normalAttacks_ = 0;
    int attacksStarted_ = 0;
    int hitsDealt_ = 0;
    int damageTaken_ = 0;
    int queuedSkill_ = 0;
    engine::RefPtr<SkillData> currentSkill_;  ///< set while a skill's clip runs
    int fervourBonus_ = 0;
    int shield_ = 0;
    engine::RefPtr<Foe> killer_;
    bool savedBySuit_ = false;
    engine::RefPtr<EquipmentData> savingPiece_;
    /// His health and mana as he lay, while a revival kept before he rises waits for its commit.
    int hpAsHeLay_ = 0, mpAsHeLay_ = 0;
    /// A revival already counted before he rose, which his rising does not count again.
    bool revivalKept_ = false;

    // The three views, of which one is shown.
    engine::RefPtr<Skeleton> back_;
    engine::RefPtr<Skeleton> front_;
    engine::RefPtr<Skeleton> side_;
    Skeleton* shown_ = nullptr;
    int track_ = -1;  ///< of the clip started last
    FaceModel face_;
    Goods shownEquipment_;
    int weaponEffect_ = 1;
    bool helmetShown_ = false;
    bool showsFashion_ = false;
    bool werewolfShown_ = false;

    // Effects that last.
    engine::WeakRef<DamageNumbers> damageLayer_;
    engine::WeakRef<BuffRow> townBuffLayer_;
    engine::WeakRef<Skeleton> ghost_;
    engine::WeakRef<Skeleton> speedTrail_;
    Direction trailDirection_ = Direction::Right;
    engine::RefPtr<Skeleton> essenceEffect_;
    std::array<ShieldBubble, 3> bubbles_;
    double nextLabelTime_ = 0;
};

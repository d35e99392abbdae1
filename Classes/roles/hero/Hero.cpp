// The hero's life cycle and his status.

#include "roles/hero/Hero.h"
#include "roles/RoleRun.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "roles/FloorView.h"
#include "roles/Foe.h"
#include "roles/RoleViews.h"
#include "roles/Skill.h"
#include "roles/SuitKind.h"
#include "roles/TownView.h"
#include "roles/hero/HeroSupport.h"
#include "widgets/Builders.h"

using namespace engine;
using namespace hero_support;
using enum HERO_STATUS;

namespace {

constexpr float kDungeonScale = 0.87f;
constexpr float kFadeTime = 0.3f;

}  // namespace

Hero::Hero(float skeletonScale, RaceData* race) : race_(race), skeletonScale_(skeletonScale) {}

Hero::~Hero() = default;

Hero* Hero::create(float skeletonScale, RaceData* race) { return make<Hero>(skeletonScale, race); }

Hero* Hero::createGame() {
    Hero* hero = create(kDungeonScale, roleRun().setOffRace());
    // `act` returns at once without this flag, so a hero made by `create` alone does not run the
    // dungeon's steps.
    hero->inDungeon_ = true;
    hero->initShow();
    hero->initData();
    hero->changeDirection(Direction::Right);
    hero->recoverSkillStatus();
    return hero;
}

void Hero::initData() {
    // Has to come first: the attack timer starts from the speed in the attributes refreshed here.
    refreshAttrData();
    attackTimer_ = attributes().speed;
}

void Hero::recoverSkillStatus() { recoverSkill(Skill::readAllSaveSkill(chosenMode())); }

void Hero::recoverGameStatus() {
    stored().readGameStatus(this);
    triggerDreamEssence(essence_);
}

void Hero::reset() { discard(damageLayer_); }

void Hero::onEnter() {
    RoleBase::onEnter();
    // Peaceful statuses start over as Free on entering a scene, while a hero who is Fighting,
    // Fleeing, Waiting or Dead keeps his status.
    if (isAnyOf({Free, Moving, Held, Returning, Fishing})) setHeroStatus(Free);
    // Stops the updates of the views that are not on show, so they do not animate unseen.
    forEachView([this](Skeleton& view, std::string_view) {
        if (&view != shown_) view.unscheduleUpdate();
    });
}

// Advances the hero by one step. Cooldowns and shield effects are handled before the base class
// acts, and the HP test follows it, so that HP lost during the step counts at once. Buffs timed in
// seconds run down while he lives and are cleared when he does not.
void Hero::act(float dt) {
    if (!inDungeon_ || !inDungeon()) return;
    buffs().updateBuffCD(dt);
    buffs().updateBuffHeroTrigger();
    triggerColor(dt);
    if (!judgeInBattle() && !(monster_ && monster_->judgeAlive())) clearFightEffects(SKILL_STATUS_TYPE::FightEnd);
    RoleBase::act(dt);
    refreshDamageLayerPosition();
    refreshDepth();
    if (status_ == Fleeing) handleMonsterDead();
    if (getHp() < 1) toDie();

    if (judgeAlive())
        buffs().updateHeroDurationBuffData(dt);
    else
        buffs().clearHeroDurationBuffData();
    if (judgeInBattle()) tickAttack(dt);
}

// Position

void Hero::setPosition(Vec2 position) { setPosition(position.x, position.y); }

void Hero::setPosition(float x, float y) {
    // Compared before the base class stores the new position; afterwards the two would be equal
    // and the pet would never follow.
    const bool moves = getPosition() != Vec2(x, y);
    RoleBase::setPosition(x, y);
    refreshDepth();
    refreshDamageLayerPosition();
    if (RolePet* pet = followingPet(); pet && moves) pet->followHero(this);
}

void Hero::refreshDepth() {
    // A skill may have lifted him above its shadow.
    if (!(judgeInBattle() && currentSkill_)) setZOrder(depthOnMap(getPositionY()));
}

// Null means that no pet is to be moved. Setting the status to Moving lets the pet follow again,
// and entering a fight stops it.
RolePet* Hero::followingPet() const { return leadsPet_ && roleRun().petFollows() ? warPet() : nullptr; }

void Hero::appear() { runAction(act::fadeIn(kFadeTime)); }

void Hero::disAppear() { runAction(act::fadeOut(kFadeTime)); }

// What the role's rules ask of him

void Hero::frozen(float) { logInfo("hero frozen"); }

// The shown view has precedence; the side view is asked when the first has no such slot, and the
// result may be null.
Node* Hero::getNodeForSlot(const std::string& slot) {
    if (Node* node = shown_ ? shown_->getSlotNode(slot) : nullptr) return node;
    return side_ ? side_->getSlotNode(slot) : nullptr;
}

BuffRow* Hero::getBuffLayer() {
    if (inDungeon()) return buffs().getBuffLayer();
    Node* town = townView().screenNode();
    if (!townBuffLayer_ && town && game().currentScene == GameScene::Town) {
        constexpr float kWidth = 200;
        const Size window = windowSize();
        BuffRow* row = roleViews().makeBuffRow({kWidth, 0}, BUFF_TYPE::FromRight);
        // Nothing is stored on failure, so the next call tries again.
        if (!row) return nullptr;
        // In a window 1000 wide the row starts at x = 1000 - 200 - 160 = 640.
        townBuffLayer_ = place(town, row, {window.width - kWidth - 160, window.height - 15 - topInset()}, 998);
    }
    return townBuffLayer_;
}

float Hero::getTimeScale() const { return shown_ ? shown_->getTimeScale() : 1.0f; }

// Status

bool Hero::isAnyOf(std::initializer_list<HERO_STATUS> statuses) const {
    return std::ranges::count(statuses, status_) > 0;
}

bool Hero::judgeBackTown() const { return !isAnyOf({Fighting, Fleeing, Held, Dead}); }

bool Hero::judgeTriggerRocker() const { return isAnyOf({Waiting, Fighting, Dead}); }

bool Hero::judgeMove() const { return isAnyOf({Free, Moving, Dead, Fishing}); }

bool Hero::judgeChangeToIdle() const { return isAnyOf({Free, Moving, Returning, Fishing}); }

void Hero::setHeroStatus(HERO_STATUS status) {
    // `status_` already holds the new value when the calls below run; `before` is what tells them
    // which change took place.
    const HERO_STATUS before = std::exchange(status_, status);
    if (status == Fighting) {
        onFightEntered();
    } else {
        // Runs for each status other than Fighting, even an unchanged one, so the fervour bonus
        // and the shield do not outlast the fight.
        fervourBonus_ = 0;
        clearShield();
        if (before == Fighting || before == Fleeing) refreshItemBar();
    }
    if (status == Moving) {
        roleRun().setPetFollows(true);
        if (before == Fighting) roleRun().forgetPetPath();
    }
    if (status != before || facing_ != trailDirection_) isAccelerateEffectAndCreate(facing_);
    // Fighting hides the exit button and Free shows it; other statuses leave it as it was.
    if (status == Fighting || status == Free) floorView().setExitButtonShown(status == Free);
}

void Hero::onFightEntered() {
    refreshItemBar();
    // `monster_` must be set before the status becomes Fighting, or the suit's shields against
    // elites and bosses are not granted.
    if (monster_ && (monster_->eliteLevel > 0 || monster_->isBoss)) grantSuitShields(SuitKind::ShieldAgainstElite);
    roleRun().setPetFollows(false);
}

void Hero::toWaiting() {
    if (!judgeInBattle()) runIdle();
    setHeroStatus(Waiting);
    floorView().closeControls();
    refreshItemBar();
}

// Counterpart of `toWaiting`, which closed the controls. For a dead hero it changes nothing, the
// status included.
void Hero::exitWaiting() {
    // A trap may have killed him meanwhile; his revival then hands the controls back.
    if (!judgeAlive()) return;
    floorView().openControls();
    standStill();
    refreshItemBar();
}

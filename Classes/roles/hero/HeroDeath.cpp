// Dying, and the three ways back: a resurrection buff, a suit, or the revive screen.

#include <algorithm>
#include <optional>

#include "data/EquipmentData.h"
#include "data/PetData.h"
#include "foundation/Answers.h"
#include "foundation/DataController.h"
#include "foundation/Notices.h"
#include "foundation/SoundController.h"
#include "foundation/Sql.h"
#include "foundation/UMengUtil.h"
#include "map/model/MapData.h"
#include "map/model/MapManager.h"
#include "roles/FloorView.h"
#include "roles/Foe.h"
#include "roles/RoleBag.h"
#include "roles/RoleRun.h"
#include "roles/RoleViews.h"
#include "roles/hero/HeroSupport.h"
#include "state/GameServices.h"
#include "state/StoredManager.h"
#include "widgets/Builders.h"

using namespace engine;
using namespace hero_support;
using enum HERO_STATUS;

namespace {

constexpr int kDeathSound = 106;
constexpr int kRevivalSound = 108;
constexpr float kRevivalEffectDelay = 0.5f;

Vec2 cameraOffsetAtDeath(Direction facing) {
    switch (facing) {
        case Direction::Up: return {-13, -10};
        case Direction::Down: return {-13, 33};
        case Direction::Right: return {-67, 0};
        case Direction::Left: return {67, 0};
        default: return {};
    }
}

/// The first worn piece that lists the saving bonus, as its own effect or as one of its set's bonuses.
EquipmentData* wornPieceWith(const EquipmentSuitData& suit) {
    const auto isSaviour = [&](const EquipmentSuitData* bonus) { return bonus && bonus->suitId == suit.suitId; };
    for (const GOODS_TYPE list : {GOODS_TYPE::Worn, GOODS_TYPE::GoblinWorn}) {
        for (GoodsData* goods : roleBag().goods(list)) {
            EquipmentData* piece = goods->asEquipment();
            if (piece && (isSaviour(piece->specialSuit) || std::ranges::any_of(piece->suitVec, isSaviour)))
                return piece;
        }
    }
    return nullptr;
}

/// One more revival on the save's count, within the operation that keeps the revival; false when the count could not
/// be read, which adds nothing to a fallback.
[[nodiscard]] bool countRevival() {
    const std::optional<int> revivals = GameController::knownRevivalTimes();
    return revivals && GameController::setRevivalTimes(*revivals + 1);
}

[[nodiscard]] bool countScreenRevival() {
    if (std::exchange(game().isFirstRebirthRevive, false)) {
        DataController::setFirstRebirth(false);
    } else if (std::exchange(game().isVideoRevive, false)) {
        // Counted in the commit that counted the video which gave it.
        return true;
    }
    return countRevival();
}

}  // namespace

void Hero::toDie() {
    if (!judgeAlive()) return;
    const bool inFight = judgeInBattle();
    if (inFight) endFight();
    if (!savedBySuit_)
        UMengUtil::TDonFailedLayer(std::to_string(game().getCurrentFloor()), chosenDifficulty(),
                                   inFight ? "被怪物打死" : "被陷阱打死");

    statusBeforeDeath_ = status_;
    setHeroStatus(Dead);
    SoundController::PlaySoundWithType(kDeathSound);
    SoundController::PauseBGM();
    clearFightEffects(SKILL_STATUS_TYPE::FightEnd);
    clearMapStatus();
    stopAllActions();
    refreshShow(side_);
    roleRun().count(Feat::Death);
    floorView().scrollTo(cell_, cameraOffsetAtDeath(facing_));
    floorView().closeBattlePanel();

    endSkill();
    playAlone(shown_, kIdleTrack, "dead", false);
    if (RolePet* pet = awakePet()) pet->toDie();
    floorView().clearPath();
    floorView().fadeRocker();
    refreshItemBar();
    killer_ = monster_;
    abandonMonster();
    buffs().updateBuffDatas(BuffData::kBattles);
}

void Hero::againstDeath(EquipmentSuitData* suit) {
    savedBySuit_ = true;
    savingPiece_ = suit ? wornPieceWith(*suit) : nullptr;
    toDie();
}

void Hero::runDieBuff() {
    discard(ghost_);
    Skeleton* ghost = place(this, ownEffect("fx_hero_ghost"), {facing_ == Direction::Left ? 10 : -10, 20}, 2);
    ghost_ = ghost;
    if (facing_ != Direction::Left && shown_) ghost->setScaleX(shown_->getScaleX());
    ghost->addAnimation(1, "ghost-idle1", false);
    ghost->setEventListener([this](const SkeletonEvent& event) {
        if (event.name == "dead_countdown") chooseRevival();
    });
    ghost->setCompleteListener([ghost](const ClipEvent&) { ghost->removeFromParent(); });
}

void Hero::chooseRevival() {
    const RefPtr<Foe> killer = std::exchange(killer_, nullptr);
    if (buffs().canResurrection(false))
        revive(false, true);
    else if (savedBySuit_)
        revive(true, false);
    else
        floorView().showRevive(killer ? killer->monsterBase() : nullptr);
}

void Hero::revive(bool byEquipment, bool byBuff) {
    savedBySuit_ = false;
    if (!byEquipment || byBuff) savingPiece_.reset();
    refreshShow(side_);
    discard(ghost_);
    // A hurried attack may have left the view running fast, and he must not be up before his health is back.
    shown_->setTimeScale(1);
    shown_->setAnimation(kReviveTrack, "revive", false);
    if (RolePet* pet = warPet()) pet->revive(byEquipment);
    monster_.reset();
    runAction(act::after(kRevivalEffectDelay, [=, this] { playRevivalEffect(byEquipment, byBuff); }));
}

sql::Commit Hero::keepRevivalForVideo() {
    HeroManager& record = stored();
    hpAsHeLay_ = record.nowHp;
    mpAsHeLay_ = record.nowMp;
    // The count that it adds to is read only once the operation knows that the save can be read and written: one
    // held by another program changes nothing, is told, and he lies as he fell.
    sql::Transaction revival;
    if (!saveCycle::openedOrTold(revival)) return sql::Commit::Held;
    // Only the record: the numbers and the heal show as he rises.
    notActedOn(record.addNowHp(getMaxHp()), "memory");
    notActedOn(record.addNowMp(getMaxMp()), "memory");
    if (!countRevival() || !gameServices().commitAllDataToDb()) revival.abandon();
    return revival.commit();
}

bool Hero::revivalCanBeKept(std::function<void()> onToldOk) {
    bool usable = false;
    {
        // It only asks, and writes nothing: a save that is free keeps that nothing.
        sql::Transaction asking;
        usable = saveCycle::opened(asking) && asking.commit().kept();
    }
    if (!usable) tellSaveHeld(std::move(onToldOk));
    return usable;
}

void Hero::forgoRevivalForVideo() {
    HeroManager& record = stored();
    record.nowHp = hpAsHeLay_;
    record.nowMp = mpAsHeLay_;
}

sql::Commit Hero::keepFirstRevival() {
    const sql::Commit kept = keepRevivalForVideo();
    game().isFirstRebirthRevive = false;
    if (!kept) {
        forgoRevivalForVideo();
        return kept;
    }
    // The settings cannot change with the save: spent once the save holds the revival.
    DataController::setFirstRebirth(false);
    revivalKept_ = true;
    return kept;
}

void Hero::playRevivalEffect(bool byEquipment, bool byBuff) {
    constexpr const char* kClip = "fx-hero-revival-cover";
    const bool mirrored = facing_ != Direction::Left;
    Skeleton* effect = ownEffect("fx_hero_revival");
    effect->setPosition(mirrored ? 15.0f : -15.0f, 15.0f);
    if (mirrored) effect->setScaleX(-effect->getScaleX());
    playOnce(effect, this, 2, kClip, 2);
    SoundController::PlaySoundWithType(kRevivalSound);
    runAction(act::after(effect->getAnimationDuration(kClip), [=, this] { completeRevival(byEquipment, byBuff); }));
}

void Hero::completeRevival(bool byEquipment, bool byBuff) {
    // The revival is counted in the run's commit, and a save that refused it holds no count of it.
    sql::Transaction revival;
    if (byBuff)
        buffs().canResurrection(true);
    else if (!byEquipment) {
        if (!std::exchange(revivalKept_, false) && !countScreenRevival()) revival.abandon();
    } else if (const RefPtr<EquipmentData> piece = std::exchange(savingPiece_, nullptr))
        destoryEquipment(piece.get());

    addHp(static_cast<float>(getMaxHp()), false);
    addMp(getMaxMp(), false);
    clearFightEffects(SKILL_STATUS_TYPE::FightEnd);
    clearMapStatus();
    showPetMenu(true);
    // The run goes on from memory when the save refused it, and its next commit writes him again.
    if (!gameServices().commitAllDataToDb()) revival.abandon();
    tellRefused(revival.commit());
    if (const PetData* pet = warPet() ? warPet()->getPetData() : nullptr)
        for (PetSkillData* skill : pet->skills) buffs().addPetGiveHeroBuff(skill);
}

/// The "revive" clip has ended: he leaves the monster's cell, or returns to the middle of his own.
void Hero::standUp() {
    if (statusBeforeDeath_ == Fighting) {
        cell_ = fightCell_;
        backMove();
    } else {
        const Vec2 home = convertCoordToPosition(cell_);
        const float cells = getPosition().distance(home) / MapManager::getInstance()->mapData->tileWidth;
        const auto arrive = [this] {
            standStill();
            refreshItemPlus();
            handleTriggerObject(cell_, false);
        };
        runMove(1.0f);
        stopActionByTag(kMoveActionTag);
        runAction(act::sequence({act::moveTo(stepTime() * cells, home), act::call(arrive)}), kMoveActionTag);
    }
    stopMoving();
    // He may have died while the controls were closed.
    floorView().openControls();
    refreshWornEquipShow();
    SoundController::ResumeBGM();
}

// What a step meets on the next cell, and what happens on arriving there.

#include "foundation/CommonSounds.h"
#include "foundation/DataController.h"
#include "foundation/Notices.h"
#include "foundation/SoundController.h"
#include "foundation/Text.h"
#include "map/model/MapManager.h"
#include "map/model/TileData.h"
#include "roles/FloorView.h"
#include "roles/Foe.h"
#include "roles/RoleBag.h"
#include "roles/RoleFloor.h"
#include "roles/RoleRun.h"
#include "roles/SuitKind.h"
#include "roles/hero/ExplorerReward.h"
#include "roles/hero/HeroSupport.h"

using namespace engine;
using namespace hero_support;
using enum HERO_STATUS;

namespace {

// Decides what a step does to the hero. uiOperationMove checks that he may act, and enterVec sorts
// the cell into walkable, stairs or wall. handleCollision then asks bumpOf what the occupant
// means: a step, a fight, a chest, a pick-up, or a fixture that he faces and may talk to. A step
// that succeeds schedules arriveAt, which starts the guide, portal or event of the new cell. The
// BumpResult passed back up tells whether the step counts for confusion and for buffs measured in
// steps.
constexpr int kNoRoomForFindText = 1200006;
constexpr int kMonsterGuideFloor = 5;
constexpr int kMonsterGuideStep = 1000010;

/// How a cell's occupant answers a bump.
enum class Bump { WalkIn, Fight, FightOwner, Chest, PickUp, Talk, TalkToOwner, Read, Block };

Bump bumpOf(OccupyType occupant) {
    using enum OccupyType;
    switch (occupant) {
        case Monster:
        case Boss:
        case EventMonster: return Bump::Fight;
        case MonsterPart:
        case BossPart: return Bump::FightOwner;
        case Chest: return Bump::Chest;
        case Gold:
        case Crystal:
        case DreamEssence: return Bump::PickUp;
        case Npc:
        case TavernKeeper:
        case GoldenTouch:
        case Enchantment:
        case Explorer:
        case FishPond:
        case EventDialogue:
        case RebirthPool:
        case Relic: return Bump::Talk;
        case NpcPart:
        case TavernKeeperPart:
        case RebirthPoolPart:
        case RelicPart: return Bump::TalkToOwner;
        case StoryPage: return Bump::Read;
        case Light:
        case Barrier:
        case Decoration:
        case DecorationPart: return Bump::Block;
        // The range test relies on the order of the enumerators: whatever is declared between
        // TavernLamp and TavernFixturePart blocks, and an occupant not named here can be walked
        // onto.
        default: return occupant >= TavernLamp && occupant <= TavernFixturePart ? Bump::Block : Bump::WalkIn;
    }
}

bool startsEventOnArrival(OccupyType occupant) {
    using enum OccupyType;
    // BossIntro to BossMusic is also a range by declaration order, so a new enumerator placed
    // between them starts an event on arrival.
    return occupant == TavernDoor || occupant == TavernDoorPart || occupant == TrapArea ||
           (occupant >= BossIntro && occupant <= BossMusic);
}

/// The monster on the cell, or the large one that reaches onto it.
Foe* monsterBehind(const TileData& tile) {
    // A part's cell does not hold the monster itself, so the floor is asked for the owner's cell
    // first. Null when no owner or no monster is found.
    if (bumpOf(tile.occupyType) == Bump::Fight) return roleRun().monsterAt(tile.coord());
    const std::optional<Vec2> owner = roleFloor().ownerOfPart(tile.coord());
    return owner ? roleRun().monsterAt(*owner) : nullptr;
}

/// The last monster met around a cell if it is awake; the first awake one of a column ends that column.
Foe* awakeMonsterNear(Vec2 cell) {
    Foe* chosen = nullptr;
    for (int dx = -2; dx <= 2; ++dx) {
        for (int dy = -2; dy <= 2; ++dy) {
            const Vec2 there = cell + Vec2(dx, dy);
            const TileData* tile = MapManager::getInstance()->getTileDataAtCoord(there);
            if (there == cell || !tile || tile->occupyType != OccupyType::Monster) continue;
            Foe* monster = roleRun().monsterAt(there);
            if (!monster) continue;
            // A later column replaces the choice of an earlier one: an awake monster at dx -1 and
            // then a hidden one alone at dx 1 give null.
            chosen = monster->state == MonsterState::Hidden ? nullptr : monster;
            if (chosen) break;
        }
    }
    return chosen;
}

}  // namespace

MoveResult Hero::uiOperationMove(Direction direction, OperationType operation) {
    // handlingInput_ turns away a second move that arrives while this one is still being worked
    // out. It is cleared below on the single path out, so an early return added in between would
    // lock the controls.
    if (handlingInput_ || direction == Direction::None || !isAnyOf({Free, Moving, Fishing})) return MoveResult::Nothing;
    handlingInput_ = true;
    if (operation != OperationType::Click && judgeConfuse()) direction = opposite(direction);

    const BumpResult result = enterVec(neighbourCell(cell_, direction), direction, stepTime());
    // Bumps, fights and stairs are not steps, so they use up neither confusion nor step-counted
    // buffs, and nor does walking in the tavern.
    if (result == BumpResult::Stepped && !roleRun().inTavern()) {
        handleTriggerObjectOneStep();
        useOneConfuse(cell_);
        buffs().triggerObjectOneStep();
        buffs().updateBuffDatas(BuffData::kSteps);
    }
    handlingInput_ = false;
    // Asked before the result, because a fight that has just begun comes back as TakenOver, which
    // would otherwise read as Acted.
    if (judgeInBattle()) return MoveResult::Fighting;
    return result == BumpResult::Blocked ? MoveResult::Nothing : MoveResult::Acted;
}

BumpResult Hero::enterVec(Vec2 cell, Direction direction, float stepTime) {
    MapManager* map = MapManager::getInstance();
    TileData* tile = map->getTileDataAtCoord(cell);
    if (!tile) return BumpResult::Blocked;
    // The feat is counted only when showBackRoom returns true, and that is asked only at an
    // entrance.
    if (tile->backRoomType == BackRoomType::Entrance && map->showBackRoom()) roleRun().count(Feat::SecretRoom);

    BumpResult result = BumpResult::Blocked;
    if (tile->isWalkable()) {
        result = handleCollision(tile, direction, stepTime);
    } else if (tile->type == TileType::Exit) {
        reachStairs(cell, direction, stepTime);
        result = BumpResult::TakenOver;
    } else {
        stopMoving();
        if (status_ == Free) changeDirection(direction);
        standStill();
    }

    // The view shifts from the monster's cell towards the hero. Attacking from x 4 to x 5 gives -1
    // times kStandOffset; a fight above or below gives 0.
    if (floorView().onScreen() && judgeInBattle())
        floorView().scrollTo(fightCell_, {(cell_.x - cell.x) * kStandOffset, 0});
    else
        scrollToHero();

    // With a step of 0.3 s the cell's trigger runs at 0.15 s and the arrival at 0.29 s. Both are
    // actions of the hero, so if the trigger kills him, stopAllActions in toDie drops the arrival.
    if (result == BumpResult::Stepped) {
        // He arrives a moment before the move ends, and so before the next step can begin.
        runAction(act::sequence({act::after(stepTime / 2, [this] { handleTriggerObject(cell_, true); }),
                                 act::after(stepTime / 2 - 0.01f, [this, cell] { arriveAt(cell); })}));
    }
    return result;
}

BumpResult Hero::handleCollision(TileData* tile, Direction direction, float stepTime) {
    const Vec2 cell = tile->coord();
    switch (bumpOf(tile->occupyType)) {
        case Bump::WalkIn: break;
        case Bump::Fight:
        case Bump::FightOwner:
            // With no monster found the cell counts as free, and the code goes on to the plain
            // step at the end. A chest cell without its chest does the same.
            if (Foe* monster = monsterBehind(*tile)) {
                handleAttack(cell, direction, monster);
                return BumpResult::TakenOver;
            }
            break;
        case Bump::Chest:
            if (roleFloor().hasChestAt(cell)) {
                bumpChest(cell, *tile, direction);
                return BumpResult::Blocked;
            }
            break;
        case Bump::PickUp:
            // The qualified name is needed because the parameter stepTime hides the function.
            stepTo(direction, cell, hero_support::stepTime());
            // A cell already triggered is walked over without a second pick-up.
            if (!tile->isTriggered)
                roleFloor().pickUp(cell, whileAlive(this, [this](bool gave) {
                                       if (gave) runHappy();
                                   }));
            return BumpResult::Stepped;
        default:
            faceObstacle(direction);
            // Fixtures answer once, until isTriggered is set; the rebirth pool can be used again
            // after that.
            if (!tile->isTriggered || tile->occupyType == OccupyType::RebirthPool) bumpFixture(*tile);
            return BumpResult::Blocked;
    }
    return stepTo(direction, cell, stepTime);
}

BumpResult Hero::stepTo(Direction direction, Vec2 cell, float stepTime) {
    moveTo(direction, cell, stepTime);
    setHeroStatus(Moving);
    return BumpResult::Stepped;
}

void Hero::faceObstacle(Direction direction) {
    // Bumping again into the same obstacle leaves the standing view as it is, without restarting
    // it.
    if (status_ == Free && direction == facing_) return;
    changeDirection(direction);
    standStill();
}

void Hero::bumpChest(Vec2 cell, const TileData& tile, Direction direction) {
    changeDirection(direction);
    standStill();
    // A paid chest whose goods found no room keeps them on its cell until the bag takes them or they are let go.
    if (!tile.isTriggered || !tile.expandField.empty()) {
        // The first callback cheers and grants the suit buffs if something was given; the second
        // grants the buffs without the cheer.
        roleFloor().openChest(cell,
                              whileAlive(this,
                                         [this](bool gave) {
                                             if (!gave) return;
                                             runHappy();
                                             grantSuitBuffs(SuitKind::BuffOnChest);
                                         }),
                              whileAlive(this, [this] { grantSuitBuffs(SuitKind::BuffOnChest); }));
    }
    floorView().clearPath();
}

void Hero::bumpFixture(const TileData& tile) {
    const auto talk = [](Vec2 npcCell, bool npcFacesLeft) {
        roleFloor().talkTo(npcCell, npcFacesLeft ? Direction::Left : Direction::Right);
        floorView().clearPath();
    };
    const Bump bump = bumpOf(tile.occupyType);
    if (bump == Bump::Talk) {
        // The figure turns towards the hero. In the same column a single-cell figure faces left,
        // while the owner of a larger one, tested with > below, faces right.
        talk(tile.coord(), tile.x >= cell_.x);
    } else if (bump == Bump::TalkToOwner && !tile.relatedCoordinates.empty()) {
        // The last related coordinate is taken as the owner's cell; the test for an empty list
        // above keeps back() valid.
        const Vec2 owner = tile.relatedCoordinates.back();
        talk(owner, owner.x > cell_.x);
    } else if (bump == Bump::Read) {
        roleFloor().readPage(tile.coord());
    }
}

// Arriving

void Hero::arriveAt(Vec2 cell) {
    // The cell's guide and event start before the map is told the hero's new coordinate. A null
    // tile is let through here because handleCollisionTrigger checks for it.
    handleCollisionTrigger(MapManager::getInstance()->getTileDataAtCoord(cell));
    MapManager::getInstance()->setHeroCoord(cell);
}

void Hero::triggerHandleTriggerObject(float) { handleTriggerObject(cell_, true); }

void Hero::handleCollisionTrigger(TileData* tile) {
    if (!tile) return;
    triggerGuide(tile->coord());
    if (tile->occupyType == OccupyType::ReturnPortal) {
        enterReturnPortal();
    } else if (startsEventOnArrival(tile->occupyType)) {
        roleFloor().startEvent(tile->coord());
    }
}

void Hero::enterReturnPortal() {
    setHeroStatus(Free);
    SoundController::PlaySoundWithType(kReturnSound);
    // With goods to bring and a full bag, the trip home waits for the question's callback.
    // Otherwise he leaves at once.
    if (explorerBringsGoods() && roleBag().isFull())
        notices().ask(localText(kNoRoomForFindText), whileAlive(this, [this] { backTown(nullptr, true); }));
    else
        backTown(nullptr, false);
}

void Hero::triggerGuide(Vec2 cell) {
    if (game().getCurrentFloor() != kMonsterGuideFloor || DataController::getIsFinishGuide(kMonsterGuideStep)) return;
    // The reference is captured by the guide's callback below, so the monster object outlives a
    // kill before the guide appears. Its position is worked out when the callback runs.
    const RefPtr<Foe> monster = awakeMonsterNear(cell);
    if (!monster) return;
    showGuideSoon(this, "hero_triggerGuide_", kMonsterGuideStep, [monster] {
        return monster->convertToWorldSpace({0, 60});
    });
}

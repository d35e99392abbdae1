/*
 * Carries out the use of a slot, either as an assist skill run by the dungeon screen or as an item
 * from the bag. Both paths block the slot first and hand over a callback that later reports the
 * result: success starts the cool-down, failure makes the slot usable again. The callbacks hold
 * the slot by reference and are bound to this layer's life, since the answer may come after the
 * panel has been closed and its entries dropped.
 */
#include <algorithm>

#include "Layer/dungeon/DungeonParts.h"
#include "Layer/dungeon/GameItemLayer.h"
#include "data/ItemData.h"
#include "data/SkillData.h"
#include "foundation/SoundController.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/run/GameLogic.h"
#include "roles/hero/Hero.h"
#include "roles/skills/ItemGame.h"

using namespace engine;

namespace {

constexpr float kCoolDown = 2, kPotionCoolDown = 1;
constexpr int kSilent = 0;
// Both ends are included: 101 and 106 count, 107 does not.
constexpr int kFirstEggKind = 101, kLastEggKind = 106;

struct AssistSkill {
    ItemSkillUsageType usage;
    bool picksCell;
    int startSound;
    int successSound;
};

// Rows are matched by comparing the usage's number with the skill's id, so a skill without a row
// here is not started. Rows with picksCell hide the rocker until the result is in.
constexpr AssistSkill kAssistSkills[] = {
    {ItemSkillUsageType::OpenChest, true, kSilent, kSilent},
    {ItemSkillUsageType::LocateTreasure, false, kSilent, kSilent},
    {ItemSkillUsageType::DisarmTrap, false, 100, kSilent},
    {ItemSkillUsageType::MoveToCell, true, kSilent, 103},
    {ItemSkillUsageType::RandomMove, false, kSilent, 103},
};

void play(int sound) {
    if (sound != kSilent) SoundController::PlaySoundWithType(sound);
}

void tellControls(void (GameUiLayer::*order)()) {
    if (GameUiLayer* controls = dungeon::controls()) (controls->*order)();
}

/// Potions and boosts show their effect only once they have been drunk.
bool isDrink(ItemType kind) { return kind == ItemType::Potion || isBoost(kind); }

bool showsEffectAtOnce(ItemType kind) {
    const int number = static_cast<int>(kind);
    return kind == ItemType::TownScroll || kind == ItemType::Pick || kind == ItemType::FloorMap ||
           (kind >= ItemType::SkillBook && kind <= ItemType::PurgatoryKey) ||
           (number >= kFirstEggKind && number <= kLastEggKind);
}

}  // namespace

void GameItemLayer::useItem(ItemGame* slot) {
    if (!slot || !slot->data) return;
    // The tap is answered even when the slot is blocked or still cooling down; only the use itself
    // is refused below.
    slot->showClickEffect();
    if (!slot->useStatus || !slot->isCoolDownEnd) return;
    // Closing the panel, or gaining goods, lets go of the slot.
    const RefPtr<ItemGame> inUse = slot;
    if (slot->useType == HERO_USE_TYPE::Skill) useAssistSkill(slot);
    if (slot->useType == HERO_USE_TYPE::Item) useBagItem(slot);
}

void GameItemLayer::useAssistSkill(ItemGame* slot) {
    const auto* record = static_cast<const SkillData*>(slot->data.get());
    const int cost = record->skill_attr.now_mpcost;
    const Hero* hero = GameLogic::getInstance()->getHero();
    GameLayer* screen = GameLayer::getInstance();
    // The mana is checked here but taken only when the callback reports success, so a failed or
    // abandoned skill costs nothing.
    if (!screen || !hero || hero->getMp() < cost) return;
    // Blocked before the start, so that a callback that fails at once can unblock the slot without
    // being overruled afterwards.
    slot->setUseStatus(false);
    const AssistSkill* skill =
        std::find_if(std::begin(kAssistSkills), std::end(kAssistSkills),
                     [record](const auto& row) { return static_cast<int>(row.usage) == record->skill_id; });
    if (skill == std::end(kAssistSkills)) return;

    if (skill->picksCell) tellControls(&GameUiLayer::fadeRocker);
    dismissBackView();
    tellControls(&GameUiLayer::clearClickVec);
    play(skill->startSound);
    // The captured skill pointer stays valid because it points into the constant table, while the
    // slot needs its own reference.
    screen->startItemSkillUsage(skill->usage, whileAlive(this, [this, skill, cost, slot = RefPtr(slot)](bool success) {
                                    if (success) {
                                        play(skill->successSound);
                                        slot->refreshShow();
                                        doubleTapArmed = false;
                                        // The hero is fetched again because the one checked at the
                                        // start may be gone by the time the result arrives.
                                        if (Hero* caster = GameLogic::getInstance()->getHero())
                                            caster->addMp(-cost, false);
                                        startSkillCoolDown();
                                    } else {
                                        slot->setUseStatus(true);
                                    }
                                    if (skill->picksCell) tellControls(&GameUiLayer::showRocker);
                                }));
    slot->showUseEffect();
}

void GameItemLayer::startSkillCoolDown() {
    // Using one skill cools down all skill slots, whichever was tapped, for 2 seconds.
    for (ItemGame* slot : allSlots()) {
        if (slot->useType == HERO_USE_TYPE::Skill) slot->startCoolDown(kCoolDown);
    }
}

void GameItemLayer::useBagItem(ItemGame* slot) {
    // Read before the use and captured by value, so the callback does not depend on what the slot
    // holds by then.
    const ItemType kind = static_cast<const ItemData*>(slot->data.get())->itemType;
    const RefPtr<ItemData> stack = EquipmentManager::getInstance()->getUseItem(slot->getId());
    if (kind == ItemType::Pick) tellControls(&GameUiLayer::fadeRocker);
    if (stack && showsEffectAtOnce(kind)) slot->showUseEffect();
    slot->setUseStatus(false);

    const auto finish = whileAlive(this, [this, kind, slot = RefPtr(slot)](bool used) {
        if (used) {
            // Disarmed so that the next tap in an open panel selects again instead of using
            // another item at once.
            doubleTapArmed = false;
            refreshHaveNum();
            if (isDrink(kind)) slot->showUseEffect();
            // The same content may sit in a quick slot and in the panel, so both cool down
            // together: 1 second for drinks, 2 for the rest. The twin is null when there is none.
            for (ItemGame* cooling : {slot.get(), getOtherGame(slot)}) {
                if (cooling) cooling->startCoolDown(isDrink(kind) ? kPotionCoolDown : kCoolDown);
            }
        } else {
            slot->setUseStatus(true);
        }
        if (kind == ItemType::Pick) tellControls(&GameUiLayer::showRocker);
    });
    if (stack) stack->use(finish, true);

    slot->refreshShow();
    // Potions leave the panel open, so several can be drunk in a row; any other item closes it.
    if (kind != ItemType::Potion) dismissBackView();
    tellControls(&GameUiLayer::clearClickVec);
}

#include <algorithm>

#include "data/ItemData.h"
#include "engine/input/Events.h"
#include "engine/scene/Director.h"
#include "foundation/CommonSounds.h"
#include "foundation/CommonTexts.h"
#include "foundation/Notices.h"
#include "foundation/Screens.h"
#include "foundation/SoundController.h"
#include "foundation/Sql.h"
#include "foundation/Text.h"
#include "foundation/UMengUtil.h"
#include "managers/achievements/AchievementManager.h"
#include "managers/achievements/AdventureLicenseManager.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/looks/FashionManager.h"
#include "managers/pets/PetManager.h"
#include "managers/run/CurrentHero.h"
#include "managers/run/GameLogic.h"
#include "managers/run/GoodsInInventory.h"
#include "managers/store/ExploreSupplyManager.h"
#include "managers/town/TownsNPCManager.h"
#include "map/model/MapManager.h"
#include "roles/FloorView.h"
#include "roles/TownView.h"
#include "roles/buffs/TolmBuffManager.h"
#include "roles/hero/Hero.h"
#include "roles/hero/HeroManager.h"
#include "roles/skills/SkillManager.h"
#include "state/CurrentGame.h"
#include "state/GameController.h"
#include "state/GameServices.h"
#include "state/StoredManager.h"

using namespace engine;

namespace {

using Done = GoodsData::UseCallback;

constexpr int kRevealSound = 100;
constexpr int kUsedText = 513078;
constexpr int kReturnWithFullBagQuestion = 1200006;
/// This explorer brings nothing that needs room in the bag.
constexpr int kExplorerWithoutGoods = 3;
constexpr int kPackageZOrder = 999;

bool isEgg(ItemType type) {
    const int petId = static_cast<int>(type);
    return petId >= 101 && petId <= 110 && petId != 107;
}

/// An egg of a pet that the player has already hatched would hatch nothing, and is kept.
bool isSpentEgg(ItemType type) {
    return isEgg(type) && PetManager::getInstance()->getPetByPetID(static_cast<int>(type)) != nullptr;
}

bool isPackage(ItemType type) { return type == ItemType::Package || type == ItemType::ChoicePackage; }

bool consumeOne(ItemData* item) { return EquipmentManager::getInstance()->useItem(item, 1); }

/// A key never locks again what is open already.
void unlockDifficulty(TOLM_MODE mode, TOLM_DIFFICULTY difficulty) {
    auto* state = GameController::getInstance();
    if (mode == TOLM_MODE_NORMAL) state->setFinishDiffculty(mode, difficulty - 1);
    state->setUnlockDifficulty(mode, std::max<int>(difficulty, state->getUnlockDifficulty(mode)));
}

void unlockDream(const ItemData&) {
    GameController::setUnlockTolmMode(std::max<int>(TOLM_MODE_DREAM, GameController::getUnlockTolmMode()));
    unlockDifficulty(TOLM_MODE_DREAM, TOLM_DIFFICULTY_NORMAL);
    AchievementManager::getInstance()->doAchieveUnlockDiffculty2();
}

void unlockHell(const ItemData&) {
    unlockDifficulty(TOLM_MODE_NORMAL, TOLM_DIFFICULTY_HELL);
    AchievementManager::getInstance()->doAchieveUnlockDiffculty3();
}

void unlockPurgatory(const ItemData&) {
    unlockDifficulty(TOLM_MODE_NORMAL, TOLM_DIFFICULTY_PURGATORY);
    AchievementManager::getInstance()->doAchieveUnlockDiffculty4();
}

void unlockExplorerSupply(const ItemData&) {
    ExploreSupplyManager::getInstance()->setAdventurerIsPay(1);
    ExploreSupplyManager::getInstance()->refreshESVectorAndSort();
    events::post(EXPLORER_SUPPLY_LAYER_REFRESH);
}

void unlockAdventurePass(const ItemData&) {
    AdventureLicenseManager::getInstance()->setAdventureLicenseIsPay(1);
    AdventureLicenseManager::getInstance()->updateAdventureData();
    townView().refreshCorner();
}

/// An item that unlocks something for good. These are used in town, and say so when they have worked.
struct Unlock {
    ItemType type;
    void (*apply)(const ItemData&);
};

constexpr Unlock kUnlocks[] = {
    {ItemType::DailyDungeonKey,
     [](const ItemData&) { TownsNPCManager::getInstance()->unlockFeatures(UNLOCK_FEATURES::DailyDungeon); }},
    {ItemType::RuneKey,
     [](const ItemData&) { TownsNPCManager::getInstance()->unlockFeatures(UNLOCK_FEATURES::Runes); }},
    {ItemType::DreamKey, unlockDream},
    {ItemType::DreamNightmareKey,
     [](const ItemData&) { unlockDifficulty(TOLM_MODE_DREAM, TOLM_DIFFICULTY_NIGHTMARE); }},
    {ItemType::NightmareKey, [](const ItemData&) { unlockDifficulty(TOLM_MODE_NORMAL, TOLM_DIFFICULTY_NIGHTMARE); }},
    {ItemType::HellKey, unlockHell},
    {ItemType::PurgatoryKey, unlockPurgatory},
    {ItemType::ExplorerSupplyVoucher, unlockExplorerSupply},
    {ItemType::AdventurePassVoucher, unlockAdventurePass},
    {ItemType::Costume,
     [](const ItemData& item) { FashionManager::getInstance()->unlockBuyFahion(std::to_string(item.goods_id)); }},
};

const Unlock* unlockOf(ItemType type) {
    const Unlock* found = std::ranges::find(kUnlocks, type, &Unlock::type);
    return found == std::end(kUnlocks) ? nullptr : found;
}

bool isForTownOnly(ItemType type) { return unlockOf(type) || isPackage(type) || isEgg(type); }

void resetRunes() {
    const TOLM_MODE mode = EquipmentManager::effectiveMode();
    const int refund = SkillManager::getInstance()->resetLearnRunes(mode);
    if (refund < 1) return;
    game().addRunesScore(mode, refund);
    notices().showGoods({}, {TIPS_CURRENCY_TYPE::RuneScore}, {refund}, {});
}

/// The common course of a use: one piece goes, and the effect follows.
bool consumeFor(ItemData* item, const std::function<void()>& effect, int sound = kUseSound) {
    if (!consumeOne(item)) return false;
    SoundController::PlaySoundWithType(sound);
    effect();
    return true;
}

bool drinkPotion(ItemData* potion, bool showEffect) {
    if (potion->have_num < 1) return false;
    Hero* hero = currentHero();
    const bool drunk = !hero ? consumeOne(potion) : showEffect ? hero->eatPotion(potion) : hero->eatPotionData(potion);
    if (drunk) SoundController::PlaySoundWithType(kUseSound);
    return drunk;
}

bool revealFloor(ItemData* map) {
    Hero* hero = currentHero();
    const auto reveal = [hero] {
        MapManager::getInstance()->ISeeDeadPeople();
        hero->runISeeDeadPeople();
    };
    return hero && consumeFor(map, reveal, kRevealSound);
}

/// The boost leaves the bag in the commit that keeps its buff, so that the save never holds both or neither. In a run
/// that is the run's commit, as the run's bag waits in memory for it; one that the save refused puts the boost back.
bool takeBoost(ItemData* boost) {
    const int buffId = boostBuffOf(boost->itemType);
    auto* buffs = TolmBuffManager::getInstance();
    const bool inEffect = std::ranges::any_of(buffs->heroBuffs, [=](const auto& buff) { return buff->id == buffId; });
    EquipmentManager& bag = *EquipmentManager::getInstance();
    if (inEffect || bag.judgeEatPlus(boost) || boost->have_num < 1) return false;

    const EquipmentManager::Held bagBefore = bag.held();
    sql::Transaction drink;
    consumeOne(boost);
    buffs->addBuff(buffId);
    if (!(inDungeon() ? gameServices().commitRun() : buffs->commitDataToDB())) drink.abandon();
    if (!drink.commit()) {
        buffs->removeBuff(buffId);
        if (inDungeon()) bag.putBack(bagBefore);
        // The town's bag is read back from the save.
        saveCycle::readBackAndTell();
        return false;
    }
    SoundController::PlaySoundWithType(kUseSound);
    notices().flutter(TipsFlutterType::Buff, buffId, 0);
    return true;
}

void askToReturn(RefPtr<ItemData> scroll, const Done& done) {
    if (scroll->have_num < 1 || !currentHero() || !currentHero()->judgeBackTown()) return done(false);
    const auto* record = HeroManager::getInstance();
    const bool noRoomForExplorer = record->wasExplorer && record->explorerLevel != kExplorerWithoutGoods &&
                                   EquipmentManager::getInstance()->judgeBagFull();
    const auto leave = [=] {
        if (!currentHero() || !currentHero()->backTown(scroll, noRoomForExplorer)) return;
        SoundController::PlaySoundWithType(kReturnSound);
        done(true);
    };
    notices().ask(localText(noRoomForExplorer ? kReturnWithFullBagQuestion : kReturnQuestion), leave,
                  [done] { done(false); });
}

void aimPick(RefPtr<ItemData> pick, const Done& done) {
    if (pick->have_num < 1 || !floorView().onScreen()) return done(false);
    floorView().startItemSkillUsage(ItemSkillUsageType::BreakWall, [=](bool broken) {
        if (broken) {
            UMengUtil::userOperation(USER_OPERATION_KEY::UsePick);
            consumeOne(pick);
            AchievementManager::getInstance()->doAchieveDigWall();
        }
        done(broken);
    });
}

void openPackage(RefPtr<ItemData> package) {
    const auto consume = [package](int count) {
        if (count >= 1 && EquipmentManager::getInstance()->useItem(package, count)) events::post(BAG_UPDATE_EVENT);
    };
    screens().openPackage(package, consume, kPackageZOrder);
}

}  // namespace

bool GoodsInInventory::judgeUse(const ItemData& item) {
    const ItemType itemType = item.itemType;
    const bool isBook = itemType == ItemType::SkillBook || itemType == ItemType::RuneBook;
    if (!inDungeon()) return isBoost(itemType) || isBook || (isForTownOnly(itemType) && !isSpentEgg(itemType));

    const Hero* hero = currentHero();
    if (!hero || isOccupied(hero->getHeroStatus())) return false;
    if (hero->judgeInBattle()) return itemType == ItemType::Potion;
    if (GameLogic::isBossFloor(game().getCurrentFloor()))
        return itemType == ItemType::TownScroll || itemType == ItemType::Potion || isBoost(itemType);
    return !isForTownOnly(itemType) && itemType != ItemType::Token && itemType != ItemType::Blessing;
}

void GoodsInInventory::use(ItemData& item, const Done& done, bool showEffect) {
    ItemData* const used = &item;
    const ItemType itemType = item.itemType;
    const Done tell = done ? done : [](bool) {};
    switch (itemType) {
        case ItemType::TownScroll: return askToReturn(used, tell);
        case ItemType::Pick: return aimPick(used, tell);
        case ItemType::Potion: return tell(drinkPotion(used, showEffect));
        case ItemType::FloorMap: return tell(revealFloor(used));
        case ItemType::ExpBoost:
        case ItemType::GoldBoost:
        case ItemType::LuckBoost: return tell(takeBoost(used));
        case ItemType::SkillBook:
            return tell(consumeFor(
                used, [] { SkillManager::getInstance()->resetLearnSkill(EquipmentManager::effectiveMode()); }));
        case ItemType::RuneBook: return tell(consumeFor(used, resetRunes));
        case ItemType::Package:
        case ItemType::ChoicePackage: return openPackage(used);
        default: break;
    }
    if (const Unlock* unlock = unlockOf(itemType)) {
        tell(consumeFor(used, [&] {
            unlock->apply(item);
            notices().tell(localText(kUsedText));
        }));
    } else if (isSpentEgg(itemType)) {
        tell(false);
    } else if (isEgg(itemType)) {
        tell(consumeFor(
            used, [itemType] { PetManager::getInstance()->addPetAndView(static_cast<int>(itemType), inDungeon()); }));
    }
}

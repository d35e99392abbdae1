#include <algorithm>
#include <optional>

#include "data/ItemData.h"
#include "engine/input/Events.h"
#include "engine/scene/Director.h"
#include "foundation/Answers.h"
#include "foundation/CommonSounds.h"
#include "foundation/CommonTexts.h"
#include "foundation/DataController.h"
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

[[nodiscard]] bool consumeOne(ItemData* item) { return EquipmentManager::getInstance()->useItem(item, 1); }

/// A use's course: one piece goes, and the effect follows. The piece leaves the bag in the commit that keeps the
/// whole effect, so that a game ended at any write of it finds the piece in the bag or all that it gave, and never the
/// piece gone with only a part of it. `keep` makes the effect's writes and answers whether they held; `show` follows
/// only once the save has kept both. One that the save refused is told, and leaves the town as the save holds it. In a
/// run, the writes wait in memory for the run's commit.
[[nodiscard]] bool consumeFor(ItemData* item, const std::function<bool()>& keep, const std::function<void()>& show = {},
                              int sound = kUseSound) {
    if (item->have_num < 1) return false;
    // In town what the item gives is decided on the save as it stands, in the operation that uses it up.
    sql::Transaction usingUp;
    if (!inDungeon() && !saveCycle::openedOrTold(usingUp)) return false;
    if (!consumeOne(item) || !keep()) usingUp.abandon();
    if (const sql::Commit kept = usingUp.commit(); !kept) {
        if (!usingUp.nested()) saveCycle::readBackAndTell(kept);
        return false;
    }
    SoundController::PlaySoundWithType(sound);
    if (show) show();
    return true;
}

void tellUsed() { notices().tell(localText(kUsedText)); }

/// A key never locks again what is open already.
[[nodiscard]] bool unlockDifficulty(TOLM_MODE mode, TOLM_DIFFICULTY difficulty) {
    auto* state = GameController::getInstance();
    const bool finished = mode != TOLM_MODE_NORMAL || state->setFinishDiffculty(mode, difficulty - 1);
    return state->setUnlockDifficulty(mode, std::max<int>(difficulty, state->getUnlockDifficulty(mode))) && finished;
}

[[nodiscard]] bool unlockDream(int) {
    const bool mode =
        GameController::setUnlockTolmMode(std::max<int>(TOLM_MODE_DREAM, GameController::getUnlockTolmMode()));
    const bool difficulty = unlockDifficulty(TOLM_MODE_DREAM, TOLM_DIFFICULTY_NORMAL);
    AchievementManager::getInstance()->doAchieveUnlockDiffculty2();
    return mode && difficulty;
}

[[nodiscard]] bool unlockHell(int) {
    const bool unlocked = unlockDifficulty(TOLM_MODE_NORMAL, TOLM_DIFFICULTY_HELL);
    AchievementManager::getInstance()->doAchieveUnlockDiffculty3();
    return unlocked;
}

[[nodiscard]] bool unlockPurgatory(int) {
    const bool unlocked = unlockDifficulty(TOLM_MODE_NORMAL, TOLM_DIFFICULTY_PURGATORY);
    AchievementManager::getInstance()->doAchieveUnlockDiffculty4();
    return unlocked;
}

void showExplorerSupply() {
    ExploreSupplyManager::getInstance()->refreshESVectorAndSort();
    events::post(EXPLORER_SUPPLY_LAYER_REFRESH);
}

bool unlockAdventurePass(int) {
    AdventureLicenseManager& pass = *AdventureLicenseManager::getInstance();
    pass.setAdventureLicenseIsPay(1);
    pass.updateAdventureData();
    return true;
}

[[nodiscard]] bool unlockCostume(int goodsId) {
    return FashionManager::getInstance()->unlockBuyFahion(std::to_string(goodsId));
}

/// An item that unlocks something for good. These are used in town, and say so when they have worked. What they
/// unlock is stored by `keep`, from the item's goods id, read before the piece goes; `show` follows once the save has
/// kept it.
struct Unlock {
    ItemType type;
    bool (*keep)(int goodsId);
    void (*show)() = nullptr;
};

constexpr Unlock kUnlocks[] = {
    {ItemType::DreamKey, unlockDream},
    {ItemType::DreamNightmareKey, [](int) { return unlockDifficulty(TOLM_MODE_DREAM, TOLM_DIFFICULTY_NIGHTMARE); }},
    {ItemType::NightmareKey, [](int) { return unlockDifficulty(TOLM_MODE_NORMAL, TOLM_DIFFICULTY_NIGHTMARE); }},
    {ItemType::HellKey, unlockHell},
    {ItemType::PurgatoryKey, unlockPurgatory},
    {ItemType::ExplorerSupplyVoucher, [](int) { return ExploreSupplyManager::getInstance()->setAdventurerIsPay(1); },
     showExplorerSupply},
    {ItemType::AdventurePassVoucher, unlockAdventurePass, [] { townView().refreshCorner(); }},
    {ItemType::Costume, unlockCostume},
};

const Unlock* unlockOf(ItemType type) {
    const Unlock* found = std::ranges::find(kUnlocks, type, &Unlock::type);
    return found == std::end(kUnlocks) ? nullptr : found;
}

/// The keys that switch on a feature of the town, which may pay a reward.
std::optional<UNLOCK_FEATURES> featureOf(ItemType type) {
    if (type == ItemType::DailyDungeonKey) return UNLOCK_FEATURES::DailyDungeon;
    if (type == ItemType::RuneKey) return UNLOCK_FEATURES::Runes;
    return std::nullopt;
}

/// A boost, a book, a key, a voucher or an unhatched egg: what it gives in town lasts, and leaves the bag with it.
bool isForTownOnly(ItemType type) { return unlockOf(type) || featureOf(type) || isPackage(type) || isEgg(type); }

[[nodiscard]] bool useUnlock(ItemData* item, const Unlock& unlock) {
    const int goodsId = item->goods_id;
    const auto show = [&] {
        if (unlock.show) unlock.show();
        tellUsed();
    };
    return consumeFor(
        item, [&] { return unlock.keep(goodsId); }, show);
}

[[nodiscard]] bool switchOnFeature(ItemData* key, UNLOCK_FEATURES feature) {
    TownsNPCManager& town = *TownsNPCManager::getInstance();
    FeatureUnlock unlock;
    const auto show = [&] {
        town.showUnlock(unlock);
        tellUsed();
    };
    return consumeFor(
        key, [&] { return (unlock = town.keepUnlock(feature)).kept; }, show);
}

[[nodiscard]] bool hatch(ItemData* egg) {
    const int petId = static_cast<int>(egg->itemType);
    PetManager& pets = *PetManager::getInstance();
    const bool first = !DataController::getPetSwitch();
    return consumeFor(
        egg, [&] { return pets.keepNewPet(petId); }, [&] { pets.showNewPet(petId, first); });
}

[[nodiscard]] bool resetSkills(ItemData* book) {
    const TOLM_MODE mode = EquipmentManager::effectiveMode();
    return consumeFor(book, [mode] { return SkillManager::getInstance()->resetLearnSkill(mode); });
}

[[nodiscard]] bool resetRunes(ItemData* book) {
    const TOLM_MODE mode = EquipmentManager::effectiveMode();
    int refund = 0;
    const auto keep = [&] {
        refund = SkillManager::getInstance()->resetLearnRunes(mode);
        return refund < 1 || game().addRunesScore(mode, refund);
    };
    return consumeFor(book, keep, [&] {
        if (refund >= 1) notices().showGoods({}, {TIPS_CURRENCY_TYPE::RuneScore}, {refund}, {});
    });
}

[[nodiscard]] bool drinkPotion(ItemData* potion, bool showEffect) {
    if (potion->have_num < 1) return false;
    Hero* hero = currentHero();
    const bool drunk = !hero        ? saveCycle::keptOrTold([potion] { return consumeOne(potion); })
                       : showEffect ? hero->eatPotion(potion)
                                    : hero->eatPotionData(potion);
    if (drunk) SoundController::PlaySoundWithType(kUseSound);
    return drunk;
}

[[nodiscard]] bool revealFloor(ItemData* map) {
    Hero* hero = currentHero();
    const auto reveal = [hero] {
        MapManager::getInstance()->ISeeDeadPeople();
        hero->runISeeDeadPeople();
        return true;
    };
    return hero && consumeFor(map, reveal, {}, kRevealSound);
}

/// The boost leaves the bag in the commit that keeps its buff, so that the save never holds both or neither. In a run
/// that is the run's commit, as the run's bag waits in memory for it; one that the save refused puts the boost back.
[[nodiscard]] bool takeBoost(ItemData* boost) {
    const int buffId = boostBuffOf(boost->itemType);
    auto* buffs = TolmBuffManager::getInstance();
    sql::Transaction drink;
    if (!inDungeon() && !saveCycle::openedOrTold(drink)) return false;
    const bool inEffect = std::ranges::any_of(buffs->heroBuffs, [=](const auto& buff) { return buff->id == buffId; });
    EquipmentManager& bag = *EquipmentManager::getInstance();
    if (inEffect || bag.judgeEatPlus(boost) || boost->have_num < 1) {
        drink.abandon();
        return false;
    }

    const EquipmentManager::Held bagBefore = bag.held();
    if (!consumeOne(boost)) drink.abandon();
    buffs->addBuff(buffId);
    if (!(inDungeon() ? gameServices().commitAllDataToDb().kept() : buffs->commitDataToDB())) drink.abandon();
    if (const sql::Commit kept = drink.commit(); !kept) {
        buffs->removeBuff(buffId);
        if (inDungeon()) bag.putBack(bagBefore);
        // The town's bag is read back from the save.
        saveCycle::readBackAndTell(kept);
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
            // A pick breaks walls only in a run, whose bag waits in memory for the run's commit.
            notActedOn(consumeOne(pick), "memory");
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
    // What is used in town for good decides on the save as it stands, in the operation that uses it up
    // (`consumeFor`, `takeBoost`): while another program holds the save that is told, and the item stays in the bag.
    switch (itemType) {
        case ItemType::TownScroll: return askToReturn(used, tell);
        case ItemType::Pick: return aimPick(used, tell);
        case ItemType::Potion: return tell(drinkPotion(used, showEffect));
        case ItemType::FloorMap: return tell(revealFloor(used));
        case ItemType::ExpBoost:
        case ItemType::GoldBoost:
        case ItemType::LuckBoost: return tell(takeBoost(used));
        case ItemType::SkillBook: return tell(resetSkills(used));
        case ItemType::RuneBook: return tell(resetRunes(used));
        case ItemType::Package:
        case ItemType::ChoicePackage: return openPackage(used);
        default: break;
    }
    if (const Unlock* unlock = unlockOf(itemType)) {
        tell(useUnlock(used, *unlock));
    } else if (const std::optional<UNLOCK_FEATURES> feature = featureOf(itemType)) {
        tell(switchOnFeature(used, *feature));
    } else if (isSpentEgg(itemType)) {
        tell(false);
    } else if (isEgg(itemType)) {
        tell(hatch(used));
    }
}

/*
 * Gives and takes what a plot result awards, such as chests, gold, pets and diamonds.
 * `PlotResult::reward` picks a helper by kind, and the helpers report their writes through
 * `wrote`, so that one failure abandons the whole commit. Sounds and screens are queued with
 * `whenKept` until the commit has ended; without an open commit they run at once. Dungeon and town
 * take different ways: in a dungeon chests fall on the floor and gold is added directly, while in
 * the town goods and gains of gold are owed as a bundle.
 */
#include <algorithm>

#include "data/HeroData.h"
#include "data/ItemData.h"
#include "data/Struct_OrvaneReward.h"
#include "engine/input/Events.h"
#include "foundation/CommonSounds.h"
#include "foundation/CommonUtils.h"
#include "foundation/DataController.h"
#include "foundation/Notices.h"
#include "foundation/Screens.h"
#include "foundation/SoundController.h"
#include "foundation/XqUtils.h"
#include "managers/achievements/AchievementManager.h"
#include "managers/events/EventRules.h"
#include "managers/events/PlotResult.h"
#include "managers/events/TolmEventManager.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/inventory/TreasureItemManager.h"
#include "managers/owed/OwedGoods.h"
#include "managers/pets/PetManager.h"
#include "managers/run/CurrentHero.h"
#include "managers/run/FloorObjects.h"
#include "managers/story/CartoonManager.h"
#include "managers/town/TownsNPCManager.h"
#include "map/model/MapManager.h"
#include "roles/FloorView.h"
#include "roles/hero/Hero.h"
#include "roles/hero/HeroManager.h"
#include "state/CurrentGame.h"
#include "state/GameController.h"
#include "state/StoredManager.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kFloorsPerBracket = 10;
constexpr float kChestInterval = 0.5f;
constexpr int kLowChestZ = 10;
constexpr int kAchievementComic = 80107;
constexpr int kCrackPet = 101;
constexpr int kSecondPet = 102;
constexpr const char* kFirstPetTask = "1003";
constexpr int kSurveyDiamonds = 300;
constexpr int kShortSurveyDiamonds = 100;
constexpr float kSurveyRewardDelay = 0.5f;

TolmEventManager& results() { return *TolmEventManager::getInstance(); }

void playRewardSound() {
    // An open commit holds back notices by itself, but not sounds, so this one has to be queued.
    results().whenKept([] { SoundController::PlaySoundWithType(kRewardSound); });
}

/// Owed in the result's commit, and offered once it is kept.
void grant(Struct_OrvaneReward* reward) {
    OwedGoods& owed = *OwedGoods::getInstance();
    const long long row = owed.oweBundle(reward);
    // A row of 0 counts as a failed write and abandons the commit.
    results().wrote(row != 0);
    // Undo steps run inside the failed commit, before anything queued is shown, so the row is
    // forgotten ahead of `offerOwed`.
    results().unlessKept([row] { OwedGoods::getInstance()->forgetUnkept(row); });
    results().whenKept([] { OwedGoods::getInstance()->offerOwed(); });
    playRewardSound();
}

// The pointer to member chooses the currency to fill, so gold and pet books share one path.
// Amounts below 1 owe nothing.
void grant(int Struct_OrvaneReward::*currency, int amount) {
    if (amount < 1) return;
    Struct_OrvaneReward* reward = Struct_OrvaneReward::create();
    reward->*currency = amount;
    grant(reward);
}

void showGain(TIPS_CURRENCY_TYPE currency, int amount) { notices().showGoods({}, {currency}, {amount}, {}); }

// Takes the loss as a positive number, so callers turn the sign: -40 gold is shown as 40.
void showGoldLoss(int loss) { notices().flutter(TipsFlutterType::Gold, 0, loss); }

/// It grows with the best floor ever reached, wherever the event takes place.
int drawPrizeAmount(int awardId) {
    const Table keys =
        Table::load("tolmEventAwardIndex.plist")[awardId]["award" + std::to_string(chosenEventDifficulty())];
    // Brackets count from 0: floors 1 to 10 use key 0, and floor 11 uses (11 - 1) / 10 = 1.
    const Table prize =
        Table::load("goldPrize.plist")[keys[(bestOrdinaryFloor() - 1) / kFloorsPerBracket].stringOr({})];
    // 0 reads as no prize, since both `payPrize` and the currency `grant` do nothing with it.
    if (!prize) return 0;
    const HeroData* hero = HeroManager::getInstance()->getAttrData();
    // A negative extra counts as 0, so the hero's attribute can raise the prize but not lower it.
    return XqUtils::getRandomInt(prize["coin_main"].asInt(), prize["coin_max"].asInt()) +
           (hero ? std::max(hero->coin_extra, 0) : 0);
}

void openChestOn(Vec2 cell, ResultKind kind, int awardId) {
    const MapManager& map = *MapManager::getInstance();
    const Vec2 position = map.convertCoordToPosition(cell) - Vec2{0, 20};
    // Read when the chest drops, not when the drop was scheduled, so it follows what happened to
    // the cell in between.
    const OccupyType occupant = map.getOccupyTypeAtCoord(cell);
    const bool stands = occupant == OccupyType::Chest || occupant == OccupyType::DreamEssence;
    floorObjects().dropEventChest(awardId, static_cast<int>(kind), cell, position,
                                  stands ? depthOnMap(position.y) : kLowChestZ);
}

void grantTownGoods(int awardId) {
    const TreasureItemManager& loot = *TreasureItemManager::getInstance();
    const int goodsId = loot.createEquipItemID(TOLM_MODE_NORMAL, loot.createTownsEventPrizePoolId(awardId), false);
    GoodsData* goods = EquipmentManager::getInstance()->createEquipmentOrItem(TOLM_MODE_NORMAL, goodsId, true, false);
    // Without goods, no bundle is owed and no reward sound is played.
    if (!goods) return;
    goods->setHaveNum(1);
    goods->gild();
    Struct_OrvaneReward* reward = Struct_OrvaneReward::create();
    reward->goods.emplace_back(goods);
    grant(reward);
}

void useUpGoods(int goodsId) {
    EquipmentManager& bag = *EquipmentManager::getInstance();
    if (ItemData* item = bag.getItem(chosenMode(), goodsId, false)) results().wrote(bag.useItem(item, 1));
    results().whenKept([] { floorView().refreshItemCounts(); });
    notices().flutter(TipsFlutterType::Goods, goodsId, 0);
}

void grantComic(int episode) {
    if (inDungeon()) return;
    CartoonManager::getInstance()->collectCartoonWithID(episode);
    results().wrote(CartoonManager::getInstance()->commitDataToDB());
    if (episode == kAchievementComic) AchievementManager::getInstance()->doAchieveCartoon1();
    results().whenKept([episode] { screens().openCartoon(episode); });
}

void grantPet(int petId) {
    PetManager& pets = *PetManager::getInstance();
    TownsNPCManager& npcs = *TownsNPCManager::getInstance();
    if (!pets.getPetByPetID(petId)) {
        // Read before the pet is kept and carried into the display, which runs later, when the
        // switch may have changed.
        const bool first = !DataController::getPetSwitch();
        results().wrote(pets.keepNewPet(petId));
        results().whenKept([petId, first] { PetManager::getInstance()->showNewPet(petId, first); });
    }
    // From here on the steps also run for a pet that was already owned, so a repeated award still
    // settles its tasks.
    if (petId == kCrackPet) results().wrote(DataController::setCrackEventID({}));
    results().whenKept([] { events::post(kNpcTaskUpdateEvent); });
    if (pets.getMyPetCount() == 1)
        results().wrote(npcs.npcCompleteSettlement(kFirstPetTask, false, UNLOCK_FEATURES::None));
    if (petId == kSecondPet) results().wrote(npcs.settlementNPCTaskData(LOADING_TYPE::KeepRun));
}

void grantDailyEntries(int count) {
    showGain(TIPS_CURRENCY_TYPE::Daily, count);
    playRewardSound();
    // Each of these four writes can abandon the commit, and with it the other three.
    results().wrote(GameController::addEndlessScore(count));
    results().wrote(DataController::setDailyDuplicateTime(DataController::getNetworkTime()));
    results().wrote(
        TownsNPCManager::getInstance()->removeNPCTaskId(TOWNS_NPC_TYPE::Sartos, TownsNPCManager::kDailyEvent));
    results().wrote(TownsNPCManager::getInstance()->settlementNPCTaskData(LOADING_TYPE::KeepRun));
}

/// The diamonds are paid in the result's commit, whenever they are shown.
void payForSurvey(int diamonds) {
    results().wrote(GameController::addDiamond(diamonds));
    results().wrote(GameController::DB_setDravestInvestigation(0));
}

void openSurvey() {
    payForSurvey(kSurveyDiamonds);
    // Runs after the commit, when the real notices serve again, so `showGain` is no longer held
    // back. The delay needs a running scene to carry the action; without one the notice comes at
    // once.
    results().whenKept([] {
        if (Scene* scene = runningScene()) {
            scene->runAction(
                act::after(kSurveyRewardDelay, [] { showGain(TIPS_CURRENCY_TYPE::Diamond, kSurveyDiamonds); }));
        } else {
            showGain(TIPS_CURRENCY_TYPE::Diamond, kSurveyDiamonds);
        }
        CommonUtils::openDravestWebView();
    });
}

}  // namespace

void PlotResult::reward(ResultKind kind, int value) {
    switch (kind) {
        case ResultKind::Chest:
        case ResultKind::SecondChest:
        // In a dungeon the award is opened from a chest on the cell; in the town it is drawn now
        // and owed.
        case ResultKind::LuckyChest: return inDungeon_ ? dropChest(kind, value) : grantTownGoods(value);
        case ResultKind::GoldPrize: return payPrize(drawPrizeAmount(value));
        case ResultKind::Gold: return changeGold(value);
        case ResultKind::UseUpGoods: return useUpGoods(value);
        case ResultKind::Comic: return grantComic(value);
        case ResultKind::Pet: return grantPet(value);
        case ResultKind::PetBooks: return grant(&Struct_OrvaneReward::_petBookNum, drawPrizeAmount(value));
        case ResultKind::DailyEntries: return grantDailyEntries(value);
        case ResultKind::Survey: return openSurvey();
        case ResultKind::SurveyReward:
            payForSurvey(kShortSurveyDiamonds);
            return showGain(TIPS_CURRENCY_TYPE::Diamond, kShortSurveyDiamonds);
        default: return;
    }
}

void PlotResult::dropChest(ResultKind kind, int awardId) {
    // The cell is copied into the action, because this object may be gone by the time it runs.
    if (Node* floor = floorObjects().mapNode())
        floor->runAction(act::after(chestDelay_, [cell = cell_, kind, awardId] { openChestOn(cell, kind, awardId); }));
    // Chests of one result fall one after another, at 0.1, 0.6 and 1.1 seconds.
    chestDelay_ += kChestInterval;
}

/// In the town a prize below zero is announced but not taken.
void PlotResult::payPrize(int amount) {
    if (amount < 0 && !inDungeon_) return showGoldLoss(-amount);
    if (amount != 0) changeGold(amount);
}

void PlotResult::changeGold(int amount) {
    // Gains in the town end here as an owed bundle, so the lines below handle losses anywhere and
    // gains in a dungeon.
    if (!inDungeon_ && amount > 0) return grant(&Struct_OrvaneReward::_goldNum, amount);
    events_.wrote(game().addGold(TOLM_MODE_NORMAL, amount));
    // The hero's coin attribute follows the gold by the same amount, but only in a dungeon.
    if (Hero* hero = currentHero(); hero && inDungeon_) hero->runAddAttrBuff(HERO_ATTR_TYPE::Coin, amount);
    if (amount < 0) showGoldLoss(-amount);
}

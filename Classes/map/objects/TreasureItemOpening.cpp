#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <sstream>
#include <utility>

#include "data/GoodsData.h"
#include "engine/core/Random.h"
#include "foundation/Answers.h"
#include "foundation/CommonTexts.h"
#include "foundation/Notices.h"
#include "foundation/Screens.h"
#include "foundation/Sql.h"
#include "foundation/Text.h"
#include "foundation/UMengUtil.h"
#include "foundation/XqUtils.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/inventory/TreasureItemManager.h"
#include "managers/run/CountsBefore.h"
#include "managers/run/GameLogic.h"
#include "managers/tasks/NewTaskManager.h"
#include "map/model/MapManager.h"
#include "map/objects/TreasureItem.h"
#include "roles/FloorView.h"
#include "roles/hero/Hero.h"
#include "roles/hero/HeroManager.h"
#include "state/CurrentGame.h"
#include "state/GameController.h"
#include "state/StoredManager.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kMaterialBoxId = 2002;
constexpr int kPriceQuestion = 700074;
constexpr float kIconRiseSeconds = 1.6f;

/// What a crystal adds to health, mana, attack, defence and intelligence.
constexpr int kCrystalGains[] = {5, 2, 1, 1, 1};

bool holdsSupplies(int chestId) { return chestId == TreasureItemManager::kWingsBoxId || chestId == kMaterialBoxId; }

void reopenControls() { floorView().openControls(); }

void hideGoodsPopup() { floorView().hideFoundGoods(); }

}  // namespace

void TreasureItem::openIt(std::function<void(bool)> callback) {
    if (opened_) {
        // A paid chest whose goods did not fit keeps them on its cell, paid for, until the bag takes them or they are
        // let go: met again, as after a restart, it offers those very goods, and asks nothing.
        if (const auto [owed, seed] = owedGoods(); owed != kNoGoods && !goods_) {
            callback_ = std::move(callback);
            handOut(owed, seed);
        }
        return;
    }
    callback_ = std::move(callback);
    objectID == kPaidChestId ? askForPrice() : doOpenItFunc();
}

void TreasureItem::askForPrice() {
    floorView().closeControls();
    const int price = HeroManager::getInstance()->getOpenBoxDiamond();
    const auto accept = [this, price] {
        payAndOpen(price);
        reopenControls();
    };
    const auto decline = [this] {
        if (callback_) callback_(false);
        reopenControls();
    };
    notices().ask(localText(kPriceQuestion, price), keepingAlive(this, accept), keepingAlive(this, decline));
}

void TreasureItem::payAndOpen(int price) {
    if (opened_) return;
    // The quote before the chest opens; the opening's own operation decides on the purse again.
    const std::optional<int> diamonds = GameController::knownDiamond();
    if (!diamonds) {
        tellSaveHeld();
        return;
    }
    if (*diamonds < price) {
        notices().ask(localText(kTooFewDiamondsText),
                      [] { screens().openStore(kStoreDefaultTab, zorder::kOverScreen); });
        return;
    }
    // Nothing of the price is taken until the commit that keeps it with the chest's opening and its goods, so that a
    // game ended while the player makes room in a full bag finds the chest closed and the diamonds his.
    priceDue_ = price;
    doOpenItFunc();
    if (priceDue_ && !goods_) keepPaidOpening(nullptr);
}

void TreasureItem::keepPaidOpening(RefPtr<GoodsData> goods, RefPtr<GoodsData> owed) {
    const int price = std::exchange(priceDue_, std::nullopt).value_or(0);
    EquipmentManager& bag = *EquipmentManager::getInstance();
    // The price, the goods and the opening are decided and kept in one operation, refused before anything changes
    // while another program holds the save.
    sql::Transaction opening;
    if (!saveCycle::openedOrTold(opening)) return closeAgain();
    const std::optional<int> diamonds = GameController::knownDiamond();
    if (!diamonds || *diamonds < price) {
        opening.abandon();
        closeAgain();
        if (!diamonds) {
            tellSaveHeld();
            return;
        }
        notices().ask(localText(kTooFewDiamondsText),
                      [] { screens().openStore(kStoreDefaultTab, zorder::kOverScreen); });
        return;
    }
    const EquipmentManager::Held bagBefore = bag.held();
    TileData* tile = MapManager::getInstance()->getTileDataAtCoord(coordinate);
    const std::string owedBefore = tile ? tile->expandField : std::string();
    GameLogic::getInstance()->removeTreasure(this);
    // Goods that the bag has no room for stay owed on the chest's cell, saved with the price and the opening.
    if (owed && tile) tile->expandField = fmt::format("{} {}", owed->goods_id, makingSeed_);
    const CountsBefore counts;
    if ((goods && !Hero::addEquipmenOrItem(goods)) || !GameController::addDiamond(-price) ||
        !GameLogic::commitAllDataToDb(COMMIT_DATA_TYPE::WithFloor))
        opening.abandon();
    if (const sql::Commit kept = opening.commit(); !kept) {
        bag.putBack(bagBefore);
        counts.putBack();
        if (tile) tile->expandField = owedBefore;
        closeAgain();
        tellRefused(kept);
        return;
    }
    countOpening();
    countForTasks();
    UMengUtil::useCrystal(COST_CRYSTAL::SecretRoomChest, 1, price);
}

std::pair<int, std::uint32_t> TreasureItem::owedGoods() const {
    if (objectID != kPaidChestId) return {kNoGoods, 0};
    const TileData* tile = MapManager::getInstance()->getTileDataAtCoord(coordinate);
    if (!tile || !tile->isTriggered || tile->expandField.empty()) return {kNoGoods, 0};
    // "goods seed"
    std::istringstream fields(tile->expandField);
    int goodsId = kNoGoods;
    std::uint32_t seed = 0;
    fields >> goodsId >> seed;
    return {fields.fail() ? kNoGoods : goodsId, seed};
}

int TreasureItem::owedGoodsId() const { return owedGoods().first; }

bool TreasureItem::settleOwedGoods(RefPtr<GoodsData> goods) {
    EquipmentManager& bag = *EquipmentManager::getInstance();
    TileData* tile = MapManager::getInstance()->getTileDataAtCoord(coordinate);
    if (!tile) return false;
    const EquipmentManager::Held bagBefore = bag.held();
    const std::string owedBefore = std::exchange(tile->expandField, std::string());
    const CountsBefore counts;
    // Nothing while another program holds the save, which the door has told the player.
    std::optional<sql::Commit> kept;
    {
        sql::Transaction handOver;
        if (saveCycle::openedOrTold(handOver)) {
            if ((goods && !Hero::addEquipmenOrItem(goods)) ||
                !GameLogic::commitAllDataToDb(COMMIT_DATA_TYPE::WithFloor))
                handOver.abandon();
            kept = handOver.commit();
        }
    }
    if (kept && *kept) return true;
    // The save still owes them, as memory does again: the chest offers them when it is met next.
    bag.putBack(bagBefore);
    counts.putBack();
    tile->expandField = owedBefore;
    if (std::exchange(goods_, nullptr)) {
        noRoom_.withdraw();
        hideGoodsPopup();
    }
    if (kept) tellRefused(*kept);
    return false;
}

void TreasureItem::closeAgain() {
    opened_ = false;
    priceDue_.reset();
    if (TileData* tile = MapManager::getInstance()->getTileDataAtCoord(coordinate)) tile->isTriggered = false;
    if (skeleton_) skeleton_->setAnimation(0, "idle", true);
    if (std::exchange(goods_, nullptr)) {
        noRoom_.withdraw();
        hideGoodsPopup();
    }
}

void TreasureItem::countForTasks() {
    notActedOn(NewTaskManager::getInstance()->updateTaskDegreeOfCompletion(
                   NewTaskManager::NewTaskDegreeOfCompletionType::OpenChest, nullptr, this),
               "told");
}

void TreasureItem::doOpenItFunc() {
    const RefPtr<TreasureItem> keep = this;
    opened_ = true;
    // A paid chest is counted once the save has kept its opening; the sound goes with the lid.
    announceOpening(objectID != kPaidChestId);
    if (kind == kMonsterDrop || kind == kWallLoot) return handOut(roll(true));
    if (kind == kEventChest) return handOut(roll(eventResultKind == kEquipmentAward));
    if (kind == OccupyType::Chest) return openChest();
    if (kind == OccupyType::Gold || kind == OccupyType::Crystal || kind == OccupyType::DreamEssence) takePickup();
}

void TreasureItem::openChest() {
    const int goodsId = objectID == TreasureItemManager::kWingsBoxId ? rollWingsBox() : roll(true);
    playOpening(holdsSupplies(objectID) ? "open" : goodsId == kNoGoods ? "open1" : "open2");
    // Marked first: a paid chest saves the floor with its goods, and must not be found closed after a crash.
    GameLogic::getInstance()->removeTreasure(this);
    handOut(goodsId);
}

void TreasureItem::takePickup() {
    if (Hero* hero = GameLogic::getInstance()->getHero()) {
        const int type = pickupType();
        if (kind == OccupyType::Gold) {
            hero->addCoin(XqUtils::getRandomInt(coinMin, coinMax), ADD_COIN_TYPE::Chest);
        } else if (kind == OccupyType::DreamEssence) {
            hero->triggerDreamEssence(static_cast<DREAM_ESSENCE_TYPE>(type));
        } else if (type >= 1 && type <= std::ssize(kCrystalGains)) {
            hero->addAttr(static_cast<HERO_ATTR_TYPE>(type), kCrystalGains[type - 1]);
        }
    }
    playOpening("open");
    GameLogic::getInstance()->removeTreasure(this);
}

int TreasureItem::roll(bool countLuck) const {
    if (prizePoolId_ == 0) return kNoGoods;
    return TreasureItemManager::getInstance()->createEquipItemID(chosenMode(), prizePoolId_, countLuck);
}

int TreasureItem::rollWingsBox() const {
    const bool anotherOneIsClosed = std::ranges::any_of(
        GameLogic::getInstance()->getTreasures(),
        [](const auto& chest) { return chest->objectID == TreasureItemManager::kWingsBoxId && !chest->isOpened(); });
    return TreasureItemManager::getInstance()->openWingsBox(prizePoolId_, anotherOneIsClosed);
}

void TreasureItem::loadIconSheets() const {
    const bool isEvent = kind == kEventChest;
    const bool holdsAnything =
        kind == kMonsterDrop || kind == kWallLoot || (isEvent && eventResultKind == kMonsterAward);
    const bool holdsEquipment = isEvent ? eventResultKind == kEquipmentAward : !holdsSupplies(objectID);
    if (holdsAnything || !holdsEquipment) loadSheets({"general_icon_item.plist", "general_icon_misc.plist"});
    if (holdsAnything || holdsEquipment)
        loadSheets({"general_icon_equipment.plist", "general_icon_equipment_2.plist", "pet_icon_equipment.plist"});
}

void TreasureItem::handOut(int goodsId, std::optional<std::uint32_t> seed) {
    if (goodsId == kNoGoods) return;
    loadIconSheets();
    const auto make = [this, goodsId] {
        goods_ = EquipmentManager::getInstance()->createEquipmentOrItem(chosenMode(), goodsId, true, false);
    };
    if (objectID == kPaidChestId) {
        // A paid chest's goods are made from a seed of their own, kept with them while they are owed, so that goods
        // offered again are the very goods drawn, down to the attributes of a piece.
        makingSeed_ = seed.value_or(random::next());
        const random::Replayed making(makingSeed_);
        make();
    } else {
        make();
    }
    const RefPtr<GoodsData> goods = goods_;
    if (!goods) return;
    const bool added = !addGoodsToBagIfNotFull();
    // A paid chest whose opening the save refused has closed again.
    if (!opened_) return;
    floorView().showFoundGoods(goods, added);
}

bool TreasureItem::addGoodsToBagIfNotFull() {
    if (!goods_) return true;
    if (!EquipmentManager::getInstance()->judgeJoinBag({goods_})) return askForRoom();

    const bool paid = priceDue_.has_value();
    if (paid) {
        keepPaidOpening(goods_);
        if (!opened_) return true;
    } else if (owedGoodsId() != kNoGoods) {
        if (!settleOwedGoods(goods_)) return true;
    } else if (!Hero::addEquipmenOrItem(goods_)) {
        // The bag did not take them after all: the player makes room or lets them go, as for a full bag.
        return askForRoom();
    }
    const RefPtr<GoodsData> goods = std::exchange(goods_, nullptr);
    showingIcon(Sprite::createWithFrameName(goods->getIconName()), kIconRiseSeconds);
    if (callback_) callback_(true);
    return false;
}

bool TreasureItem::askForRoom() {
    // From the payment on, the price, the opening and the goods drawn stand together: a game that ends at the question
    // finds the chest open and paid for, its goods waiting on it.
    if (priceDue_) {
        keepPaidOpening(nullptr, goods_);
        if (!opened_) return true;
    }
    const auto makeRoom = [this] { floorView().openBag(this); };
    const auto leaveBehind = [this] {
        hideGoodsPopup();
        goods_.reset();
        if (owedGoodsId() != kNoGoods) notActedOn(settleOwedGoods(nullptr), "told");
    };
    // The chest holds its box, so the box must not hold the chest: what a gone chest leaves behind is gone with it.
    noRoom_ = notices().showNoRoom({goods_}, {TIPS_CURRENCY_TYPE::Gold, TIPS_CURRENCY_TYPE::Diamond}, {0, 0},
                                   whileAlive(this, makeRoom), whileAlive(this, leaveBehind));
    return true;
}

void TreasureItem::closeBagCallback() {
    if (!addGoodsToBagIfNotFull()) hideGoodsPopup();
}

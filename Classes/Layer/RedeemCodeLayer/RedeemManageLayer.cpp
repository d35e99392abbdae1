/*
 * Hands reward bundles to the player one at a time. Currencies are credited as soon as a bundle
 * arrives, while its goods wait in the queue until it reaches the front and the bag has room. Each
 * dialog's answer moves things on: finishing removes the front bundle and shows the next, and
 * opening the bag leaves it in place to be tried again.
 */
#include "Layer/RedeemCodeLayer/RedeemManageLayer.h"

#include <utility>

#include "Layer/common/TipsLayer.h"
#include "data/GoodsData.h"
#include "foundation/Screens.h"
#include "foundation/UMengUtil.h"
#include "managers/inventory/EquipmentManager.h"
#include "roles/FloorView.h"
#include "state/CurrentGame.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

/// The dungeon screen's view while the player is in the dungeon.
bool onDungeonScreen() { return inDungeon() && floorView().onScreen(); }

// Credits only amounts above zero, so an empty field causes no call. The dialog later just reports
// these numbers.
void grantCurrencies(const Struct_OrvaneReward& reward) {
    GameController* game = GameController::getInstance();
    if (reward._crystalNum > 0) {
        UMengUtil::reward(REWARD::Mail, reward._crystalNum);
        GameController::addDiamond(reward._crystalNum);
    }
    if (reward._goldNum > 0) game->addGold(TOLM_MODE_NORMAL, reward._goldNum);
    if (reward._ticketNum > 0) GameController::addEndlessScore(reward._ticketNum);
    if (reward._bookNum > 0) game->addRunesScore(TOLM_MODE_NORMAL, reward._bookNum);
    if (reward._normalMaterialNum > 0) game->addErmn(TOLM_MODE_NORMAL, reward._normalMaterialNum);
    if (reward._specialMaterialNum > 0) game->addErms(TOLM_MODE_NORMAL, reward._specialMaterialNum);
    if (reward._petBookNum > 0) game->addPetBook(TOLM_MODE_NORMAL, reward._petBookNum);
}

void grantGoods(const GoodsList& list) {
    for (GoodsData* goods : list) {
        // Goods other than equipment are gilded only outside the dungeon, and this has to happen
        // before they enter the bag.
        if (!goods->wasEquipment() && !inDungeon()) goods->gild();
        EquipmentManager::getInstance()->addEquipmenOrItem(TOLM_MODE_NORMAL, goods, true);
    }
}

}  // namespace

RedeemManageLayer* RedeemManageLayer::getInstance() {
    // A bare object that lives as long as the process and is never shown.
    static auto* instance = new RedeemManageLayer;
    return instance;
}

void RedeemManageLayer::addOrvaneRewards(Struct_OrvaneReward* reward) {
    grantCurrencies(*reward);
    // A dialog that went down with its scene never answers, and would hold up the queue for good.
    const bool interrupted = !rewardQueue.empty() && !sceneOfDialog_;
    rewardQueue.emplace_back(reward);
    // With an empty queue the first bundle is shown at once; a second one makes the size 2 and
    // waits for finishCurrentReward.
    if (interrupted || rewardQueue.size() == 1) showCurrentReward();
}

// The front bundle was not removed when the bag opened, so this checks the same one again against
// the room made.
void RedeemManageLayer::closeBagCallback() { showCurrentReward(); }

void RedeemManageLayer::showCurrentReward() {
    if (rewardQueue.empty()) return;
    sceneOfDialog_ = runningScene();
    checkBagIsFull(*rewardQueue.front());
}

void RedeemManageLayer::checkBagIsFull(Struct_OrvaneReward& reward) {
    using enum TIPS_CURRENCY_TYPE;
    // Kinds and amounts pair up by position, seven of each; a new currency needs an entry at the
    // same place in both.
    const std::vector kinds{Gold, Diamond, OrdinaryMaterial, SeniorMaterial, Daily, RuneScore, UpgradeStone};
    const std::vector amounts{
        reward._goldNum,   reward._crystalNum, reward._normalMaterialNum, reward._specialMaterialNum,
        reward._ticketNum, reward._bookNum,    reward._petBookNum};
    // Refusing drops the goods only, as the currencies were already credited on arrival.
    const auto discardGoods = [this] {
        if (onDungeonScreen()) floorView().hideFoundGoods();
        finishCurrentReward();
    };

    TipsLayer* dialog = nullptr;
    // A bundle without goods skips the bag check, so a full bag cannot hold up pure currency.
    if (!reward.goods.empty() && !EquipmentManager::getInstance()->judgeJoinBag(reward.goods)) {
        dialog = TipsLayer::createNewProductShotFull(
            reward.goods, kinds, amounts, [this] { openBag(); }, discardGoods);
    } else {
        // Taken out of the bundle, so that they cannot be granted a second time.
        const GoodsList goods = std::exchange(reward.goods, {});
        grantGoods(goods);
        dialog = TipsLayer::createNewProductShotNotFull(goods, kinds, amounts, [this] { finishCurrentReward(); });
    }
    dialog->show();
}

void RedeemManageLayer::finishCurrentReward() {
    if (!rewardQueue.empty()) rewardQueue.pop_front();
    showCurrentReward();
}

void RedeemManageLayer::openBag() {
    if (onDungeonScreen()) {
        floorView().openBag(this);
    } else {
        screens().openBag(this, zorder::kScreen);
    }
}

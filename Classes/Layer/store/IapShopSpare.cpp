/*
 * Holds parts of the store layer that work side by side: two animated charge boards, the lock on
 * input while a payment runs, the bonus badges on the tier cells, and helpers that load a table
 * and turn it into goods.
 */
#include <cstdlib>

#include "Layer/store/IapShopLayer.h"
#include "Layer/store/StoreCards.h"
#include "data/EquipmentData.h"
#include "data/ItemData.h"
#include "engine/skeleton/Skeleton.h"
#include "foundation/Text.h"
#include "state/CurrentGame.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

void placeBonusBadge(Node* card, const std::string& bonus);

namespace {

constexpr char kChargeBoards[] = "fx_firstcharge";

}  // namespace

void IapShopLayer::updateFirstPlayBox() {
    // The board is made once and replayed on later calls, so boards do not pile up.
    if (!updateChargeBoard) {
        const Size size = getContentSize();
        updateChargeBoard =
            place(this, playingSkeleton(kChargeBoards, "showup_update"), {size.width / 2 - 250, size.height / 2 + 400});
    } else {
        updateChargeBoard->setAnimation(0, "showup_update", false);
    }
    updateChargeBoard->setAttachment("board", "fx-updatecharge-board_cn");
    // Stays false until the clip has played to its end, when the listener sets it.
    updateBoardShown = false;
    updateChargeBoard->setCompleteListener([this](const ClipEvent&) { updateBoardShown = true; });
}

void IapShopLayer::firstChange() {
    if (!firstChargeBoard) return;
    const bool dungeon = inDungeon();
    // A first payment wins over the dungeon: idle1 if it is set, otherwise idle3 in a dungeon and
    // idle2 outside.
    firstChargeBoard->setAnimation(0, GameController::getIsFirstPay() ? "idle1" : dungeon ? "idle3" : "idle2", true);
    if (dungeon) firstChargeBoard->setAttachment("text_getintown", "fx-firstcharge-board-text_cn");
}

void IapShopLayer::startPay() {
    // endPay has to follow, or the input stays shut and the overlay up.
    inputOpen = false;
    showOverlay(true);
}

void IapShopLayer::endPay() {
    inputOpen = true;
    showOverlay(false);
}

void IapShopLayer::pullUpdata(const std::vector<std::string>& texts) {
    // Stops at the shorter list: five texts for three cells give at most three badges.
    for (std::size_t tier = 0; tier < texts.size() && tier < tierCells.size(); ++tier) {
        // atof reads the leading number, so "20%" gets a badge, while "0", an empty text or plain
        // words count as 0 and get none.
        if (std::atof(texts[tier].c_str()) > 0) placeBonusBadge(tierCells[tier], texts[tier]);
    }
}

Table IapShopLayer::getTaskDictionary(const std::string& path) { return Table::load(path); }

Table IapShopLayer::onDictionary(const Table& dictionary, const std::string& key) { return dictionary[key]; }

Table IapShopLayer::getAllTaskEntityFromPlist(const std::string& key, const std::string& path) {
    return onDictionary(getTaskDictionary(path), key);
}

// The table's keys are goods ids and its values the counts, 0 where a value is no number. Goods
// are added behind what the list already holds, and ids for which no goods can be made are
// skipped.
void IapShopLayer::createGoods(const Table& dictionary, GoodsList& list, int equipment) {
    for (const std::string& key : dictionary.keys()) {
        const int id = toInt(key);
        GoodsData* goods = equipment != 0
                               ? static_cast<GoodsData*>(EquipmentData::create(TOLM_MODE_NORMAL, id, true, false))
                               : ItemData::create(TOLM_MODE_NORMAL, id);
        if (!goods) continue;
        goods->setHaveNum(dictionary[key].intOr(0));
        goods->gild();
        list.emplace_back(goods);
    }
}

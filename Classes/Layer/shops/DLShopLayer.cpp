/*
 * Supplies the dream shop's title, stock and row type to TownShopLayer, which does the trading,
 * with the wares read from TolmShopManager.
 */
#include "Layer/shops/DLShopLayer.h"

#include "Layer/common/LongWords.h"
#include "engine/text/Label.h"
#include "managers/shops/TolmShopManager.h"
#include "state/GameController.h"

using namespace engine;

namespace {

constexpr int kTitleText = 521087;

TolmShopManager& shops() { return *TolmShopManager::getInstance(); }

}  // namespace

Node* DLShopLayer::createShopNode() {
    Node* counter = createGoodsCounter(kTitleText, {.english = 0.8f, .german = 0.9f, .russian = 0.8f});
    // createGoodsCounter has to run before this, since the label belongs to the counter. Languages
    // not named in the scales keep TextScales' defaults.
    emptyLabel_->setScale(TextScales{.english = 0.9f}.current());
    if (hasLongWords()) emptyLabel_->setAlignment(HAlign::Center);
    return counter;
}

const GoodsList& DLShopLayer::stock() const { return shops().dlPointShopGoods; }

bool DLShopLayer::readStock() { return shops().initDlData(); }

SHOP_REFRESH_TYPE DLShopLayer::rowType(bool renewed) const {
    return renewed ? SHOP_REFRESH_TYPE::DreamRenewed : SHOP_REFRESH_TYPE::Dream;
}

#include <algorithm>

#include "Layer/common/TipsFlutterManager.h"
#include "Layer/common/TipsLayer.h"
#include "Layer/goods/GoodsView.h"
#include "Layer/shops/CampShopLayer.h"
#include "foundation/CommonSounds.h"
#include "foundation/CommonTexts.h"
#include "foundation/DataController.h"
#include "foundation/SoundController.h"
#include "foundation/UMengUtil.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/run/GameLogic.h"
#include "roles/buffs/TolmBuffManager.h"
#include "roles/hero/Hero.h"
#include "roles/skills/SkillManager.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kTitleText = 521056;
constexpr int kPriceNodeTag = 10000;
constexpr Color kConsumedTint{101, 101, 101};

struct Potion {
    int goodsId;
    int diamonds;
};
constexpr Potion kPotions[] = {{110040, 300}, {110050, 300}, {110010, 100}, {110020, 100}, {110030, 100}};

struct Boost {
    ItemType type;
    int buffId;
    COST_CRYSTAL report;
};
constexpr Boost kBoosts[] = {{ItemType::ExpBoost, 5090001, COST_CRYSTAL::ExpPotion},
                             {ItemType::GoldBoost, 5090002, COST_CRYSTAL::GoldPotion},
                             {ItemType::LuckBoost, 5090003, COST_CRYSTAL::LuckPotion}};

/// Boosts, books, keys, vouchers, costumes, packages and eggs.
constexpr int kServedTypes[] = {7,  8,  9,  10, 11,  12,  13,  14,  15,  16,  17,  18,  24,
                                25, 28, 29, 30, 101, 102, 103, 104, 105, 106, 108, 109, 110};

const Boost& boostOf(const GoodsData& potion) { return *std::ranges::find(kBoosts, potion.itemType, &Boost::type); }

bool isConsumed(const GoodsData& potion) {
    return std::ranges::count(EquipmentManager::getInstance()->getGoodsVec(GOODS_TYPE::ItemPlus), potion.itemType,
                              &GoodsData::itemType) > 0;
}

bool isInEffect(const GoodsData& potion) {
    const auto isItsBuff = [&potion](const auto& buff) { return buff->id == boostOf(potion).buffId; };
    return (isBoost(potion.itemType) && std::ranges::any_of(TolmBuffManager::getInstance()->heroBuffs, isItsBuff)) ||
           EquipmentManager::getInstance()->judgeEatPlus(&potion);
}

bool canDrink(const GoodsData& potion) {
    const bool isPackage = potion.itemType == ItemType::ChoicePackage || potion.itemType == ItemType::Package;
    if (isPackage && GameController::getInstance()->currentScene == GameScene::Dungeon) return false;
    return std::ranges::count(kServedTypes, static_cast<int>(potion.itemType)) > 0 && !isInEffect(potion);
}

void resetSkills(int price) {
    SoundController::PlaySoundWithType(kUseSound);
    SkillManager::getInstance()->resetLearnSkill(TOLM_MODE_NORMAL);
    UMengUtil::useCrystal(COST_CRYSTAL::LethePotion, 1, price);
}

void resetRunes() {
    SoundController::PlaySoundWithType(kUseSound);
    const int refund = SkillManager::getInstance()->resetLearnRunes(TOLM_MODE_NORMAL);
    if (refund < 1) return;
    GameController::getInstance()->addRunesScore(TOLM_MODE_NORMAL, refund);
    TipsLayer::createNewProductShotNotFull({}, {TIPS_CURRENCY_TYPE::RuneScore}, {refund}, {})->show();
}

void showUse(GoodsView* cell) {
    Skeleton* effect = place(cell, Skeleton::create("fx_gaming_itemuse"), {}, 30);
    effect->runAction(act::sequence({act::delay(effect->setAnimation(1, "animation", false)), act::removeSelf()}));
}

}  // namespace

int CampShopLayer::getPointPrice(int goodsId) {
    const Potion* potion = std::ranges::find(kPotions, goodsId, &Potion::goodsId);
    return potion == std::end(kPotions) ? 0 : potion->diamonds;
}

Node* CampShopLayer::createPotionNode() {
    Node* counter = createCounter("ui_shop_banner_potion.png");
    addTitle(counter, kTitleText, {.english = 0.8f, .german = 0.8f, .russian = 0.7f});
    float x = std::trunc(windowCentre().x - 225);
    for (const Potion& potion : kPotions) {
        if (GoodsView* cell = createPointView(potion.goodsId)) potionCells_.push_back(place(counter, cell, {x, 135}));
        x += 81;
    }
    drinkButton_ = pictureButton("ui_shop_btn_drink.png", [this] { clickDrinkMenu(); },
                                 {.disabled = "ui_shop_btn_drink_disable.png"});
    place(counter, drinkButton_, {windowCentre().x + 201, 127});
    refreshPointStatus();
    return counter;
}

GoodsView* CampShopLayer::createPointView(int goodsId) {
    GoodsData* potion = EquipmentManager::getInstance()->createEquipmentOrItem(TOLM_MODE_NORMAL, goodsId);
    if (!potion) return nullptr;
    potion->diamond = getPointPrice(goodsId);
    GoodsView* cell = GoodsView::createWithData(potion);
    place(cell, Node::create(), {0, -50})->setTag(kPriceNodeTag);
    return cell;
}

void CampShopLayer::refreshPointStatus() {
    for (GoodsView* cell : potionCells_) {
        const bool consumed = isConsumed(*cell->getGoodsData());
        cell->rareBox->setCascadeColor(true);
        cell->rareBox->setColor(consumed ? kConsumedTint : colors::kWhite);

        Node* tag = cell->getChildByTag(kPriceNodeTag);
        tag->removeAllChildren();
        if (consumed) {
            tag->addChild(sprite("ui_shop_icon_consumed.png"));
            continue;
        }
        Sprite* icon = scaled(sprite(currencyIcon(ShopCurrency::Diamonds)), 0.5f);
        Label* number = numberLabel(std::to_string(cell->getGoodsData()->diamond), 0.6f);
        place(tag, icon, {-widthOf(number) * number->getScale() / 2, 0});
        place(tag, number, {widthOf(icon) / 2, 0});
    }
    refreshDrinkMenuStatus();
}

GoodsView* CampShopLayer::selectedPotion() const { return cellInBag_ ? nullptr : touchedCell_.get(); }

void CampShopLayer::refreshDrinkMenuStatus() {
    if (drinkButton_) drinkButton_->setEnabled(selectedPotion() && canDrink(*selectedPotion()->getGoodsData()));
}

void CampShopLayer::clickDrinkMenu() {
    playTapSound();
    const GoodsView* cell = selectedPotion();
    if (!cell || cell->getDisable()) return;
    const auto drink = whileAlive(this, [this] { handleDrink(); });
    switch (cell->getGoodsData()->itemType) {
        case ItemType::SkillBook: TipsLayer::ask(localText(kResetSkillsQuestion), drink); break;
        case ItemType::RuneBook: TipsLayer::ask(localText(kResetRunesQuestion), drink); break;
        default: handleDrink();
    }
}

void CampShopLayer::handleDrink() {
    GoodsView* cell = selectedPotion();
    if (!cell) return;
    const GoodsData& potion = *cell->getGoodsData();
    const int price = getPointPrice(potion.goods_id);
    if (GameController::getDiamond(DataController::DB_NAME) < price) return tellWhyNot(TradeOutcome::TooFewDiamonds);

    const sql::Transaction effectAndPayment;
    if (isBoost(potion.itemType) && !drinkBoost(potion, price)) return;
    if (potion.itemType == ItemType::SkillBook) resetSkills(price);
    if (potion.itemType == ItemType::RuneBook) resetRunes();
    showUse(cell);
    GameController::addDiamond(-price);
}

bool CampShopLayer::drinkBoost(const GoodsData& potion, int price) {
    const Boost& boost = boostOf(potion);
    UMengUtil::useCrystal(boost.report, 1, price);
    if (isInEffect(potion)) return false;

    TolmBuffManager::getInstance()->addBuff(boost.buffId);
    TipsFlutterManager::getInstance()->addNormal(TipsFlutterType::Buff, boost.buffId, 0);
    TolmBuffManager::getInstance()->commitDataToDB();
    SoundController::PlaySoundWithType(kUseSound);
    refreshPointStatus();
    if (Hero* hero = GameLogic::getInstance()->getHero()) hero->refreshItemPlus();
    return true;
}

/*
 * Runs the potion counter of the camp shop, from building its cells to drinking the selected one.
 * createPotionNode fills potionCells_ and the button, and refreshPointStatus redraws the price or
 * the consumed mark below each cell. A press on the button goes through clickDrinkMenu, with a
 * question for the two books, to handleDrink. There potion_counter::drink decides the outcome, and
 * this code turns it into messages, sounds and effects.
 */
#include <algorithm>

#include "Layer/common/TipsFlutterManager.h"
#include "Layer/common/TipsLayer.h"
#include "Layer/goods/GoodsView.h"
#include "Layer/shops/CampShopLayer.h"
#include "foundation/CommonSounds.h"
#include "foundation/CommonTexts.h"
#include "foundation/SoundController.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/run/GameLogic.h"
#include "managers/shops/PotionCounter.h"
#include "roles/hero/Hero.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kTitleText = 521056;
constexpr int kPriceNodeTag = 10000;
constexpr Color kConsumedTint{101, 101, 101};

// A potion counts as consumed when the hero's ItemPlus list holds an entry of the same itemType;
// the goods id is not compared.
bool isConsumed(const GoodsData& potion) {
    return std::ranges::count(EquipmentManager::getInstance()->getGoodsVec(GOODS_TYPE::ItemPlus), potion.itemType,
                              &GoodsData::itemType) > 0;
}

using potion_counter::canDrink;

void showUse(GoodsView* cell) {
    Skeleton* effect = place(cell, Skeleton::create("fx_gaming_itemuse"), {}, 30);
    // setAnimation returns the length of the animation, which serves as the delay before the
    // effect removes itself.
    effect->runAction(act::sequence({act::delay(effect->setAnimation(1, "animation", false)), act::removeSelf()}));
}

}  // namespace

int CampShopLayer::getPointPrice(int goodsId) { return potion_counter::priceOf(goodsId); }

Node* CampShopLayer::createPotionNode() {
    Node* counter = createCounter("ui_shop_banner_potion.png");
    addTitle(counter, kTitleText, {.english = 0.8f, .german = 0.8f, .russian = 0.7f});
    float x = std::trunc(windowCentre().x - 225);
    for (const potion_counter::Potion& potion : potion_counter::kPotions) {
        if (GoodsView* cell = createPointView(potion.goodsId)) potionCells_.push_back(place(counter, cell, {x, 135}));
        // The step is taken even when no cell could be made, so the other potions keep their
        // places and a gap remains.
        x += 81;
    }
    drinkButton_ = pictureButton("ui_shop_btn_drink.png", [this] { clickDrinkMenu(); },
                                 {.disabled = "ui_shop_btn_drink_disable.png"});
    place(counter, drinkButton_, {windowCentre().x + 201, 127});
    // This comes after the cells and the button exist, because it draws the prices and sets the
    // button's state.
    refreshPointStatus();
    return counter;
}

GoodsView* CampShopLayer::createPointView(int goodsId) {
    GoodsData* potion = EquipmentManager::getInstance()->createEquipmentOrItem(TOLM_MODE_NORMAL, goodsId);
    if (!potion) return nullptr;
    // The price must be set on the goods before the cell is used: the price tag, priceOf and the
    // drinking all work from this same object.
    potion->diamondPrice = getPointPrice(goodsId);
    GoodsView* cell = GoodsView::createWithData(potion);
    // An empty holder, found again by its tag, whose content refreshPointStatus can replace
    // without touching the rest of the cell.
    place(cell, Node::create(), {0, -50})->setTag(kPriceNodeTag);
    return cell;
}

void CampShopLayer::refreshPointStatus() {
    for (GoodsView* cell : potionCells_) {
        const bool consumed = isConsumed(*cell->getGoodsData());
        // With cascading on, the tint reaches what lies inside the box as well.
        cell->rareBox->setCascadeColor(true);
        cell->rareBox->setColor(consumed ? kConsumedTint : colors::kWhite);

        Node* tag = cell->getChildByTag(kPriceNodeTag);
        tag->removeAllChildren();
        if (consumed) {
            tag->addChild(sprite("ui_shop_icon_consumed.png"));
            continue;
        }
        Sprite* icon = scaled(sprite(currencyIcon(ShopCurrency::Diamonds)), 0.5f);
        Label* number = numberLabel(std::to_string(cell->getGoodsData()->diamondPrice), 0.6f);
        // Icon and number make room for each other around the holder's centre: a number 50 wide at
        // scale 0.6 puts the icon at x -15.
        place(tag, icon, {-widthOf(number) * number->getScale() / 2, 0});
        place(tag, number, {widthOf(icon) / 2, 0});
    }
    refreshDrinkMenuStatus();
}

// The touched cell may also lie in the bag, which is not for drinking here; with nothing touched
// the result is null too.
GoodsView* CampShopLayer::selectedPotion() const { return cellInBag_ ? nullptr : touchedCell_.get(); }

void CampShopLayer::refreshDrinkMenuStatus() {
    // showSelectSpine calls this on the goods page as well, where no drink button was made.
    if (drinkButton_) drinkButton_->setEnabled(selectedPotion() && canDrink(*selectedPotion()->getGoodsData()));
}

void CampShopLayer::clickDrinkMenu() {
    playTapSound();
    const GoodsView* cell = selectedPotion();
    if (!cell || cell->getDisable()) return;
    const auto drink = whileAlive(this, [this] { handleDrink(); });
    // The two books reset skills or runes, so they ask first; any other potion is drunk at once.
    // The answer may come after the shop has closed, hence the guarded callback.
    switch (cell->getGoodsData()->itemType) {
        case ItemType::SkillBook: TipsLayer::ask(localText(kResetSkillsQuestion), drink); break;
        case ItemType::RuneBook: TipsLayer::ask(localText(kResetRunesQuestion), drink); break;
        default: handleDrink();
    }
}

void CampShopLayer::handleDrink() {
    // The selection is read again, as it may have changed or gone while the question was open.
    GoodsView* cell = selectedPotion();
    if (!cell) return;
    const potion_counter::Drink drunk = potion_counter::drink(*cell->getGoodsData());
    switch (drunk.outcome) {
        case potion_counter::Outcome::TooFewDiamonds: return tellWhyNot(TradeOutcome::TooFewDiamonds);
        case potion_counter::Outcome::NotSaved: return tellWhyNot(TradeOutcome::NotSaved);
        case potion_counter::Outcome::Held: return tellWhyNot(TradeOutcome::Held);
        case potion_counter::Outcome::InEffect:
        // These two outcomes end without a message, sound or effect.
        case potion_counter::Outcome::Unreadable: return;
        case potion_counter::Outcome::Drunk: break;
    }
    SoundController::PlaySoundWithType(kUseSound);
    // A buffId other than 0 marks a potion with a lasting effect: its cell must now turn to
    // consumed, and a hero, if there is one, takes up the new state.
    if (drunk.buffId) {
        TipsFlutterManager::getInstance()->addNormal(TipsFlutterType::Buff, drunk.buffId, 0);
        refreshPointStatus();
        if (Hero* hero = GameLogic::getInstance()->getHero()) hero->refreshItemPlus();
    }
    if (drunk.runeRefund > 0)
        TipsLayer::createNewProductShotNotFull({}, {TIPS_CURRENCY_TYPE::RuneScore}, {drunk.runeRefund}, {})->show();
    // The effect hangs on the cell itself, so the redraw of the price holder above does not remove
    // it.
    showUse(cell);
}

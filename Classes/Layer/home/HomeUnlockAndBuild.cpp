/*
 * Fills in two pages of the house, one that unlocks it and one that raises its level, by supplying
 * texts, delivery records and cells to a shared delivery page. Both read the house's state from
 * the HomeManager singleton each time, and pass a cell's callback on to refreshView. Once the
 * cells are there, afterList decides what stands above them: a price button when the condition is
 * met or, while building, a progress bar with a button to donate. A tap on the price goes through
 * payAndRaiseHouse, and the page closes only if none of its failure results comes back.
 */
#include "Layer/home/HomeDelivery.h"
#include "Layer/home/HomeDonateLayer.h"
#include "engine/render/ProgressNode.h"
#include "engine/render/Sprite.h"
#include "foundation/Notices.h"
#include "foundation/RecordText.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr Color kPaleText{245, 245, 245}, kButtonText{233, 235, 221}, kLastLevelRed{245, 11, 11};
constexpr int kHouseLevels = HomeManager::kMaxLevel;

HomeManager& house() { return *HomeManager::getInstance(); }
// Offsets count from the middle of the window, so the pages keep their layout around the centre at
// different window sizes.
Vec2 centreOffset(float x, float y) { return windowCentre() + Vec2{x, y}; }

/// The unlock and upgrade buttons: the price on the button's picture.
Button* priceButton(const std::string& price, std::function<void()> action) {
    // The one picture serves the disabled and pressed states too, so the button looks the same in
    // all of them.
    Button* button = pictureButton("ui_home_unlock.png", withTapSound(std::move(action)),
                                   {.disabled = "ui_home_unlock.png", .pressed = "ui_home_unlock.png"});
    placeCentred(button->item(), titleLabel(price, 0.75f, kButtonText));
    return button;
}

}  // namespace

// Unlocking

UnlockHeroHomeLayer* UnlockHeroHomeLayer::create() { return makeWithInit<UnlockHeroHomeLayer>(); }

std::string UnlockHeroHomeLayer::descriptionText() const { return localText(520051); }
int UnlockHeroHomeLayer::listCaption() const { return 514034; }
std::vector<HomeUnlockDeliverData> UnlockHeroHomeLayer::records() const { return house().getHomeUnlockDatas(); }

HomeDeliveryCell* UnlockHeroHomeLayer::makeCell(const HomeUnlockDeliverData& record, ScrollView* list) {
    return UnlockHeroHomeCell::create(record, whileAlive(this, [this] { refreshView(); }), list);
}

// Can run again after a delivery: the old button goes first, so at most one "unlock" child exists.
// The new one appears only while the house is locked and each cell has delivered at least what it
// needs, for example 5 of 5 or 6 of 5. With no cells at all, all_of is true and the button shows.
void UnlockHeroHomeLayer::afterList(const std::vector<HomeDeliveryCell*>& cells) {
    removeChildByName("unlock");
    const bool allDelivered = std::ranges::all_of(
        cells, [](const HomeDeliveryCell* cell) { return cell->record().haveDeliverNum >= cell->record().needNum; });
    if (house().isUnlock != 0 || !allDelivered) return;
    // The price shown is the one that is charged.
    const std::vector<std::string> price = records::readList(
        GameController::getInstance()->getPlistDictionary("generalConfig.plist")["unlockVilla"].stringOr(""));
    // The list holds the item first and the count second: with "7" and "300" the button reads 300,
    // and unlock() pays 300 of item 7. A list shorter than two leaves the button without a number.
    const std::string count = price.size() > 1 ? price[1] : "";
    place(this, named(priceButton(count, [this] { unlock(); }), "unlock"), centreOffset(100, 250));
}

// Reads the price anew at the tap instead of keeping it from afterList. A list without a count is
// answered like a lack of goods and never reaches payAndRaiseHouse.
void UnlockHeroHomeLayer::unlock() {
    const std::vector<std::string> price = records::readList(
        GameController::getInstance()->getPlistDictionary("generalConfig.plist")["unlockVilla"].stringOr(""));
    const HomeManager::HouseRaise raised = price.size() < 2
                                               ? HomeManager::HouseRaise::TooFewGoods
                                               : house().payAndRaiseHouse(toInt(price[0]), toInt(price[1]));
    if (raised == HomeManager::HouseRaise::TooFewGoods) return home::tell(700048);
    // Unreadable ends without a message from here, while the other failures each tell the player
    // something; in all four cases the page stays open.
    if (raised == HomeManager::HouseRaise::Unreadable) return;
    if (raised == HomeManager::HouseRaise::NotSaved) {
        tellNotSaved();
        return;
    }
    if (raised == HomeManager::HouseRaise::Held) {
        tellSaveHeld();
        return;
    }
    closeOutside();
}

void UnlockHeroHomeLayer::checkGuide() {
    home::showGuideChain(this, {{1000047, convertToWorldSpace(centreOffset(-176, 310))},
                                {1000048, convertToWorldSpace(centreOffset(0, -124))}});
}

// Building

HomeBuildLayer* HomeBuildLayer::create() { return makeWithInit<HomeBuildLayer>(); }

// Holds the level within the table, so a stored level above the last one still finds the last
// entry's description.
int HomeBuildLayer::shownLevel() const { return std::min(house().level, kHouseLevels); }

std::string HomeBuildLayer::descriptionText() const {
    const Table level = house().levelEntry(shownLevel());
    // The order of the arguments is part of the text's format: weapons on show, then equipment on
    // show, then the level.
    return localText(level["des"].stringOr(""), level["weaponShowNum"].intOr(0), level["equipmentShowNum"].intOr(0),
                     shownLevel());
}

int HomeBuildLayer::listCaption() const { return 514016; }

void HomeBuildLayer::decorateRectangle(Sprite* rectangle) {
    if (house().level < kHouseLevels) return;
    place(rectangle, titleLabel(localText(514022), 0.8f, kLastLevelRed), {widthOf(rectangle) / 2, 40});
}

std::vector<HomeUnlockDeliverData> HomeBuildLayer::records() const { return house().getBuildHomeDatas(); }

HomeDeliveryCell* HomeBuildLayer::makeCell(const HomeUnlockDeliverData& record, ScrollView* list) {
    return HomeBuildCell::create(record, whileAlive(this, [this] { refreshView(); }), list);
}

void HomeBuildLayer::afterList(const std::vector<HomeDeliveryCell*>&) {
    // The container is made on the first call and only emptied later, so a refresh replaces the
    // bar or button without touching the page's other children.
    if (!container_) container_ = place(this, Node::create(), {});
    container_->removeAllChildren();
    const HomeManager& home = house();
    const Table level = home.levelEntry(home.level);
    const int target = level["completion"].intOr(0);
    // At the last level there is nothing to raise, so the emptied container stays empty.
    if (home.level >= kHouseLevels) return;
    // Reaching the target exactly is enough, as with 120 of 120. A level entry without
    // "completion" counts as a target of 0, so a house with no experience yet can be upgraded at
    // once.
    if (home.exp >= target) {
        place(container_, named(priceButton(level["number"].stringOr(""), [this] { upgrade(); }), "upgrade"),
              centreOffset(100, 250));
        return;
    }
    const Vec2 barAt = centreOffset(79, 250);
    Sprite* background = place(container_, sprite("ui_outer_build_green01.png"), barAt);
    place(container_, sprite("ui_outer_build_green03.png"), barAt);
    Sprite* fill = sprite("ui_outer_build_green02.png");
    ProgressNode* bar = ProgressNode::createBar(fill, {0, 0}, {1, 0});
    // The bar is anchored at its lower left corner, so it is moved back by half its width and half
    // the background's height to lie over the centred background.
    place(container_, bar, barAt + Vec2{-widthOf(fill) / 2, -heightOf(background) / 2}, anchor::kBottomLeft);
    // The casts keep the fraction: 30 of 120 gives 0.25 and so 25 percent, where whole numbers
    // would divide to 0.
    bar->setPercentage(target > 0 ? static_cast<float>(home.exp) / static_cast<float>(target) * 100 : 100);
    place(container_, titleLabel(formatText("%s: %d/%d", localText(514019), home.exp, target), 0.7f, kPaleText), barAt);
    Button* plus = pictureButton("ui_outer_build_btn_plus.png", withTapSound([this] { donate(); }),
                                 {.disabled = "ui_outer_build_btn_plus.png", .pressed = "ui_outer_build_btn_plus.png"});
    // Half of each width puts the two pictures edge to edge, and the 7 taken off makes the plus
    // overlap the bar's end a little.
    place(container_, named(plus, "donate"), barAt + Vec2{widthOf(background) / 2 + widthOf(plus) / 2 - 7, 0});
}

// Pays from the entry of the current level, the same one whose "number" the button shows. The
// entry must be read before the payment, since that raises the level.
void HomeBuildLayer::upgrade() {
    HomeManager& home = house();
    const Table level = home.levelEntry(home.level);
    const HomeManager::HouseRaise raised = home.payAndRaiseHouse(level["item"].intOr(0), level["number"].intOr(0));
    if (raised == HomeManager::HouseRaise::TooFewGoods) return home::tell(700048);
    if (raised == HomeManager::HouseRaise::Unreadable) return;
    if (raised == HomeManager::HouseRaise::NotSaved) {
        tellNotSaved();
        return;
    }
    if (raised == HomeManager::HouseRaise::Held) {
        tellSaveHeld();
        return;
    }
    closeOutside();
}

void HomeBuildLayer::donate() {
    HomeManager& home = house();
    if (home.getItemOrCurrencyNumberByGoodsId(HomeManager::kUniversalMaterial) < 1) return home::tell(514036);
    // Presents the house's experience as a delivery record, with exp as the delivered amount and
    // the level's "completion" as the need, so the donation page can work with it. Clearing the
    // member first keeps nothing from an earlier donation.
    donation_ = {};
    donation_.goodsId = HomeManager::kUniversalMaterial;
    donation_.haveDeliverNum = home.exp;
    donation_.needNum = home.levelEntry(home.level)["completion"].intOr(0);
    present(HomeDonateLayer::create(donation_, true, whileAlive(this, [this] { refreshView(); })));
}

// The first point lies between the centres of the upgrade button (x 100) and the bar (x 79), so it
// falls near whichever of them is shown; it has to move along with them.
void HomeBuildLayer::checkGuide() {
    home::showGuideChain(this, {{1000049, convertToWorldSpace(centreOffset(90, 250))},
                                {1000057, convertToWorldSpace(centreOffset(0, -124))}});
}

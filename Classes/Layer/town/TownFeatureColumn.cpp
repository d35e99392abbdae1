/*
 * Builds and animates the column of buttons in the town's top right corner. createRightTopNode
 * drops the old entries and builds them again, and columnBottom_ runs down one slot for each entry
 * below the store; that value then gives the background's height and decides whether there is
 * anything to fold. A press on an arrow only sets flags and hides the entries, after which
 * updateTime changes the height step by step and shows them again if the column was unfolded.
 * Children are found by name and used unchecked, so the column must be built before it is folded
 * or laid out.
 */
#include <cmath>

#include "Layer/town/TownsRootLayer.h"
#include "Layer/town/WealthStatusLayer.h"
#include "engine/render/NineSlice.h"
#include "engine/scene/Layer.h"
#include "foundation/Answers.h"
#include "foundation/DataController.h"
#include "foundation/Screens.h"
#include "managers/achievements/AdventureLicenseManager.h"
#include "managers/store/ExploreSupplyManager.h"
#include "managers/store/IapShopDataManage.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

// The column's children by name.
constexpr char kBackground[] = "scBg", kStore[] = "marketAgain", kFoldArrow[] = "isShrinkAgain",
               kUnfoldArrow[] = "putAgain";

constexpr float kSlotHeight = 110;
/// The first free slot below the store.
constexpr float kBelowStore = -120;
// The folded height equals that of an unfolded column with nothing below the store, as 20 - (-120)
// is 140.
constexpr float kBackgroundWidth = 60, kFoldedHeight = 140;
// The speed grows with the column's depth, so unfolding takes under about a third of a second
// however many entries there are.
constexpr float kColumnsPerSecond = 3.5f;

/// Any network time up to this one is no answer of the server.
constexpr long long kNoServerTime = 1'400'000'000;

struct Feature {
    Button* button;
    int caption;
    bool marked = false;
    float markShift = 0;
};

// Stands the button at height y, hangs the caption under its box and puts the hint on the box's
// upper right corner if the feature is marked. The box is read after placing, because the caption
// and the hint are placed relative to it.
void addFeature(Node* column, float y, const Feature& feature) {
    const Rect box = place(column, feature.button, {0, y})->getBoundingBox();

    constexpr float kCaptionScale = 0.7f;
    Label* caption = titleLabel(localText(feature.caption), kCaptionScale, {189, 181, 163}, {.align = HAlign::Center});
    // The room is measured on screen, the label's own size before its scale.
    constexpr Size kCaptionRoom{100, 50};
    // At a scale of 0.7 the room of 100 by 50 becomes about 143 by 71 in the label's own size.
    if (GameController::adapterLabelView(caption,
                                         {kCaptionRoom.width / kCaptionScale, kCaptionRoom.height / kCaptionScale}))
        caption->setScale(caption->getScale() * kCaptionScale);
    // Whatever the fitting did, a caption is not drawn larger than this, so short ones do not
    // stand out.
    if (caption->getScale() > kCaptionScale) caption->setScale(kCaptionScale);
    place(column, caption, {0, box.minY() - 5}, anchor::kBottom);

    if (!feature.marked) return;
    const Vec2 corner{box.maxX() + feature.markShift, box.maxY() + feature.markShift};
    place(column, sprite("fx-firstchargeget-hint2.png"), corner, anchor::kTopRight);
}

Node* giftPicture() {
    Skeleton* gift = loopingSkeleton("effect_shouchong_libao", "idle");
    Node* picture = Node::create();
    picture->setContentSize(gift->getBox("clickbox").size);
    placeCentred(picture, gift);
    return picture;
}

Feature gift(ScreenKind screen, int caption, bool marked) {
    const auto open = withTapSound([screen] { screens().openScreen(screen, zorder::kOverScreen); });
    // The button takes two nodes, so the picture is built twice. The 7 moves the hint outwards
    // from the corner in both directions.
    return {nodeButton(giftPicture(), giftPicture(), open), caption, marked, 7};
}

Button* opener(const char* picture, std::function<void()> open) {
    return pictureButton(picture, withTapSound(std::move(open)));
}

/// The offer's window starts the first time that this is asked after the server has told the time.
bool isSupplyOffered() {
    ExploreSupplyManager& supply = *ExploreSupplyManager::getInstance();
    const long long now = DataController::getNetworkTime();
    // An empty countdown means that the window has not started. Without the check of the time, a
    // clock that the server has not set yet would fix a wrong end.
    if (supply.getAdventurerCountdown().empty() && now > kNoServerTime) {
        // The countdown holds the end of the window in seconds, not its length: 30 minutes asked
        // at 1500000000 are kept as 1500001800.
        const long long minutes = GameController::getInstance()->generalConfig["explorerSupply"].asInt();
        // A countdown that the save did not keep starts again at the next start.
        notActedOn(supply.setAdventurerCountdown(std::to_string(now + 60 * minutes)), "retried");
    }
    // A player who has paid keeps the entry after the window has closed, until the rewards are
    // over.
    return (toLong(supply.getAdventurerCountdown()) > now || supply.getAdventurerIsPay()) && !supply.rewardIsOver();
}

/// What follows the store and the supply.
std::vector<Feature> lowerFeatures() {
    std::vector<Feature> features;
    // At most one of the two gifts shows: the refill gift has its turn only once the first
    // purchase gift has been given.
    if (!GameController::getIsGivenIsFirstPay()) {
        features.push_back(gift(ScreenKind::FirstPurchaseGift, 240001, !GameController::getIsFirstPay()));
    } else if (!GameController::getIsRefillGiftPack() && DataController::getPetSwitch()) {
        features.push_back(
            gift(ScreenKind::RefillGift, 560031, IapShopDataManage::getInstance()->canReceiveRefillGiftPack()));
    }
    // Both entries depend on the same level, so they appear together and the column grows by two
    // slots.
    if (AdventureLicenseManager::isOfferedAfter(GameController::getInstance()->getCompleteMaxTolmLevel())) {
        features.push_back(
            {opener("ui_left_btn_license.png", [] { screens().openScreen(ScreenKind::PassLevels, zorder::kScreen); }),
             521213, AdventureLicenseManager::getInstance()->displayableAdventureLicenseMark()});
        features.push_back({opener("ui_left_btn_Turntable.png",
                                   [] { screens().openScreen(ScreenKind::SlotMachine, zorder::kScreen); }),
                            513103});
    }
    return features;
}

Button* arrowButton(bool pointsUp, MenuCallback action) {
    const auto picture = [pointsUp] {
        Sprite* arrow = sprite("ui_left_btn_arrow.png");
        arrow->setFlippedY(pointsUp);
        return arrow;
    };
    return nodeButton(picture(), picture(), std::move(action));
}

}  // namespace

// Safe to repeat: the column node is made once and kept, along with its visibility, while its
// children are replaced. The fold state survives too, since columnFolded_ is applied again at the
// end.
void TownsRootLayer::createRightTopNode() {
    if (!column_)
        column_ = place(this, Node::create(), {windowSize().width - 65, windowSize().height - 65}, zorder::kScreen);
    column_->removeAllChildren();

    NineSlice* background = NineSlice::createWithFrameName("ui_left_btn_bg.png");
    background->setCapInsets({10, 24, background->getOriginalSize().width - 20, 268});
    // Anchored at its top, the background grows downwards when its height changes.
    place(column_, named(background, kBackground), {0, 15}, anchor::kTop);

    // The store gets a node of its own under a name, so that showColumnButtons can leave its
    // button, caption and hint visible in a folded column.
    addFeature(place(column_, named(Node::create(), kStore), {}), 0,
               {opener("ui_left_btn_iapshop.png", [] { screens().openStore(kStoreCouponTab, zorder::kScreen); }),
                521195, GameController::isRedMarket()});
    // From here on columnBottom_ is the first free slot. With the supply and one gift it goes from
    // -120 to -230 and -340, which makes the unfolded height 360.
    columnBottom_ = kBelowStore;
    if (isSupplyOffered()) {
        // The screen gets a callback that builds the column anew, because what happens there can
        // change whether the supply is still offered or marked.
        const auto open = [this] { screens().openExplorerSupply(whileAlive(this, [this] { createRightTopNode(); })); };
        addFeature(
            column_, -kSlotHeight,
            {opener("ui_left_btn_fund.png", open), 521196, ExploreSupplyManager::getInstance()->isThereAReward()});
        columnBottom_ -= kSlotHeight;
    }
    for (const Feature& feature : lowerFeatures()) {
        addFeature(column_, columnBottom_, feature);
        columnBottom_ -= kSlotHeight;
    }

    // Both arrows must hang in the column before the next two calls, which look them up by name.
    column_->addChild(named(arrowButton(true, withTapSound([this] { foldColumn(true); })), kFoldArrow));
    column_->addChild(named(arrowButton(false, withTapSound([this] { foldColumn(false); })), kUnfoldArrow));
    showColumnButtons(!columnFolded_);
    layOutColumn(columnFolded_ ? kFoldedHeight : 20 - columnBottom_);
    updateGuidepost();
}

// Does nothing unless the layer is in a running scene.
void TownsRootLayer::refreshCorner() {
    if (const Scene* scene = getScene(); scene && scene->isRunning()) createRightTopNode();
}

// Hides or shows the column as a whole, so the folding and the visibility of the single entries
// stay as they are.
void TownsRootLayer::showFeatureColumn(bool shown) {
    if (column_) column_->setVisible(shown);
    // The mission strip on the other side would show through the same gaps.
    for (Node* child : getChildren()) {
        if (auto* bar = dynamic_cast<WealthStatusLayer*>(child)) bar->showMissionStrip(shown);
    }
}

// Shows or hides what lies below the store. The arrows ignore the argument: they follow
// columnFolded_, so the one for the way back can be pressed while the column is still moving.
void TownsRootLayer::showColumnButtons(bool shown) {
    const bool canFold = columnBottom_ < kBelowStore;
    for (Node* child : column_->getChildren()) {
        if (child->getName() != kBackground && child->getName() != kStore) child->setVisible(shown);
    }
    // These must come after the loop, which has just set both arrows like any other entry.
    column_->getChildByName(kFoldArrow)->setVisible(canFold && !columnFolded_);
    column_->getChildByName(kUnfoldArrow)->setVisible(canFold && columnFolded_);
}

void TownsRootLayer::layOutColumn(float height) {
    column_->getChildByName(kBackground)->setContentSize({kBackgroundWidth, height});
    for (const char* arrow : {kFoldArrow, kUnfoldArrow}) column_->getChildByName(arrow)->setPosition(0, 24 - height);
}

// Only starts the movement. The entries vanish at once, so that they do not stick out of the
// shrinking background, and updateTime brings them back after unfolding.
void TownsRootLayer::foldColumn(bool folded) {
    columnFolded_ = folded;
    columnAnimating_ = true;
    showColumnButtons(false);
}

// Moves the background one step per call while an animation runs. It starts from the present
// height, so a press halfway simply turns the movement round.
void TownsRootLayer::updateTime(float seconds) {
    if (!columnAnimating_) return;
    const float height = heightOf(column_->getChildByName(kBackground));
    const float goal = columnFolded_ ? kFoldedHeight : 30 - columnBottom_;
    // Steps go on until the height has passed the goal; the next call then sets the goal exactly.
    // With columnBottom_ at -340 the speed is 1190 points a second.
    if (columnFolded_ ? height >= goal : height <= goal) {
        const float change = seconds * std::abs(columnBottom_) * kColumnsPerSecond;
        return layOutColumn(columnFolded_ ? height - change : height + change);
    }
    columnAnimating_ = false;
    showColumnButtons(!columnFolded_);
    layOutColumn(goal);
    updateGuidepost();
}

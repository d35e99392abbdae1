/*
 * Shows the supply's offer and its milestone rows, and lets a bought row's chest be opened for its
 * reward. The screen draws its fixed parts once in init, then refreshView builds the scrolling
 * rows from ExploreSupplyManager, which holds the purchase and reward state that screen and rows
 * both read. A chest that finishes opening asks the manager for the reward and posts
 * EXPLORER_SUPPLY_LAYER_REFRESH, and the screen answers by building its rows anew. A successful
 * purchase replaces the whole screen instead.
 */
#include "Layer/store/ExplorerSupplyLayer.h"

#include "Layer/common/TipsLayer.h"
#include "Layer/goods/GoodsView.h"
#include "Layer/goods/RewardCell.h"
#include "Layer/store/PayStatusLayer.h"
#include "engine/skeleton/Skeleton.h"
#include "foundation/DataController.h"
#include "foundation/SoundController.h"
#include "foundation/Text.h"
#include "managers/achievements/AchievementManager.h"
#include "managers/inventory/MultifunctionControlManager.h"
#include "managers/store/IapShopDataManage.h"
#include "state/GameController.h"
#include "state/RewardCurrencies.h"
#include "widgets/Builders.h"
#include "widgets/Button.h"
#include "widgets/Taps.h"

using namespace engine;

namespace {

constexpr Size kPanelSize{520, 800};
constexpr Vec2 kPanelFromCentre{-267, -418};
constexpr Rect kListFrame{{58, 180}, {480, 508}};
// The first row's centre lies half a pitch below the content's origin, so the rows fill bands of
// 114: their centres are at -57, -171, -285 and so on.
constexpr float kRowPitch = 114, kFirstRowY = -57, kRowStep = 0.1f;
constexpr Color kPriceColour{246, 209, 190};
constexpr int kSupplyPriceLevel = 4;
constexpr int kSupplyProduct = 200001;
constexpr int kOfferEndsText = 260018, kTitleText = 260019;

}  // namespace

// The screen

ExplorerSupplyLayer* ExplorerSupplyLayer::create(std::function<void()> onClose) {
    auto* screen = make<ExplorerSupplyLayer>();
    screen->closeCallback = std::move(onClose);
    screen->init();
    return screen;
}

ExplorerSupplyLayer::ExplorerSupplyLayer() {
    loadSheets({"ui_fund.plist", "ui_fund_image.plist", "box_quality_sheet.plist", "general_ui_symbol.plist"});
}

Rect ExplorerSupplyLayer::panelRect() const { return {windowCentre() + kPanelFromCentre, kPanelSize}; }

bool ExplorerSupplyLayer::init() {
    if (!BaseLayer::init()) return false;
    listenToTouches(true);
    place(this, dimmer(150), {});
    panel = place(this, sprite("ui_fund_bg.png"), windowCentre());
    const float w = widthOf(panel), h = heightOf(panel);

    Sprite* figure = place(panel, sprite("ui_fund_figure.png"), {65, h - 152}, {0, 1});
    Label* title = place(figure, titleLabel(localText(kTitleText)), {15, 23}, {0, 0.5f});
    GameController::adapterLabelView(title, {240, 35});
    if (title->getScale() > 0.65f) title->setScale(0.65f);
    place(panel, sprite("ui_fund_details.png"), {w - 75, h - 164}, {1, 1});

    const long long end = toLong(ExploreSupplyManager::getInstance()->getAdventurerCountdown());
    const auto left = static_cast<int>(end - DataController::getNetworkTime());
    countdownLabel = place(
        panel,
        titleLabel(fmt::format("{}{}", localText(kOfferEndsText), GameController::transformationTimeDHM(left)), 0.7f),
        {w - 73, h - 262}, {1, 0});
    const Vec2 buyAt = countdownLabel->getPosition() - Vec2{65, 35};
    buyMenu = place(panel, pictureButton("ui_fund_btn.png", [this] { switchBuy(); }), buyAt);
    // The currency follows the language, not the player's region: Chinese shows the CNY price with
    // ￥, any other language the USD price with $.
    const bool yuan = GameController::getCurrentLanguage() == LANGUAGE_CHINESE;
    const Table prices = IapShopDataManage::getInstance()->getPriceLevel()[yuan ? "CNY" : "USD"];
    priceLabel =
        place(panel, titleLabel((yuan ? "￥" : "$") + prices[kSupplyPriceLevel].asString(), 1, kPriceColour), buyAt, 1);
    place(panel, sprite("ui_fund_up.png"), {53, 179}, {0, 0}, 2);
    // The title stands where the banners drop in; they wait until the screen has closed.
    AchievementManager::getInstance()->keepBannersBackWhile(this);

    // The countdown, the button and the price label must exist by now, since refreshView hides
    // them without a null check once the supply is bought.
    refreshView(true);
    listen(EXPLORER_SUPPLY_LAYER_REFRESH, [this] {
        // Rows still waiting to drop in hold plain pointers to the content and the list that
        // refreshView is about to remove, so their actions must stop first.
        stopAllActions();
        refreshView(false);
    });
    return true;
}

// Rebuilds the rows from the manager's present state. With animate they drop in one after another
// and buying opens after the last; without it they are placed at once.
void ExplorerSupplyLayer::refreshView(bool animate) {
    const ExploreSupplyManager& supply = *ExploreSupplyManager::getInstance();
    if (supply.getAdventurerIsPay() != 0) {
        countdownLabel->setVisible(false);
        buyMenu->setVisible(false);
        priceLabel->setVisible(false);
    }
    // Read before the old list is removed, so that a rebuild keeps the player's place; the first
    // build has no list and starts from {0, 1}.
    savedScrollOffset = list ? list->getContentOffset() : Vec2{0, 1};
    if (!listHolder) listHolder = place(panel, Node::create(), {}, 1);
    listHolder->setContentSize(panel->getContentSize());
    listHolder->removeAllChildren();

    const auto& rows = supply.rows();
    // Never shorter than the window: three rows need 342 and get 508, while five get 570.
    const float height = std::max(kRowPitch * static_cast<float>(rows.size()), kListFrame.size.height);
    Node* content = Node::create();
    content->setContentSize({kListFrame.size.width, 0});
    list = place(listHolder, verticalList(kListFrame.size, content, height, savedScrollOffset), kListFrame.origin);

    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Vec2 at{kListFrame.size.width / 2, kFirstRowY - kRowPitch * static_cast<float>(i)};
        // The reference keeps the row's data alive until its delayed action has run, even if the
        // manager lets go of it meanwhile.
        const RefPtr<SupplyDataRef> row = rows[i];
        const auto addRow = [content, row, at, list = list] { place(content, SupplyInfoCell::create(row, list), at); };
        if (!animate) {
            addRow();
            continue;
        }
        runAction(act::sequence({act::delay(kRowStep * static_cast<float>(i + 1)), act::call(addRow)}));
    }
    // One step after the last row: with five rows the fifth lands at 0.5 seconds and buying opens
    // at 0.6.
    if (animate && !buyEnabled)
        runAction(act::sequence(
            {act::delay(kRowStep * static_cast<float>(rows.size() + 1)), act::call([this] { buyEnabled = true; })}));
}

void ExplorerSupplyLayer::switchBuy() {
    playTapSound();
    if (!buyEnabled) return;
    // Once bought, the screen opens again with the chests; a screen closed meanwhile stays closed.
    IapShopDataManage::getInstance()->playSuccessCallBack(whileAlive(this, [this] {
        if (!getParent()) return;
        removeFromParent();
        // The old screen ran its close callback on the way out, so the new one is given none.
        present(ExplorerSupplyLayer::create({}));
    }));
    present(PayStatusLayer::createPay(kSupplyProduct), zorder::kOverScreen + 1);
}

// Takes each touch, inside the panel or out, so that its end is seen here too. Closing needs a
// touch that begins outside, does not stray and ends outside.
bool ExplorerSupplyLayer::onTouchBegan(const Touch& touch) {
    touchStart = touch.location;
    closeCandidate = !panelRect().contains(convertToNodeSpace(touch.location));
    return true;
}

void ExplorerSupplyLayer::onTouchMoved(const Touch& touch) {
    // Straying is final: coming back to the starting point does not make the touch a closing one
    // again.
    if (hasStrayed(touch)) closeCandidate = false;
}

void ExplorerSupplyLayer::onTouchEnded(const Touch& touch) {
    if (closeCandidate && !panelRect().contains(convertToNodeSpace(touch.location))) removeFromParent();
}

void ExplorerSupplyLayer::onExit() {
    if (closeCallback) closeCallback();
    BaseLayer::onExit();
}

// A row

namespace {

constexpr Color kRowInk{96, 80, 39};
constexpr float kRowTextScale = 0.68f;
constexpr float kSlotY = 38, kFirstSlotX = 49, kSlotPitch = 77;
constexpr Rect kChestBox{{-49, -48}, {98, 96}};
constexpr int kOpenSound = 200;
constexpr int kTakenAlreadyText = 521181;
// The opening clip has a track of its own, apart from the looping state clip on track 0, so that
// the complete listener can tell its end by the track and grant the reward only then.
constexpr int kChestTrack = 1;

/// The difficulty's name in a milestone's text.
int difficultyText(int difficulty) {
    switch (difficulty) {
        case TOLM_DIFFICULTY_NORMAL: return 521092;
        case TOLM_DIFFICULTY_NIGHTMARE: return 521208;
        default: return 0;
    }
}

}  // namespace

SupplyInfoCell* SupplyInfoCell::create(SupplyDataRef* row, ScrollView* list) {
    auto* cell = make<SupplyInfoCell>();
    cell->init(row, list);
    return cell;
}

bool SupplyInfoCell::init(SupplyDataRef* row, ScrollView* list) {
    supplyRow = row;
    setContentSize({471, 104});
    setAnchorPoint({0.5f, 0.5f});
    Sprite* background = place(this, sprite("ui_fund_article.png"), {widthOf(this) / 2, heightOf(this)}, {0.5f, 1});

    const int nameText = difficultyText(row->difficulty);
    const std::string condition = nameText ? formatText(localText(row->describe), localText(nameText), row->layer) : "";
    place(background, textLabel(condition, kRowTextScale, kRowInk), {17, 75}, {0, 0});
    // Progress is capped at the goal, and a reachable row reads as full whatever the best floor.
    // For a goal of 20, a best floor of 13 gives (13/20) while the row is not reachable, and 25
    // gives (20/20).
    const int shown = row->bestFloor >= row->layer || row->reachable ? row->layer : row->bestFloor;
    place(background, textLabel(fmt::format("({}/{})", shown, row->layer), kRowTextScale, kRowInk), {322, 75}, {1, 0});
    addRewards(background, list);

    const bool bought = ExploreSupplyManager::getInstance()->getAdventurerIsPay() != 0;
    chest = place(background, Skeleton::create("effect_baoxiang_buji"),
                  {widthOf(background) - 70, heightOf(background) / 2});
    chest->setAnimation(0, row->received ? "end" : row->reachable ? "idle" : "begin", true);
    chest->setVisible(bought);
    chest->setCompleteListener([this](const ClipEvent& clip) {
        if (clip.track == kChestTrack) takeReward();
    });

    TouchListener* listener = background->addTouchListener(false);
    listener->began = [this](const Touch& touch) { return onTouchBegan(touch); };
    listener->moved = [this](const Touch& touch) { onTouchMoved(touch); };
    listener->ended = [this](const Touch& touch) { onTouchEnded(touch); };
    return true;
}

void SupplyInfoCell::addRewards(Sprite* background, ScrollView* list) {
    const auto slotAt = [](int k) { return Vec2{kFirstSlotX + kSlotPitch * static_cast<float>(k), kSlotY}; };
    Sprite* box = place(background, sprite("box_quality_3.png"), slotAt(0));
    place(box, sprite("symbol_gaming_diamond.png"), pointOn(box, 0.5f, 0.5f));
    int slot = 0;
    if (supplyRow->diamonds >= 1) {
        if (GoodsView* cell = rewardCell(rewardId::kDiamonds, supplyRow->diamonds, list))
            place(background, cell, slotAt(slot));
        ++slot;
    }
    for (const auto [id, count] :
         {std::pair{supplyRow->itemId1, supplyRow->itemCount1}, {supplyRow->itemId2, supplyRow->itemCount2}}) {
        // A skipped item leaves no gap: with diamonds, an unused first item and a second item, the
        // cells stand at x 49 and 126.
        if (id == 0 || count == 0) continue;
        // Goods that make no record take no slot.
        if (GoodsView* cell = rewardCell(id, count, list)) place(background, cell, slotAt(slot++));
    }
}

bool SupplyInfoCell::onTouchBegan(const Touch& touch) {
    pressed = false;
    touchStart = touch.location;
    if (!chest || !chest->isShown()) return false;
    if (!kChestBox.contains(chest->convertToNodeSpace(touch.location))) return false;
    // A row scrolled out of the window still has its listener, so touches beyond the list are
    // refused here.
    if (!insideListWindow(this, touch.location, kListFrame)) return false;
    chest->setScale(1.1f);
    pressed = true;
    return true;
}

void SupplyInfoCell::onTouchMoved(const Touch& touch) {
    if (touch.location.distance(touchStart) >= kTapSlop) pressed = false;
}

void SupplyInfoCell::onTouchEnded(const Touch&) {
    // Done before the pressed test, so that a touch that strayed also leaves the chest at its
    // normal size.
    if (chest) chest->setScale(1.0f);
    if (!pressed) return;
    pressed = false;
    playTapSound();
    if (supplyRow->received || !supplyRow->reachable) return;
    const ExploreSupplyManager& supply = *ExploreSupplyManager::getInstance();
    // A second check, against the manager's record: a row that it already holds brings a notice
    // instead of another grant.
    if (supplyRecordHolds(supply.getAdventurerRewardRecord(), supplyRow->id)) {
        TipsLayer::createSingle(localText(kTakenAlreadyText), "", {}, "CENTER")->show();
        return;
    }
    chest->clearTrack(0);
    chest->setAnimation(kChestTrack, "trigger", false);
    // Held until takeReward unlocks the view at the end of the opening clip.
    GameController::getInstance()->lockView(false, true);
    SoundController::PlaySoundWithType(kOpenSound);
}

void SupplyInfoCell::takeReward() {
    // The reward may wait for room in the bag while this row is rebuilt or closed, so what it does at the end knows
    // the chest only while it is shown.
    WeakRef<Skeleton> shownChest(chest);
    ExploreSupplyManager::getInstance()->takeRow(supplyRow->id, [shownChest] {
        if (Skeleton* open = shownChest.get()) open->removeFromParent();
        events::post(EXPLORER_SUPPLY_LAYER_REFRESH);
        MultifunctionControlManager::getInstance()->clearRewardFunc();
    });
    // Reads nothing of the row: if the reward was granted at once, the refresh may already have
    // replaced it.
    GameController::getInstance()->unLockView();
}

/*
 * Offers two reward cards in a panel and hands the chosen ones to stairs_reward::take before going
 * down. Toggling a card decides which of two buttons shows: the plain one for up to one card, the
 * video one for both. Both buttons lead to giveReward, which leaves the panel open when the take
 * is refused or the bag is full, so that it can be tried again. Closing the bag comes back through
 * closeBagCallback and repeats the take. leave ends each way out by running its callback and
 * removing the panel.
 */
#include "Layer/dungeon/DownstairsChoiceLayer.h"

#include <algorithm>

#include "Layer/common/TipsFlutterManager.h"
#include "Layer/common/TipsLayer.h"
#include "Layer/dungeon/GameLayer.h"
#include "Layer/goods/GoodsView.h"
#include "foundation/CommonSounds.h"
#include "foundation/Notices.h"
#include "foundation/SoundController.h"
#include "foundation/XqUtils.h"
#include "managers/inventory/Inventory.h"
#include "managers/run/StairsReward.h"
#include "platform/UPManager.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kTitleText = 700141;
constexpr int kChooseOneText = 700142;
constexpr int kNoRewardText = 700144;
constexpr int kBothChosenText = 700146;
constexpr float kLargestCaption = 0.7f;

// Converts to false when the id has no row, which is how createItemOrBuff tells a buff from goods.
Table buffRow(int id) { return GameController::getInstance()->tolmEventBuffConfig[id]; }

void showBuffs(const std::vector<int>& buffs) {
    for (const int id : buffs) TipsFlutterManager::getInstance()->addNormal(TipsFlutterType::Buff, id, 0);
}

/// A take whose commit did not hold is told for what kept it out, and the cards wait for another try: answers whether
/// it was one.
bool toldRefused(stairs_reward::Outcome outcome) {
    if (outcome == stairs_reward::Outcome::Held) {
        tellSaveHeld();
    } else if (outcome == stairs_reward::Outcome::NotSaved) {
        tellNotSaved();
    } else {
        return false;
    }
    return true;
}

}  // namespace

DownstairsChoiceLayer* DownstairsChoiceLayer::create(const std::string& rewards, int price, Callback proceed,
                                                     Callback stay) {
    auto* panel = make<DownstairsChoiceLayer>(std::move(proceed), std::move(stay));
    return panel->init(rewards, price) ? panel : nullptr;
}

DownstairsChoiceLayer::DownstairsChoiceLayer(Callback proceed, Callback stay)
    : proceed_(std::move(proceed)), stay_(std::move(stay)) {
    loadSheets({"ui_downstairs.plist", "ui_downstairs_btn.plist", "general_icon_effect.plist"});
    loadGoodsSheets();
}

// The sheet of effect icons is left loaded, as BuffLayer draws on it too.
DownstairsChoiceLayer::~DownstairsChoiceLayer() { unloadSheets({"ui_downstairs.plist", "ui_downstairs_btn.plist"}); }

bool DownstairsChoiceLayer::init(const std::string& rewards, int price) {
    if (!BaseLayer::init()) return false;
    // Must come before buildCard: parsing assigns whole cards and would wipe the frame and check
    // mark pointers stored there.
    parsingRewardIDs(rewards);

    place(this, dimmer(180), {});
    Sprite* panel = place(this, sprite("ui_downstairs_bg.png"), windowCentre());
    const auto [width, height] = panel->getContentSize();
    const Label* title = place(panel, titleLabel(localText(kTitleText), 1, {255, 245, 208}), {width / 2, height - 37});
    // Created before the cards, because buildCard places the captions relative to it.
    hint_ = place(panel, titleLabel({}, 0.8f), title->getPosition() - Vec2(0, 65));
    buildCard(panel, cards_[0], width * 0.32f);
    buildCard(panel, cards_[1], width * 0.68f);

    goDownButton_ =
        place(panel, pictureButton("ui_btn_godownstairs.png", withTapSound([this] { goDown(); })), {width / 2, 84});
    buildCostBadge(panel, price);
    // Shares its place with the go-down button, and updateSpriteVisible shows one of them at a
    // time.
    videoButton_ = place(panel, pictureButton("ui_btn_godownstairs1.png", withTapSound([this] { watchVideo(); })),
                         {width / 2, 84});
    place(panel, pictureButton("ui_btn_downstairs_close.png", withTapSound([this] { leave(stay_); })),
          {width - 40, height - 55});

    listenToTouches(true);
    // The panel opens with the first card chosen. This has to come after the cards and both
    // buttons exist, because it updates their visibility.
    toggle(cards_[0]);
    return true;
}

void DownstairsChoiceLayer::parsingRewardIDs(const std::string& rewards) {
    const std::vector<std::string> records = XqUtils::split(rewards, ';');
    // Reads two records at most. "11,1;12,50" fills the cards with id 11 count 1 and id 12 count
    // 50, while a record without exactly two fields leaves its card at id 0 and count 0, which
    // draws no icon.
    for (std::size_t i = 0; i < std::min(records.size(), cards_.size()); ++i) {
        const std::vector<std::string> fields = XqUtils::split(records[i], ',');
        if (fields.size() == 2) cards_[i] = {.id = toInt(fields[0]), .count = toInt(fields[1])};
    }
}

// The cards

std::string DownstairsChoiceLayer::getItemOrBuffName(int id) {
    return GameController::getInstance()->getItemOrBuffName(id);
}

// Tries the id as a buff first and as goods second. A zero or an unknown id gives an empty node
// and not null, so the caller can place the result unchecked.
Node* DownstairsChoiceLayer::createItemOrBuff(int id, int count) {
    Node* icon = Node::create();
    if (id == 0 || count == 0) return icon;
    if (const Table buff = buffRow(id)) {
        icon->addChild(sprite(buff["icon"].asString()));
    } else if (GoodsData* goods = inventory().createEquipmentOrItem(TOLM_MODE_NORMAL, id, true, true)) {
        goods->setHaveNum(count);
        icon->addChild(GoodsView::createWithData(goods));
    }
    return icon;
}

void DownstairsChoiceLayer::buildCard(Node* panel, Card& card, float x) {
    Label* caption = titleLabel(getItemOrBuffName(card.id), 1, {210, 171, 86}, {.align = HAlign::Center});
    GameController::adapterLabelView(caption, {160, 32});
    // The caption is first fitted into 160 by 32 and then capped, so short names don't come out
    // larger than 0.7.
    caption->setScale(std::min(caption->getScale(), kLargestCaption));
    place(panel, caption, {x + 8, hint_->getPositionY() - 76}, anchor::kBottom);

    // The z orders stack the parts: the frame at the bottom, the button at 2, the icon at 3 and
    // the check mark at 5 on top.
    card.frame = place(panel, sprite("ui_downstairs_card_02.png"), {x, 200});
    card.checkMark = place(panel, sprite("ui_downstairs_hook.png"), {x + 2, 155}, 5);
    place(
        panel,
        pictureButton("ui_downstairs_card_01.png", withTapSound([this, &card] { toggle(card); }), {.pressedScale = 1}),
        {x, 200}, 2);
    place(panel, scaled(createItemOrBuff(card.id, card.count), 0.9f), {x, 210}, 3);
}

/// It stays hidden: the second card is not for sale.
void DownstairsChoiceLayer::buildCostBadge(Node* panel, int price) {
    Node* badge = place(panel, hidden(Node::create()), {widthOf(panel) / 2, 120});
    place(badge, scaled(sprite("symbol_gaming_diamond.png"), 0.65f), {-15, -3}, 22);
    place(badge, numberLabel(std::to_string(price), 0.9f), {15, -2}, 22);
}

int DownstairsChoiceLayer::chosenCount() const {
    return static_cast<int>(std::ranges::count_if(cards_, &Card::chosen));
}

void DownstairsChoiceLayer::toggle(Card& card) {
    card.chosen = !card.chosen;
    updateSpriteVisible();
}

void DownstairsChoiceLayer::updateSpriteVisible() {
    for (const Card& card : cards_) {
        card.frame->setVisible(card.chosen);
        card.checkMark->setVisible(card.chosen);
    }
    // None chosen counts like one chosen here: the plain button stays, and goDown then asks before
    // leaving without a reward.
    const bool both = chosenCount() == std::ssize(cards_);
    goDownButton_->setVisible(!both);
    videoButton_->setVisible(both);
    hint_->setText(localText(both ? kBothChosenText : kChooseOneText));
}

// Leaving

void DownstairsChoiceLayer::goDown() {
    if (chosenCount() > 0) return giveReward();
    // The question is remembered in dialog_, so the Back key doesn't close the panel beneath it.
    // Agreeing leaves by proceed_ without a take.
    dialog_ = TipsLayer::ask(localText(kNoRewardText), whileAlive(this, [this] { leave(proceed_); }));
}

void DownstairsChoiceLayer::watchVideo() {
    // The wait is an action of this panel, so the reward is given only if the panel is still there
    // 0.1 seconds later.
    const auto reward = [this] { runAction(act::after(0.1f, [this] { giveReward(); })); };
    UPManager::getInstance()->checkADReady(AdEventType::StoreGift, "ad_video_packs", whileAlive(this, reward));
}

std::vector<stairs_reward::Card> DownstairsChoiceLayer::chosenCards() const {
    std::vector<stairs_reward::Card> chosen;
    for (const Card& card : cards_) {
        if (card.chosen) chosen.push_back({card.id, card.count});
    }
    return chosen;
}

/// The rules grant the cards; what the panel shows after that was kept.
void DownstairsChoiceLayer::giveReward() {
    const stairs_reward::Reward reward = stairs_reward::take(chosenCards());
    // Held by another program, it was told as the take opened; the cards wait for another try.
    if (reward.outcome == stairs_reward::Outcome::Unreadable) return;
    if (toldRefused(reward.outcome)) return;
    // The panel stays open here, because the player's answer decides whether the take is repeated
    // or the goods are given up.
    if (reward.outcome == stairs_reward::Outcome::BagFull) return askForRoom(reward);

    showBuffs(reward.buffs);
    // With nothing to show in a window, the buff notices are enough and the panel closes at once.
    if (!reward.shown) return leave(proceed_);
    SoundController::PlaySoundWithType(kRewardSound);
    // The window gets an empty callback and so needs nothing from the panel, which goes right
    // after.
    TipsLayer::createNewProductShotNotFull(reward.goods, stairs_reward::currencyKinds(), reward.amounts, [] {})->show();
    leave(proceed_);
}

void DownstairsChoiceLayer::askForRoom(const stairs_reward::Reward& reward) {
    const auto makeRoom = [this] {
        // Set before the bag opens, so that the Back key doesn't close the panel behind it.
        // Passing this panel as the listener is what brings closeBagCallback.
        inBag_ = true;
        GameLayer::getInstance()->openBagLayer(this);
    };
    // The goods and currencies are given up; the buffs are still granted.
    const auto forfeit = [this] {
        GameLayer::getInstance()->hideAnimGoodsLayer();
        const stairs_reward::Reward buffsAlone = stairs_reward::take(chosenCards(), true);
        // On a refusal the panel stays with its cards still chosen, and neither callback has run.
        if (buffsAlone.outcome == stairs_reward::Outcome::Unreadable || toldRefused(buffsAlone.outcome)) return;
        showBuffs(buffsAlone.buffs);
        leave(proceed_);
    };
    TipsLayer* bagFull =
        TipsLayer::createNewProductShotFull(reward.goods, stairs_reward::currencyKinds(), reward.amounts,
                                            whileAlive(this, makeRoom), whileAlive(this, forfeit));
    bagFull->show();
    dialog_ = bagFull;
}

void DownstairsChoiceLayer::closeBagCallback() {
    // Cleared before the new take, so that Back works again if the take is refused. If the bag is
    // still full, giveReward asks for room once more.
    inBag_ = false;
    giveReward();
}

void DownstairsChoiceLayer::onKeyReleased(Key key) {
    logKeyReleased("DownstairsChoiceLayer", key);
    // Back means staying on the floor, and it is ignored while a dialog or the bag lies on top.
    if (key == Key::Back && !dialog_ && !inBag_) leave(stay_);
}

void DownstairsChoiceLayer::leave(const Callback& callback) {
    // The callback runs before the removal, because the reference points at a member of this panel
    // and removal may destroy it. An empty callback is skipped.
    if (callback) callback();
    removeFromParent();
}

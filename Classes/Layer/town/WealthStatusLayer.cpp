/*
 * Shows the player's balances and keeps them current by two routes: reads when the layer is built
 * or entered, and change events in between. The rows hang one below the other, and the gem button
 * and the mission strip take their height from the lowest row in use. The mail button takes its
 * place from the gem button, so kMailBoxEvent is posted after a change of mode or once the last
 * video is used up, to move it along. A video's diamonds are announced only after the save has
 * kept them.
 */
#include "Layer/town/WealthStatusLayer.h"

#include "Layer/common/ExtendedRectMenuItemSprite.h"
#include "Layer/common/NotesTaskTolm.h"
#include "Layer/common/TipsLayer.h"
#include "Layer/town/LanguageSigns.h"
#include "engine/core/Log.h"
#include "foundation/MyUtil.h"
#include "foundation/Notices.h"
#include "foundation/Screens.h"
#include "managers/store/IapShopDataManage.h"
#include "net/web/MailManager.h"
#include "platform/UPManager.h"
#include "platform/VideoAdManagerWrapper.h"
#include "state/CurrentGame.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr float kLeftEdge = 10, kRowGap = 5;
constexpr char kUnreadMark[] = "fSp1";
constexpr char kFreeGemIdle[] = "fx-freegem-normal";

bool videosAreOn() { return game().isVideoOpen; }

/// The plus sits at the row's right end, but the whole row answers.
void addPlusButton(Node* row, MenuCallback action) {
    constexpr char kPlus[] = "ui_camp_banner_money_plus.png";
    auto* item =
        ExtendedRectMenuItemSprite::create(sprite(kPlus), scaled(sprite(kPlus), 1.1f), nullptr, std::move(action));
    item->setExtendedSize(row->getContentSize());
    item->setSpriteAnchorPoint(anchor::kCentre);
    // Measured to the plus's centre, which leaves 3 free at the right end: in a row 150 wide, a
    // plus 30 wide is centred at 132 and ends at 147.
    item->setSpritePosition({widthOf(row) - 3 - pictureSize(kPlus).width / 2, heightOf(row) / 2});
    place(place(row, Menu::create(), {}), item, {}, anchor::kBottomLeft);
}

void tellDiamondsGained(float delay, int amount) {
    // The scene runs the delay, not the bar, so the tip still comes when the bar has gone. Without
    // a running scene there is no tip.
    if (Scene* scene = runningScene())
        scene->runAction(act::after(delay, [amount] { TipsLayer::tell(localText(700066, amount)); }));
}

}  // namespace

WealthStatusLayer* WealthStatusLayer::create(Type type) { return makeWithInit<WealthStatusLayer>(type); }

bool WealthStatusLayer::init(Type type) {
    // Must be set before the first use of lowestRow(), which picks the row by it.
    type_ = type;
    loadSheets({"ui_camp_banner_money.plist", "general_ui_symbol.plist"});

    // The gold shown is the normal mode's, whatever the type.
    gold_ = addRow("symbol_gaming_money.png", heightOf(this) - topInset(), {SET_GOLD_EVENT, TOLM_MODE_NORMAL});
    diamonds_ = addRow("symbol_gaming_diamond.png", gold_.bottom(), {SET_DIAMOND_EVENT});
    coupons_ = addRow("symbol_gaming_reel.png", diamonds_.bottom(), {SET_COUPON_EVENT});
    // Built in every mode and merely hidden outside the dream mode, so setType can show it without
    // building anything.
    dreamCrystals_ = addRow("symbol_gaming_dreamcrystal.png", coupons_.bottom(), {SET_DREAMSCORE_EVENT});
    dreamCrystals_.banner->setVisible(type == TOLM_MODE_DREAM);
    addPlusButton(diamonds_.banner, [this](MenuItem* button) { openDiamondStore(button); });
    addPlusButton(coupons_.banner, withTapSound([] { screens().openStore(kStoreCouponTab, zorder::kScreen); }));

    showCurrencies();
    drawIconPromptCallBackLogic();
    // The gem button has to exist before the mail button, because chageMailPoint reads its
    // position and visibility.
    createFreeGem();
    createMailButton();
    createNotesTask(false);

    // The listeners come last, since their handlers use the nodes built above.
    listen(kIconPromptEvent, [this] { drawIconPrompt(); });
    listen(CHANGE_MODE_EVENT, [this](const Event& event) { setType(static_cast<Type>(event.value<int>())); });
    listen(kMailBoxEvent, [this] { chageMailPoint(); });
    listen(kTownsTaskEvent, [this] { createNotesTask(false); });
    return true;
}

WealthStatusLayer::~WealthStatusLayer() { unloadSheets({"ui_camp_banner_money.plist"}); }

void WealthStatusLayer::onEnter() {
    Layer::onEnter();
    showCurrencies();
}

void WealthStatusLayer::setType(Type type) {
    type_ = type;
    dreamCrystals_.banner->setVisible(type == TOLM_MODE_DREAM);
    // The gem button moves first; the event then has chageMailPoint copy the new position.
    if (videosAreOn()) placeFreeGem();
    events::post(kMailBoxEvent);
}

// The currencies

void WealthStatusLayer::showCurrencies() {
    gold_.showRead(game().knownGold(TOLM_MODE_NORMAL));
    diamonds_.showRead(GameController::knownDiamond());
    // The coupons arrive as a plain number, so this row has no unread case, unlike the other
    // three.
    setCoupon(game().getCoupon());
    dreamCrystals_.showRead(GameController::knownDreamScore());
}

void WealthStatusLayer::Row::show(int amount) const {
    number->setText(MyUtil::getAdjustedNumberStringB(amount));
    // Remembering each amount shown, also those from change events, gives showRead something to
    // fall back on.
    shown_balances::remember(balance, amount);
}

void WealthStatusLayer::Row::showRead(std::optional<int> amount) const {
    // A failed read falls back on the remembered amount: after show(250), an empty read shows 250
    // again and raises no message.
    if (const std::optional<int> shown = shown_balances::shown(balance, amount)) return show(*shown);
    // No banner has read it yet: better no number than a wrong one.
    number->setText("");
    tellSaveHeld();
}
// In the layer's own coordinates, where y grows upwards, so the lower edge is minY and can serve
// as the next row's top.
float WealthStatusLayer::Row::bottom() const { return banner->getBoundingBox().minY(); }

WealthStatusLayer::Row WealthStatusLayer::addRow(const char* icon, float top, shown_balances::Balance balance) {
    Node* banner = place(this, sprite("ui_camp_banner_money.png"), {kLeftEdge, top - kRowGap}, anchor::kTopLeft);
    const float middle = heightOf(banner) / 2;
    place(banner, sprite(icon), {0, middle}, anchor::kLeft);
    // The nines stand only until init calls showCurrencies.
    const Row row{banner, place(banner, numberLabel("9999999", 0.75f), {45, middle}, anchor::kLeft), balance};
    // The row is captured by value because the local one ends with this method; the copy holds the
    // same node pointers.
    listen(balance.event, [row](const Event& change) { row.show(change.value<int>()); });
    return row;
}

void WealthStatusLayer::openDiamondStore(MenuItem* button) {
    // Disabled so that a second tap cannot open the store twice. The callback given to openStore
    // enables it again and is tied to the button's life, not the bar's.
    button->setEnabled(false);
    screens().openStore(kStoreDefaultTab, zorder::kScreen, whileAlive(button, [button] { button->setEnabled(true); }));
    playTapSound();
    drawIconPromptCallBackLogic();
}

void WealthStatusLayer::drawIconPrompt() { discard(iconPrompt_); }

void WealthStatusLayer::drawIconPromptCallBackLogic() {
    // The manager is shared and may outlive the bar, hence the guard. The callback ignores its
    // argument.
    IapShopDataManage::getInstance()->setPlaySuccessCallBackLampIcon(whileAlive(this, [this](bool) {
        if (!inDungeon()) drawIconPrompt();
    }));
}

void WealthStatusLayer::setHappyClubButtonVisible(bool visible) {
    if (happyClubButton_) happyClubButton_->setVisible(visible);
}

// Mail and missions

void WealthStatusLayer::createMailButton() {
    // An empty node whose origin is the icon's centre, so moving it moves the icon, the pin, the
    // mark and the title together.
    mail_ = place(this, Node::create(), {});
    const Node* icon = place(mail_, pictureButton("ui_mail_icon.png", withTapSound([] {
                                                      screens().openScreen(ScreenKind::Mail, zorder::kScreen);
                                                  })),
                             {});
    rewardPin_ = place(mail_, sprite("ui_mail_icon_pin.png"), {});
    Node* unread = named(scaled(sprite("fx-firstchargeget-hint2.png"), 0.8f), kUnreadMark);
    // Puts the mark over the icon's upper left corner: for an icon 80 square and a mark 20 square,
    // its centre lies at (-35, 35), which is 5 beyond the icon's edge on both sides.
    place(mail_, unread, {(widthOf(unread) - widthOf(icon)) / 2 - 5, (heightOf(icon) - heightOf(unread)) / 2 + 5});
    place(mail_, titleLabel(localText(521191), 0.65f, {238, 233, 210}), {5, 6.5f - heightOf(icon) / 2});
    // Needs the pin and the named mark, so it runs after both are placed.
    chageMailPoint();
}

void WealthStatusLayer::chageMailPoint() {
    const MailManager& mails = *MailManager::getInstance();
    // Beside a visible gem button, or in its place when it is hidden: with the gem at x 50, the
    // mail button goes to 140 or 50.
    mail_->setPosition(freeGem_->getPosition() + Vec2{freeGem_->isVisible() ? 90 : 0, 5});
    rewardPin_->setVisible(mails.checkRewardMail());
    mail_->getChildByName(kUnreadMark)->setVisible(mails.checkMailsNoReading());
}

void WealthStatusLayer::createNotesTask(bool foldAtOnce) {
    // The old strip goes before the dungeon is checked, so none is left over there.
    discard(missionStrip_);
    if (inDungeon()) return;
    missionStrip_ = place(this, NotesTaskTolm::create(), {kLeftEdge, lowestRow().bottom() - kRowGap - 95});
    missionStrip_->setVisible(missionStripShown_);
    if (foldAtOnce) missionStrip_->startFight();
}

void WealthStatusLayer::showMissionStrip(bool shown) {
    missionStripShown_ = shown;
    if (missionStrip_) missionStrip_->setVisible(shown);
}

// Free gems

void WealthStatusLayer::createFreeGem() {
    freeGem_ = place(this, loopingSkeleton("fx-freegem", kFreeGemIdle), {});
    placeFreeGem();
    freeGem_->setCompleteListener([this](const ClipEvent& ended) {
        // The idle loop on track 0 reports its rounds here too; only the end of the opening clip
        // on track 1 starts the idle loop again.
        if (ended.track == 1) freeGem_->setAnimation(0, kFreeGemIdle, true);
    });
    // Decided once here, from whether a town video is ready at this moment; payFreeGems hides the
    // button later.
    freeGem_->setVisible(videosAreOn() && UPManager::getInstance()->isReady(AdEventType::Town));

    const LanguageType language = GameController::getCurrentLanguage();
    // Korean, and a language without a suffix, get the English sign.
    const bool isTranslated = language != LANGUAGE_KOREAN && languageSuffix(language);
    showLanguageSign(*freeGem_, "fx-freegem-text", "fx-freegem-text", isTranslated ? language : LANGUAGE_ENGLISH);

    addTouchListener(false)->ended = [this](const Touch& touch) {
        constexpr Size kTouchArea{85, 85};
        // A square centred on the gem: at position (50, 300) it covers x from 7.5 to 92.5 and y
        // from 257.5 to 342.5. A hidden gem does not answer, although its area remains.
        const Rect area{freeGem_->getPosition() - kTouchArea.centre(), kTouchArea};
        if (videosAreOn() && freeGem_->isVisible() && area.contains(touch.location)) offerFreeGems();
    };
}

// Follows lowestRow(), so type_ has to be up to date before the call.
void WealthStatusLayer::placeFreeGem() { freeGem_->setPosition(kLeftEdge + 40, lowestRow().bottom() - 40); }
void WealthStatusLayer::setVideoOfferWallButtonVisible(bool visible) { freeGem_->setVisible(visible); }

void WealthStatusLayer::offerFreeGems() {
    playTapSound();
    // The question and the video may outlast the bar, so the callbacks carry a weak reference. The
    // global scheduler likewise makes the payment independent of the bar.
    TipsLayer::ask(localText(700069), [bar = WeakRef(this)] {
        UPManager::getInstance()->checkADReady(AdEventType::Town, "ad_video_town", [bar] {
            // The video counts against the day's cap with its diamonds, once the save has kept them.
            UPManager::getInstance()->forgoView();
            scheduler::global().addOnce({}, 0.1f, [bar] { payFreeGems(bar); });
        });
    });
    // The opening clip plays as soon as the question is asked, whatever the answer. The idle loop
    // is cleared so the two do not mix, and the complete listener brings it back.
    freeGem_->clearTrack(0);
    freeGem_->setAnimation(1, "fx-freegem-open", false);
}

void WealthStatusLayer::payFreeGems(WeakRef<WealthStatusLayer> bar) {
    // Paid before the bar is looked at, since the bar matters only for the button below.
    const UPManager::VideoReward given = UPManager::giveTownVideoDiamonds();
    if (given == UPManager::VideoReward::NotSaved) tellNotSaved();
    if (given == UPManager::VideoReward::Held) tellSaveHeld();
    if (given != UPManager::VideoReward::Given) return;
    tellDiamondsGained(0.1f, UPManager::kVideoDiamonds);
    // While another video is ready the button stays for the next offer.
    if (!bar || UPManager::getInstance()->isReady(AdEventType::Town)) return;
    bar->setVideoOfferWallButtonVisible(false);
    // Posted after the hiding, because chageMailPoint reads the gem's visibility to move the mail
    // button into its place.
    events::post(kMailBoxEvent);
}

void WealthStatusLayer::openVideoOfferWall() {
    VideoAdManagerWrapper::getInstance()->playVideo([](bool completed, int amount) {
        if (!completed || amount <= 0) return;
        // A refusal is told and ends here, so the log and the tip speak only of diamonds that were
        // kept.
        if (const auto kept = UPManager::giveOfferWallDiamonds(amount); !kept) {
            tellRefused(kept);
            return;
        }
        logInfo("{} diamond rewards for completely watching video AD ", amount);
        tellDiamondsGained(0.2f, amount);
    });
}

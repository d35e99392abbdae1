/*
 * Draws the price rows and countdowns that store cards share, and carries a purchase from the tap
 * to the granted goods. buyPack() rereads the pack and branches on its price: free, diamond and
 * advert packs are recorded and then announced, coupon packs go through couponSpending(), and
 * money packs reach the platform through the card's steps. Recording has to come before
 * announcing, since announce() gives out what is already owed. The store and the popup hear of the
 * result through posted events, so this code needs no pointer to either.
 */
#include "Layer/store/StoreWidgets.h"

#include <fmt/core.h>

#include <cstdlib>
#include <vector>

#include "Layer/common/TipsLayer.h"
#include "Layer/store/IapShopPacksTipsLayer.h"
#include "Layer/store/IapShopWebPacksTipsLayer.h"
#include "Layer/store/PayStatusLayer.h"
#include "Layer/store/StoreCards.h"
#include "engine/actions/Actions.h"
#include "engine/input/Events.h"
#include "foundation/CommonTexts.h"
#include "foundation/DataController.h"
#include "foundation/Notices.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/run/CouponSpending.h"
#include "managers/store/GiftPackageManager.h"
#include "managers/store/IapShopDataManage.h"
#include "managers/store/PackGrants.h"
#include "managers/store/PackPurchases.h"
#include "platform/UPManager.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace store {

namespace {

constexpr float kGap = 3;
constexpr int kPayStatusZOrder = 1001;
// Where a shortfall leads: too few coupons opens the coupon tab, too few diamonds the exchange
// tab.
constexpr int kCouponTab = 1, kExchangeTab = 3;
constexpr int kWhenEmptiedTop = 999;

constexpr char kFreeText[] = "260009", kSoldOutText[] = "260008", kFirstChargeText[] = "260016";
constexpr char kLeftText[] = "260007";
constexpr char kBagTooSmall[] = "700126";
constexpr char kNotClaimable[] = "513066";
constexpr char kAdvertPlace[] = "ad_video_packs";

/// Lays the pieces out left to right with small gaps, the row centred on its holder.
void layRow(Node* holder, const std::vector<Node*>& pieces) {
    // Pieces 20 and 40 wide make a row of 63: it starts at -31.5, and their centres land at -21.5
    // and 11.5. Each piece is placed by its middle, so its anchor must be there too.
    float width = 0;
    for (const Node* piece : pieces) width += piece->getBoundingBox().size.width;
    // The test keeps an empty list from wrapping the unsigned size() - 1 round to a huge width.
    width += kGap * static_cast<float>(pieces.size() > 1 ? pieces.size() - 1 : 0);
    float x = -width / 2;
    for (Node* piece : pieces) {
        const float pieceWidth = piece->getBoundingBox().size.width;
        holder->addChild(piece);
        piece->setPosition({x + pieceWidth / 2, 0});
        x += pieceWidth + kGap;
    }
}

/// A former price, struck through, and the room that keeps it clear of the price that follows.
void addStruck(std::vector<Node*>& pieces, Label* label) {
    // With a gap on either side of it, this spacer leaves 18 units between the struck price and
    // the next piece.
    constexpr float kRoomAfter = 12;
    label->setAnchorPoint(anchor::kCentre);
    placeCentred(label, sprite("ui_iapshop_red.png"), 10);
    pieces.push_back(label);
    Node* room = Node::create();
    room->setContentSize({kRoomAfter, 0});
    pieces.push_back(room);
}

Label* centred(Label* label) {
    label->setAnchorPoint(anchor::kCentre);
    return label;
}

/// The refresh that a shortfall box asks for, and the popup closed.
void openTab(int tab) {
    events::postValue("IAP_REFRESH_LAYER", tab);
    events::post("IAP_TIPS_LAYER_CLOSE");
}

/// Counts the purchase and owes its goods, with what it cost; says so when the save could not keep it.
[[nodiscard]] bool record(const StorePack& pack, int diamonds) {
    // Only `Bought` lets the caller go on to grant goods. An unreadable save ends the purchase
    // without a message from here.
    switch (recordPurchase(pack, diamonds)) {
        case PackPurchase::Bought: return true;
        case PackPurchase::TooFewDiamonds:
            TipsLayer::ask(localText(kTooFewDiamondsText), [] { openTab(kExchangeTab); });
            return false;
        case PackPurchase::Unreadable: return false;
        case PackPurchase::Held: tellSaveHeld(); return false;
        default: tellNotSaved(); return false;
    }
}

/// Has the owed goods given and the store redrawn.
void announce(const CardSteps& card, bool promptsGone) {
    // The goods must already be owed by now. grantOwed() is called before the refresh is posted,
    // so the store is asked to redraw only after the grant.
    card.sentReward();
    PackGrants::getInstance()->grantOwed();
    events::post("IAP_REFRESH_LAYER");
    events::post("IAP_TIPS_LAYER_CLOSE");
    if (promptsGone) events::post("REFRESH_ICON_PROMPT");
}

void complete(const StorePack& pack, const CardSteps& card, int diamonds, bool promptsGone) {
    if (record(pack, diamonds)) announce(card, promptsGone);
}

void claim(const StorePack& pack, const CardSteps& card) {
    switch (claimChargeGift(pack)) {
        case PackPurchase::NotDue: TipsLayer::tell(localText(kNotClaimable)); return;
        case PackPurchase::NotSaved: tellNotSaved(); return;
        case PackPurchase::Held: tellSaveHeld(); return;
        case PackPurchase::Unreadable: return;
        default: break;
    }
    // Reached only when none of the refusals above returned. The refresh carries a value here,
    // unlike the plain event that announce() posts.
    card.sentReward();
    PackGrants::getInstance()->grantOwed();
    events::postValue("IAP_REFRESH_LAYER", kWhenEmptiedTop);
    events::post("IAP_TIPS_LAYER_CLOSE");
}

}  // namespace

std::string clockText(int seconds) {
    // Negative time shows as 00:00:00 and 3725 seconds as 01:02:05; hours are not turned into
    // days, so 100 hours read 100:00:00.
    const int s = seconds > 0 ? seconds : 0;
    return fmt::format("{:02}:{:02}:{:02}", s / 3600, s % 3600 / 60, s % 60);
}

std::string cardCountdownText(int secondsLeft) { return localText("260010") + " " + clockText(secondsLeft); }

void tickCardCountdown(int& secondsLeft, Label* label) {
    // The old value is tested, so zero is shown for one full tick: from 1 the label goes to
    // 00:00:00, and the next tick asks for the redraw instead.
    const int old = secondsLeft--;
    if (old < 1) {
        events::post("IAP_REFRESH_LAYER");
        return;
    }
    if (label) label->setText(cardCountdownText(secondsLeft));
}

Label* placeSoldOut(Node* holder) {
    return place(holder, titleLabel(localText(kSoldOutText), 1, kSoldOutRed), {3, 0}, anchor::kCentre);
}

void fillPriceRow(Node* holder, const StorePack& pack, bool onSale) {
    if (pack.price == PackPrice::Other) return;
    // Handled ahead of the sale check, so a first-charge gift never reads as sold out here.
    if (pack.price == PackPrice::FirstCharge) {
        place(holder,
              textLabel(localText(kFirstChargeText), 0.65f, {129, 3, 8}, {.align = HAlign::Center, .wrap = 200}), {},
              anchor::kCentre);
        return;
    }
    if (!onSale) {
        placeSoldOut(holder);
        return;
    }
    std::vector<Node*> pieces;
    switch (pack.price) {
        case PackPrice::Diamonds:
        case PackPrice::Coupons:
            pieces.push_back(scaled(
                sprite(pack.price == PackPrice::Diamonds ? "symbol_gaming_diamond.png" : "symbol_gaming_reel.png"),
                0.75f));
            if (pack.formerAmount != 0) addStruck(pieces, titleLabel(std::to_string(pack.formerAmount), 1, kCream));
            pieces.push_back(centred(titleLabel(std::to_string(pack.amount), 1, kCream)));
            break;
        case PackPrice::Money: {
            const std::string now = priceLevelText(pack.amount);
            // Without a text for the price level the row stays blank; a missing former price only
            // drops the struck part.
            if (now.empty()) return;
            const std::string before = pack.formerAmount != 0 ? priceLevelText(pack.formerAmount) : std::string();
            if (!before.empty()) addStruck(pieces, titleLabel(before, 1, kMoneyPrice));
            pieces.push_back(centred(titleLabel(now, 1, kMoneyPrice)));
            break;
        }
        case PackPrice::Advert:
            pieces.push_back(sprite("ui_icon_tv_01.png"));
            pieces.push_back(centred(titleLabel(localText(kFreeText), 1, kCream)));
            break;
        case PackPrice::Free: pieces.push_back(centred(titleLabel(localText(kFreeText), 1, kCream))); break;
        default: break;
    }
    layRow(holder, pieces);
}

Label* purchasesLeftLabel(const StorePack& pack) {
    // A pack with a limit below 2 gets no counter, nor does one whose count is not known; the
    // caller must expect null.
    if (pack.limit < 2 || pack.leftUntold()) return nullptr;
    return centred(textLabel(localText(kLeftText, pack.left()), 0.6f, kWarningRed));
}

CardSteps cardlessSteps(const StorePack& pack) {
    // Both steps copy the few values they need, so they can run after the pack has gone.
    return {[server = pack.server, id = pack.id] {
                events::postValue(server ? "IAP_WEB_PACKAGE_SENT_REWARD" : "IAP_SENT_REWARD", id);
            },
            [money = pack.price == PackPrice::Money, id = pack.id] {
                if (money) payFor(id);
            }};
}

void payFor(int productType) {
    // When the platform does not start the purchase there is no overlay, and nothing is shown from
    // here.
    if (PayStatusLayer* overlay = PayStatusLayer::createPay(productType)) present(overlay, kPayStatusZOrder);
}

void buyPack(const StorePack& pack, std::function<void()> onCredited, const CardSteps& card) {
    // These two gifts are claimed, not bought, so they leave before any price is looked at; a
    // server pack of the same type goes on to the price switch.
    if (!pack.server &&
        (pack.packType == IapShopDataManage::FirstPurchase || pack.packType == IapShopDataManage::SecondPayGift))
        return claim(pack, card);
    // The purchase count is read again: another screen may have bought the pack since this one was drawn.
    const std::optional<StorePack> now =
        pack.server ? std::optional<StorePack>(StorePack::fromServer(pack.serverPack)) : StorePack::local(pack.id);
    if (!now) return;
    switch (now->price) {
        case PackPrice::Free:
            if (now->onSale()) complete(*now, card, 0, true);
            return;
        case PackPrice::Diamonds:
            if (!now->onSale()) return;
            complete(*now, card, now->amount, false);
            return;
        case PackPrice::Coupons: {
            if (!now->onSale()) return;
            // The sign is dropped before the balance is checked and the spend is made: an amount
            // of -30 costs 30 coupons.
            const int cost = std::abs(now->amount);
            switch (couponsHeldFor(cost)) {
                case CouponsHeld::Unknown: return;
                case CouponsHeld::TooFew:
                    TipsLayer::ask(localText(kTooFewCouponsText), [] { openTab(kCouponTab); });
                    return;
                case CouponsHeld::Enough: break;
            }
            // The answer may come after the card or the whole store has gone; it needs neither.
            couponSpending().spend({CouponPurchase::StorePack, cost, couponPackDetail(now->server, now->id)},
                                   [card](const CouponSpendOutcome& outcome) {
                                       // Coupon packs bypass record(); the outcome of the spend
                                       // alone decides what is announced.
                                       if (outcome.result == CouponSpendOutcome::Given) return announce(card, false);
                                       // Nothing changed, and the player has been told.
                                       const bool refused = outcome.result == CouponSpendOutcome::NotSaved ||
                                                            outcome.result == CouponSpendOutcome::Held;
                                       if (refused && !outcome.goodsWait) return;
                                       // A spend whose goods wait is a purchase all the same: the cards and the
                                       // popup show what is left with it.
                                       events::post("IAP_REFRESH_LAYER");
                                       events::post("IAP_TIPS_LAYER_CLOSE");
                                   });
            return;
        }
        case PackPrice::Advert:
            if (!now->onSale()) return;
            // The video's reward is owed at once; the store hears of it a moment later, as it always has.
            UPManager::getInstance()->checkADReady(AdEventType::StoreGift, kAdvertPlace, [bought = *now, card] {
                // Recorded before the delay, so the goods are owed even if the scene goes before
                // announce() runs. The action sits on the scene, not on the card, which may be
                // gone by then.
                if (!record(bought, 0)) return;
                if (Scene* scene = runningScene()) scene->runAction(act::after(0.1f, [card] { announce(card, true); }));
            });
            return;
        default: {
            // Only a money pack is bought on the platform; the closure waits for the next credited purchase anyway.
            const auto purchase = [onCredited, card] {
                // The closure is handed over before the platform is asked, so it is in place when
                // the credit arrives.
                IapShopDataManage::getInstance()->playSuccessCallBack(onCredited);
                card.switchIapKey();
            };
            // A bag that is too small brings up a warning, not a refusal; agreeing to it runs the
            // same purchase.
            if (EquipmentManager::getInstance()->judgeJoinBag(now->bagSlots()))
                purchase();
            else
                TipsLayer::ask(localText(kBagTooSmall), purchase);
        }
    }
}

}  // namespace store

void openPackPopup(const store::StorePack& pack, std::function<void()> buy) {
    if (GameController::getInstance()->currentScene == GameScene::Dungeon) {
        TipsLayer::tell(localText("700122"));
        return;
    }
    // A server pack passes its data on to the popup, a table pack only its id as text.
    if (pack.server)
        present(IapShopWebPacksTipsLayer::create(pack.serverPack, buy), zorder::kOverScreen);
    else
        present(IapShopPacksTipsLayer::create(std::to_string(pack.id), buy), zorder::kOverScreen);
}

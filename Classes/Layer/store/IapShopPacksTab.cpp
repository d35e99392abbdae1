/*
 * Builds the gift-pack tab in two steps and runs its countdowns. switchTabToPacks empties the tab,
 * closes input and asks for the server time; httpRequestTimeServerCallback, on success, goes on to
 * showSwitchTabToPacks, because pack expiry and both countdowns depend on that time. The sections
 * are stacked by a running depth, empty ones skipped. updateTimeLabel then counts down each second
 * and posts a refresh when a count has run out, which starts the same path again.
 */
#include <fmt/core.h>

#include "Layer/common/TipsLayer.h"
#include "Layer/store/IapShopLayer.h"
#include "Layer/store/StoreCards.h"
#include "Layer/store/StoreWidgets.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/input/Events.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"
#include "foundation/CommonTexts.h"
#include "foundation/DataController.h"
#include "foundation/Notices.h"
#include "foundation/TimeUnits.h"
#include "managers/store/GiftPackageManager.h"
#include "managers/store/IapShopDataManage.h"
#include "managers/store/StoreLists.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr float kPackPitch = 300;
constexpr int kChineseLanguage = 1;

/// The sections of the tab, top to bottom: a local tag list, or the server's packs (tag 0).
struct Section {
    int tag;
    const char* caption;
    const char* icon;
    enum { Plain, Daily, Weekly } countdown;
};
// Order here is order on screen. Daily and Weekly sections get a header of two lines, with the
// time left above the caption.
constexpr Section kSections[] = {
    {3, "260017", "ui_icon_giftbag_01.png", Section::Plain}, {0, "260011", "ui_icon_giftbag_02.png", Section::Plain},
    {4, "260011", "ui_icon_giftbag_02.png", Section::Plain}, {5, "260014", "ui_icon_giftbag_01.png", Section::Plain},
    {1, "260012", "ui_icon_giftbag_01.png", Section::Daily}, {2, "260013", "ui_icon_giftbag_01.png", Section::Weekly}};

/// The progress that the server's packs ask for: the deepest floor of the normal mode, a hundred more for each
/// difficulty above the first.
int progress() {
    const GameController& state = *GameController::getInstance();
    const int difficulty = state.getUnlockDifficulty(TOLM_MODE_NORMAL);
    // Difficulty 3 with floor 40 gives 40 + 200 = 240; below 2 or above 4 nothing is added.
    const int extra = difficulty >= 2 && difficulty <= 4 ? 100 * (difficulty - 1) : 0;
    return state.getMaxFloor(TOLM_MODE_NORMAL, difficulty) + extra;
}

/// Whether the save tells the drawn packs and the purchases of each pack, which the cards stand on.
bool packPurchasesTold() { return store::DrawnPacks::known() && GameController::knownWebPackagesIdAndLimitNum(); }

std::vector<std::shared_ptr<GiftPackageData>> shownServerPacks() {
    const int reached = progress();
    const long long now = DataController::getNetworkTime();
    std::vector<std::shared_ptr<GiftPackageData>> shown;
    for (const std::shared_ptr<GiftPackageData>& pack : GiftPackageManager::getInstance()->packages) {
        if (reached < pack->limittolm) continue;
        // An empty endTime never expires. Otherwise the pack is gone from the second it names,
        // since now equal to endTime already skips it.
        if (!pack->endTime.empty() && now >= std::atoll(pack->endTime.c_str())) continue;
        shown.push_back(pack);
    }
    return shown;
}

}  // namespace

void IapShopLayer::switchTabToPacks() {
    if (!openTab(kPacksTab, false)) return;
    // With this false the blocker layer takes the touches, so nothing in the store reacts until
    // the answer. The flags are set before the request, as its callback resets them.
    inputOpen = false;
    requestPending = true;
    backKeyEnabled = false;
    showOverlay(true);
    GameController::getInstance()->httpRequestTimeServer(this);
}

void IapShopLayer::httpRequestTimeServerCallback(bool success) {
    // Undone before success is looked at, so that a failure too gives the player the tabs back.
    inputOpen = true;
    requestPending = false;
    showOverlay(false);
    if (!success) {
        TipsLayer::createSingle(localText(kNoServerTimeText), "", {})->show();
        return;
    }
    backKeyEnabled = true;
    // While the save cannot be read just now, the packs stay as it last told them, and the player is told why; they
    // are drawn once it can.
    const bool drawn = IapShopDataManage::getInstance()->refreshOrCreateIapPackage(false);
    if (!drawn) tellSaveHeld();
    showSwitchTabToPacks();
    // openTab has already run and cancelled earlier waits, so this one stays; showSwitchTabToPacks
    // may have started the same wait, which it simply replaces.
    if (!drawn) drawAgainOnceTold(packPurchasesTold);
}

// Relies on openTab having emptied listNode, as it only adds to it.
void IapShopLayer::showSwitchTabToPacks() {
    Node* container = newContainer();
    const float width = widthOf(container);
    const auto onCredited = [this] { callBackLightIcon(); };
    float depth = 15;
    bool untold = false;
    for (const Section& section : kSections) {
        std::vector<StoreCard*> cards;
        if (section.tag == 0) {
            if (GiftPackageManager::getInstance()->packages.empty()) continue;
            for (const auto& pack : shownServerPacks())
                cards.push_back(IapWebGiftPackageLayerCell::create(pack, onCredited));
        } else {
            for (const std::string& id : IapShopDataManage::getInstance()->tagPackages(section.tag))
                cards.push_back(IapGiftPackageLayerCell::create(std::atoi(id.c_str()), onCredited));
        }
        // An empty section leaves no gap, not even a header.
        if (cards.empty()) continue;

        Sprite* header = sprite("ui_iapshop_categorize_02.png");
        place(container, header, {width / 2, -(depth + 5 + heightOf(header) / 2)});
        place(header, sprite(section.icon), {55, heightOf(header) / 2});
        if (section.countdown == Section::Plain) {
            const bool small = section.tag == 3 && GameController::getCurrentLanguage() == kChineseLanguage;
            const char* font = small ? kTextFont : kTitleFont;
            placeCentred(header,
                         bitmapLabel(font, localText(section.caption), 1, store::kCardCream, {.align = HAlign::Center}))
                ->setAnchorPoint(anchor::kCentre);
        } else {
            int& count = section.countdown == Section::Daily ? dailyCountdown : weeklyCountdown;
            if (section.countdown == Section::Daily) {
                const long long now = clock::nowSeconds();
                logInfo("CurrentTime MillSecond {}", now);
                // A device clock set back would give a negative elapsed time and lengthen the
                // countdown, so it stops at 0. With 3600 seconds left and 100 passed, count is
                // 3500.
                const long long elapsed = std::max(0LL, now - DataController::getNetworkLocalTime());
                count = std::max(0, GameController::calculationAfterWebTime() - static_cast<int>(elapsed));
            } else {
                count = IapShopDataManage::weekSecondsLeft(DataController::getNetworkTime());
            }
            Label* label =
                place(header,
                      ::titleLabel(transformationTimeString(count), 0.8f, store::kCardCream, {.align = HAlign::Center}),
                      pointOn(header, 0.5f, 0.65f), anchor::kCentre);
            place(header, ::titleLabel(localText(section.caption), 0.8f, store::kCardCream, {.align = HAlign::Center}),
                  pointOn(header, 0.5f, 0.35f), anchor::kCentre);
            (section.countdown == Section::Daily ? dailyLabel : weeklyLabel) = label;
        }
        depth += heightOf(header) + 10;
        for (std::size_t k = 0; k < cards.size(); ++k) {
            StoreCard* card = cards[k];
            untold = untold || card->drawnUntold;
            const float x = static_cast<float>(k % 2) * 253 + widthOf(card) / 2 + 12;
            // k = 3 is row 1, column 1: its centre lies one pitch of 300 lower than that of k = 1.
            const float y = -(depth + 5 + heightOf(card) / 2 + static_cast<float>(k / 2) * kPackPitch);
            place(container, card, {x, y});
        }
        // Rounds up to whole rows: 3 cards give (3 - 1) / 2 + 1 = 2 rows, so 610. The size is at
        // least 1 here, or the subtraction would wrap.
        depth += static_cast<float>((cards.size() - 1) / 2 + 1) * kPackPitch + 10;
    }
    tabLists[1] = hangList(container, depth);
    if (untold) drawAgainOnceTold(packPurchasesTold);
}

void IapShopLayer::updateTimeLabel(float) {
    for (auto [label, count] : {std::pair{dailyLabel, &dailyCountdown}, {weeklyLabel, &weeklyCountdown}}) {
        if (!label) continue;
        // c is the count before this second: 1 shows a time of 0, and the next tick finds 0 and
        // asks for the refresh.
        const int c = (*count)--;
        if (c <= 0) {
            events::post("IAP_REFRESH_LAYER");
            // Leaves at once: the refresh may rebuild the tab and remove the labels whose pointers
            // the loop has copied.
            return;
        }
        label->setText(transformationTimeString(c - 1));
    }
}

std::string IapShopLayer::transformationTimeString(int seconds) {
    return store::clockText(seconds) + localText("260015");
}

#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Layer/common/BaseLayer.h"
#include "data/GoodsTypes.h"
#include "engine/core/Table.h"
#include "foundation/PriceTiers.h"
#include "foundation/ScreenListeners.h"
#include "foundation/Screens.h"
#include "net/web/HttpRequestIAPServerListener.h"
#include "net/web/HttpRequestTimeServerListener.h"

namespace engine {
class Label;
class Skeleton;
struct Touch;
class ScrollView;
class Sprite;
class ColorLayer;
}  // namespace engine
class Button;
class IapShopLayerCell;

/// The real-money store: the coupon tiers, the gift packs and the coupon-to-diamond exchange, on three tabs.
class IapShopLayer : public BaseLayer,
                     public HttpRequestIAPServerListener,
                     public HttpRequestTimeServerListener,
                     public BagRootLayerListener {
public:
    // The shell and tabs 1 and 3 (IapShopLayer.cpp)

    static constexpr int kCouponTab = kStoreCouponTab;
    static constexpr int kPacksTab = 2;
    static constexpr int kDefaultTab = kStoreDefaultTab;

    static IapShopLayer* create(int tab);
    static IapShopLayer* create() { return create(kDefaultTab); }  ///< The game never calls it.
    ~IapShopLayer() override;

    bool init();
    void setIapCloseCallBack(std::function<void()> callback) { closeCallback = std::move(callback); }

    void switchTabToIap();
    void switchTabToCrystal();
    /// Runs after a purchase that a card started has been credited.
    void callBackLightIcon();
    void httpRequestIAPServerCallback(bool success, std::vector<std::string> texts) override;
    void onKeyReleased(engine::Key key) override;
    void onExit() override;
    int getCurrentTab() const { return currentTab; }

    // The packs tab and its countdowns (IapShopPacksTab.cpp)

    void switchTabToPacks();
    void showSwitchTabToPacks();
    void updateTimeLabel(float);
    static std::string transformationTimeString(int seconds);
    void httpRequestTimeServerCallback(bool success) override;

    // The bag closed over it (IapShopHandlers.cpp)

    void closeBagCallback() override;

    // What no flow of the game calls: the first-purchase boards, the pay overlay, a bonus badge on the tiers and the
    // readers of a goods table (IapShopSpare.cpp)

    /// Plays the refill board's appearance once, made on the first call.
    void updateFirstPlayBox();
    /// Sets the first-purchase board's pose, if there is one; none is ever made.
    void firstChange();
    void startPay();
    void endPay();
    /// A bonus badge on each tier card whose text is a positive number.
    void pullUpdata(const std::vector<std::string>& texts);
    void firstPlayBox() {}
    void updatefirstChange() {}
    void startReceiveLogic() {}
    void updateReceiveLogic() {}
    void firstAnimationEnd() {}
    void updateAnimationEnd() {}
    void everySchedu(float) {}
    void EveryDayLogic() {}
    void everyDayChange() {}
    void startEveryDayReceiveLogic() {}

    static engine::Table getTaskDictionary(const std::string& path);
    static engine::Table onDictionary(const engine::Table& dictionary, const std::string& key);
    static engine::Table getAllTaskEntityFromPlist(const std::string& key, const std::string& path);
    /// Makes the goods of a table of ids and counts, golden, as pieces of equipment when `equipment` is not 0.
    static void createGoods(const engine::Table& dictionary, GoodsList& list, int equipment);

private:
    // The shell and tabs 1 and 3 (IapShopLayer.cpp)
    void buildShell();
    void buildTabButtons(float bottom);
    /// The first steps of every tab's build; false when a request is in flight and nothing may change.
    bool openTab(int tab, bool hideOverlay);
    engine::Node* newContainer();
    engine::ScrollView* hangList(engine::Node* container, float height);
    void fillCouponTab(engine::Node* container);
    void fillExchangeTab(engine::Node* container);
    void showOverlay(bool shown);
    void markFreePacks();
    /// Draws the tab again once the save tells what a card was drawn without (`StoreCard::drawnUntold`), as once
    /// another program's lock has gone: `told` reads it, each second until it answers true.
    void drawAgainOnceTold(std::function<bool()> told);
    void offerRestore();
    void restore();

    // The handlers (IapShopHandlers.cpp)
    void listenToStore();
    void onRefresh(const int* value);
    void onServerPackGranted(int id);
    void onLocalPackGranted(int id);
    void close();

    // The touches of the dim layer (2), which keeps them from what lies under the store, and of the blocker over it
    // (1), which takes them while the server time is awaited (IapShopLayer.cpp)
    bool onTouchBegan1(const engine::Touch& touch);
    void onTouchEnded1(const engine::Touch& touch);
    bool onTouchBegan2(const engine::Touch& touch);
    void onTouchEnded2(const engine::Touch& touch);

    int currentTab = kDefaultTab;
    bool requestPending = false;
    bool inputOpen = true;
    bool backKeyEnabled = false;
    bool buildingView = true;
    bool dropScrollOffset = false;
    engine::Vec2 savedScrollOffset{0, 1};
    int pendingRewardId = 0;
    int dailyCountdown = 0;
    int weeklyCountdown = 0;
    float verticalScale = 1;
    std::function<void()> closeCallback;
    std::vector<IapShopLayerCell*> tierCells;
    /// The base and extra coupons of each tier, as the price tiers are told them: the tier amounts, with nothing
    /// extra. Nothing changes them.
    static constexpr std::array<std::pair<double, double>, priceTiers::kCount> tierAmountTable = [] {
        std::array<std::pair<double, double>, priceTiers::kCount> table{};
        for (std::size_t tier = 0; tier < table.size(); ++tier) table[tier] = {priceTiers::kAmounts[tier], 0};
        return table;
    }();

    engine::Node* contentRoot = nullptr;
    engine::Node* listNode = nullptr;
    Button* tabButtons[3] = {};  ///< tabs 1, 2 and 3
    engine::Sprite* tabHighlight = nullptr;
    engine::Label* couponCounter = nullptr;
    engine::Label* diamondCounter = nullptr;
    engine::Label* titleLabel = nullptr;
    engine::ColorLayer* loadingOverlay = nullptr;
    engine::Sprite* spinner = nullptr;
    engine::ScrollView* tabLists[3] = {};
    engine::Label* dailyLabel = nullptr;
    engine::Label* weeklyLabel = nullptr;
    engine::Skeleton* updateChargeBoard = nullptr;
    bool updateBoardShown = false;
    engine::Skeleton* firstChargeBoard = nullptr;
};

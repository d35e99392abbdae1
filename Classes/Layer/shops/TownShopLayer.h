#pragma once

#include <cstdint>
#include <optional>

#include "Layer/shops/ShopLayer.h"
#include "foundation/Notices.h"
#include "net/web/HttpRequestTimeServerListener.h"

/// The base of the town's shops, whose stock is renewed for free after four hours by the server's clock, or at any
/// time for diamonds.
class TownShopLayer : public ShopLayer, public HttpRequestTimeServerListener {
public:
    static constexpr int kRefreshPeriod = shop_trade::kRenewalPeriod;
    static constexpr int kRefreshPrice = shop_trade::kRenewalPrice;

    ~TownShopLayer() override;

    bool init();
    void updateShop(bool renewed) override;
    void httpRequestTimeServerCallback(bool success) override;

    /// "03:59:59"
    static std::string splitTime(int seconds);

protected:
    using ShopLayer::ShopLayer;

    /// The server's time at the last renewal, as the save last told it while it cannot be read just now; nothing when
    /// it has not told it since the shop opened, and the button and the countdown show none.
    std::optional<std::int64_t> lastRenewal();

    /// Reads the stock from the save, or draws it where the save holds none; while the save cannot be read just now
    /// it reads and draws nothing, the stock staying as memory last read it, and answers false.
    virtual bool readStock() = 0;
    /// A counter with the row of goods and the refresh button, on the stock that it reads.
    engine::Node* createGoodsCounter(int titleText, TextScales titleScales);

    bool canDrag(const GoodsView& cell) const override;
    /// A guide waits for the box that the opening put up: it would stop the box under it, which it covers.
    void nodeDidShow() override;
    void beginHandle(engine::Vec2 point) override;
    void endHandle(const engine::Touch& touch) override;
    void close() override;

    engine::Label* emptyLabel_ = nullptr;
    engine::Label* freeLabel_ = nullptr;

private:
    void addRefreshButton(engine::Node* counter);
    void refreshRefreshMenuTime();
    void refreshCountdown(float seconds);
    void refreshRefreshStatus();

    /// What the counter was drawn without while the save could not be read is read again, and drawn once it is.
    void readUntold();
    void showEmptyLabel();

    void clickRefreshMenu();
    void setWaiting(bool waiting);
    std::optional<bool> isRenewalFree();
    void handleRefresh(bool free);

    engine::Skeleton* refreshButton_ = nullptr;
    engine::Label* priceLabel_ = nullptr;
    engine::Label* countdownLabel_ = nullptr;
    engine::Node* blackCover_ = nullptr;
    engine::Node* loadingCircle_ = nullptr;
    /// An estimate for the display; only a fresh server time decides what a renewal costs.
    float secondsSinceRefresh_ = 0;
    bool refreshPressed_ = false;
    bool refreshPending_ = false;
    /// The button and the countdown stand on a renewal time that the save told; they are left out while it has not.
    bool renewalShown_ = false;
    /// The stock was read as the counter was built, or since.
    bool stockTold_ = true;
    std::optional<std::int64_t> renewalTold_;
    /// What the opening told of the save, while it stands.
    Notice told_;
};

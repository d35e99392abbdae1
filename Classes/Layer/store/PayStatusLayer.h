#pragma once

#include <deque>
#include <string>

#include "Layer/common/BaseLayer.h"
#include "platform/PurchasePlatform.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
class TipsLayer;

/// Hears that the purchase overlay has closed.
class PayStatusListener {
public:
    virtual ~PayStatusListener() = default;
    virtual void closePayStatusCallback() = 0;
};

/// The overlay that stands over the screen while a purchase, or the restore of unfinished ones, is under way: a
/// turning circle, then a message for each problem that the purchase platform reports, with a retry where one helps.
/// It credits nothing; the store does that when the platform hands an order over.
class PayStatusLayer : public BaseLayer {
public:
    /// Takes up the purchases that were left unfinished.
    static PayStatusLayer* createRestore();
    /// Starts the purchase of a product (`ProductTypeTemp`); null when the platform would not start it. The caller
    /// shows the overlay.
    static PayStatusLayer* createPay(int productType);
    ~PayStatusLayer() override;

    bool initPay(int product, const std::string& webUserId);
    bool initRestore();
    void handlePay(int product, const std::string& webUserId);
    /// The purchase, once the channel says that the player is still signed in. The game never calls it.
    void handleAuthorizedPay(int product, const std::string& webUserId);
    void setCallBack(PayStatusListener* listener) { listener_ = listener; }  ///< The game never calls it.
    void startPay();
    void endPay() { close(); }  ///< The game never calls it.

    void handleBack(const purchases::PayStatusData& result);
    void handleTips();
    void showTips(const purchases::PayStatusData* result, int position);
    std::string getComment(int textId, int position) const;
    TipsLayer* createBackLoginTips();
    void refreshRestoreStatus(int count);

    bool onTouchBegan(const engine::Touch&) override { return !touchLock_; }
    void onTouchEnded(const engine::Touch&) override {}
    void onKeyReleased(engine::Key key) override;

    enum Mode { Purchase = 0, Restore = 1 };
    Mode mode() const { return mode_; }  ///< The game never calls it.
    int expectedResults() const { return expected_; }

private:
    bool initUi();
    void close();
    /// The confirm button of an outcome's message: retry where the box offers it, else go on.
    void retryOrContinue(bool offersRetry, const purchases::PayStatusData& result);
    void continueWithNext();
    void leaveForLogin();

    bool touchLock_ = false;
    Mode mode_ = Purchase;
    int product_ = 0;
    std::string webUserId_;
    PayStatusListener* listener_ = nullptr;
    bool tipShowing_ = false;
    int expected_ = 0;
    int received_ = 0;
    std::deque<purchases::PayStatusData> results_;
    engine::Sprite* spinner_ = nullptr;
    engine::Label* restoreLabel_ = nullptr;
};

#pragma once

#include <map>
#include <string>
#include <vector>

#include "Layer/common/BaseLayer.h"
#include "engine/core/Ref.h"
#include "net/web/HttpRequestTimeServerListener.h"
#include "widgets/PicturesAhead.h"

namespace engine {
class Label;
class ProgressNode;
class Skeleton;
class Sprite;
}  // namespace engine
class OneArmBanditCell;
struct OneArmBanditData;
struct SlotPlay;

/// The slot machine: a light runs round a ring of prizes and stops on what was drawn; plays fill this week's reward
/// boxes, and the lucky counter forces the jackpot after a long run without it.
class OneArmBanditLayer : public BaseLayer, public HttpRequestTimeServerListener {
public:
    static OneArmBanditLayer* create();
    OneArmBanditLayer();
    ~OneArmBanditLayer() override;
    bool init();

    void httpRequestTimeServerCallback(bool success) override;
    void refreshView();
    /// Starts a play that is paid for: with the machine's coins when `coinPlay`, else with coupons.
    void startView(int count, bool coinPlay);
    void showUpdate(float dt);

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

    int getSpinState() const { return spinState; }
    const std::vector<engine::RefPtr<OneArmBanditCell>>& getCells() const { return cells; }

private:
    /// The help button, the coupons and the slot coins, with the way to the store.
    void buildCurrencyBar();
    void buildWeeklyBoxes(const OneArmBanditData& record);
    /// A play button with the price that the rules quote for it.
    void addPlayButton(float x, const char* picture, int count);
    void play(int count);
    /// Sets the light running towards what a play drew.
    void showPlay(const SlotPlay& result);
    /// Decodes the pictures of the goods of the entries drawn, which the prizes' box shows once the light stops.
    void preparePrizePictures(const std::vector<std::string>& drawn);
    void advanceLuckyDisplay();
    void endPlay();
    bool tapBox(engine::Vec2 point);
    engine::Rect playArea() const;

    engine::Sprite* panel = nullptr;
    engine::Skeleton* goldCoin = nullptr;
    engine::Node* contentNode = nullptr;
    engine::Label* couponLabel = nullptr;
    engine::Label* slotMoneyLabel = nullptr;
    engine::Label* luckyLabel = nullptr;
    engine::ProgressNode* luckyGauge = nullptr;
    std::vector<engine::RefPtr<OneArmBanditCell>> cells;
    std::map<std::string, engine::Skeleton*> weeklyBoxes;
    int spinState = 0;
    std::vector<std::string> pendingResults;
    int lightIndex = 1;
    int lapCount = 0;
    float stepTime = 0;
    int luckyShown = 0;
    bool startedOutside = false;
    engine::Vec2 touchStart;
    PicturesAhead prizePictures;
};

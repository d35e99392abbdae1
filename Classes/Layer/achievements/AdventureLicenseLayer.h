#pragma once

#include "Layer/common/BaseLayer.h"
#include "engine/ui/ScrollView.h"
#include "net/web/HttpRequestTimeServerListener.h"

namespace engine {
class MenuItemSprite;
}
class Button;
struct AdventureLicenseData;

/// The adventure pass: the reward track, on which every level's free and paid reward stand on both sides of the
/// experience gauge, and the pass tasks. It asks the server's time before it shows anything, so that a season that has
/// run out is over before the player sees it.
class AdventureLicenseLayer : public BaseLayer,
                              public engine::ScrollViewDelegate,
                              public HttpRequestTimeServerListener {
public:
    enum AdventureLicenseType : int { Reward = 1, Task = 2 };

    static AdventureLicenseLayer* create();
    AdventureLicenseLayer();
    ~AdventureLicenseLayer() override;

    bool init();
    void initView();
    void selectAdventureLicensePart(AdventureLicenseType type);
    /// Rebuilds the list of the tab shown, and nothing else.
    void refreshView();
    void refreshRewardView();
    void refreshTaskView();
    void httpRequestTimeServerCallback(bool success) override;
    /// Back closes the screen as a tap outside it does.
    void onKeyReleased(engine::Key key) override;

private:
    /// Fills `rows` from the top and keeps the offset of the last rebuild of the same tab, if it still fits.
    engine::ScrollView* hangList(engine::Size viewSize, engine::Node* rows, float height);
    void buildPassBanner();
    void buildTrackHeadings();
    void placeRewardRow(engine::Node* rows, engine::ScrollView* list, int index, const AdventureLicenseData& freeLevel,
                        bool unlocked);
    void close();

    engine::Node* panel = nullptr;
    engine::Vec2 savedOffset{0, 1.0f};
    AdventureLicenseType currentType = Reward;
    Button* claimAllMenu = nullptr;
    Button* unlockMenu = nullptr;
    engine::Node* contentNode = nullptr;
    engine::ScrollView* scrollView = nullptr;
    bool awaitingServerTime = true;
    engine::MenuItemSprite* rewardTabItem = nullptr;
    engine::MenuItemSprite* taskTabItem = nullptr;
    engine::Node* taskHeader = nullptr;
};

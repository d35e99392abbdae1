#pragma once

#include <deque>
#include <string>

#include "data/Struct_OrvaneReward.h"
#include "engine/scene/Layer.h"
#include "engine/ui/EditBox.h"
#include "foundation/ScreenListeners.h"

namespace engine {
class Sprite;
struct HttpResponse;
}  // namespace engine

/// Two things in one: the small layer where a gift code is typed in, and the queue that hands reward bundles to the
/// player one after the other, which is the one instance of `getInstance` and is never shown.
class RedeemManageLayer final : public engine::Layer, public engine::EditBoxDelegate, public BagRootLayerListener {
public:
    // The entry of a code and its request (RedeemCodeEntry.cpp)

    /// The entry layer, to be added to the running scene.
    static RedeemManageLayer* create();
    bool init();
    void editBoxEditingDidEnd(engine::EditBox* box) override;
    /// Sends the code and closes the entry layer; the queue takes the answer.
    void sendToHttpsServer();
    std::string getJsonData() const;
    static void onHttpsRequestCompleted(const engine::HttpResponse& response);

    // The queue of rewards (RedeemManageLayer.cpp)

    static RedeemManageLayer* getInstance();
    /// Grants the currencies at once; the goods follow when it is their turn and the bag has room.
    void addOrvaneRewards(Struct_OrvaneReward* reward);
    void closeBagCallback() override;

private:
    /// Grants the bundle's goods, or asks the player to make room for them.
    void checkBagIsFull(Struct_OrvaneReward& reward);
    void showCurrentReward();
    void finishCurrentReward();
    void openBag();

    engine::Sprite* banner = nullptr;
    std::string codeText;
    engine::EditBox* codeEditBox = nullptr;

    /// The first bundle is the one in progress.
    std::deque<engine::RefPtr<Struct_OrvaneReward>> rewardQueue;
    /// Its dialog, or the bag opened from it, lies in this scene.
    engine::WeakRef<engine::Ref> sceneOfDialog_;
};

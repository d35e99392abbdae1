#pragma once

#include <string>

#include "engine/scene/Layer.h"
#include "engine/ui/EditBox.h"
#include "managers/owed/OwedGoods.h"

namespace engine {
class Sprite;
struct HttpResponse;
}  // namespace engine

/// The small layer where a gift code is typed in, and the door to the queue of rewards. The check and its answer are
/// the rules' (`managers/owed/GiftCodes`), and the bundle it brings waits with the other goods owed.
class RedeemManageLayer final : public engine::Layer, public engine::EditBoxDelegate {
public:
    /// The entry layer, to be added to the running scene.
    static RedeemManageLayer* create();
    bool init();
    void editBoxEditingDidEnd(engine::EditBox* box) override;
    /// Sends the code and closes the entry layer; the answer is handled without it.
    void sendToHttpsServer();
    std::string getJsonData() const;  ///< The game never calls it.
    /// The answer to the check `askedId`. The game never calls it.
    static void onHttpsRequestCompleted(const std::string& askedId, const engine::HttpResponse& response);

    /// The queue of rewards, which hands bundles to the player one after another: the goods owed, kept in the save
    /// until they are in the bag or let go (`addOrvaneRewards`, `checkBagIsFull`, `closeBagCallback`). The rules
    /// below the screens reach it as `OwedGoods::getInstance`.
    static OwedGoods* getInstance() { return OwedGoods::getInstance(); }

private:
    engine::Sprite* banner = nullptr;
    std::string codeText;
    engine::EditBox* codeEditBox = nullptr;
};

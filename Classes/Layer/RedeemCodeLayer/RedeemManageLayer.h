#pragma once

#include <string>

#include "engine/scene/Layer.h"
#include "engine/ui/EditBox.h"

namespace engine {
class Sprite;
struct HttpResponse;
}  // namespace engine

/// The small layer where a gift code is typed in. The check and its answer are the rules' (`managers/owed/GiftCodes`),
/// and the bundle it brings waits with the other goods owed (`managers/owed/OwedGoods`).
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

private:
    engine::Sprite* banner = nullptr;
    std::string codeText;
    engine::EditBox* codeEditBox = nullptr;
};

#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}
class GoodsData;

/// One prize of the slot machine's ring. The jackpot's cell opens the coin shop.
class OneArmBanditCell : public engine::Node {
public:
    static OneArmBanditCell* create(const std::string& entryId);
    bool init(const std::string& entryId);

    /// The light passing over.
    void showOnce();
    /// The prize drawn: it flashes and stays lit.
    void showFlashing(std::function<void()> onDone);
    /// Puts the light out as a new cell has it, for the ring of the next play.
    void reset();

    const std::string& getEntryId() const { return entryId; }
    /// The goods that the cell shows, as a play gives them; null for the jackpot.
    GoodsData* getGoods() const { return goods.get(); }

private:
    std::string entryId;
    int itemId = 0;
    int amount = 0;
    bool rareMark = false;
    bool jackpot = false;
    bool flashed = false;
    bool tapActive = false;
    engine::Sprite* background = nullptr;
    engine::Sprite* highlight = nullptr;
    engine::RefPtr<GoodsData> goods;
};

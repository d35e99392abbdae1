#pragma once

#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Node.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
class GoodsData;
class GoodsView;

/// Told by an equipment panel that the player has changed to the other set of equipment.
class EquipLayerListener {
public:
    virtual ~EquipLayerListener() = default;
    virtual void switchEquipCallback() = 0;
};

/// A figure on its backdrop amid the slots of what it wears, with the quality sum of its equipment. The cell in slot
/// n is the child "equip<n>". The hero's and the pets' panels differ in their slots and in how the figure dresses.
class WearerPanel : public engine::Node {
public:
    using Goods = std::vector<engine::RefPtr<GoodsData>>;

    /// Replaces the cells of what is worn, redraws the sum and dresses the figure.
    void updateView(const Goods& worn);
    /// That of the backdrop.
    engine::Size getContentSize() const override;

    /// The slot that shows goods of their kind; goods of a kind without one have a cell that is not shown.
    virtual std::optional<std::size_t> slotOf(const GoodsData& goods) const = 0;

    std::vector<engine::RefPtr<GoodsView>> equipViews;
    /// In the order of the slot numbers.
    std::vector<engine::Sprite*> slotSprites;

protected:
    virtual void dress(const Goods& worn) = 0;
    /// The sum on top of its plate, `gap` above it, its symbol just before it, or moved from there by `symbolShift`:
    /// to the left by its x, up by its y.
    void placeScore(engine::Node* plate, float x, float gap, engine::Vec2 symbolShift = {});

    engine::Sprite* background_ = nullptr;

private:
    engine::Label* powerLabel = nullptr;
    engine::Sprite* powerSymbol = nullptr;
    float symbolGap_ = 0;
};

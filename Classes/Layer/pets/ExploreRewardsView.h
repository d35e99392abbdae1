#pragma once

#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Table.h"
#include "engine/text/Label.h"

namespace engine {
class Node;
class ScrollView;
}  // namespace engine

/// What the expedition screens share in showing a point's or a box's rewards.
namespace exploreView {

/// Goods cells stand this far apart in the drop lists.
inline constexpr float kDropPitch = 77;

/// A list of the gilded goods of `goodsIds`, placed on `panel` by its bottom left corner, `perRow` to a row. The
/// cells come one by one, one every 0.1 s, as an action of `owner`.
engine::ScrollView* dropList(engine::Node* owner, engine::Node* panel, engine::Vec2 corner, engine::Size viewSize,
                             const std::vector<std::string>& goodsIds, int perRow);

/// The gold and pet-book amounts of an entry, where they are shown.
struct AmountLabels {
    engine::Label* gold = nullptr;
    engine::Label* books = nullptr;
};
/// Each symbol at a column with its amount just right of it; the books take the first column when no gold shows.
AmountLabels placeGoldAndBooks(engine::Node* panel, const engine::Table& entry, float y, float firstX, float secondX,
                               engine::Color ink);

/// Shrinks the panel away, then removes the popup.
void closePopup(engine::Node* popup, engine::Node* panel);

}  // namespace exploreView

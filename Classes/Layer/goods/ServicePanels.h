#pragma once

// The parts that the shops and the workshops lay out alike.

namespace engine {
class Node;
}

/// The top of a counter or workbench is spare picture, which comes into view only above the safe area.
inline constexpr float kSpareTop = 127;

/// The bottom panel, around the bag.
engine::Node* bagPanel(engine::Node* bag);
/// The right-hand panel, around the details of the chosen goods.
engine::Node* detailPanel(engine::Node* details);

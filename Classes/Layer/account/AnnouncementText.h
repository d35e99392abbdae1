#pragma once

#include "Layer/account/TextPanelLayer.h"

/// The parts that the privacy panels and the play-time rules share on their announcement panel.
namespace announcement_text {

inline constexpr float kViewHeight = 494;
inline constexpr float kWidthShare = 0.7f;
inline constexpr float kViewWidthShare = 0.73f;
inline constexpr float kViewBottom = 133;

/// A holder of the text, as wide as the text may run.
engine::Node* container(const engine::Node* panel);
engine::Size viewSize(const engine::Node* panel);
engine::Vec2 viewCorner(const engine::Node* panel);

}  // namespace announcement_text

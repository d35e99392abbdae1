#pragma once

#include <cstdint>

namespace engine {
class Label;
class Node;
}  // namespace engine

/// The caption and the player's number on the leaderboard server, low in the middle of the screen.
struct RankIdBox {
    engine::Node* box = nullptr;
    engine::Label* caption = nullptr;
    engine::Label* number = nullptr;
};
RankIdBox placeRankIdBox(engine::Node* screen, std::uint32_t id);

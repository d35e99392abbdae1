/*
 * Places a caption and the player's number side by side in a box and returns all three nodes, so
 * that the caller can hide or change them later. The box is sized from the finished labels, which
 * is why they are placed before its size and position are set.
 */
#include "Layer/profile/RankIdBox.h"

#include <algorithm>

#include "net/NetworkManager.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr Color kIdColour{235, 200, 140};
constexpr const char* kIdFont = "Helvetica-Bold";
constexpr float kIdSize = 30;

Label* idLabel(std::string text) {
    Label* label = Label::createWithSystemFont(std::move(text), kIdFont, kIdSize);
    label->setTextColor(kIdColour);
    label->enableShadow(colors::kBlack, {2, -2});
    return label;
}

}  // namespace

RankIdBox placeRankIdBox(Node* screen, std::uint32_t id) {
    Node* box = place(screen, Node::create(), {}, anchor::kCentre);
    Label* caption = idLabel(NetworkManager::getInstance()->blackListed ? "RANK ID:" : "Rank ID:");
    place(box, caption, {10, 10}, anchor::kBottomLeft);
    Label* number = idLabel(std::to_string(id));
    place(box, number, {caption->getBoundingBox().maxX() + 5, 10}, anchor::kBottomLeft);
    const Rect captionBox = caption->getBoundingBox(), numberBox = number->getBoundingBox();
    // The extra 25 is a margin of 10 at each side plus the gap of 5 between the labels: widths 120
    // and 90 give 235. The extra 20 is the margin below and above.
    box->setContentSize({captionBox.size.width + numberBox.size.width + 25,
                         std::max(captionBox.size.height, numberBox.size.height) + 20});
    // The box is anchored at its centre, so half its height is added to put its lower edge at 5%
    // of the screen's height.
    box->setPosition(widthOf(screen) * 0.5f, heightOf(screen) * 0.05f + heightOf(box) * 0.5f);
    return {box, caption, number};
}

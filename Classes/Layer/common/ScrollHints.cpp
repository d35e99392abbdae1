/*
 * Works out from a list's view height, content height and scroll offset which of two arrows to
 * show.
 */
#include "Layer/common/ScrollHints.h"

#include "widgets/Builders.h"

using namespace engine;

ScrollHints ScrollHints::placeOn(Node* parent, Vec2 upAt, Vec2 downAt) {
    constexpr const char* kArrow = "ui_wordarrow_up.png";
    Sprite* up = place(parent, named(sprite(kArrow), "moreAbove"), upAt);
    Sprite* down = place(parent, named(sprite(kArrow), "moreBelow"), downAt);
    down->setFlippedY(true);
    return {up, down};
}

void ScrollHints::follow(const ScrollView& list) const {
    // With a view of 300 and content of 500, `top` is -200: offset -200 shows only the lower
    // arrow, 0 only the upper.
    const float top = list.getViewSize().height - list.getContentSize().height;
    const float offset = list.getContentOffset().y;
    if (upArrow) upArrow->setVisible(top < 0 && offset > top);
    if (downArrow) downArrow->setVisible(top < 0 && offset < 0);
}

/*
 * Derives the text area of an announcement panel from the panel's width alone: on a panel 1000
 * wide the view is 730 wide and starts at x 135.
 */
#include "Layer/account/AnnouncementText.h"

#include "widgets/Builders.h"

using namespace engine;

namespace announcement_text {

Node* container(const Node* panel) {
    Node* holder = Node::create();
    holder->setContentSize({widthOf(panel) * kWidthShare, kViewHeight});
    return holder;
}

Size viewSize(const Node* panel) { return {widthOf(panel) * kViewWidthShare, kViewHeight}; }

Vec2 viewCorner(const Node* panel) { return {widthOf(panel) * 0.5f - viewSize(panel).width * 0.5f, kViewBottom}; }

}  // namespace announcement_text

/*
 * Wraps a finished node in a panel at the bottom or the right of the window and lifts it clear of
 * the bottom inset.
 */
#include "Layer/goods/ServicePanels.h"

#include "Layer/common/SlideInUILayer.h"
#include "widgets/Builders.h"

using namespace engine;

Node* bagPanel(Node* bag) {
    Node* panel = Node::create();
    panel->setContentSize({widthOf(bag), bottomInset() + heightOf(bag) + 54});
    panel->setAnchorPoint(anchor::kBottom);
    panel->setPosition(windowCentre().x, -24);
    // Half the inset above the middle is the centre of the part that lies over the inset.
    place(panel, bag, pointOn(panel, 0.5f, 0.5f) + Vec2{0, bottomInset() / 2});
    return panel;
}

Node* detailPanel(Node* details) {
    Node* panel = Node::create();
    panel->setContentSize(details->getContentSize());
    panel->setAnchorPoint(anchor::kBottomRight);
    panel->setPosition(windowSize().width - 10, SlideInUILayer::rightNodeMinY);
    place(panel, details, pointOn(panel, 0.5f, 0.5f) + Vec2{0, bottomInset()});
    return panel;
}

#include "Layer/account/TextPanelLayer.h"

#include <algorithm>

#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "widgets/Builders.h"

using namespace engine;

void TextPanelLayer::buildGround(const std::string& panelPicture) {
    ColorLayer* shade = place(this, dimmer(), {});
    listenToTouches(true, shade);
    addChild(ColorLayer::create({30, 30, 30, 170}));
    panel = placeCentred(this, sprite(panelPicture));
}

void TextPanelLayer::hangText(Node* container, Label* label, Size viewSize, Vec2 corner, float room) {
    discard(scrollView);
    const Size labelSize = label->getBoundingBox().size;
    place(container, label, {}, anchor::kBottomLeft);
    contentHeight = std::max(labelSize.height + room, viewSize.height);

    scrollView = place(panel, ScrollView::create(viewSize), corner);
    scrollView->setDirection(ScrollView::Direction::Vertical);
    scrollView->setContentSize({labelSize.width, contentHeight});
    container->setContentSize(labelSize);
    place(scrollView, container, {labelSize.width * 0.5f, contentHeight}, anchor::kTop);
    scrollView->setDelegate(this);
    if (contentHeight > viewSize.height) scrollView->setContentOffset({0, viewSize.height - contentHeight});
}

void TextPanelLayer::addOcclusions() {
    occlusionBottom = place(panel, sprite("ui_announcement_occlusion_under.png"), {widthOf(panel) * 0.5f, 146}, 2);
    occlusionTop =
        place(panel, sprite("ui_announcement_occlusion_on1.png"), {widthOf(panel) * 0.5f, heightOf(panel) - 160}, 2);
}

void TextPanelLayer::listenOnTop() { touchListener = listenToTouches(true); }

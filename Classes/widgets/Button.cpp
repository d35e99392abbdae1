/*
 * Builds buttons whose picture grows about its centre while pressed. Both button builders get
 * their item from growingItem and wrap it in a Button, which takes the item's size so that it can
 * be placed like a sprite.
 */
#include "widgets/Button.h"

#include "widgets/Nodes.h"

using namespace engine;

namespace {

MenuItemSprite* growingItem(Node* normal, Node* pressed, Node* disabled, MenuCallback action, float pressedScale) {
    MenuItemSprite* item = MenuItemSprite::create(normal, scaled(pressed, pressedScale), disabled, std::move(action));
    // Shifts the pressed picture back by half its growth: for two pictures of 100 by 60 and a
    // scale of 1.1 that is (50, 30) - (55, 33) = (-5, -3).
    pressed->setPosition(normal->getContentSize().centre() - pressed->getContentSize().centre() * pressedScale);
    return item;
}

}  // namespace

Button::Button(MenuItem* item) : item_(item) {
    setIgnoreAnchor(false);
    setAnchorPoint(anchor::kCentre);
    // Must come before placeCentred, which reads this size to find the middle.
    setContentSize(item->getContentSize());
    setPosition(Vec2{});
    placeCentred(this, item);
}

MenuItemSprite* pictureItem(const std::string& picture, MenuCallback action, const ButtonLook& look) {
    return growingItem(sprite(picture), sprite(look.pressed.empty() ? picture : look.pressed),
                       look.disabled.empty() ? nullptr : sprite(look.disabled), std::move(action), look.pressedScale);
}

Button* pictureButton(const std::string& picture, MenuCallback action, const ButtonLook& look) {
    return Button::create(pictureItem(picture, std::move(action), look));
}

Button* nodeButton(Node* normal, Node* pressed, MenuCallback action, float pressedScale, Node* disabled) {
    return Button::create(growingItem(normal, pressed, disabled, std::move(action), pressedScale));
}

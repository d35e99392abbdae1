/*
 * Keeps a menu item's content size from shrinking below a chosen area, and moves its pictures
 * together within that area. The size override decides each time which of the two sizes holds.
 */
#include "Layer/common/ExtendedRectMenuItemSprite.h"

using namespace engine;

ExtendedRectMenuItemSprite* ExtendedRectMenuItemSprite::create(Node* normal, Node* selected, Node* disabled,
                                                               MenuCallback callback) {
    return make<ExtendedRectMenuItemSprite>(normal, selected, disabled, std::move(callback));
}

std::vector<Node*> ExtendedRectMenuItemSprite::getItemImages() const {
    std::vector<Node*> images{getNormalImage(), getSelectedImage(), getDisabledImage()};
    // A state may have no picture, and the setters below call every entry without a test.
    std::erase(images, nullptr);
    return images;
}

void ExtendedRectMenuItemSprite::setSpriteAnchorPoint(Vec2 anchor) {
    for (Node* image : getItemImages()) image->setAnchorPoint(anchor);
}

void ExtendedRectMenuItemSprite::setSpritePosition(Vec2 position) {
    for (Node* image : getItemImages()) image->setPosition(position);
}

void ExtendedRectMenuItemSprite::setExtendedSize(Size size) {
    // Stored first, because `setContentSize` compares against it.
    extendedSize = size;
    setContentSize(size);
}

void ExtendedRectMenuItemSprite::setContentSize(Size size) {
    // Both sides must be larger. With an extended size of 100 x 100, a size of 80 x 60 becomes 100
    // x 100, but 80 x 120 stays as it is.
    const bool extends = extendedSize.width > size.width && extendedSize.height > size.height;
    MenuItemSprite::setContentSize(extends ? extendedSize : size);
}

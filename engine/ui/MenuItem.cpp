/*
 * Keeps the enabled and selected flags of a tappable item and redraws it when they are set. Both
 * setters store the flag and then call the virtual `showState`, where the sprite item picks one of
 * its images and the label item changes colour and scale. `activate` checks the flags' enabled
 * half and runs the callback.
 */
#include "engine/ui/MenuItem.h"

#include "engine/text/Label.h"

namespace engine {
namespace {

constexpr Color kDisabledTextColor{126, 126, 126};
constexpr float kPressedTextScale = 1.2f;

}  // namespace

MenuItem* MenuItem::create(MenuCallback callback) { return make<MenuItem>(std::move(callback)); }

MenuItem::MenuItem(MenuCallback callback) : callback_(std::move(callback)) {
    setAnchorPoint(anchor::kCentre);
    setCascadeColor(true);
    setCascadeOpacity(true);
}

void MenuItem::setEnabled(bool enabled) {
    enabled_ = enabled;
    showState();
}

void MenuItem::setSelected(bool selected) {
    selected_ = selected;
    showState();
}

void MenuItem::activate() {
    if (!enabled_ || !callback_) return;
    // The callback may drop the last other reference to this item, so one is held until it
    // returns. The callback is copied as well, since `setCallback` would otherwise destroy the
    // function while it runs.
    const RefPtr alive(this);
    const MenuCallback callback = callback_;  // it may replace itself
    callback(this);
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, MenuCallback callback) {
    return create(normal, selected, nullptr, std::move(callback));
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, MenuCallback callback) {
    return make<MenuItemSprite>(normal, selected, disabled, std::move(callback));
}

MenuItemSprite::MenuItemSprite(Node* normal, Node* selected, Node* disabled, MenuCallback callback)
    : MenuItem(std::move(callback)) {
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
}

void MenuItemSprite::setNormalImage(Node* image) {
    replaceImage(normal_, image);
    if (image) setContentSize(image->getContentSize());
}

void MenuItemSprite::setSelectedImage(Node* image) { replaceImage(selected_, image); }
void MenuItemSprite::setDisabledImage(Node* image) { replaceImage(disabled_, image); }

// The slot is overwritten before the old node is looked up in the three slots, so a node is
// removed only when none of them still uses it. With A as both normal and selected image, a new
// selected image leaves A in place. The parent check likewise keeps A from being added twice.
void MenuItemSprite::replaceImage(RefPtr<Node>& slot, Node* image) {
    // One node may serve as several of the images.
    const RefPtr<Node> old = std::exchange(slot, image);
    if (old && old != normal_ && old != selected_ && old != disabled_) removeChild(old);
    if (image && image->getParent() != this) {
        image->setAnchorPoint(anchor::kBottomLeft);
        addChild(image);
    }
    showState();
}

void MenuItemSprite::showState() {
    // Disabled wins over selected. With no normal image either, `shown` stays null and the
    // remaining images are hidden.
    Node* shown = !isEnabled() ? disabled_ : isSelected() ? selected_ : normal_;
    if (!shown) shown = normal_;
    for (Node* image : {normal_.get(), selected_.get(), disabled_.get()}) {
        if (image) image->setVisible(image == shown);
    }
}

MenuItemLabel* MenuItemLabel::create(Label* label, MenuCallback callback) {
    return make<MenuItemLabel>(label, std::move(callback));
}

MenuItemLabel* MenuItemLabel::create(std::string text, MenuCallback callback, float fontSize) {
    return create(Label::createWithSystemFont(std::move(text), Label::kDefaultFont, fontSize), std::move(callback));
}

MenuItemLabel::MenuItemLabel(Label* label, MenuCallback callback) : MenuItem(std::move(callback)), label_(label) {
    label->setAnchorPoint(anchor::kBottomLeft);
    addChild(label);
    setContentSize(label->getContentSize());
}

void MenuItemLabel::setText(std::string text) {
    label_->setText(std::move(text));
    setContentSize(label_->getContentSize());
}

// Each saved value doubles as a flag that its effect is on, so repeated calls change nothing.
// Without that, disabling twice would save the grey as the colour to return to. The two effects
// are independent: an item resting at scale 0.5 grows to 0.6 and returns to 0.5, greyed or not.
void MenuItemLabel::showState() {
    if (!isEnabled() && !enabledColor_) {
        enabledColor_ = label_->getColor();
        label_->setColor(kDisabledTextColor);
    } else if (isEnabled() && enabledColor_) {
        label_->setColor(*std::exchange(enabledColor_, std::nullopt));
    }

    if (isSelected() && !restingScale_) {
        restingScale_ = Vec2(getScaleX(), getScaleY());
        setScale(getScaleX() * kPressedTextScale, getScaleY() * kPressedTextScale);
    } else if (!isSelected() && restingScale_) {
        setScale(restingScale_->x, restingScale_->y);
        restingScale_.reset();
    }
}

}  // namespace engine

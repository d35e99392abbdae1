/*
 * Takes a touch only if it begins on a visible, enabled item, moves the selection along with the
 * finger and, on release, activates whichever item is selected. Every change of selection goes
 * through select, which unmarks the old item before marking the new one.
 */
#include "engine/ui/Menu.h"

#include <cmath>

#include "engine/scene/Director.h"

namespace engine {

Menu* Menu::create(std::initializer_list<MenuItem*> items) {
    auto* menu = make<Menu>();
    for (MenuItem* item : items) {
        if (item) menu->addChild(item);
    }
    return menu;
}

Menu::Menu() : listener_(addTouchListener(true)) {
    setPosition(windowCentre());
    setCascadeColor(true);
    setCascadeOpacity(true);
    listener_->began = [this](const Touch& touch) { return beginTouch(touch); };
    listener_->moved = [this](const Touch& touch) { select(itemAt(touch.location)); };
    listener_->ended = [this](const Touch&) { endTouch(true); };
    listener_->cancelled = [this](const Touch&) { endTouch(false); };
}

void Menu::alignItemsVertically(float padding) { alignItems({0, -1}, padding); }
void Menu::alignItemsHorizontally(float padding) { alignItems({1, 0}, padding); }

void Menu::alignItems(Vec2 direction, float padding) {
    const auto lengthOf = [direction](const Node* item) {
        const Size size = item->getBoundingBox().size;
        return direction.x != 0 ? size.width : size.height;
    };
    // Starts at minus one padding because there is one gap fewer than items. Heights of 40 and 20
    // with padding 5 total 65, and the items are placed at 12.5 and -22.5.
    float total = -padding;
    for (const Node* item : getChildren()) total += lengthOf(item) + padding;

    float start = -total / 2;
    for (Node* item : getChildren()) {
        item->setPosition(direction * (start + lengthOf(item) / 2));
        start += lengthOf(item) + padding;
    }
}

void Menu::onExit() {
    // An item must not stay marked when the menu leaves the scene in the middle of a touch.
    select(nullptr);
    Layer::onExit();
}

MenuItem* Menu::itemAt(Vec2 worldPoint) {
    const auto& children = getChildren();
    // Goes from the last child back, so the later of two overlapping items gets the touch.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        auto* item = dynamic_cast<MenuItem*>(child->get());
        if (item && item->isVisible() && item->isEnabled() && item->containsWorldPoint(worldPoint)) return item;
    }
    return nullptr;
}

void Menu::select(MenuItem* item) {
    if (item == selected_) return;
    if (selected_) selected_->setSelected(false);
    selected_ = item;
    if (selected_) selected_->setSelected(true);
}

bool Menu::beginTouch(const Touch& touch) {
    select(enabled_ && isShown() ? itemAt(touch.location) : nullptr);
    return selected_ != nullptr;
}

void Menu::endTouch(bool activate) {
    // Clearing the selection drops the menu's own reference, so this one keeps the item alive
    // through its activation. Activation comes last, with no member used after it, and is skipped
    // if the item left the menu during the touch.
    const RefPtr<MenuItem> item = selected_;
    select(nullptr);
    if (activate && item && item->getParent() == this) item->activate();
}

}  // namespace engine

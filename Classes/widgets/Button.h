#pragma once

#include <string>

#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"

/// A menu of one item. Unlike a plain menu it is as large as its item and anchored at its centre, so it is placed,
/// scaled, measured and given captions like a sprite.
class Button : public engine::Menu {
public:
    static Button* create(engine::MenuItem* item) { return engine::make<Button>(item); }
    explicit Button(engine::MenuItem* item);

    engine::MenuItem* item() const { return item_; }
    /// A disabled button shows its disabled picture, if it has one, and lets touches through.
    void setEnabled(bool enabled) { item_->setEnabled(enabled); }
    bool isEnabled() const { return item_->isEnabled(); }

private:
    engine::MenuItem* item_;
};

/// Left out, `pressed` is the normal picture and there is no disabled one.
struct ButtonLook {
    std::string disabled = {};
    std::string pressed = {};
    float pressedScale = 1.1f;
};

/// An item whose picture grows about its centre while it is pressed. It makes no sound by itself.
engine::MenuItemSprite* pictureItem(const std::string& picture, engine::MenuCallback action,
                                    const ButtonLook& look = {});
Button* pictureButton(const std::string& picture, engine::MenuCallback action, const ButtonLook& look = {});
/// The same from two nodes of equal size, for pictures that carry labels or icons.
Button* nodeButton(engine::Node* normal, engine::Node* pressed, engine::MenuCallback action, float pressedScale = 1.1f,
                   engine::Node* disabled = nullptr);

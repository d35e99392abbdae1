#pragma once

#include <initializer_list>

#include "engine/scene/Layer.h"
#include "engine/ui/MenuItem.h"

namespace engine {

/// Takes, and swallows, the touches on the items among its children; it does not answer while it or a parent is hidden.
/// A new menu is as large as the window, ignores its anchor and stands at the window's centre, so place it.
/// It passes its colour and opacity on to its items.
class Menu : public Layer {
public:
    static Menu* create(std::initializer_list<MenuItem*> items = {});
    static Menu* create(MenuItem* item) { return create({item}); }

    Menu();

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    void setSwallowTouches(bool swallow) { listener_->swallows = swallow; }

    /// Stacks the items around the menu's origin, the first on top.
    void alignItemsVertically(float padding = 5);
    /// Lines the items up around the menu's origin, the first on the left.
    void alignItemsHorizontally(float padding = 5);

    void onExit() override;

private:
    MenuItem* itemAt(Vec2 worldPoint);
    void alignItems(Vec2 direction, float padding);
    void select(MenuItem* item);
    bool beginTouch(const Touch& touch);
    void endTouch(bool activate);

    RefPtr<TouchListener> listener_;
    RefPtr<MenuItem> selected_;
    bool enabled_ = true;
};

}  // namespace engine

#pragma once

#include <functional>
#include <string>

#include "engine/skeleton/Skeleton.h"

/// The buttons that unfold over an NPC. Its boxes are the choices; it removes itself once a choice has been animated.
/// Its building hands it the touches.
class PopUpMenu : public engine::Skeleton {
public:
    /// The empty skin is the default one.
    PopUpMenu(const std::string& stem, std::string_view skin, std::string_view showClip);

    /// Plays `clip` and answers true when a point of the window lies on the box. Once a choice has been made the menu
    /// is on its way out, and answers false to every later one.
    bool choose(std::string_view box, std::string_view clip, engine::Vec2 point);
    void playChoice(std::string_view clip);
    /// Once unfolded, has the guide point at a box, unless that step is finished.
    void guideTo(std::string box, int step);
    /// False when it is gone already.
    static bool dismiss(engine::WeakRef<PopUpMenu>& menu);

private:
    std::function<void()> onShown_;
    bool chosen_ = false;
};

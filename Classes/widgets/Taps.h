#pragma once

#include <functional>

#include "engine/input/Events.h"

namespace engine {
class ScrollView;
}

/// A finger that strays this far from where it came down is dragging, not tapping.
inline constexpr float kTapSlop = 10;

inline bool hasStrayed(const engine::Touch& touch) { return touch.location.distance(touch.start) >= kTapSlop; }

/// Whether a point of the window belongs to something.
using HitTest = std::function<bool(engine::Vec2 world)>;

/// Whether a point of the window lies in `window`, a rectangle given in the coordinates of the node that holds the
/// list in which `row` is shown. False for a row that is in no list.
bool insideListWindow(const engine::Node* row, engine::Vec2 world, engine::Rect window);

/// Nothing behind the node is touched while it is in the scene.
engine::TouchListener* swallowTouches(engine::Node* node);

/// Runs `action` when a touch that came down where `hits` says is lifted without having strayed. Touches go on to
/// what lies behind, unless `swallows` is set on the result: then none do, hit or not.
engine::TouchListener* onTap(engine::Node* owner, HitTest hits, std::function<void()> action);
/// The same, with whether the touch in progress is still a tap kept in `tapping`, a member of `owner`.
engine::TouchListener* onTap(engine::Node* owner, HitTest hits, std::function<void()> action, bool& tapping);
/// A tap on a shown node's own content; in a list, only on the part that is scrolled into view.
engine::TouchListener* onTap(engine::Node* target, std::function<void()> action,
                             const engine::ScrollView* list = nullptr);

/// The same for a node in a list that it finds when touched, as a row that is made before it is hung in its list.
engine::TouchListener* onTapInList(engine::Node* target, std::function<void()> action);

/// For a popup: swallows every touch, and runs `action` for a tap that begins and ends outside the panel.
engine::TouchListener* onTapOutside(engine::Node* popup, HitTest inPanel, std::function<void()> action);
engine::TouchListener* onTapOutside(engine::Node* popup, engine::Rect panelInWindow, std::function<void()> action);
engine::TouchListener* onTapOutside(engine::Node* popup, engine::Node* panel, std::function<void()> action);
/// The same with a mark that outlives the touch: one that comes down outside the panel raises it, only a stray lowers
/// it, and any touch lifted outside while it stands runs `action`. So a touch that came down outside and was lifted
/// inside leaves the popup ready to close on the next touch that is lifted outside.
engine::TouchListener* onTapOutsideKeepingMark(engine::Node* popup, HitTest inPanel, std::function<void()> action);
/// The same, with the mark kept in `mark`, a member of `popup`.
engine::TouchListener* onTapOutsideKeepingMark(engine::Node* popup, HitTest inPanel, std::function<void()> action,
                                               bool& mark);
/// For a popup whose closing tap may come down anywhere, on the panel too: swallows every touch, and runs `action`
/// when a touch is lifted outside the panel without having strayed. A touch that comes down while `arms` says no is
/// never such a tap.
engine::TouchListener* onTapEndingOutside(engine::Node* popup, HitTest inPanel, std::function<void()> action,
                                          std::function<bool()> arms = {});
/// The same for any touch lifted outside the panel, strayed or not.
engine::TouchListener* onTouchEndingOutside(engine::Node* popup, HitTest inPanel, std::function<void()> action);
/// The same two for a panel node, by the rectangle that it covers in the window.
engine::TouchListener* onTapEndingOutside(engine::Node* popup, engine::Node* panel, std::function<void()> action);
engine::TouchListener* onTouchEndingOutside(engine::Node* popup, engine::Node* panel, std::function<void()> action);

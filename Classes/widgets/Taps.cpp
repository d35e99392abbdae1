/*
 * Turns raw touches into taps for nodes, list rows and popups. The tap functions pick one of three
 * private listeners and give it a hit test: listenForTap decides where the touch comes down,
 * listenForEndOutside where it is lifted, and listenKeepingMark carries its mark from one touch to
 * the next. The callbacks of a listener share one flag, held either by the listener itself or by a
 * member of the node.
 */
#include "widgets/Taps.h"

#include <memory>

#include "engine/ui/ScrollView.h"

using namespace engine;

namespace {

/// A flag that a node keeps as its own member, which its listeners share without owning it: they go with the node.
std::shared_ptr<bool> memberFlag(bool& flag) { return {std::shared_ptr<bool>(), &flag}; }

TouchListener* listenForTap(Node* owner, HitTest hits, std::function<void(const Touch&)> tapped,
                            std::shared_ptr<bool> armed = std::make_shared<bool>(false)) {
    TouchListener* listener = owner->addTouchListener(false);
    listener->began = [armed, hits = std::move(hits)](const Touch& touch) {
        *armed = hits(touch.location);
        // Claims the touch even on a miss, so that a popup that sets swallows also stops the
        // touches that come down on its panel.
        return true;
    };
    // Once lost, the tap does not come back, even if the finger returns. From (100, 100) to (106,
    // 108) is a distance of exactly 10, which already counts as strayed.
    listener->moved = [armed](const Touch& touch) { *armed = *armed && !hasStrayed(touch); };
    listener->ended = [armed, tapped = std::move(tapped)](const Touch& touch) {
        // Lowers the flag before the action runs, because the action may close the node whose
        // member it is.
        if (std::exchange(*armed, false)) tapped(touch);
    };
    return listener;
}

HitTest coveredBy(Node* panel) {
    // Holds the panel weakly: once it is gone, every point counts as outside it.
    return [panel = WeakRef<Node>(panel)](Vec2 point) { return panel && panel->containsWorldPoint(point); };
}

// The place where the touch comes down is not looked at, so one that starts on the panel can still
// close the popup.
TouchListener* listenForEndOutside(Node* popup, HitTest inPanel, std::function<void()> action,
                                   std::function<bool()> arms, bool strayDisarms) {
    const auto armed = std::make_shared<bool>(false);
    TouchListener* listener = popup->addTouchListener(true);
    // Asks arms once for each touch, as it comes down; an empty arms means yes.
    listener->began = [armed, arms = std::move(arms)](const Touch&) {
        *armed = !arms || arms();
        return true;
    };
    listener->moved = [armed, strayDisarms](const Touch& touch) {
        if (strayDisarms && hasStrayed(touch)) *armed = false;
    };
    listener->ended = [armed, inPanel = std::move(inPanel), action = std::move(action)](const Touch& touch) {
        if (std::exchange(*armed, false) && !inPanel(touch.location)) action();
    };
    listener->cancelled = [armed](const Touch&) { *armed = false; };
    return listener;
}

TouchListener* listenKeepingMark(Node* popup, HitTest inPanel, std::function<void()> action,
                                 std::shared_ptr<bool> mark) {
    TouchListener* listener = popup->addTouchListener(true);
    listener->began = [mark, inPanel](const Touch& touch) {
        // Only ever raises the mark: a touch that comes down on the panel leaves one from an
        // earlier touch standing.
        if (!inPanel(touch.location)) *mark = true;
        return true;
    };
    listener->moved = [mark](const Touch& touch) {
        if (hasStrayed(touch)) *mark = false;
    };
    listener->ended = [mark, inPanel, action = std::move(action)](const Touch& touch) {
        // The mark is read but not lowered, so if the popup stays open, the next touch lifted
        // outside without straying runs the action again.
        if (*mark && !inPanel(touch.location)) action();
    };
    return listener;
}

}  // namespace

bool insideListWindow(const Node* row, Vec2 world, Rect window) {
    // Climbs from the row's parent to the nearest scroll view that itself has a parent, since the
    // window is given in that parent's coordinates.
    for (const Node* above = row->getParent(); above; above = above->getParent()) {
        if (dynamic_cast<const ScrollView*>(above) && above->getParent())
            return window.contains(above->getParent()->convertToNodeSpace(world));
    }
    return false;
}

TouchListener* swallowTouches(Node* node) { return node->addTouchListener(true); }

TouchListener* onTap(Node* owner, HitTest hits, std::function<void()> action) {
    return listenForTap(owner, std::move(hits), [action = std::move(action)](const Touch&) { action(); });
}

TouchListener* onTap(Node* owner, HitTest hits, std::function<void()> action, bool& tapping) {
    // Clears the member, so that no tap is pending before the first touch.
    tapping = false;
    return listenForTap(
        owner, std::move(hits), [action = std::move(action)](const Touch&) { action(); }, memberFlag(tapping));
}

TouchListener* onTap(Node* target, std::function<void()> action, const ScrollView* list) {
    // Tested only where the finger comes down; the lift is judged by how far it strayed, so a node
    // that is hidden in between still gets its tap.
    const auto hits = [target, list](Vec2 point) {
        return target->isShown() && target->containsWorldPoint(point) && (!list || list->getViewRect().contains(point));
    };
    return onTap(target, hits, std::move(action));
}

TouchListener* onTapInList(Node* target, std::function<void()> action) {
    const auto hits = [target](Vec2 point) {
        if (!target->isShown() || !target->containsWorldPoint(point)) return false;
        for (const Node* above = target->getParent(); above; above = above->getParent()) {
            // The nearest list alone decides; a list further out that holds it is not asked.
            if (const auto* list = dynamic_cast<const ScrollView*>(above)) return list->getViewRect().contains(point);
        }
        // Outside any list the whole node can be tapped.
        return true;
    };
    return onTap(target, hits, std::move(action));
}

TouchListener* onTapOutside(Node* popup, HitTest inPanel, std::function<void()> action) {
    const auto outside = [inPanel = std::move(inPanel)](Vec2 point) { return !inPanel(point); };
    // Tests the lift as well, since a tap may cross the edge without straying: with the panel's
    // edge at x 500, a touch from 505 to 497 moves only 8 but ends inside, and must not close the
    // popup.
    TouchListener* listener = listenForTap(popup, outside, [outside, action = std::move(action)](const Touch& touch) {
        if (outside(touch.location)) action();
    });
    // listenForTap adds a listener that lets touches through, so a popup has to switch this on
    // afterwards.
    listener->swallows = true;
    return listener;
}

TouchListener* onTapOutside(Node* popup, Rect panelInWindow, std::function<void()> action) {
    // The rectangle is copied now and does not follow a panel that moves later; the overload for a
    // panel node asks the node at each touch.
    const auto inPanel = [panelInWindow](Vec2 point) { return panelInWindow.contains(point); };
    return onTapOutside(popup, inPanel, std::move(action));
}

TouchListener* onTapOutside(Node* popup, Node* panel, std::function<void()> action) {
    return onTapOutside(popup, coveredBy(panel), std::move(action));
}

TouchListener* onTapOutsideKeepingMark(Node* popup, HitTest inPanel, std::function<void()> action) {
    return listenKeepingMark(popup, std::move(inPanel), std::move(action), std::make_shared<bool>(false));
}

TouchListener* onTapOutsideKeepingMark(Node* popup, HitTest inPanel, std::function<void()> action, bool& mark) {
    // Starts lowered, so that a value left in the member cannot let a first touch on the panel
    // close the popup.
    mark = false;
    return listenKeepingMark(popup, std::move(inPanel), std::move(action), memberFlag(mark));
}

TouchListener* onTapEndingOutside(Node* popup, HitTest inPanel, std::function<void()> action,
                                  std::function<bool()> arms) {
    return listenForEndOutside(popup, std::move(inPanel), std::move(action), std::move(arms), true);
}

TouchListener* onTouchEndingOutside(Node* popup, HitTest inPanel, std::function<void()> action) {
    // With no arms and no stray check, only a cancelled touch or a lift on the panel keeps the
    // action from running.
    return listenForEndOutside(popup, std::move(inPanel), std::move(action), {}, false);
}

TouchListener* onTapEndingOutside(Node* popup, Node* panel, std::function<void()> action) {
    return onTapEndingOutside(popup, coveredBy(panel), std::move(action));
}

TouchListener* onTouchEndingOutside(Node* popup, Node* panel, std::function<void()> action) {
    return onTouchEndingOutside(popup, coveredBy(panel), std::move(action));
}

#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {

class Node;

/// A recipe for changing a node over time. It is a value: it can be copied, kept and run on many nodes.
///
///     node->runAction(act::sequence({act::moveBy(0.2f, {0, 40}), act::fadeOut(0.1f), act::removeSelf()}));
class Action {
public:
    /// One performance on one node: told the seconds since it began, which never decrease and end on the duration.
    using Performance = std::function<void(float elapsed)>;
    using Starter = std::function<Performance(Node&)>;

    /// Does nothing, at once.
    Action();
    Action(float duration, Starter starter);
    Action(const Action&);
    Action& operator=(const Action&);
    ~Action();

    /// Infinite for an endless repeat.
    float getDuration() const { return duration_; }
    Performance start(Node& target) const;

private:
    float duration_ = 0;
    std::shared_ptr<const Starter> starter_;
};

namespace act {

/// Moves go through the node's `setPosition(Vec2)`, and overlapping ones add up.
Action moveTo(float seconds, Vec2 position);
Action moveBy(float seconds, Vec2 offset);
Action jumpTo(float seconds, Vec2 position, float height, int jumps);
Action jumpBy(float seconds, Vec2 offset, float height, int jumps);
Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float scaleX, float scaleY);
Action scaleBy(float seconds, float factor);
/// Starts from the present rotation folded into (-360, 360), keeping its sign, and turns through the difference to
/// `degrees`, one whole turn less when that exceeds half a turn and one more when it is below minus half a turn. A
/// long spin to a far angle therefore ends on an angle congruent to it, not always on the angle itself.
Action rotateTo(float seconds, float degrees);
Action rotateBy(float seconds, float degrees);
Action fadeTo(float seconds, int opacity);
Action fadeIn(float seconds);
Action fadeOut(float seconds);
Action tintTo(float seconds, Color color);
Action blink(float seconds, int times);
/// Hands `apply` every value on the way from `from` to `to`.
Action tween(float seconds, float from, float to, std::function<void(float)> apply);
Action delay(float seconds);

Action call(std::function<void()> callback);
Action show();
Action hide();
Action removeSelf();

/// Time left over from one step runs on into the next.
Action sequence(std::initializer_list<Action> steps);
Action sequence(std::vector<Action> steps);
Action spawn(std::initializer_list<Action> parts);
Action repeat(Action action, int times);
Action repeatForever(Action action);
/// Acts on `target`, which it keeps alive, whichever node runs it.
Action targeted(Node* target, Action action);
/// `delay`, then `call`.
Action after(float seconds, std::function<void()> callback);

Action easeIn(Action action, float rate);
Action easeOut(Action action, float rate);
Action easeInOut(Action action, float rate);
Action easeSineIn(Action action);
Action easeSineOut(Action action);
Action easeSineInOut(Action action);
Action easeExponentialOut(Action action);

}  // namespace act
}  // namespace engine

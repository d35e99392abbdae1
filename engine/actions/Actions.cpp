/*
 * Builds the recipes for changing nodes over time. An action pairs a duration with a starter;
 * starting it on a node reads what it needs from that node and returns a performance, which is
 * then fed the elapsed seconds. Simple actions are built on `gradual` or `instant`, and the
 * combining ones drive the performances of the actions they wrap. State that changes during play
 * lives in the performance, so one action can run on several nodes at once.
 */
#include "engine/actions/Actions.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/scene/Node.h"

namespace engine {

Action::Action() = default;
// A negative duration counts as zero. Copies of an action share one starter, which is never
// changed.
Action::Action(float duration, Starter starter)
    : duration_(duration > 0 ? duration : 0), starter_(std::make_shared<Starter>(std::move(starter))) {}
Action::Action(const Action&) = default;
Action& Action::operator=(const Action&) = default;
Action::~Action() = default;

Action::Performance Action::start(Node& target) const {
    if (starter_) return (*starter_)(target);
    return [](float) {};
}

namespace act {
namespace {

using Progress = std::function<void(float share)>;

/// An action told how far along it is, from 0 to 1.
Action gradual(float seconds, std::function<Progress(Node&)> begin) {
    // `begin` runs when the action starts, not when it is built, so start values are those the
    // node has at that moment. A length of zero goes straight to share 1 and avoids dividing by
    // zero.
    return {seconds, [seconds, begin](Node& node) -> Action::Performance {
                return
                    [seconds, progress = begin(node)](float elapsed) { progress(seconds > 0 ? elapsed / seconds : 1); };
            }};
}

Action instant(std::function<void(Node&)> effect) {
    return {0, [effect](Node& node) -> Action::Performance { return [&node, effect](float) { effect(node); }; }};
}

/// Moves along a line with hops on the way. Whatever else moves the node meanwhile shifts the whole path.
Action travel(float seconds, std::function<Vec2(Vec2 start)> destination, float height = 0, int jumps = 0) {
    return gradual(seconds, [=](Node& node) -> Progress {
        const Vec2 from = node.getPosition(), to = destination(from);
        return [=, &node, last = from, drift = Vec2{}](float share) mutable {
            // Whatever moved the node since the last call is added to the drift, so two
            // overlapping moves both take full effect instead of overwriting each other.
            drift += node.getPosition() - last;
            // Each hop is a parabola that peaks halfway. With 2 jumps and height 50, share 0.25
            // gives hop 0.5 and a lift of 50 * 4 * 0.5 * 0.5 = 50; at share 1 the hop is 0 and the
            // node has landed.
            const float hop = std::fmod(share * static_cast<float>(jumps), 1.0f);
            const Vec2 along{std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)};
            node.setPosition(along + Vec2{0, height * 4 * hop * (1 - hop)} + drift);
            last = node.getPosition();
        };
    });
}

Action rescale(float seconds, std::function<Vec2(Vec2 start)> goal) {
    return gradual(seconds, [goal](Node& node) -> Progress {
        const Vec2 from{node.getScaleX(), node.getScaleY()}, to = goal(from);
        return
            [=, &node](float share) { node.setScale(std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)); };
    });
}

Progress turn(Node& node, float from, float to) {
    return [=, &node](float share) { node.setRotation(std::lerp(from, to, share)); };
}

int mixChannel(int from, int to, float share) {
    // The fraction is cut off, so halfway from 0 to 255 is 127. Clamping keeps a target outside
    // the channel's range from getting through.
    return std::clamp(static_cast<int>(from + (to - from) * share), 0, 255);
}

/// Plays `count` actions one after the other; `stepAt` gives each in turn.
Action chain(float duration, std::size_t count, std::function<const Action&(std::size_t)> stepAt) {
    return {duration, [=](Node& node) -> Action::Performance {
                return [=, &node, index = std::size_t{0}, begun = 0.0,
                        current = Action::Performance{}](float elapsed) mutable {
                    // One call may finish several steps. With steps of 0.2 and 0.3 seconds, an
                    // elapsed 0.25 ends the first at its full 0.2 and gives the second 0.05.
                    while (index < count) {
                        const Action& step = stepAt(index);
                        // A step starts only when its turn comes, so it sees the node as the steps
                        // before it left it.
                        if (!current) current = step.start(node);
                        // Once the whole duration is reached, the remaining steps are all run to
                        // their ends, even if rounding has put the sum of their lengths slightly
                        // above it.
                        if (elapsed < duration && elapsed < begun + step.getDuration()) {
                            return current(static_cast<float>(elapsed - begun));
                        }
                        begun += step.getDuration();
                        ++index;
                        // Emptying `current` makes the next pass start the following step, or the
                        // next round of a repeat, afresh.
                        std::exchange(current, nullptr)(step.getDuration());
                        // Endless rounds that take no time would never let the frame end.
                        if (std::isinf(duration) && begun == 0 && count == std::numeric_limits<std::size_t>::max())
                            return;
                    }
                };
            }};
}

Action eased(Action action, std::function<float(float)> curve) {
    const float seconds = action.getDuration();
    return gradual(seconds, [=](Node& node) -> Progress {
        // The end bypasses the curve, so the inner action gets its exact duration. The exponential
        // curve, for one, only reaches 1 - 1/1024 at t = 1 and would leave it unfinished.
        return [=, inner = action.start(node)](float share) { inner(share >= 1 ? seconds : curve(share) * seconds); };
    });
}

constexpr float kPi = std::numbers::pi_v<float>;

}  // namespace

// With no jumps the hop stays 0, which leaves a straight line.
Action moveTo(float seconds, Vec2 position) { return jumpTo(seconds, position, 0, 0); }
Action moveBy(float seconds, Vec2 offset) { return jumpBy(seconds, offset, 0, 0); }

Action jumpTo(float seconds, Vec2 position, float height, int jumps) {
    return travel(
        seconds, [position](Vec2) { return position; }, height, jumps);
}

Action jumpBy(float seconds, Vec2 offset, float height, int jumps) {
    return travel(
        seconds, [offset](Vec2 start) { return start + offset; }, height, jumps);
}

Action scaleTo(float seconds, float scale) { return scaleTo(seconds, scale, scale); }

Action scaleTo(float seconds, float scaleX, float scaleY) {
    return rescale(seconds, [=](Vec2) { return Vec2{scaleX, scaleY}; });
}

// The goal is worked out from the scale at the start, so each new run multiplies again.
Action scaleBy(float seconds, float factor) {
    return rescale(seconds, [factor](Vec2 start) { return start * factor; });
}

Action rotateTo(float seconds, float degrees) {
    return gradual(seconds, [degrees](Node& node) {
        // From 350 to 10 degrees the difference is -340, below -180, so 360 is added and the node
        // turns 20 degrees forward, ending on 370.
        const float from = std::fmod(node.getRotation(), 360.0f), difference = degrees - from;
        const float correction = difference > 180 ? -360.0f : difference < -180 ? 360.0f : 0.0f;
        return turn(node, from, from + difference + correction);
    });
}

Action rotateBy(float seconds, float degrees) {
    return gradual(seconds,
                   [degrees](Node& node) { return turn(node, node.getRotation(), node.getRotation() + degrees); });
}

Action fadeTo(float seconds, int opacity) {
    return gradual(seconds, [opacity](Node& node) -> Progress {
        return [=, &node, from = node.getOpacity()](float share) { node.setOpacity(mixChannel(from, opacity, share)); };
    });
}

Action fadeIn(float seconds) { return fadeTo(seconds, 255); }
Action fadeOut(float seconds) { return fadeTo(seconds, 0); }

Action tintTo(float seconds, Color to) {
    return gradual(seconds, [to](Node& node) -> Progress {
        return [=, &node, from = node.getColor()](float share) {
            node.setColor(
                {mixChannel(from.r, to.r, share), mixChannel(from.g, to.g, share), mixChannel(from.b, to.b, share)});
        };
    });
}

Action blink(float seconds, int times) {
    return gradual(seconds, [times](Node& node) -> Progress {
        return [=, &node, wasVisible = node.isVisible()](float share) {
            // Each round is hidden for its first half and shown for the second: with 2 times,
            // share 0.2 gives 0.4, hidden, and share 0.3 gives 0.6, shown. The end restores the
            // visibility found at the start.
            node.setVisible(share >= 1 ? wasVisible : std::fmod(share * static_cast<float>(times), 1.0f) > 0.5f);
        };
    });
}

Action tween(float seconds, float from, float to, std::function<void(float)> apply) {
    return gradual(seconds, [=](Node&) -> Progress { return [=](float share) { apply(std::lerp(from, to, share)); }; });
}

Action delay(float seconds) {
    return {seconds, [](Node&) -> Action::Performance { return [](float) {}; }};
}

Action call(std::function<void()> callback) {
    // An empty callback gives the action that does nothing, since calling an empty `std::function`
    // would throw.
    return callback ? instant([callback](Node&) { callback(); }) : Action{};
}

Action show() {
    return instant([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return instant([](Node& node) { node.setVisible(false); });
}

Action removeSelf() {
    return instant([](Node& node) { node.removeFromParent(); });
}

Action sequence(std::initializer_list<Action> steps) { return sequence(std::vector<Action>(steps)); }

// The steps are kept in a shared vector, so the references that `chain` asks for stay valid
// however often the action is copied. An endless step makes the sum infinite, and steps after it
// are never reached.
Action sequence(std::vector<Action> steps) {
    float duration = 0;
    for (const Action& step : steps) duration += step.getDuration();
    const auto shared = std::make_shared<std::vector<Action>>(std::move(steps));
    return chain(duration, shared->size(), [shared](std::size_t index) -> const Action& { return (*shared)[index]; });
}

Action spawn(std::initializer_list<Action> parts) {
    float duration = 0;
    for (const Action& part : parts) duration = std::max(duration, part.getDuration());
    return {duration, [parts = std::vector<Action>(parts)](Node& node) -> Action::Performance {
                std::vector<std::pair<float, Action::Performance>> playing;
                // All parts start before any of them plays, so each reads the node in the same
                // untouched state.
                for (const Action& part : parts) playing.emplace_back(part.getDuration(), part.start(node));
                return [playing = std::move(playing)](float elapsed) mutable {
                    for (auto& [length, performance] : playing) {
                        // A shorter part is held at its own length and then dropped, so it ends
                        // just once. With lengths 0.1 and 0.3, an elapsed 0.2 gives the first its
                        // final 0.1 and the second 0.2.
                        if (performance) performance(std::min(elapsed, length));
                        if (elapsed >= length) performance = nullptr;
                    }
                };
            }};
}

// The action is started anew each round, so relative changes build up: doubling the scale 3 times
// takes it from 1 to 8. Zero or fewer times gives an action that does nothing.
Action repeat(Action action, int times) {
    if (times <= 0) return {};
    return chain(action.getDuration() * static_cast<float>(times), times,
                 [action](std::size_t) -> const Action& { return action; });
}

Action repeatForever(Action action) {
    // The infinite duration is never reached, so the runner does not end the run by itself; it has
    // to be stopped.
    return chain(std::numeric_limits<float>::infinity(), std::numeric_limits<std::size_t>::max(),
                 [action](std::size_t) -> const Action& { return action; });
}

Action targeted(Node* target, Action action) {
    // Without a target the time still passes, so the steps around it in a sequence keep their
    // timing.
    if (!target) return delay(action.getDuration());
    return {action.getDuration(), [kept = RefPtr<Node>(target), action](Node&) { return action.start(*kept); }};
}

Action after(float seconds, std::function<void()> callback) {
    return sequence({delay(seconds), call(std::move(callback))});
}

// A rate above 1 starts slowly: at rate 2, half the time gives 0.25 of the way.
Action easeIn(Action action, float rate) {
    return eased(action, [rate](float t) { return std::pow(t, rate); });
}

// The inverse exponent starts fast instead: at rate 2, half the time gives about 0.71 of the way.
Action easeOut(Action action, float rate) { return easeIn(action, 1 / rate); }

// The second half mirrors the first, and they meet at 0.5. At rate 2, t = 0.25 gives 0.125 and t =
// 0.75 gives 0.875.
Action easeInOut(Action action, float rate) {
    return eased(action,
                 [rate](float t) { return t < 0.5f ? std::pow(2 * t, rate) / 2 : 1 - std::pow(2 - 2 * t, rate) / 2; });
}

Action easeSineIn(Action action) {
    return eased(action, [](float t) { return 1 - std::cos(t * kPi / 2); });
}

Action easeSineOut(Action action) {
    return eased(action, [](float t) { return std::sin(t * kPi / 2); });
}

Action easeSineInOut(Action action) {
    return eased(action, [](float t) { return (1 - std::cos(t * kPi)) / 2; });
}

Action easeExponentialOut(Action action) {
    return eased(action, [](float t) { return 1 - std::exp2(-10 * t); });
}

}  // namespace act
}  // namespace engine

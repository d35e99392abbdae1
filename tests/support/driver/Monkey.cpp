#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/MenuItem.h"
#include "tests/support/driver/Driver.h"
#include "tests/support/driver/Sights.h"

using namespace engine;

namespace {

enum class Move { TapTarget, TapAnywhere, Drag, Hold, Back };
constexpr double kMoveWeights[] = {60, 17, 15, 4, 4};

constexpr std::string_view kWords[] = {"Ada", "勇者", "Ёж", "O'Neil", "%s%d", "12345678901234567890", " ", ""};

/// A listener as large as the window is a backdrop, which random taps reach often enough.
bool looksTappable(const Sight& sight) {
    if (sight.inView.isEmpty()) return false;
    if (!sight.box.empty()) return true;
    if (const auto* item = dynamic_cast<const MenuItem*>(sight.node)) return item->isEnabled() && item->isRunning();
    return sight.bounds.size.width < windowSize().width &&
           std::ranges::any_of(sight.node->getListeners(), [](Listener* listener) {
               return listener->isActive() && dynamic_cast<TouchListener*>(listener);
           });
}

/// Front to back.
std::vector<Vec2> tapTargets() {
    std::vector<Vec2> targets;
    for (const Sight& sight : lookAt(runningScene())) {
        if (looksTappable(sight)) targets.push_back(sight.inView.centre());
    }
    std::ranges::reverse(targets);
    return targets;
}

}  // namespace

void Driver::monkey(float seconds) {
    const std::optional<int> statusBefore = exitStatus_;
    const std::int64_t end = clock::nowMilliseconds() + static_cast<std::int64_t>(seconds * 1000.0);
    while (clock::nowMilliseconds() < end) monkeyMove();
    exitStatus_ = statusBefore;
}

void Driver::monkeyMove() {
    const auto upTo = [this](float limit) { return std::uniform_real_distribution<float>(0, limit)(monkeyRandom_); };
    const auto anywhere = [&] { return Vec2{upTo(windowSize().width), upTo(windowSize().height)}; };

    if (EditBox::getFocused()) std::ignore = type(kWords[monkeyRandom_() % std::size(kWords)]);

    // Squaring favours the front, where an open dialog is.
    const std::vector<Vec2> targets = tapTargets();
    const float depth = upTo(0.999f);
    const Vec2 target = targets.empty() ? anywhere() : targets[static_cast<std::size_t>(depth * depth * targets.size())];

    std::discrete_distribution<int> moves(std::begin(kMoveWeights), std::end(kMoveWeights));
    switch (static_cast<Move>(moves(monkeyRandom_))) {
        case Move::TapTarget: tap(target); break;
        case Move::TapAnywhere: tap(anywhere()); break;
        case Move::Drag: {
            const Vec2 from = upTo(1) < 0.5f ? target : anywhere(), to = anywhere();
            drag(from, to, upTo(0.8f));
            break;
        }
        case Move::Hold: hold(target, upTo(1.5f)); break;
        case Move::Back: back(); break;
    }
    wait(upTo(0.6f));
}

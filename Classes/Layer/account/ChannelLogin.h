#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace engine {
class Menu;
class Node;
}  // namespace engine

/// The automatic login of the sign-in scenes that ask the channel first: a spinner turns while the channel is asked
/// whether the player is still signed in. If so, `begin` runs; if not, the spinner stops and hides and the scene's
/// login buttons are enabled. The buttons are enabled too when the channel cannot be asked.
void askChannel(engine::Node* scene, std::string_view logName, std::vector<engine::Menu*> buttons,
                std::function<void()> begin);

#pragma once

#include <optional>
#include <string>

class Driver;

/// Leaves the floor by its stairs, as the stairs button does, whether or not they have been seen and any boss beaten.
/// A reward choice is answered by going down, a question by yes, and an offer to make room in a full bag by no. Returns
/// once the hero is free on the next floor, or else why not.
[[nodiscard]] std::optional<std::string> takeStairs(Driver& driver);

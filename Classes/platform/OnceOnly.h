#pragma once

#include <functional>
#include <string_view>

/// Runs `report` the first time for this flag of the key-value store, which reads `unset` until then. The flag is
/// turned before the report goes out, so a report that fails is not repeated.
void reportOnce(std::string_view key, bool unset, const std::function<void()>& report);

#pragma once

#include <string_view>

#include "engine/io/Bridge.h"

/// A class of the application's platform part. Its methods are looked up by name at each call.
struct PlatformClass {
    std::string_view name;

    /// A missing method does nothing and answers `fallback`.
    engine::Value call(std::string_view method, const engine::bridge::Arguments& arguments = {},
                       const engine::Value& fallback = {}) const {
        return engine::bridge::call(name, method, arguments).value_or(fallback);
    }
};

#pragma once

#include <string_view>

/// Addresses that come from outside are followed only when this holds.
inline bool isWebAddress(std::string_view address) {
    return address.starts_with("http://") || address.starts_with("https://");
}

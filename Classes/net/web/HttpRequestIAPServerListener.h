#pragma once

#include <string>
#include <vector>

/// Hears the extra diamonds of the store's six price tiers.
class HttpRequestIAPServerListener {
public:
    virtual ~HttpRequestIAPServerListener() = default;
    /// The six texts in tier order on success; nothing on failure.
    virtual void httpRequestIAPServerCallback(bool success, std::vector<std::string> extraAmounts) = 0;
};

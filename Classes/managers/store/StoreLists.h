#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "foundation/DataController.h"
#include "state/GameController.h"

namespace store {

/// Texts joined with "_".
inline std::string joined(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : "_") + part;
    return text;
}

/// The drawn pack list as the save keeps it: pack ids and, place by place, how often each was bought.
struct DrawnPacks {
    std::vector<std::string> ids;
    std::vector<std::string> counts;

    static DrawnPacks stored() {
        return {GameController::split(DataController::getAllPackagesId(), "_"),
                GameController::split(DataController::getPurchasedNumber(), "_")};
    }
    /// Nothing when the save could not be read just now.
    static std::optional<DrawnPacks> known() {
        const std::optional<std::string> ids = GameController::knownAllPackagesId();
        const std::optional<std::string> counts = GameController::knownPurchasedNumber();
        if (!ids || !counts) return std::nullopt;
        return DrawnPacks{GameController::split(*ids, "_"), GameController::split(*counts, "_")};
    }

    int count(std::size_t place) const { return place < counts.size() ? std::atoi(counts[place].c_str()) : 0; }
};

}  // namespace store

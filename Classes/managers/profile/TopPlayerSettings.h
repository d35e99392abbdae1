#pragma once

#include <string>
#include <vector>

/// The game user ids and nick names of the top players that the cloud path keeps in the settings, in their order.
struct TopPlayerEntries {
    std::vector<std::string> ids;
    std::vector<std::string> nickNames;
};
TopPlayerEntries storedTopPlayerEntries();

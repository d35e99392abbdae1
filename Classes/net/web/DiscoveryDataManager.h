#pragma once

#include <string>

class MoreGameItemData;

/// The list of the maker's other games.
class DiscoveryDataManager {
public:
    static DiscoveryDataManager* shareDiscoveryDataManager();

    /// Where the list's pictures are downloaded to.
    std::string getDownFilePath() const;
    void readMoreGameData();
    void updateMoreGameReceiveVersion(MoreGameItemData* item);
};

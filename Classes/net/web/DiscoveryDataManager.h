#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class Value;
}
class MoreGameItemData;

/// The list of the maker's other games: from the last dictionary whose pictures all arrived, else built in.
class DiscoveryDataManager {
public:
    using Entries = std::vector<engine::RefPtr<MoreGameItemData>>;

    /// How the install offer of the featured entry stands.
    enum MoreGameStatus { kDownloadWithBonus = 0, kGetBonus = 1, kDownload = 2 };

    static DiscoveryDataManager* shareDiscoveryDataManager();

    const Entries& getMoreGameArr() const { return moreGameArr; }
    void readMoreGameData();
    /// Takes a fresh dictionary of the service, and downloads the pictures that it needs.
    void refreshMoreGameData(const engine::Value* dictionary);  ///< The game never calls it.
    static Entries analysisMoreGameData(const engine::Value* dictionary);
    void makeMoreGame();
    int calculationMoreGameStatus() const;
    /// Whether a reward can be offered.
    bool judgeReward() const;  ///< The game never calls it.
    /// Notes the entry's offer as taken once its app is installed.
    [[nodiscard]] bool updateMoreGameReceiveVersion(MoreGameItemData* item);
    /// `Unreadable`: the save could not be read just now; the player has been told, and nothing is given.
    enum class [[nodiscard]] Bonus{Given, NotOffered, NotSaved, Held, Unreadable};
    /// With the featured entry's app installed and its offer not yet taken, gives its diamonds and notes the offer as
    /// taken, in one commit; `diamonds` is then what was given.
    [[nodiscard]] Bonus collectInstallBonus(int& diamonds);
    /// Where the list's pictures are downloaded to.
    std::string getDownFilePath() const;

    Entries moreGameArr;

private:
    DiscoveryDataManager();
};

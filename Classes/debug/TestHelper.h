#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "map/model/FloorCheats.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

class GameLayer;

/// The developers' settings, and some lines of debug text at the top of the window.
class TestHelper : public FloorCheats {
public:
    static TestHelper* getInstance();

    /// The first monsters of each floor get this rarity; a count of 0 switches that off.
    int rareMonsterCount = 0;
    int rareMonsterRare = 1;
    int forcedRarity() const override { return rareMonsterRare; }
    int forcedRarityCount() const override { return rareMonsterCount; }

    static std::string getConfigName();
    static std::string getConfigSavePath();
    /// A file in the writable folder wins over the packaged one.
    void setUpTestConfigValueMap();
    /// Null for a key that the file lacks.
    engine::Value getPropertyValue(const std::string& key) const;  ///< The game never calls it.
    /// The whole table of settings, a map.
    const engine::Value& getConfigValues() const { return configValues_; }

    void setDebugTexts(std::vector<std::string> texts);  ///< The game never calls it.
    void setDebugTextVisible(bool visible);              ///< The game never calls it.
    void updateDebugTexts();                             ///< The game never calls it.
    /// Shows the lines on `parent`, the player's account names unless others were set. Null hides them.
    void showAccountStats(engine::Node* parent);  ///< The game never calls it.

    // Places to hook an experiment into.
    void showUI() {}                  ///< The game never calls it.
    void updateForTest() {}           ///< The game never calls it.
    void loadTestConfig() {}          ///< The game never calls it.
    void saveTestConfig() {}          ///< The game never calls it.
    void testSetUp() {}               ///< The game never calls it.
    void testSwitchOn(GameLayer*) {}  ///< The game never calls it.

private:
    TestHelper();

    engine::Value configValues_;
    std::vector<std::string> debugTexts_;
    bool debugTextsVisible_ = false;
    std::vector<engine::RefPtr<engine::Label>> debugLabels_;
    engine::WeakRef<engine::Node> debugParent_;
};

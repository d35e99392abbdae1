#include <string>
#include <vector>

#include "Layer/common/WealthStatusBar.h"
#include "Layer/town/WealthStatusLayer.h"
#include "engine/text/Label.h"
#include "foundation/DBUtil.h"
#include "tests/support/LockedSave.h"
#include "tests/support/TownTest.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

class WealthBanners : public TownTest {
protected:
    WealthBanners() {
        {
            const DBUtil::PreparingSave preparing;
            EXPECT_TRUE(game().addGold(TOLM_MODE_NORMAL, 120 - game().getGold(TOLM_MODE_NORMAL)));
            EXPECT_TRUE(GameController::addDiamond(50 - GameController::getDiamond(DataController::DB_NAME)));
        }
        enterTown();
    }

    /// The numbers that a banner shows, top to bottom or left to right, of its visible rows.
    static std::vector<std::string> numbersOn(const Node& banner, std::size_t rows) {
        std::vector<std::string> numbers;
        collect(banner, numbers);
        numbers.resize(std::min(numbers.size(), rows));
        return numbers;
    }

    /// The town's gold and diamonds, and those of a shop's bar put up now.
    std::vector<std::string> shown() {
        auto* town = driver.find<WealthStatusLayer>();
        std::vector<std::string> both = numbersOn(*town, 2);
        Node* bar = place(runningScene(), WealthStatusBar::create(TOLM_MODE_NORMAL), {300, 300});
        for (const std::string& number : numbersOn(*bar, 2)) both.push_back(number);
        bar->removeFromParent();
        return both;
    }

    /// What the town shows as it comes back to the screen, as after a run or a scene over it.
    void showTownAgain() {
        const RefPtr<Node> bar = driver.find<WealthStatusLayer>();
        Node* town = bar->getParent();
        bar->removeFromParent();
        town->addChild(bar, bar->getZOrder());
    }

private:
    static void collect(const Node& node, std::vector<std::string>& numbers) {
        if (!node.isVisible()) return;
        if (const auto* label = dynamic_cast<const Label*>(&node)) numbers.push_back(label->getText());
        for (const auto& child : node.getChildren()) collect(*child, numbers);
    }
};

TEST_F(WealthBanners, ABannerKeepsWhatItLastReadWhileTheSaveCannotBeReadAndShowsTheTruthAtItsNextRead) {
    const std::vector<std::string> before{"120", "50", "120", "50"};
    ASSERT_EQ(shown(), before);
    {
        LockedSave locked;
        showTownAgain();
        EXPECT_EQ(shown(), before) << "under the lock";
        // The other program changes the balances meanwhile.
        locked.change("update table_root_table set _gems = 70");
    }
    EXPECT_EQ(shown(), (std::vector<std::string>{"120", "50", "120", "70"})) << "the town has not read again yet";
    showTownAgain();
    EXPECT_EQ(shown(), (std::vector<std::string>{"120", "70", "120", "70"}));
}

}  // namespace

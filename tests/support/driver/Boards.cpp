#include "tests/support/driver/Boards.h"

#include "Layer/profile/DreamLeaderboardLayer.h"
#include "Layer/profile/LeaderboardLayer.h"
#include "tests/support/driver/Driver.h"
#include "widgets/Builders.h"

bool openOnlineBoard(Driver& driver, std::string_view board) {
    if (!engine::runningScene()) return false;
    if (board == "leaderboard") {
        // It has no panel of its own; it is shown over the scene darkened.
        LeaderboardLayer* shown = LeaderboardLayer::create();
        shown->addChild(dimmer(), -1);
        present(shown);
    } else if (board == "dream leaderboard") {
        present(DreamLeaderboardLayer::create());
    } else {
        return false;
    }
    driver.step();
    return true;
}

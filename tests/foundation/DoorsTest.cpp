/*
 * Exercises the global accessors that rules use to reach the interface, first with nothing behind
 * them and then with a view registered. Callbacks append to a list or overwrite a flag, so the
 * checks see which one ran, in what order and with what answer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/Notices.h"
#include "foundation/Screens.h"
#include "roles/FloorView.h"
#include "roles/TownView.h"

namespace {

// Without screens, every question is answered as if the player had closed it, so that no rule waits for good.
TEST(Doors, WithoutScreensEveryQuestionIsClosedAtOnce) {
    std::vector<std::string> heard;
    const auto hear = [&heard](const char* what) { return [&heard, what] { heard.emplace_back(what); }; };

    EXPECT_FALSE(notices().tell("text", hear("ok")));
    EXPECT_FALSE(notices().ask("question", hear("yes"), hear("no")));
    EXPECT_FALSE(notices().showGoods({}, {TIPS_CURRENCY_TYPE::Gold}, {5}, hear("received")));
    // Given two callbacks, the call runs the second, "leave"; given one, it runs that one.
    EXPECT_FALSE(notices().showNoRoom({}, {}, {}, hear("make room"), hear("leave")));
    EXPECT_FALSE(notices().showNoRoom({}, {}, {}, hear("confirm")));
    EXPECT_EQ(heard, (std::vector<std::string>{"ok", "no", "received", "leave", "confirm"}));

    heard.clear();
    screens().openMonsterCard(1, hear("card"));
    screens().openStore(kStoreDefaultTab, 0, hear("store"));
    EXPECT_EQ(screens().makeInterlude(1, 2, 0.5f, hear("interlude")), nullptr);
    EXPECT_EQ(screens().makeSmithyMenu({}, {}, hear("smithy")), nullptr);
    EXPECT_EQ(screens().makeTavern(hear("tavern")), nullptr);
    EXPECT_FALSE(screens().startMiniGame(MiniGame::CardPairs));
    EXPECT_EQ(heard, (std::vector<std::string>{"card", "store", "interlude", "smithy", "tavern"}));

    // Starting from true matters: a callback that never ran would leave the flag true and fail the
    // check.
    bool bought = true;
    EXPECT_EQ(screens().makeRelicOffer("relic", [&bought](bool answer) { bought = answer; }), nullptr);
    EXPECT_FALSE(bought);

    bool used = true;
    floorView().startItemSkillUsage({}, [&used](bool answer) { used = answer; });
    EXPECT_FALSE(used);
    EXPECT_FALSE(floorView().onScreen());
    EXPECT_TRUE(floorView().miniMaps().empty());
}

class CountingTown : public TownView {
public:
    void refreshCorner() override { ++refreshed; }
    int refreshed = 0;
};

// Four calls are made but two counted, as the first and last fall outside the registration. The
// town is a local registered by pointer, so it is unregistered before it goes out of scope.
TEST(Doors, AViewAnswersWhileItIsShownAndTheSilentOneAfter) {
    CountingTown town;
    townView().refreshCorner();
    showTownView(&town);
    townView().refreshCorner();
    townView().refreshCorner();
    showTownView(nullptr);
    townView().refreshCorner();
    EXPECT_EQ(town.refreshed, 2);
    EXPECT_EQ(townView().screenNode(), nullptr);
}

}  // namespace

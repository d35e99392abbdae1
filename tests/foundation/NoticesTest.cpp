#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "foundation/CommonTexts.h"
#include "foundation/Notices.h"
#include "foundation/Sql.h"
#include "foundation/Text.h"
#include "tests/support/GameTest.h"

namespace {

/// A player whose boxes stand until the test answers them, as the message box's do until he taps OK.
struct SlowPlayer final : Notices {
    Notice tell(std::string text, Answer onOk) override {
        told.push_back(std::move(text));
        oks.push_back(std::move(onOk));
        engine::Node* box = engine::Node::create();
        box->onEnter();
        boxes.emplace_back(box);
        return Notice(box);
    }
    /// The player's OK of the box told `index`th.
    void ok(std::size_t index) {
        boxes.at(index)->onExit();
        if (const Answer answer = std::exchange(oks.at(index), {})) answer();
    }

    std::vector<std::string> told;
    std::vector<Answer> oks;
    std::vector<engine::RefPtr<engine::Node>> boxes;
};

/// A player who taps OK at once, within the frame in which he is told.
struct QuickPlayer final : Notices {
    Notice tell(std::string text, Answer onOk) override {
        told.push_back(std::move(text));
        if (onOk) onOk();
        return {};
    }
    std::vector<std::string> told;
};

using Telling = GameTest;

// While the box of a refusal stands, the callers who tell it again put up no second box, and what each asked to follow
// follows the player's OK of the box that stands, in their order: none is dropped. Once it is answered, the next
// refusal has a box of its own; a kept commit shows nothing and goes on at once.
TEST_F(Telling, ABoxThatStandsKeepsWhatEachCallerAskedToFollowItsOk) {
    SlowPlayer player;
    serveNotices(&player);
    std::vector<std::string> followed;
    const auto follow = [&followed](std::string who) { return [&followed, who] { followed.push_back(who); }; };

    tellRefused(sql::Commit::refusal(sql::Commit::Held), follow("the operation"));
    const Notice standing = tellNotSaved(follow("the screen"));
    tellSaveHeld(follow("the banner"));
    EXPECT_TRUE(standing.showing()) << "the callers after the first are given the box that stands";
    EXPECT_EQ(player.told, std::vector{localText(kUnreadableText)});
    EXPECT_EQ(followed, std::vector<std::string>{});

    player.ok(0);
    EXPECT_EQ(followed, (std::vector<std::string>{"the operation", "the screen", "the banner"}));

    tellRefused(sql::Commit::refusal(sql::Commit::NotSaved), follow("the next"));
    EXPECT_EQ(player.told, (std::vector{localText(kUnreadableText), localText(kNotSavedText)}));
    tellRefused(sql::Commit::Kept, follow("a kept one"));
    EXPECT_EQ(followed.back(), "a kept one");
    EXPECT_EQ(player.told.size(), 2u);
    player.ok(1);
    EXPECT_EQ(followed.back(), "the next");
    serveNotices(nullptr);
}

// A refusal is told once in the frame in which it was told, whoever tells it, in the words of what its commit met; a
// refusal met anew in the same frame is told as well.
TEST_F(Telling, OneRefusalIsToldOnceInTheWordsOfItsCommit) {
    QuickPlayer player;
    serveNotices(&player);
    int followed = 0;
    const sql::Commit held = sql::Commit::refusal(sql::Commit::Held);
    tellRefused(held, [&followed] { ++followed; });
    tellNotSaved([&followed] { ++followed; });
    tellRefused(held, [&followed] { ++followed; });
    EXPECT_EQ(player.told, std::vector{localText(kUnreadableText)});
    EXPECT_EQ(followed, 3);

    tellRefused(sql::Commit::refusal(sql::Commit::NotSaved));
    tellSaveHeld();
    EXPECT_EQ(player.told, (std::vector{localText(kUnreadableText), localText(kNotSavedText)}));
    serveNotices(nullptr);
}

// A tell given no commit says only that it was not saved. A refusal that another program held, met by an earlier
// operation and told then, lends it none of its words: the held text is told from a commit that was held.
TEST_F(Telling, ATellWithoutACommitSaysNotSavedWhateverAnEarlierOperationMet) {
    QuickPlayer player;
    serveNotices(&player);
    tellRefused(sql::Commit::refusal(sql::Commit::Held));
    engine::Director::getInstance()->step();
    tellNotSaved();
    engine::Director::getInstance()->step();
    tellRefused(sql::Commit::refusal(sql::Commit::Held));
    EXPECT_EQ(player.told,
              (std::vector{localText(kUnreadableText), localText(kNotSavedText), localText(kUnreadableText)}));
    serveNotices(nullptr);
}

}  // namespace

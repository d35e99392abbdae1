/*
 * Checks how the game state deals with two services that others supply, the web client and the
 * features of a run. A test hands in a recorder by pointer, calls the game state, and compares
 * what the recorder noted; handing in a null pointer shows what the game state does on its own.
 * The recorders are locals of the tests, so the fixture takes the pointers back once a test is
 * over. The last two tests also follow the archive point, from the commit that must come first to
 * the file on disk.
 */
#include <filesystem>
#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "foundation/DBUtil.h"
#include "state/GameServices.h"
#include "state/WebServices.h"
#include "tests/state/StateTest.h"

namespace {

/// Notes which request the game state asked for, with its arguments.
struct RecordedRequests final : WebServices {
    void requestServerTime(HttpRequestTimeServerListener*) override { heard.push_back("time"); }
    void requestSwitchesAndVersion() override { heard.push_back("switches"); }
    void requestOlderSwitches() override { heard.push_back("older switches"); }
    void promptForUpdate(bool hideOptional) override { heard.push_back(hideOptional ? "prompt hidden" : "prompt"); }
    void requestRoleLogin() override { heard.push_back("login"); }
    void requestJumpAddress() override { heard.push_back("jump"); }
    void requestCouponBalance() override { heard.push_back("balance"); }
    // Notes the change and the order only. Neither callback is called, so nothing that waits for
    // an answer goes on while this recorder serves.
    void changeCoupons(int change, const std::string& payId, Result, Then) override {
        heard.push_back("coupons " + std::to_string(change) + " " + payId);
    }
    void requestSensitiveWords(Then) override { heard.push_back("words"); }
    void requestMail() override { heard.push_back("mail"); }
    void requestMailRewards(std::vector<int> ids) override { heard.push_back("rewards " + listed(ids)); }
    void deleteMail(std::vector<int> ids) override { heard.push_back("delete " + listed(ids)); }
    void requestGiftPackages() override { heard.push_back("packs"); }
    void requestActivities() override { heard.push_back("activities"); }
    void requestAnnouncements() override { heard.push_back("announcements"); }
    void requestMoreGames() override { heard.push_back("more games"); }
    void requestPriceTiers() override { heard.push_back("tiers"); }
    void requestBoundPhone() override { heard.push_back("phone"); }
    void reportPhoneBindShown(int type) override { heard.push_back("shown " + std::to_string(type)); }
    void reportPhoneBindResult(int type, int bind) override {
        heard.push_back("bound " + std::to_string(type) + " " + std::to_string(bind));
    }
    void reportAgreement() override { heard.push_back("agreement"); }

    // Joins the ids with commas and no spaces, so 4 and 9 give "4,9"; an empty list gives an empty
    // text.
    static std::string listed(const std::vector<int>& ids) {
        std::string text;
        for (const int id : ids) text += (text.empty() ? "" : ",") + std::to_string(id);
        return text;
    }

    std::vector<std::string> heard;
};

// Plays the part of a run whose answers the test chooses: kept decides whether a commit succeeds,
// and mode what floorMode returns, which is empty until it is set.
struct RecordedRun final : GameServices {
    void goldChanged(int amount) override { changes.push_back(amount); }
    std::string nameOfItemOrBuff(int id) override { return "goods " + std::to_string(id); }
    // A refused commit is counted too, so the count tells how often one was tried, not how often
    // it succeeded.
    sql::Commit commitAllDataToDb() override {
        ++commits;
        return kept ? sql::Commit::Kept : sql::Commit::NotSaved;
    }
    std::optional<TOLM_MODE> floorMode() override { return mode; }

    std::vector<int> changes;
    int commits = 0;
    bool kept = true;
    std::optional<TOLM_MODE> mode;
};

class StateServices : public StateTest {
protected:
    // Runs after the test's locals are gone, also when an ASSERT left the body early. The pointers
    // are cleared here because the base class then makes the GameController anew, which must not
    // find a recorder that no longer exists.
    ~StateServices() override {
        serveWebServices(nullptr);
        serveGameServices(nullptr);
    }
};

}  // namespace

TEST_F(StateServices, EachWebRequestOfTheGameStateReachesItsOwnRequest) {
    RecordedRequests client;
    serveWebServices(&client);
    // Each entry pairs the exact text that the recorder should note with the call that should
    // cause it. The arguments are part of the text, so a lost minus sign or a swapped type and
    // bind would show.
    const std::pair<const char*, std::function<void()>> requests[] = {
        {"time", [] { game().httpRequestTimeServer(nullptr); }},
        {"switches", [] { game().httpRequestMainProfile(); }},
        {"older switches", [] { game().oldHttpRequestMainProfile(); }},
        {"prompt hidden", [] { game().judgeUpdateVersion(true); }},
        {"prompt", [] { game().judgeUpdateVersion(false); }},
        {"login", [] { game().httpRequestPlayerLogin(); }},
        {"jump", [] { game().httpRequestPubURL(); }},
        {"balance", [] { game().getCoupon(); }},
        {"coupons -30 order-7", [] { game().addCoupon(-30, "order-7", {}, {}); }},
        {"words", [] { game().httpRequestDravestSensitive({}); }},
        {"mail", [] { game().httpRequestMailData(); }},
        {"rewards 4,9",
         [] {
             game().httpRequestReceiveAward({4, 9});
         }},
        {"delete 12", [] { game().httpRequestDeleteMailID({12}); }},
        {"packs", [] { game().httpRequestGiftPackageData(); }},
        {"activities", [] { game().httpRequestActivity(); }},
        {"announcements", [] { game().httpRequestAnnouncement(); }},
        {"more games", [] { game().httpRequestMoreGame(); }},
        {"tiers", [] { game().httpRequestIAPfile(); }},
        {"phone", [] { game().sendIOSPhoneBindInfo(); }},
        {"shown 3", [] { game().popPhoneBind(3); }},
        {"bound 4 2", [] { game().statisticalPhoneBind(4, 2); }},
        {"agreement", [] { game().agreeAgreement(); }},
    };
    for (const auto& [expected, request] : requests) {
        client.heard.clear();
        request();
        // Comparing the whole list, cleared before each call, catches a second request as well as
        // a wrong or missing one.
        EXPECT_EQ(client.heard, std::vector<std::string>{expected});
    }
}

TEST_F(StateServices, WithoutAWebClientNothingIsAnsweredButAWaitingCallerGoesOn) {
    serveWebServices(nullptr);
    game().couponNumber = 45;
    std::vector<bool> results;
    int wordLists = 0;

    EXPECT_EQ(game().getCoupon(), 45);
    // The callback has to be called before addCoupon returns, since nothing here waits for it. The
    // list must then hold exactly one false: no entry would leave the caller hanging, and two
    // would answer it twice.
    game().addCoupon(-10, "", [&](bool changed) { results.push_back(changed); }, {});
    game().httpRequestDravestSensitive([&] { ++wordLists; });

    EXPECT_EQ(results, std::vector{false});
    EXPECT_EQ(wordLists, 1);
    // A refused change leaves the remembered balance alone; 35 would mean that the 10 had been
    // taken anyway.
    EXPECT_EQ(game().couponNumber, 45);
}

TEST_F(StateServices, GoldTellsTheFeaturesOfEachChangeAndCountsWithoutThem) {
    RecordedRun run;
    serveGameServices(&run);
    const int start = game().getGold(kNormal);
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().addGold(kNormal, 300));
        EXPECT_TRUE(game().addGold(kNormal, -120));
    }
    // Each change arrives by itself and with its sign, not summed up to 180.
    EXPECT_EQ(run.changes, (std::vector{300, -120}));
    EXPECT_EQ(game().getGold(kNormal), start + 180);

    // From here no features are listening, and the gold must still count: 180 and 20 make 200
    // above the start.
    serveGameServices(nullptr);
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().addGold(kNormal, 20));
    }
    EXPECT_EQ(game().getGold(kNormal), start + 200);
    EXPECT_EQ(game().getItemOrBuffName(90010), "");
}

TEST_F(StateServices, TheArchivePointIsKeptOnlyOnTheFloorsOfANormalRun) {
    RecordedRun run;
    serveGameServices(&run);
    // The first two cases differ from the third only in the floor, which sets the edge between
    // 2011 and 2012. The last two stand on floor 2005, between floors that are kept, so there only
    // the mode, dream or none, can be the reason for no commit.
    const struct {
        int floor;
        std::optional<TOLM_MODE> mode;
        int commits;
    } cases[] = {{2001, kNormal, 1}, {2011, kNormal, 1}, {2012, kNormal, 0}, {2005, kDream, 0}, {2005, {}, 0}};
    for (const auto& [floor, mode, commits] : cases) {
        // The recorder serves all the cases, so its count starts again for each.
        run.commits = 0;
        run.mode = mode;
        {
            const DBUtil::PreparingSave preparing;
            EXPECT_TRUE(game().setCurrentFloor(floor));
        }
        game().saveTolmArchivePoint();
        EXPECT_EQ(run.commits, commits) << floor;
    }
    // The run would answer "goods 0", so the empty name shows that an id of 0 does not take its
    // name from there.
    EXPECT_EQ(game().getItemOrBuffName(0), "");
    EXPECT_EQ(game().getItemOrBuffName(90010), "goods 90010");
}

TEST_F(StateServices, AnArchivePointStandsOnlyForACommitThatHeldCopiedWhole) {
    RecordedRun run;
    run.mode = kNormal;
    serveGameServices(&run);
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().setCurrentFloor(2001));
    }
    const std::string archive = DataController::databasePath(DataController::DB_ARCHIVE_POINT_NAME);
    game().saveTolmArchivePoint();
    // Asserted, because the file's absence after the refused commit proves something only if it
    // was there before.
    ASSERT_TRUE(engine::files::exists(archive));

    // An older point would pass for this floor's.
    run.kept = false;
    // A refused commit must not merely skip the copy but also remove the point that already
    // stands.
    game().saveTolmArchivePoint();
    EXPECT_FALSE(engine::files::exists(archive)) << "copied after a refused commit";

    run.kept = true;
    game().saveTolmArchivePoint();
    ASSERT_TRUE(engine::files::exists(archive));
    // A directory in this place makes the copy fail, because no file can be written under a name
    // that a directory holds. The commit itself still succeeds, so this case differs from the
    // refused one above.
    std::filesystem::create_directory(archive + ".new");
    game().saveTolmArchivePoint();
    EXPECT_FALSE(engine::files::exists(archive)) << "kept after a copy that failed";
    // With the archive gone, reading it back must report failure.
    EXPECT_FALSE(GameController::tolmReadFiles());
}

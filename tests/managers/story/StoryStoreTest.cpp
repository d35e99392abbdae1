/*
 * Follows story pages and comic episodes from memory to the save and back. A commit writes
 * collected pages to drama_temp, and saveTemp() copies them to the permanent drama table; comics
 * go to their permanent table at once. The fixture starts a game on an empty save, and the tests
 * compare what the managers hold in memory with the rows that are stored. Much of it concerns
 * failure: a change that the save did not keep has to stay pending, while one that belongs to
 * another game has to be forgotten.
 */
#include <functional>
#include <utility>

#include "engine/core/Value.h"
#include "foundation/DBUtil.h"
#include "managers/story/CartoonManager.h"
#include "managers/story/DramaManager.h"
#include "tests/state/StateTest.h"
#include "tests/support/RefusedWrites.h"

using namespace engine;

namespace {

// kPage lies in the first chapter, and kPage + 7 and kPage + 8 must be pages too, as the catalogue
// test builds its chapters from them.
constexpr int kPage = 110001, kEpisode = 80107;

class StoryProgress : public EmptySaveTest {
protected:
    StoryProgress() { startGame(); }

    // The tables come before setUpFromDB(), which fills the managers from their rows. Passing
    // false starts from the permanent progress, true from a run that is resumed.
    void startGame() {
        EXPECT_TRUE(story.initTable());
        story.setUpFromDB(false);
        comics.updateTable();
        comics.setUpFromDB(false);
    }

    /// "collected isNew" of a stored row.
    static std::string stored(const char* table, int id) {
        // A missing row answers "none", which keeps it apart from a row whose page is not
        // collected, "0 0".
        const auto row = sql::firstRow(sql::select(table, sql::equals("id", id)));
        return row ? row->getString("collected") + ' ' + row->getString("isNew") : "none";
    }

    /// A run's commit as the game makes it: the story's writes and the other managers' in one transaction.
    bool commitRun(bool othersHold = true) {
        sql::Transaction commit;
        // The story's writes are made before othersHold is looked at, so commitRun(false) abandons
        // a transaction that already contains them.
        if (!story.commitDataToDB() || !othersHold) commit.abandon();
        return commit.commit().kept();
    }

    // The position counts the chapters that were loaded, which can differ from the place in the
    // catalogue when entries are dropped.
    void collectChapter(int position) {
        for (const StoryPage* page : story.getChapters()[position]->pages) story.collectDramaWithID(page->id);
    }

    // Both references are bound before the constructor's body runs, which lets startGame() use
    // them there. They are bound once, so the instances must stay the same during a test.
    DramaManager& story = *DramaManager::getInstance();
    CartoonManager& comics = *CartoonManager::getInstance();
};

TEST_F(StoryProgress, APageReachesThePermanentTableOnlyWithAReturnToTown) {
    story.collectDramaWithID(kPage);
    // No page has this id, and collecting it must do no harm.
    story.collectDramaWithID(4711);
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(story.commitDataToDB());
    }
    EXPECT_EQ(stored("drama_temp", kPage), "1 1");
    EXPECT_EQ(stored("drama", kPage), "0 0");
    // The order matters: loading with false first shows that it leaves the rows of drama_temp in
    // place, since the load with true still finds the page there.
    for (const bool resumed : {false, true}) {
        story.setUpFromDB(resumed);
        EXPECT_EQ(story.getDramaDataWithID(kPage)->collected, resumed);
        EXPECT_EQ(story.getChapters()[0]->isNew(), resumed);
    }

    // Reading clears isNew, and collecting the page a second time must not set it again: the
    // copied row is "1 0".
    story.readDramaWithID(kPage);
    story.collectDramaWithID(kPage);
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(story.commitDataToDB());
        EXPECT_TRUE(story.saveTemp());
    }
    EXPECT_EQ(stored("drama", kPage), "1 0");
}

TEST_F(StoryProgress, APageOfACommitThatTheSaveDidNotKeepIsWrittenByTheNextCommit) {
    // Three ways to lose a commit. In the last one the inner commit answers that it was kept and
    // the outer transaction undoes it afterwards, so a page may not be struck off the pending ones
    // on the inner answer alone.
    const std::pair<const char*, std::function<bool()>> refusals[] = {
        {"the save refuses the story's writes",
         [this] {
             const RefusedWrites full;
             return commitRun();
         }},
        {"another manager's write fails", [this] { return commitRun(false); }},
        {"the operation around the commit is abandoned",
         [this] {
             sql::Transaction operation;
             EXPECT_TRUE(commitRun());
             operation.abandon();
             return operation.commit().kept();
         }},
    };
    for (const auto& [refusal, commit] : refusals) {
        {
            // The case before left "1 1" in drama_temp. Clearing the rows and loading from the
            // permanent table makes the page uncollected again; otherwise the check for "0 0"
            // would fail.
            const DBUtil::PreparingSave preparing;
            EXPECT_TRUE(sql::run(sql::update("drama_temp", {{"collected", 0}, {"isNew", 0}})));
        }
        story.setUpFromDB(false);
        story.collectDramaWithID(kPage);
        EXPECT_FALSE(commit()) << refusal;
        EXPECT_EQ(stored("drama_temp", kPage), "0 0") << refusal;
        // Nothing is collected again before this commit, so the page can only come from what the
        // manager still holds as pending.
        EXPECT_TRUE(commitRun()) << refusal;
        EXPECT_EQ(stored("drama_temp", kPage), "1 1") << refusal;
    }
}

TEST_F(StoryProgress, AFailedCopyIsReportedAndLosesNothing) {
    {
        const DBUtil::PreparingSave preparing;
        // With its source table gone, the copy must fail before it harms the permanent rows.
        EXPECT_TRUE(sql::run(sql::dropTable("drama_temp")));
        EXPECT_FALSE(story.saveTemp());
    }
    EXPECT_EQ(stored("drama", kPage), "0 0");
}

TEST_F(StoryProgress, AComicIsKeptAtOnceAndSurvivesAResume) {
    comics.collectCartoonWithID(kEpisode);
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(comics.commitDataToDB());
    }
    EXPECT_EQ(stored("cartoon", kEpisode), "1 1");
    // The temp row still says "0 0", yet the resume below finds the episode collected.
    EXPECT_EQ(stored("cartoon_temp", kEpisode), "0 0");
    comics.setUpFromDB(true);
    EXPECT_TRUE(comics.getCartoonDataWithID(kEpisode)->collected);
    EXPECT_EQ(comics.getChapters().back()->title, "How It Began") << "the chapter under 1 comes last";
}

TEST_F(StoryProgress, EpisodesAreSeenTogetherInOneCommitAndOnlyThoseNotSeenBefore) {
    // 90102 is seen beforehand, so later answers leave it out.
    comics.collectCartoonWithID(90102);
    {
        const DBUtil::PreparingSave preparing;
        ASSERT_TRUE(comics.commitDataToDB());
    }
    {
        // A refused commit answers with no ids and puts the episodes back to unseen in memory.
        // Were they left marked, the repeat below would skip them and their rows would stay at "0
        // 0".
        const RefusedWrites full;
        const CartoonManager::EpisodesSeen refused = comics.collectEpisodes({90103, 90102, 90101});
        EXPECT_EQ(refused.kept, sql::Commit::NotSaved);
        EXPECT_EQ(refused.ids, std::vector<int>{});
    }
    EXPECT_FALSE(comics.getCartoonDataWithID(90101)->collected) << "read again from the save";
    EXPECT_EQ(stored("cartoon", 90103), "0 0");

    // The ids come back in the order asked for, less 90102.
    EXPECT_EQ(comics.collectEpisodes({90103, 90102, 90101}).ids, (std::vector{90103, 90101}));
    EXPECT_EQ(stored("cartoon", 90103), "1 1");
    EXPECT_EQ(stored("cartoon", 90101), "1 1");
    // No ids can mean refused or all seen; the kept value tells the two apart.
    const CartoonManager::EpisodesSeen allSeen = comics.collectEpisodes({90103, 90102, 90101});
    EXPECT_EQ(allSeen.ids, std::vector<int>{}) << "all seen";
    EXPECT_EQ(allSeen.kept, sql::Commit::Kept);
}

TEST_F(StoryProgress, UnwrittenChangesDoNotFollowIntoAnotherGame) {
    // A game can change by dropping its tables or by pointing at another database. In both cases
    // what was collected but not committed must not reach the new rows.
    const std::function<void()> changesOfGame[] = {
        [this] { EXPECT_TRUE(story.dropTable() && comics.dropTable()); },
        [] { DataController::DB_NAME = "TolmMaster_other.db"; },
    };
    for (const auto& changeGame : changesOfGame) {
        story.collectDramaWithID(kPage);
        comics.collectCartoonWithID(kEpisode);
        {
            const DBUtil::PreparingSave preparing;
            changeGame();
        }
        EXPECT_TRUE(story.initTable());
        EXPECT_TRUE(comics.initTable());
        EXPECT_TRUE(story.commitDataToDB());
        EXPECT_TRUE(comics.commitDataToDB());
        EXPECT_EQ(stored("drama_temp", kPage), "0 0");
        EXPECT_EQ(stored("cartoon", kEpisode), "0 0");
    }
}

TEST_F(StoryProgress, AnUpdateAddsMissingRowsAndOnlyToAWholePairOfTables) {
    {
        // Deletes the page's row from one table and marks the rows of the other. The update has to
        // add the first as "0 0" and leave the second at "1 0".
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(sql::run(sql::Statements{sql::deleteFrom("drama", sql::equals("id", kPage)),
                                             sql::update("drama_temp", {{"collected", 1}})}));
    }
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(story.updateTable());
    }
    EXPECT_EQ(stored("drama", kPage), "0 0");
    EXPECT_EQ(stored("drama_temp", kPage), "1 0");

    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(sql::run(sql::deleteFrom("drama", sql::equals("id", kPage))));
    }
    {
        const RefusedWrites refused;
        const DBUtil::PreparingSave preparing;
        EXPECT_FALSE(story.updateTable()) << "rows that the save refused are not answered as added";
    }
    EXPECT_EQ(stored("drama", kPage), "none");

    {
        // initTable() answers true here without bringing drama_temp back, so updateTable() refuses
        // and adds nothing to the emptied drama table either.
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(sql::run(sql::Statements{sql::dropTable("drama_temp"), sql::deleteFrom("drama")}));
    }
    EXPECT_TRUE(story.initTable());
    EXPECT_FALSE(story.updateTable()) << "one of the pair is missing";
    story.setUpFromDB(false);
    EXPECT_EQ(stored("drama", kPage), "none");
    EXPECT_TRUE(story.getDramaDataWithID(kPage)) << "an empty table leaves the pages alone";
}

TEST_F(StoryProgress, AChapterEarnsItsAchievementWithItsLastPageEvenInARunGivenUp) {
    // One page does not finish the first chapter, while chapters 4 and 5 are collected whole.
    story.collectDramaWithID(kPage);
    collectChapter(4);
    collectChapter(5);
    EXPECT_FALSE(story.getChapters()[0]->awarded);
    EXPECT_TRUE(story.getChapters()[4]->awarded);
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(story.commitDataToDB());
    }

    // Loading the permanent progress drops the awards of the run. Its pages are still in
    // drama_temp, so saveTemp() and a new load bring both achievements back.
    story.setUpFromDB(false);
    EXPECT_TRUE(story.getEarnedAchievements().empty());
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(story.saveTemp());
    }
    story.setUpFromDB(false);
    EXPECT_EQ(story.getEarnedAchievements(), (std::vector{216008, 216005}));
}

TEST_F(StoryProgress, BrokenCatalogueEntriesKeepTheLaterChaptersInPlace) {
    // Nine entries, of which the last two have real pages, the second has an unknown one and the
    // rest are empty. Three chapters come out of them.
    Value catalogue = Value::list();
    for (int index = 0; index < 9; ++index) {
        Value entry = Value::map(), pages = Value::list();
        if (index >= 7) pages.append(kPage + index);
        if (index == 1) pages.append(4711);
        entry.set("main", true);
        entry.set("title", 521060);
        entry.set("dramas", pages);
        catalogue.append(entry);
    }
    Table::provide("dramaCatalogue.plist", catalogue);
    story.setUpFromDB(false);
    ASSERT_EQ(story.getChapters().size(), 3u);

    collectChapter(1);
    collectChapter(2);
    // Chapter 1 is the eighth entry, and its achievement goes by that place in the catalogue, not
    // by its position among the loaded chapters.
    EXPECT_EQ(story.getEarnedAchievements(), std::vector{216007}) << "none for an empty chapter or the ninth";
    EXPECT_FALSE(story.getChapters()[2]->awarded);
}

}  // namespace

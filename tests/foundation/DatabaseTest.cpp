/*
 * Runs the save's database layer against real SQLCipher files: the fixture points the writable
 * path at a temporary folder, and the tests compare what the calls answer with the rows, the raw
 * bytes and the log lines left behind. Many of them begin with startWithNotes, which encrypts a
 * new file and leaves one row, "first", so the lists they expect start from that state. The tests
 * go from encryption and single statements through kept, compiled and joined statements to nested
 * transactions, locks, refused writes and upgrades. Cases that should stop the process run in a
 * child through death tests, and several blocks are compiled in or out by
 * TOLM_STOP_AT_OPEN_TRANSACTION.
 */
#include <gmock/gmock.h>
#include <sqlcipher/sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>

#include "engine/io/Bridge.h"
#include "engine/io/Files.h"
#include "foundation/Answers.h"
#include "foundation/DBUtil.h"
#include "foundation/DataController.h"
#include "foundation/KeptRows.h"
#include "foundation/MyUtil.h"
#include "foundation/PreparedInserts.h"
#include "foundation/SqlTable.h"
#include "foundation/TwinTable.h"
#include "tests/support/LockedSave.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RefusedWrites.h"
#include "tests/support/TempFolder.h"

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

namespace {

// This is SQLite's own SQLITE_MISUSE, the result expected when a statement is run while no handle
// is open. It is checked both as a returned code and as a number in the logged line.
constexpr int kMisuse = 21;

// GoogleTest builds a new fixture for every test, so each has its own folder and log. Members are
// constructed in declared order before the constructor body runs, so the folder exists by the time
// its path is set. The helpers are static so that lambdas without a capture can call them.
class Database : public testing::Test {
protected:
    Database() {
        files::setWritablePath(folder.path());
        // The key has to be known before a file is set up: keyedShell asks DBUtil for it and hands
        // it to the command line program, which then has to open the same file independently of
        // the code under test.
        bridge::setSetting("pageKey", "a1key2for3tests");
    }

    static std::string path() { return DataController::databasePath(); }
    // Reads the file as it lies on the disk, past any connection. A file that cannot be read gives
    // the same answer as an empty one, so comparisons of before and after are made on a save that
    // is known to exist.
    static std::string bytes() { return files::read(path()).value_or(""); }

    /// What the sqlcipher program prints for the statements.
    static std::string shell(const std::string& statements) {
        // The statements reach the program through a file on its standard input, so quotes inside
        // them need no escaping for the shell. That file stays beside the database afterwards.
        // Error output is merged into the result, which lets a test look for the word "encrypted"
        // in a refusal.
        files::write(path() + ".sql", statements);
        FILE* program = popen(("sqlcipher " + path() + " < " + path() + ".sql 2>&1").c_str(), "r");
        // At most 4096 bytes are read, and the string is then cut to the number that arrived; the
        // statements sent here print far less than that.
        std::string output(4096, '\0');
        output.resize(fread(output.data(), 1, output.size(), program));
        pclose(program);
        return output;
    }
    // The key has to come before any statement that touches the file, since SQLCipher needs it to
    // read the first page. Quoting turns the key into a proper SQL literal.
    static std::string keyedShell(const std::string& statements) {
        return shell("pragma key = " + sql::quote(DBUtil::pageKey()) + ";\n" + statements);
    }

    // A failing ASSERT leaves just this helper, not the test that called it, although the test is
    // marked as failed. Setting up the file comes first, since the table has to be made in a file
    // that is already encrypted.
    static void startWithNotes() {
        ASSERT_EQ(DBUtil::setUpDB(path()), 0);
        ASSERT_TRUE(kNotes.create());
        ASSERT_TRUE(add("first"));
    }
    // The answer says that the insert ran, not that it was kept: inside a transaction the row can
    // still vanish when the scope is abandoned or its commit fails. With runCopy the row goes to
    // the twin, notes_temp.
    static bool add(const std::string& note, bool runCopy = false) {
        return sql::run(sql::insert(kNotes.name(runCopy), {{"note", note}}));
    }
    // The rows are returned in the order in which they were read, and the tests compare that order
    // too, so a row added later is expected at the end.
    static std::vector<std::string> notes(bool runCopy = false) {
        std::vector<std::string> all;
        for (const sql::Row& row : kNotes.rows(runCopy)) all.push_back(row.getString("note"));
        return all;
    }

    // Lives as long as the program, so its declaration is present during every test. A test about
    // declared tables therefore compares with a set taken beforehand and not with an empty one.
    static inline const sql::TwinTable kNotes{"notes", {{"note", "text"}}};
    /// These try the doors themselves, outside any operation.
    std::optional<DBUtil::PreparingSave> preparing{std::in_place};
    TempFolder folder;
    LogCapture log;
};

TEST_F(Database, ANewFileIsEncryptedAndOpensWithTheKeyAlone) {
    startWithNotes();
    // Looked up in the raw bytes: in a plain SQLite file the text of a short note would stand
    // there readable.
    EXPECT_THAT(bytes(), testing::Not(testing::HasSubstr("first")));
    EXPECT_THAT(shell("select note from notes;"), testing::HasSubstr("encrypted"));
    EXPECT_EQ(keyedShell("select note from notes;"), "first\n");

    const std::string before = bytes();
    // Setting up a file that is already encrypted answers with a failure code and must not touch
    // it, hence the comparison byte by byte instead of by rows.
    EXPECT_NE(DBUtil::setUpDB(path()), 0);
    EXPECT_EQ(bytes(), before);
}

TEST_F(Database, APlainFileIsEncryptedWithItsRowsEvenAfterABrokenStart) {
    // Made by the program without a key, so the file is plain and begins with SQLite's standard
    // header. The encrypted file must no longer begin with it, which is how the two states are
    // told apart here.
    shell("create table notes(note text); insert into notes values('old'); create table test(tid integer);");
    ASSERT_THAT(bytes(), testing::StartsWith("SQLite format 3"));

    EXPECT_EQ(DBUtil::setUpDB(path()), 0);
    EXPECT_THAT(bytes(), testing::Not(testing::StartsWith("SQLite format 3")));
    EXPECT_EQ(keyedShell("select note from notes;"), "old\n");
    // The conversion carries notes and its row across, while the table named test is gone from the
    // result.
    EXPECT_FALSE(DataController::tableIsExist("test"));

    const std::string key = DBUtil::pageKey();
    // Removing the key is the way back: afterwards the program reads the row with no key given, so
    // the content survived both conversions.
    DBUtil::deleteDBKey(path(), key.data(), static_cast<int>(key.size()));
    EXPECT_EQ(shell("select note from notes;"), "old\n");
}

TEST_F(Database, AFailedEncryptionIsReportedAndKeepsTheFile) {
    shell("create table notes(note text);");
    const std::string before = bytes();
    // A folder with something in it occupies the .export name beside the save. No file can be
    // opened under that name, and a plain remove cannot clear it, so the encryption fails partway
    // and the original has to be unchanged, byte for byte.
    std::filesystem::create_directories(path() + ".export/in-the-way");

    EXPECT_NE(DBUtil::setUpDB(path()), 0);
    EXPECT_EQ(bytes(), before);
}

TEST_F(Database, ClosingEmptiesTheHandleAndRollsBackWhatIsUnfinished) {
    startWithNotes();
    DBUtil::initDB(path());
    // The transaction is begun on the handle itself and still open when closeDB comes, so the
    // insert, although it answered true, has to be gone when the file is next opened.
    DBUtil::beginTransaction();
    EXPECT_TRUE(DBUtil::excSql("insert into notes values('unfinished')"));
    DBUtil::closeDB();

    EXPECT_EQ(DBUtil::pDB, nullptr);
    EXPECT_FALSE(DBUtil::tableIsExist("notes"));
    EXPECT_FALSE(DBUtil::excSql("insert into notes values('closed')"));
    // One line, for the insert tried after closing; asking for a table without a handle answers
    // false and adds no such line. The space after the number keeps a longer code that begins with
    // the same digits from being counted.
    EXPECT_EQ(log.count("错误码:" + std::to_string(kMisuse) + " "), 1);
    EXPECT_THAT(notes(), ElementsAre("first"));
    // A single entry means that the save is alone in its folder, with no rollback journal beside
    // it. This count works because the test does not call shell, which would leave its statement
    // file there.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1) << "a side file is left";
}

// The launch keys the save on a thread of its own; what it then finds and writes is as if the save had been opened in
// place.
TEST_F(Database, ASaveOpenedAheadIsCheckedAndKeptAsOneOpenedInPlace) {
    startWithNotes();
    // The save is still open from the preparation. Letting go of it first makes openAhead start
    // from a closed file, as at a launch.
    DBUtil::releaseFiles();
    DBUtil::openAhead(path());
    EXPECT_TRUE(DBUtil::isUsable(path()));
    EXPECT_TRUE(add("second"));
    EXPECT_THAT(notes(), ElementsAre("first", "second"));

    // Nor does an access that comes first miss it.
    DBUtil::releaseFiles();
    DBUtil::openAhead(path());
    EXPECT_THAT(notes(), ElementsAre("first", "second"));
    EXPECT_TRUE(DBUtil::isUsable(path()));
    EXPECT_EQ(log.count("cannot be used"), 0);
}

TEST_F(Database, ASaveOpenedAheadWithAnotherKeyOrReplacedMeanwhileIsRefusedAndLeftAsItIs) {
    startWithNotes();
    DBUtil::releaseFiles();
    // Key and bytes are both taken while they are right, so that the test can put each back after
    // changing it.
    const std::string key = DBUtil::pageKey();
    const std::string before = bytes();
    bridge::setSetting("pageKey", "another");
    DBUtil::openAhead(path());
    EXPECT_FALSE(DBUtil::isUsable(path()));
    EXPECT_EQ(log.count("written with another page key"), 1);

    bridge::setSetting("pageKey", key);
    // With the right key again, the opening ahead finds a good file. It is then released and
    // replaced, so the answer of isUsable has to come from the file that is there now and not from
    // that earlier finding.
    DBUtil::openAhead(path());
    DBUtil::releaseFiles();
    files::write(path(), "SQLite format 3 in name only");
    EXPECT_FALSE(DBUtil::isUsable(path())) << "what was found before the file was replaced";
    // Putting the old bytes back makes the save usable again, so a refusal is not held against the
    // path, and the refused checks have written nothing elsewhere that would matter.
    files::write(path(), before);
    EXPECT_TRUE(DBUtil::isUsable(path()));
    EXPECT_THAT(notes(), ElementsAre("first"));
}

TEST_F(Database, APlayersTextIsStoredAsText) {
    startWithNotes();
    // Put into the statement unescaped, the quote after the O would end the literal, the rest
    // would close the insert, and the table would be dropped. Escaped, the whole text is one value
    // and reads back unchanged.
    const std::string hostile = "O'Hara'); drop table notes; --";
    EXPECT_TRUE(add(hostile));
    EXPECT_TRUE(sql::run(sql::update("notes", {{"note", "';"}}, sql::equals("note", "first"))));
    EXPECT_THAT(notes(), ElementsAre("';", hostile));
}

TEST_F(Database, QueriesReadRowsByName) {
    startWithNotes();
    // The column a is given twice, and the first, 3, is the one that is read. The value of d does
    // not fit in 32 bits, so it shows that getLong does not pass through an int.
    const sql::Row row = sql::firstRow("select 3 as a, 4 as a, null as b, 1.5 as c, 5000000000 as d").value();
    EXPECT_EQ(row.getInt("a"), 3);
    EXPECT_EQ(row.getString("b"), "");
    EXPECT_EQ(row.getFloat("c"), 1.5f);
    EXPECT_EQ(row.getLong("d"), 5000000000);
    EXPECT_FALSE(row.getBool("missing"));

    // The calls on DBUtil below work on the handle that an open access provides; without one they
    // would find no file open. The calls in the sql namespace above needed none of their own.
    const sql::Access access;
    // Of the rows 3, 5 and null the answer is 5, so it is neither the first row, nor the sum 8,
    // nor the number of rows 3, and the null does not count as a value. A query without rows
    // answers 0.
    EXPECT_EQ(DBUtil::getDataCount("select 3 union all select 5 union all select null"), 5);
    EXPECT_EQ(DBUtil::getDataCount("select 1 where 0"), 0);
}

// A table is asked for by its name as a value of the query, never as part of its text.
TEST_F(Database, ATableIsFoundByItsWholeNameAndNothingElse) {
    startWithNotes();
    const sql::Access access;
    // The view and the index are entries of the same schema table as the notes, so the cases
    // "seen" and "by_note" come out false only if the kind of the entry is checked as well as its
    // name.
    ASSERT_TRUE(DBUtil::excSql("create view seen as select note from notes; create index by_note on notes(note)"));
    const std::pair<const char*, bool> cases[] = {{"notes", true},
                                                  {"NOTES", true},
                                                  {"note", false},
                                                  {"seen", false},
                                                  {"by_note", false},
                                                  {"", false},
                                                  {"notes' or '1'='1", false},
                                                  {"x' union select 1 --", false}};
    // "NOTES" is found because SQLite compares table names without regard to case, while "note" is
    // merely a beginning of the name. The last two names would make the query true if they were
    // pasted into its text.
    for (const auto& [name, exists] : cases) EXPECT_EQ(DBUtil::tableIsExist(name), exists) << name;
    EXPECT_THAT(notes(), ElementsAre("first"));
}

TEST_F(Database, AKeptQueryFollowsItsTableThroughChanges) {
    startWithNotes();
    // Held for the whole test, so that the statements below share one open access and a query kept
    // from an earlier call meets the changes made to its table.
    const sql::Access kept;
    const std::string query = sql::select("notes");
    ASSERT_EQ(sql::query(query).size(), 1u);

    EXPECT_TRUE(sql::run("alter table notes add column stars integer default 2"));
    EXPECT_TRUE(add("second"));
    const sql::Rows rows = sql::query(query);
    ASSERT_EQ(rows.size(), 2u);
    // The same query text now has to deliver a column that did not exist when it first ran. The
    // note "second" was inserted without naming stars, so it carries the default 2.
    EXPECT_EQ(rows[1], (sql::Row{{"stars", "2"}, {"note", "second"}}));

    EXPECT_TRUE(sql::run(sql::dropTable("notes")));
    // The dropped table gives no rows instead of old ones, and the failure is logged once.
    EXPECT_TRUE(sql::query(query).empty());
    EXPECT_EQ(log.count("no such table: notes"), 1);

    const sql::Rows both = sql::query("select 1 as x; select 2 as x;");
    ASSERT_EQ(both.size(), 2u) << "every statement of a text is run";
    EXPECT_EQ(both[1].getInt("x"), 2);
}

TEST_F(Database, ABatchReportsAFailureAndKeepsTheRest) {
    // Two entries carry the name excSqlVec, because sql::run writes its failures to the log under
    // that name as well. The third runs the batch without opening a transaction itself.
    const struct {
        const char* name;
        bool (*run)(const sql::Statements&);
    } batches[] = {
        {"excSqlVec", [](const sql::Statements& batch) { return sql::run(batch); }},
        {"excSqlVec", DataController::excSqlVec},
        {"excSqlVecNoUseTransaction", DataController::excSqlVecNoUseTransaction},
    };
    startWithNotes();
    for (const auto& [name, run] : batches) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(run({"delete from notes", "insert into notes values('first')"}));
        // The log grows through all the rounds, and two of them use the same name, so the lines
        // are counted as a difference from here.
        const int markersBefore = log.count(fmt::format("---------------  {} have err ---------------", name));
        const int failuresBefore = log.count("插入记录失败");
        // Good and bad statements alternate: both inserts have to take effect, which shows that
        // the batch goes on after a failure, and still the answer is false. Two failures at ten
        // marker lines each make the 20 below. This is a batch on its own; within a caller's
        // transaction a failed statement costs the commit.
        const sql::Statements batch{"insert into notes values('a')", "nonsense", "insert into notes values('b')",
                                    "nonsense again"};
        EXPECT_FALSE(run(batch));
        EXPECT_THAT(notes(), ElementsAre("first", "a", "b"));
        EXPECT_EQ(log.count(fmt::format("---------------  {} have err ---------------", name)) - markersBefore, 20)
            << "ten lines for each statement that failed";
        EXPECT_EQ(log.count("插入记录失败") - failuresBefore, 2);
    }
}

// The single statements of the handle answer SQLite's own result code and log nothing.
TEST_F(Database, AStatementRunAloneAnswersItsResultCode) {
    startWithNotes();
    // An empty search text counts all lines, so the comparison after the block catches a line of
    // whatever wording.
    const int linesBefore = log.count("");
    {
        const sql::Access access;
        EXPECT_EQ(DBUtil::insertData("insert into notes values('a')"), SQLITE_OK);
        EXPECT_EQ(DBUtil::updateData("update notes set note = 'b' where note = 'a'"), SQLITE_OK);
        EXPECT_EQ(DBUtil::deleteData("delete from notes where note = 'first'"), SQLITE_OK);
        EXPECT_EQ(DBUtil::insertData("insert into lost_notes values('a')"), SQLITE_ERROR);
        // The text of the latest failure is left in errMsg, so it has to be looked at before
        // another statement fails and replaces it.
        EXPECT_THAT(DBUtil::errMsg, testing::HasSubstr("no such table"));
        EXPECT_EQ(DBUtil::updateData("update notes set stars = 3"), SQLITE_ERROR);
        EXPECT_EQ(DBUtil::deleteData("delete from"), SQLITE_ERROR);
        EXPECT_THAT(DBUtil::errMsg, testing::HasSubstr("syntax error"));
    }
    EXPECT_EQ(log.count(""), linesBefore) << "nothing is logged";
    EXPECT_THAT(notes(), ElementsAre("b"));
    // The access ended with the block above, so the call finds no open handle and answers the
    // misuse code instead of opening the save by itself.
    EXPECT_EQ(DBUtil::insertData("insert into notes values('closed')"), kMisuse) << "with no access open";
}

TEST_F(Database, AKeptBatchIsSentAgainOnlyWhenItChangedOrItsTableWasWrittenSince) {
    startWithNotes();
    const sql::Access kept;
    // Builds the same two statements for the same note, so a batch can be recognized as unchanged
    // by its content although it is a new object at each call.
    const auto rewrite = [](const std::string& note) {
        return sql::Statements{sql::deleteFrom("notes"), sql::insert("notes", {{"note", note}})};
    };
    // The cases build on one another, starting from a batch that wrote "a". In the third, "x" was
    // added in between, so the unchanged batch "b" has to run again to remove it. A write to
    // another table does not cause that, but a rollback does, even one that had written nothing to
    // notes.
    const struct {
        const char* what;
        std::function<void()> between;
        std::string note;
        bool sent;
    } cases[] = {
        {"the same batch", [] {}, "a", false},
        {"another batch", [] {}, "b", true},
        {"the same after another write", [] { add("x"); }, "b", true},
        {"the same after a write elsewhere", [] { EXPECT_TRUE(sql::run("create table others (n integer)")); }, "b",
         false},
        {"the same after a rollback",
         [] {
             sql::Transaction abandoned;
             abandoned.abandon();
         },
         "b", true},
    };
    sql::KeptBatch batch;
    ASSERT_TRUE(batch.run(rewrite("a")));
    for (const auto& [what, between, note, sent] : cases) {
        SCOPED_TRACE(what);
        between();
        // Read after the step in between, so that its own write to the table is not taken for one
        // made by the batch.
        const std::uint64_t writesBefore = DBUtil::writesTo("notes");
        ASSERT_TRUE(batch.run(rewrite(note)));
        EXPECT_EQ(DBUtil::writesTo("notes") != writesBefore, sent);
        EXPECT_THAT(notes(), ElementsAre(note));
    }
    ASSERT_FALSE(batch.run({sql::deleteFrom("notes"), "nonsense"}));
    ASSERT_TRUE(add("y"));
    // The delete takes effect although the statement after it fails, so "y" disappears while the
    // answer is still false. A failed batch must not be remembered as done, or the second call
    // would skip its delete.
    EXPECT_FALSE(batch.run({sql::deleteFrom("notes"), "nonsense"}));
    EXPECT_THAT(notes(), IsEmpty()) << "a batch that failed is sent again";
}

TEST_F(Database, KeptRowsReplaceThoseStartingAlikeUnlessTheyAreAlreadyTheRowAlone) {
    ASSERT_EQ(DBUtil::setUpDB(path()), 0);
    const sql::Access kept;
    ASSERT_TRUE(sql::run(sql::createTable("circles", {{"x", "integer"}, {"y", "integer"}, {"radius", "integer"}})));
    const auto row = [](int x, int y, int radius) {
        return sql::KeptRows::Values{std::int64_t{x}, std::int64_t{y}, std::int64_t{radius}};
    };
    // Sorted by all three columns, so the comparison does not depend on where a replaced row ends
    // up in the table.
    const auto circles = [] {
        std::vector<std::string> all;
        for (const sql::Row& circle : sql::query("select * from circles order by x, y, radius"))
            all.push_back(fmt::format("{},{},{}", circle.getInt("x"), circle.getInt("y"), circle.getInt("radius")));
        return all;
    };
    sql::KeptRows rows{{"x", "y", "radius"}, 3};
    ASSERT_TRUE(rows.write("circles", {row(1, 1, 5), row(2, 2, 3), row(2, 2, 5), row(2, 3, 5)}));

    // Each case starts from the rows that the previous one left. The second replaces what begins
    // with 2,2 by 2,2,5: that row is there already, but 2,2,3 stands beside it, so the write has
    // to be sent and leaves one of the two. Repeated, it finds the row alone and sends nothing.
    const struct {
        const char* what;
        std::function<void()> between;
        sql::KeptRows::Values replacement;
        bool sent;
        std::vector<std::string> left;
    } cases[] = {
        {"the row alone already", [] {}, row(1, 1, 5), false, {"1,1,5", "2,2,3", "2,2,5", "2,3,5"}},
        {"another row beside it", [] {}, row(2, 2, 5), true, {"1,1,5", "2,2,5", "2,3,5"}},
        {"the same once replaced", [] {}, row(2, 2, 5), false, {"1,1,5", "2,2,5", "2,3,5"}},
        {"another radius", [] {}, row(2, 3, 4), true, {"1,1,5", "2,2,5", "2,3,4"}},
        {"the same after another write",
         [] { EXPECT_TRUE(sql::run("insert into circles values (1, 1, 9)")); },
         row(1, 1, 5),
         true,
         {"1,1,5", "2,2,5", "2,3,4"}},
    };
    for (const auto& [what, between, replacement, sent, left] : cases) {
        SCOPED_TRACE(what);
        between();
        const std::uint64_t writesBefore = DBUtil::writesTo("circles");
        // The first two values, x and y, choose the rows to go, and the third, the radius, takes
        // no part in it. That is why 2,3,4 replaces 2,3,5, and why the 1,1,9 inserted from outside
        // is removed in the last case.
        ASSERT_TRUE(rows.replaceWhere("circles", {replacement[0], replacement[1]}, replacement));
        EXPECT_EQ(DBUtil::writesTo("circles") != writesBefore, sent);
        EXPECT_EQ(circles(), left);
    }
}

TEST_F(Database, KeptRowsSendOnlyTheRowsThatChangedInWhateverOrderTheyCome) {
    ASSERT_EQ(DBUtil::setUpDB(path()), 0);
    // Besides sharing one access, this keeps DBUtil::pDB open for the direct calls to SQLite in
    // the loop.
    const sql::Access kept;
    ASSERT_TRUE(sql::run(sql::createTable("cells", {{"x", "integer"}, {"kind", "integer"}})));
    const auto cell = [](int x, int kind) { return sql::KeptRows::Values{std::int64_t{x}, std::int64_t{kind}}; };
    const auto cells = [] {
        std::vector<std::string> all;
        for (const sql::Row& row : sql::query("select * from cells order by x"))
            all.push_back(fmt::format("{}:{}", row.getInt("x"), row.getInt("kind")));
        return all;
    };
    sql::KeptRows rows{{"x", "kind"}, 1};
    // The expected numbers are rows touched. From 1:0, 2:7, 3:0 to 3:0, 4:1, 2:7 one row goes and
    // one comes, so 2. The last case drops 3 and changes 4:1 to 4:2, again 2, though the rows have
    // moved up; a comparison by position would find more differences.
    const struct {
        const char* what;
        std::vector<sql::KeptRows::Values> write;
        int rowsChanged;
        std::vector<std::string> left;
    } cases[] = {
        {"the first write", {cell(1, 0), cell(2, 0), cell(3, 0)}, 3, {"1:0", "2:0", "3:0"}},
        {"one changed", {cell(1, 0), cell(2, 7), cell(3, 0)}, 1, {"1:0", "2:7", "3:0"}},
        {"the same in another order", {cell(3, 0), cell(1, 0), cell(2, 7)}, 0, {"1:0", "2:7", "3:0"}},
        {"one gone and one new in its place", {cell(3, 0), cell(4, 1), cell(2, 7)}, 2, {"2:7", "3:0", "4:1"}},
        {"one gone from the front, the others moved up", {cell(4, 2), cell(2, 7)}, 2, {"2:7", "4:2"}},
    };
    for (const auto& [what, write, rowsChanged, left] : cases) {
        SCOPED_TRACE(what);
        // SQLite counts the rows inserted, updated and deleted since the connection was opened, so
        // the difference is what this one write cost.
        const int before = sqlite3_total_changes(DBUtil::pDB);
        ASSERT_TRUE(rows.write("cells", write));
        EXPECT_EQ(sqlite3_total_changes(DBUtil::pDB) - before, rowsChanged);
        EXPECT_EQ(cells(), left);
    }
}

TEST_F(Database, JoinedInsertsKeepTheirRowsAndTheirOrder) {
    startWithNotes();
    const auto insert = [](const char* note) { return sql::insert("notes", {{"note", note}}); };
    // Five statements become four: the delete stands between "gone" and the rest and must not be
    // crossed, the next two inserts share their beginning and are joined, and the one by position
    // starts differently and stays alone. The second joined note contains the word values and a
    // parenthesis, so the join must not cut a statement inside a quoted text.
    const sql::Statements joined = sql::joinInserts({insert("gone"), sql::deleteFrom("notes"), insert("a"),
                                                     insert(" values ('b');"), sql::insertByPosition("notes", {"c"})});
    EXPECT_EQ(joined.size(), 4u);
    ASSERT_TRUE(sql::run(joined));
    EXPECT_EQ(notes(), (std::vector<std::string>{"a", " values ('b');", "c"}));
}

TEST_F(Database, InsertsOfPlainValuesAreTakenApartExactly) {
    const std::string text = "it's; a 'quote' ()";
    // Covers a positive and a negative integer, a decimal number and a text that holds a quote, a
    // semicolon and parentheses. In the statement the quotes are doubled; the parser has to give
    // the original text back.
    const std::string statement = sql::insert("t", {{"a", 5}, {"b", -7}, {"c", 1.5}, {"d", text}, {"e", ""}});
    const auto parsed = sql::parseInsert(statement).value();
    EXPECT_EQ(parsed.head, "insert into t (a, b, c, d, e) values ");
    using V = sql::Value;
    EXPECT_THAT(parsed.rows, ElementsAre(ElementsAre(V{std::int64_t{5}}, V{std::int64_t{-7}}, V{1.5}, V{text}, V{""})));

    // Both inserts have the same beginning, so they become one statement with two rows. A raw null
    // comes back as a Value without content, which is different from a text.
    const auto joined = sql::joinInserts(
        {sql::insertByPosition("t", {1, sql::Literal::raw("null")}), sql::insertByPosition("t", {2, "two"})});
    EXPECT_THAT(sql::parseInsert(joined.at(0)).value().rows,
                ElementsAre(ElementsAre(V{std::int64_t{1}}, V{}), ElementsAre(V{std::int64_t{2}}, V{"two"})));

    // Whatever is not a plain list of literals has to be refused whole, not taken apart in part:
    // an expression, a second statement, an open quote, rows of different length, an exponent, a
    // blob, or a word that just begins with null. The long number exceeds the 64-bit range, so it
    // cannot be held as an integer.
    for (const char* other :
         {"insert into t values (1+2);", "insert into t values (1); delete from t;", "insert into t values ('open);",
          "insert into t values (1),(1,2);", "insert into t values (1e5);", "insert into t select 1;",
          "insert into t values (x'00');", "insert into t values (99999999999999999999);",
          "insert into t values (nullx);", "update t set a = 1;"})
        EXPECT_FALSE(sql::parseInsert(other)) << other;

    // What Literal writes, parseLiteral has to read back as the same value. The list below holds
    // texts that are no single literal, such as two numbers side by side.
    EXPECT_EQ(sql::parseLiteral(sql::Literal(text).text()), V{text});
    EXPECT_EQ(sql::parseLiteral(sql::Literal(-12).text()), V{std::int64_t{-12}});
    EXPECT_EQ(sql::parseLiteral("null"), V{});
    for (const char* other : {"1+2", "'open", "nullx", "x'00'", "1 2", ""})
        EXPECT_FALSE(sql::parseLiteral(other)) << other;
}

TEST_F(Database, CompiledInsertsStoreWhatTheStatementSays) {
    startWithNotes();
    const sql::Columns columns{{"i", "integer"}, {"r", "real"}, {"t", "text"}, {"n", "numeric"}, {"b", ""}};
    ASSERT_TRUE(sql::run(sql::Statements{sql::createTable("compiled", columns), sql::createTable("read", columns)}));
    // Many values do not match the type of their column on purpose, since SQLite converts on
    // storing: "7" becomes the integer 7 in an integer column, and 5.5 becomes text in a text
    // column. Values that are bound have to undergo the same conversions as literals in a
    // statement.
    const sql::Statements rows{sql::insertByPosition("compiled", {1, 2.25, "x'y", "12", -3}),
                               sql::insertByPosition("compiled", {"7", 4, 5.5, 6.0, "text"}),
                               sql::insertByPosition("compiled", {sql::Literal::raw("null"), 0, 9, "1.5", 0.125})};
    ASSERT_TRUE(sql::run(sql::joinInserts(rows)));
    {
        const sql::Access access;
        // The second table is filled by giving SQLite the plain statement text, which serves as
        // the reference. The loop takes each statement by value because it exchanges the table
        // name at its beginning.
        for (std::string statement : rows) {
            statement.replace(0, std::string_view("insert into compiled").size(), "insert into read");
            ASSERT_EQ(sqlite3_exec(DBUtil::pDB, statement.c_str(), nullptr, nullptr, nullptr), 0);
        }
    }
    // Compares the storage type along with the value, since for instance 6 and 6.0 could otherwise
    // pass for the same.
    const std::string kinds = "select typeof(i), i, typeof(r), r, typeof(t), t, typeof(n), n, typeof(b), b from ";
    EXPECT_EQ(sql::query(kinds + "compiled"), sql::query(kinds + "read"));
    EXPECT_EQ(sql::query(kinds + "compiled").size(), 3u);
}

TEST_F(Database, ACompiledInsertKeepsAllItsRowsOrNone) {
    startWithNotes();
    ASSERT_TRUE(sql::run("create table unique_notes(note text unique)"));
    const auto insert = [](const char* note) { return sql::insert("unique_notes", {{"note", note}}); };
    // The three inserts are joined into one, and the third row repeats "a". The rows before it
    // must not remain, as they would if each row were run as a statement that stands alone.
    EXPECT_FALSE(sql::run(sql::joinInserts({insert("a"), insert("b"), insert("a")})));
    EXPECT_THAT(sql::query("select * from unique_notes"), IsEmpty());
    EXPECT_EQ(log.count("UNIQUE constraint failed"), 1);

    // The table comes back under its old name with one column more. The insert has the same text
    // beginning as before, so anything kept compiled from the earlier table must not be used as it
    // was.
    ASSERT_TRUE(sql::run(sql::Statements{"drop table unique_notes", "create table unique_notes(note text, more text)",
                                         insert("after a change of columns")}));
    EXPECT_EQ(sql::firstRow("select note from unique_notes").value().getString("note"), "after a change of columns");
}

// A table that an older version made holds its columns in the order that the versions added them, while its run copy,
// made anew, holds them in the declared order: a transfer either way keeps each value in its column.
TEST_F(Database, ATransferKeepsEachValueInItsColumnWhateverOrderTheTwinsHold) {
    ASSERT_EQ(DBUtil::setUpDB(path()), 0);
    const sql::TwinTable pair{"pair", {{"first", "text"}, {"second", "text"}}};
    // The table is made by hand with its columns the other way round from the declaration. create
    // then has to accept it as it is and add the run copy.
    ASSERT_TRUE(sql::run(sql::Statements{"create table pair (second text, first text)",
                                         sql::insert("pair", {{"first", "a"}, {"second", "b"}})}));
    ASSERT_TRUE(pair.create());

    ASSERT_TRUE(pair.transfer(false, true));
    const sql::Row run = pair.rows(true).at(0);
    EXPECT_EQ(run.getString("first"), "a");
    EXPECT_EQ(run.getString("second"), "b");
    // A changed value on the way back tells a real transfer from rows that were simply left: first
    // turns into "c" while second still has to be "b". Copying by position would exchange the two.
    ASSERT_TRUE(sql::run(sql::update(pair.name(true), {{"first", "c"}})));
    ASSERT_TRUE(pair.transfer(true, false));
    const sql::Row home = pair.rows(false).at(0);
    EXPECT_EQ(home.getString("first"), "c");
    EXPECT_EQ(home.getString("second"), "b");
}

TEST_F(Database, ATransferHappensWholeOrNotAtAll) {
    startWithNotes();
    add("stale", true);
    // The first flag names the source and the second the target, with true for the run copy. The
    // row "stale" in the target has to go, so a transfer replaces the rows and does not add to
    // them.
    EXPECT_TRUE(kNotes.transfer(false, true));
    EXPECT_THAT(notes(true), ElementsAre("first"));

    // Without its source the transfer back cannot be made. The home rows must not be cleared for
    // it, although a batch on its own otherwise keeps what its other statements did.
    EXPECT_TRUE(sql::run(sql::dropTable("notes_temp")));
    EXPECT_FALSE(sql::run(kNotes.transferSql(true, false)));
    EXPECT_THAT(notes(), ElementsAre("first"));
}

TEST_F(Database, AnUpgradeComparesWholeColumnNames) {
    startWithNotes();
    for (const bool runCopy : {false, true}) {
        // UNLOCK_PET is the beginning of the name added here, so a search for it within the
        // table's text would find it and skip the column. NOTE, on the other hand, is the existing
        // note in capitals and must not be added a second time.
        EXPECT_TRUE(sql::addMissingColumns(kNotes.name(runCopy), {{"UNLOCK_PET_EXPLORE", "integer", "1"}}));
        EXPECT_TRUE(
            sql::addMissingColumns(kNotes.name(runCopy), {{"UNLOCK_PET", "integer", "7"}, {"NOTE", "text", "''"}}));
    }
    // The row was there before the column, so 7 is the default filled in by the upgrade. Both
    // twins were given the same columns, which the transfer below relies on.
    EXPECT_EQ(kNotes.rows(false).at(0).getInt("UNLOCK_PET"), 7);
    EXPECT_TRUE(kNotes.transfer(false, true));
    EXPECT_EQ(log.count("have err"), 0);
    EXPECT_FALSE(sql::addMissingColumns("missing", {{"a", "integer", "0"}}));
}

// What a scope writes is kept once its commit has answered so, and not when the scope is left without one; within an
// outer scope, it stands or falls with that. An inner scope left without a commit costs the outer one its commit too,
// since the operation around it did not happen as written; one abandoned on purpose takes only its own part back.
TEST_F(Database, ATransactionKeepsOnlyWhatItsCommitAnswered) {
    startWithNotes();
#ifndef TOLM_STOP_AT_OPEN_TRANSACTION
    {
        // Scopes are left open here on purpose, which would stop the check build, so this part is
        // compiled just for the others.
        sql::Transaction leftUncommitted;
        add("left");
    }
    {
        sql::Transaction outer;
        add("lost with the inner scope");
        {
            sql::Transaction inner;
            add("left inside");
        }
        EXPECT_FALSE(outer.commit());
    }
    EXPECT_THAT(notes(), ElementsAre("first"));
#endif
    {
        sql::Transaction outer;
        add("kept");
        {
            sql::Transaction inner;
            add("kept inside");
            EXPECT_TRUE(inner.commit());
        }
        {
            sql::Transaction inner;
            add("abandoned");
            inner.abandon();
            // An abandoned scope answers false when asked to commit, but the outer one still
            // commits below and keeps "kept" and "kept inside". Only "abandoned" is taken back.
            EXPECT_FALSE(inner.commit());
        }
        EXPECT_THAT(notes(), ElementsAre("first", "kept", "kept inside"));
        EXPECT_TRUE(outer.commit());
        EXPECT_FALSE(outer.commit()) << "a scope commits once";
    }
    {
        sql::Transaction outer;
        {
            sql::Transaction inner;
            EXPECT_TRUE(sql::run(sql::Statements{"delete from notes"}));
            EXPECT_TRUE(inner.commit());
        }
        // Reading another file in the middle of an operation must not end or commit the one on the
        // save: the delete is still visible inside the scope, and abandoning the outer scope
        // brings all three rows back although the inner one had committed.
        EXPECT_THAT(DataController::selectExc("select * from sqlite_master", "other.db"), IsEmpty());
        EXPECT_THAT(notes(), IsEmpty());
        outer.abandon();
    }
    EXPECT_THAT(notes(), ElementsAre("first", "kept", "kept inside"));
    // This scope surrounds the throwing one. An inner scope left by an exception takes back its
    // own row and leaves the outer commit possible, unlike one that is simply left open.
    sql::Transaction afterAnException;
    EXPECT_THROW(
        [] {
            sql::Transaction thrown;
            add("thrown");
            throw std::runtime_error("thrown");
        }(),
        std::runtime_error);
    EXPECT_TRUE(afterAnException.commit());
    EXPECT_THAT(notes(), ElementsAre("first", "kept", "kept inside"));
}

// Where a scope, outermost or inner, is left neither committed nor abandoned, the check build stops at once and says
// where it was opened. A scope that ends as it should and one that an exception leaves do not stop it; a scope opened
// while an exception was already on its way out answers for itself.
TEST_F(Database, ATransactionLeftOpenStopsTheCheckBuild) {
#ifndef TOLM_STOP_AT_OPEN_TRANSACTION
    GTEST_SKIP() << "only the check build stops at a transaction left open";
#else
    startWithNotes();
    // Its destructor runs while the thrown exception is unwinding the stack, and it opens and
    // leaves a scope there. Asking merely whether an exception is under way would excuse that
    // scope, although the exception did not cut it short.
    struct OpensOnTheWayOut {
        ~OpensOnTheWayOut() {
            sql::Transaction leftOpen;
            add("on the way out");
        }
    };
    const struct {
        const char* what;
        void (*end)();
        bool stops;
    } cases[] = {
        {"left by a return",
         [] {
             sql::Transaction leftOpen;
             add("left");
         },
         true},
        {"opened while an exception was unwinding",
         [] {
             try {
                 const OpensOnTheWayOut opens;
                 throw std::runtime_error("thrown");
             } catch (const std::runtime_error&) {
             }
         },
         true},
        {"committed",
         [] {
             sql::Transaction committed;
             add("committed");
             EXPECT_TRUE(committed.commit());
         },
         false},
        {"abandoned",
         [] {
             sql::Transaction abandoned;
             add("abandoned");
             abandoned.abandon();
         },
         false},
        {"an inner scope left open",
         [] {
             // Abandoning the outer scope does not make up for the inner one: the stop belongs to
             // the scope that was left, whatever its surroundings do afterwards.
             sql::Transaction outer;
             {
                 sql::Transaction inner;
                 add("inner");
             }
             outer.abandon();
         },
         true},
        {"an inner scope abandoned",
         [] {
             sql::Transaction outer;
             {
                 sql::Transaction inner;
                 add("inner");
                 inner.abandon();
             }
             EXPECT_TRUE(outer.commit());
         },
         false},
        {"an inner scope left by an exception",
         [] {
             sql::Transaction outer;
             try {
                 sql::Transaction thrown;
                 add("thrown");
                 throw std::runtime_error("thrown");
             } catch (const std::runtime_error&) {
             }
             EXPECT_TRUE(outer.commit());
         },
         false},
        {"left by an exception",
         [] {
             try {
                 sql::Transaction thrown;
                 add("thrown");
                 throw std::runtime_error("thrown");
             } catch (const std::runtime_error&) {
             }
         },
         false},
    };
    // Matched as a regular expression against the child's error output, hence the escaped dots.
    // The file and line in it have to be those where the scope was opened.
    const std::string stop = "A transaction on " + DataController::DB_NAME +
                             " was left neither committed nor abandoned: it was opened at .*DatabaseTest\\.cpp:[0-9]+";
    for (const auto& [what, end, stops] : cases) {
        SCOPED_TRACE(what);
        if (stops) {
            EXPECT_DEATH(end(), stop);
        } else {
            // The case runs in a child process, and _exit ends it without running destructors. A
            // normal end of the child could otherwise tidy up things that the parent still uses,
            // such as the temporary folder.
            EXPECT_EXIT((end(), _exit(0)), testing::ExitedWithCode(0), "");
        }
    }
#endif
}

// Every write to the save belongs to an operation: the check build stops at one made while none is open, naming the
// table, the statement and the functions that led to it. A write inside an operation, a read, a write to another file
// and the test's own writes while its fixture prepares the save do not stop it.
TEST_F(Database, AWriteOutsideAnOperationStopsTheCheckBuildNamingItsCaller) {
#ifndef TOLM_STOP_AT_OPEN_TRANSACTION
    GTEST_SKIP() << "only the check build stops at a write outside an operation";
#else
    startWithNotes();
    // The fixture lets the tests write outside an operation while this object lives. Ending it
    // makes the rule apply, so it comes after the table and its row have been prepared.
    preparing.reset();
    EXPECT_DEATH((void)add("alone"),
                 "A write to the save outside any operation: table notes, by Database::add "
                 "\\(tests/foundation/DatabaseTest\\.cpp:[0-9]+\\); statement: insert into notes \\(note\\) "
                 "values \\('alone'\\)");
    EXPECT_DEATH((void)sql::run(sql::Statements{"delete from notes"}),
                 "outside any operation: table notes, by "
                 "Database_AWriteOutsideAnOperationStopsTheCheckBuildNamingItsCaller_Test::TestBody "
                 "\\(tests/foundation/DatabaseTest\\.cpp:[0-9]+\\); statement: delete from notes");
    // The remaining ways to write are tried one by one, since each has to be caught by itself.
    // Those that work on the handle open an access first; that alone is no operation and does not
    // permit a write.
    const struct {
        const char* what;
        std::function<void()> write;
    } doors[] = {
        {"a batch", [] { (void)DataController::excSqlVec({"delete from notes"}); }},
        {"a batch without its own transaction",
         [] { (void)DataController::excSqlVecNoUseTransaction({"delete from notes"}); }},
        {"an insert",
         [] {
             const sql::Access access;
             (void)DBUtil::insertData("insert into notes values('alone')");
         }},
        {"an update",
         [] {
             const sql::Access access;
             (void)DBUtil::updateData("update notes set note = 'alone'");
         }},
        {"a delete",
         [] {
             const sql::Access access;
             (void)DBUtil::deleteData("delete from notes");
         }},
    };
    for (const auto& [what, write] : doors) {
        SCOPED_TRACE(what);
        EXPECT_DEATH(write(), "A write to the save outside any operation: table notes");
    }

    // The counterpart: these must reach _exit with code 0. The last one takes the fixture's
    // permission again through emplace and then writes as the preparation of a test does.
    const struct {
        const char* what;
        std::function<void()> write;
    } allowed[] = {
        {"inside an operation",
         [] {
             sql::Transaction operation;
             EXPECT_TRUE(add("inside"));
             EXPECT_TRUE(operation.commit());
         }},
        {"a read", [] { EXPECT_THAT(notes(), ElementsAre("first")); }},
        {"to another file",
         [] {
             const sql::Access other("other.db");
             EXPECT_TRUE(DBUtil::excSql("create table other (id integer); insert into other values (1)"));
         }},
        {"prepared by the fixture",
         [this] {
             preparing.emplace();
             EXPECT_TRUE(add("prepared"));
         }},
    };
    for (const auto& [what, write] : allowed) {
        SCOPED_TRACE(what);
        EXPECT_EXIT((write(), _exit(0)), testing::ExitedWithCode(0), "");
    }
#endif
}

// The doors that keep a statement compiled run it again without compiling it: its writes are seen all the same, a
// delete of every row too, and named by the statement itself.
TEST_F(Database, AStatementCompiledOnceStopsTheCheckBuildAgainWhenItWritesOutsideAnOperation) {
#ifndef TOLM_STOP_AT_OPEN_TRANSACTION
    GTEST_SKIP() << "only the check build stops at a write outside an operation";
#else
    startWithNotes();
    preparing.reset();
    // Static, so that the lambda can use it without capturing it and the value stays valid for as
    // long as the statement may refer to it.
    static const sql::Value kAlone[] = {std::string("alone")};
    // The statement is also used in the expected pattern, so its question mark is escaped there,
    // while the call itself passes the plain text. A delete without a condition is a case of its
    // own: SQLite may empty the table at once and then does not report the single rows to an
    // update hook.
    const struct {
        const char* statement;
        std::function<void()> write;
    } doors[] = {
        {"delete from notes", [] { (void)DBUtil::excBound("delete from notes", {}); }},
        {"delete from notes", [] { (void)DBUtil::searchData("delete from notes"); }},
        {"delete from notes where note = \\?",
         [] {
             (void)DBUtil::getDataInfo(
                 "delete from notes where note = ?", kAlone, [](void*, int, char**, char**) { return 0; }, nullptr);
         }},
    };
    for (const auto& [statement, write] : doors) {
        SCOPED_TRACE(statement);
        // The first run, inside an operation, is allowed and leaves the statement compiled.
        // "alone" is then added again so that the second run, outside, has a row to delete; that
        // run is the one that has to stop the process.
        const auto twice = [&write] {
            {
                sql::Transaction operation;
                EXPECT_TRUE(add("alone"));
                write();
                EXPECT_THAT(notes(), Not(Contains("alone"))) << "gone within the operation";
                EXPECT_TRUE(add("alone"));
                EXPECT_TRUE(operation.commit());
            }
            const sql::Access access;
            write();
        };
        EXPECT_DEATH(twice(), fmt::format("A write to the save outside any operation: table notes, by "
                                          "Database_AStatementCompiledOnce.*; statement: {}",
                                          statement));
    }
#endif
}

// A statement that fails inside a transaction, however it was run, costs the whole transaction its commit.
TEST_F(Database, AFailedStatementMakesTheCommitAnswerFalseAndKeepNothing) {
    startWithNotes();
    // The table has no column stars, so the statement is well formed but fails when SQLite
    // prepares it.
    const std::string missingColumn = sql::update("notes", {{"stars", 3}});
    // Each function answers whether its statement worked, so all have to answer false. They differ
    // in the door through which the failure comes, since every door has to report it to the open
    // transaction.
    const struct {
        const char* what;
        std::function<bool()> fail;
    } cases[] = {
        {"a statement", [&] { return sql::run(missingColumn); }},
        {"a statement of a batch",
         [&] {
             return sql::run(sql::Statements{"delete from notes", missingColumn});
         }},
        {"a statement of a batch without its own transaction",
         [&] {
             return DataController::excSqlVecNoUseTransaction(sql::Statements{"delete from notes", missingColumn});
         }},
        {"a statement that answers its result code",
         [&] {
             const sql::Access access;
             return DBUtil::updateData(missingColumn) == SQLITE_OK;
         }},
        {"a bound statement",
         [] {
             const sql::Value stars[] = {std::int64_t{3}};
             const sql::Access access;
             return DBUtil::excBound("update notes set stars = ?", stars);
         }},
        {"a statement in an inner scope that committed",
         [&] {
             sql::Transaction inner;
             const bool ran = sql::run(missingColumn);
             // False requires both: the statement did not run, and the inner scope's commit did
             // not claim to have kept it.
             return inner.commit() || ran;
         }},
        // What the operation went on to write stood on rows that it never saw.
        {"a query of a missing table", [] { return sql::tryQuery("select * from lost_notes").has_value(); }},
        {"a query of a missing column", [] { return !sql::query("select stars from notes").empty(); }},
        {"a count of a missing table",
         [] {
             const sql::Access access;
             return DBUtil::getDataCount("select count(*) from lost_notes") > 0;
         }},
    };
    for (const auto& [what, fail] : cases) {
        SCOPED_TRACE(what);
        // Writes before and after the failure both succeed, yet neither may remain. Expecting just
        // "first" in every round also shows that nothing was carried over from the round before.
        sql::Transaction together;
        ASSERT_TRUE(add("added"));
        EXPECT_FALSE(fail());
        ASSERT_TRUE(add("added after"));
        EXPECT_FALSE(together.commit());
        EXPECT_THAT(notes(), ElementsAre("first"));
    }
    sql::Transaction next;
    ASSERT_TRUE(add("next"));
    EXPECT_TRUE(next.commit()) << "the next transaction is kept";
    EXPECT_THAT(notes(), ElementsAre("first", "next"));

    sql::Transaction probing;
    ASSERT_TRUE(add("probed"));
    {
        // While this object lives, a failure does not cost the transaction its commit. It is
        // confined to its own block, so that only the probing read is covered and later failures
        // count again.
        const DBUtil::FailuresAllowed mayBeMissing;
        EXPECT_FALSE(sql::tryQuery("select * from lost_notes"));
    }
    EXPECT_TRUE(probing.commit()) << "a read that may fail says so where it runs";
    EXPECT_THAT(notes(), ElementsAre("first", "next", "probed"));
}

// Another program that holds the save locked past the wait is waited for once: the statements after the first that
// found it locked fail at once, in a new transaction and an inner scope as well, whose savepoints take no lock, and
// whatever another file's statements find, until a statement that took a lock finds the save free again.
TEST_F(Database, ALockHeldPastTheWaitIsWaitedForOnceUntilAStatementFindsTheFileFree) {
    using namespace std::chrono_literals;
    startWithNotes();
    // Set up before the lock is taken; its reads go to a file that is free the whole time.
    const std::string other = DataController::databasePath("other.db");
    ASSERT_EQ(DBUtil::setUpDB(other), 0);
    const auto readNotes = [] { return sql::tryQuery("select note from notes").has_value(); };
    const auto readOther = [] {
        const sql::Access access("other.db");
        return DBUtil::trySearchData("select count(*) from sqlite_master").has_value();
    };
    const unsigned waitsBefore = database_file::lockWaitsBegun(path());
    {
        // Long enough that the statements between two reads stay within it, on a slow build too.
        LockedSave locked(800ms);
        EXPECT_FALSE(readNotes());
        // A success on the other file says nothing about the save, so the read after it still has
        // to fail at once instead of waiting anew.
        EXPECT_TRUE(readOther());
        EXPECT_FALSE(readNotes());
        {
            sql::Transaction operation;
            EXPECT_FALSE(readNotes());
            {
                sql::Transaction inner;
                EXPECT_FALSE(readNotes());
                inner.abandon();
                EXPECT_FALSE(inner.commit());
            }
            EXPECT_FALSE(operation.commit());
        }
        EXPECT_FALSE(readNotes());
        // Five reads of the save have failed by now, two of them inside scopes, and the count of
        // waits has risen by just one.
        EXPECT_EQ(database_file::lockWaitsBegun(path()) - waitsBefore, 1u) << "each of them waited anew";
        locked.release();
        // This read succeeds and thereby ends the remembered lock. Without it the lock taken next
        // would not be waited for, and the count below would stay at 1 instead of 2.
        EXPECT_TRUE(readNotes());
    }
    {
        const LockedSave lockedAgain;
        EXPECT_FALSE(readNotes());
        EXPECT_EQ(database_file::lockWaitsBegun(path()) - waitsBefore, 2u) << "a lock taken anew is waited for anew";
    }
    EXPECT_THAT(notes(), ElementsAre("first"));
}

// Another program's write under way leaves the save to be read, and its writes wait for the lock, then fail.
TEST_F(Database, AnotherProgramsWriteUnderWayLetsTheSaveBeReadButNotWritten) {
    startWithNotes();
    // This lock leaves others free to read, so the list can still be read while the insert is
    // refused. The other program then adds its own row and lets go, and the save holds "theirs"
    // but not the row that failed.
    LockedSave writing(LockedSave::Writing);
    EXPECT_THAT(notes(), ElementsAre("first"));
    EXPECT_FALSE(add("while written"));
    writing.change("insert into notes values('theirs')");
    writing.release();
    EXPECT_THAT(notes(), ElementsAre("first", "theirs"));
}

// The outermost operation takes the save's write lock as it opens, and reads it, so that it knows there whether it can
// be read and written: another program's write under way leaves it to read alone, an exclusive lock to do neither, and
// an inner scope answers the outer's. The first to meet the lock waits for it; those after it do not wait again. One
// that wrote nothing is kept all the same.
TEST_F(Database, AnOperationKnowsAsItOpensWhetherAnotherProgramHoldsTheSaveAgainstItsReadsOrItsWrites) {
    using namespace std::chrono_literals;
    startWithNotes();
    // Opens an operation that writes nothing and answers what it knew at its opening, as the pair
    // readable and writable. An inner scope has to give the same pair, and the commit has to be
    // kept in every one of the situations below.
    const auto opened = [] {
        sql::Transaction operation;
        const std::pair could{operation.readable(), operation.writable()};
        {
            sql::Transaction inner;
            EXPECT_EQ(std::pair(inner.readable(), inner.writable()), could) << "an inner scope";
            EXPECT_TRUE(inner.commit());
        }
        EXPECT_EQ(operation.commit(), sql::Commit::Kept) << "asking costs an operation that changed nothing its commit";
        return could;
    };
    for (const auto kind : {LockedSave::Writing, LockedSave::Exclusive}) {
        SCOPED_TRACE(kind == LockedSave::Writing ? "another program's write under way" : "an exclusive lock");
        // Opened while the save is free at the start of each round. That also clears what was
        // remembered of the lock in the round before, so the first operation under the next lock
        // waits again.
        EXPECT_EQ(opened(), std::pair(true, true)) << "while nobody else holds the save";
        const unsigned waitsBefore = database_file::lockWaitsBegun(path());
        const LockedSave locked(kind, 300ms);
        const auto start = std::chrono::steady_clock::now();
        // Under a write under way the pair is true and false, under an exclusive lock false and
        // false. The steady clock is used because it cannot be set back during the measurement.
        EXPECT_EQ(opened(), std::pair(kind == LockedSave::Writing, false));
        EXPECT_GE(std::chrono::steady_clock::now() - start, 300ms) << "the first waits for the lock";
        const auto after = std::chrono::steady_clock::now();
        // Three openings together have to stay below a single wait of 300ms, so not even one of
        // them can have waited.
        for (int again = 0; again < 3; ++again) EXPECT_EQ(opened(), std::pair(kind == LockedSave::Writing, false));
        EXPECT_LT(std::chrono::steady_clock::now() - after, 300ms) << "those after it do not wait again";
        EXPECT_EQ(database_file::lockWaitsBegun(path()) - waitsBefore, 1u);
    }
    EXPECT_EQ(opened(), std::pair(true, true)) << "once the lock is gone";
    EXPECT_THAT(notes(), ElementsAre("first"));
}

// A commit answers whether the save kept the operation, and when not, why: the device refused it, or the operation
// gave itself up (not saved), or another program held the save, against the operation's writes as it opened, or
// against the commit itself while it was reading (held). Only a kept commit is true.
TEST_F(Database, ACommitAnswersWhetherTheSaveKeptTheOperationOrWhyNot) {
    startWithNotes();
    // The answer of the commit is handed on as it is, so that the callers can compare its exact
    // kind or use it as a bool. A scope given up still has to answer its commit, with NotSaved.
    const auto written = [](const std::string& note, bool givenUp = false) {
        sql::Transaction operation;
        notActedOn(add(note), "transaction");
        if (givenUp) operation.abandon();
        return operation.commit();
    };
    EXPECT_EQ(written("kept"), sql::Commit::Kept);
    EXPECT_TRUE(written("kept too"));
    EXPECT_EQ(written("given up", true), sql::Commit::NotSaved);
    EXPECT_FALSE(written("given up", true));
    {
        const RefusedWrites full;
        EXPECT_EQ(written("refused by the device"), sql::Commit::NotSaved);
    }
    for (const auto kind : {LockedSave::Writing, LockedSave::Exclusive}) {
        const LockedSave locked(kind);
        // Here the write itself fails because of the lock, and still the answer is Held and not
        // NotSaved: the reason was known when the operation opened.
        const sql::Commit held = written("held");
        EXPECT_EQ(held, sql::Commit::Held);
        EXPECT_FALSE(held);
    }
    {
        // Another program reads it as it is committed: the operation opened free, and only its commit is held.
        const LockedSave reading(LockedSave::Reading);
        sql::Transaction operation;
        EXPECT_EQ(std::pair(operation.readable(), operation.writable()), std::pair(true, true));
        notActedOn(add("held at the commit"), "transaction");
        EXPECT_EQ(operation.commit(), sql::Commit::Held);
        // One that holds the save whole finds that read as it opens, before it has moved anything.
        sql::Transaction whole(sql::Hold::Whole);
        EXPECT_EQ(std::pair(whole.readable(), whole.writable()), std::pair(true, false));
        // Although the scope is abandoned, the commit below answers Held: that the save was held
        // at the opening outweighs having been given up.
        whole.abandon();
        EXPECT_EQ(whole.commit(), sql::Commit::Held);
    }
    {
        sql::Transaction whole(sql::Hold::Whole);
        EXPECT_EQ(std::pair(whole.readable(), whole.writable()), std::pair(true, true)) << "once the read has ended";
        notActedOn(add("held whole"), "transaction");
        EXPECT_EQ(whole.commit(), sql::Commit::Kept);
    }
    // Of all the notes tried, these four belong to the commits that answered Kept; the given up,
    // refused and held ones have left nothing.
    EXPECT_THAT(notes(), ElementsAre("first", "kept", "kept too", "held whole"));
}

// An operation reads the save as it opens, and so knows whether it can decide on it: not while another program holds
// it locked. A read that fails inside it and is taken for its fallback stops the check build, naming the caller, since
// the operation would decide on a value that the save never gave; outside an operation the fallback stands.
TEST_F(Database, AnOperationKnowsAsItOpensWhetherTheSaveCanBeReadAndAFallbackTakenInsideItStopsTheCheckBuild) {
    startWithNotes();
    {
        sql::Transaction operation;
        EXPECT_TRUE(operation.readable());
        EXPECT_TRUE(add("read"));
        EXPECT_TRUE(operation.commit());
    }
    const LockedSave locked;
    {
        sql::Transaction operation;
        // Nothing failed inside this operation beyond its own question at the opening, so it can
        // still commit: it has changed nothing that the lock could keep from being written.
        EXPECT_FALSE(operation.readable());
        EXPECT_TRUE(operation.commit()) << "asking costs an operation that changed nothing its commit";
    }
#ifdef TOLM_STOP_AT_OPEN_TRANSACTION
    preparing.reset();
    // Each of these reads answers its fallback under the lock: no rows, 0 or false. Such an answer
    // looks the same as a true one, which is why it matters whether an operation is open around
    // it.
    const struct {
        const char* what;
        std::function<void()> read;
    } fallbacks[] = {
        {"rows", [] { EXPECT_THAT(sql::query("select note from notes"), IsEmpty()); }},
        {"a count",
         [] {
             const sql::Access access;
             EXPECT_EQ(DBUtil::getDataCount("select count(*) from notes"), 0);
         }},
        {"a table's existence", [] { EXPECT_FALSE(DataController::tableIsExist("notes")); }},
        {"a column's existence",
         [] {
             const sql::Access access;
             EXPECT_FALSE(DBUtil::checkColumnExist("notes", "note"));
         }},
    };
    for (const auto& [what, read] : fallbacks) {
        SCOPED_TRACE(what);
        EXPECT_EXIT((read(), _exit(0)), testing::ExitedWithCode(0), "") << "outside an operation";
        // The operation is abandoned after the read, so that the only thing left to stop the
        // process is the fallback taken inside it, and not a scope left open.
        const auto inside = [&read = read] {
            sql::Transaction operation;
            read();
            operation.abandon();
            EXPECT_FALSE(operation.commit());
        };
        EXPECT_DEATH(inside(),
                     "A read of the save that failed inside an operation was taken for its fallback, by "
                     ".*tests/foundation/DatabaseTest\\.cpp");
    }
#endif
}

// An older save whose table already holds a column that its upgrade adds again keeps the rest of its upgrade: that
// statement may fail, and says so.
TEST_F(Database, AnOlderSaveIsStillUpgradedWhereAColumnIsAlreadyThere) {
    startWithNotes();
    sql::Transaction upgrade;
    // The column stars is listed twice, so the second attempt meets the one that the first has
    // just added. It logs its ten lines and the columns before it are kept, with the first
    // default, 2, and not 3.
    const std::vector<AlterData> columns{
        {"stars", "integer", "2"}, {"mood", "text", "'calm'"}, {"stars", "integer", "3"}};
    EXPECT_TRUE(DataController::alterColumnVec(columns, "notes"));
    ASSERT_TRUE(add("second"));
    // An ordinary failed statement would cost this commit, but a failure while adding a column is
    // one that the upgrade allows.
    EXPECT_TRUE(upgrade.commit());
    EXPECT_EQ(log.count("alterColumnVec have err"), 10) << "the column given twice is tried twice";
    const sql::Rows rows = kNotes.rows(false);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].getInt("stars"), 2);
    EXPECT_EQ(rows[0].getString("mood"), "calm");
}

// An upgrade asked while another program holds the save, against its reads or its writes, does not take a table or a
// column that it could not read for one that is missing: it adds nothing, answers that it did not upgrade, stops
// nothing, and is made once the save can be read.
TEST_F(Database, AnUpgradeWhileAnotherProgramHoldsTheSaveIsRefusedAsHeldAndMadeOnceItCanBeRead) {
    startWithNotes();
    preparing.reset();
    // An answer of three kinds: true, false, or nothing when the save could not be read. The
    // comparison with false further down therefore also proves that the question was really
    // answered.
    const auto stars = [] {
        const sql::Access access;
        return DBUtil::columnExists("notes", "stars");
    };
    const struct {
        const char* what;
        std::function<bool()> upgrade;
    } upgrades[] = {
        {"declared columns",
         [] {
             return sql::addMissingColumns("notes", {{"stars", "integer", "2"}});
         }},
        {"altered columns",
         [] {
             return DataController::alterColumnVec({{"stars", "integer", "2"}}, "notes");
         }},
    };
    for (const auto& [what, upgrade] : upgrades) {
        for (const LockedSave::Kind kind : {LockedSave::Exclusive, LockedSave::Writing}) {
            SCOPED_TRACE(testing::Message() << what << ", lock " << kind);
            const LockedSave locked(kind);
            {
                const sql::Access access;
                // Under a write under way the save can be read, so the existing column is found.
                // Under an exclusive lock the answer has to be none at all, since false would lead
                // an upgrade to add the column again.
                EXPECT_EQ(DBUtil::columnExists("notes", "note"),
                          kind == LockedSave::Writing ? std::optional(true) : std::nullopt)
                    << "a column there, asked under the lock";
                EXPECT_EQ(DBUtil::tableExists("notes"),
                          kind == LockedSave::Writing ? std::optional(true) : std::nullopt);
            }
            // Opened while the lock is held, so the upgrade runs inside an operation that already
            // knows that it cannot write.
            sql::Transaction operation;
            EXPECT_FALSE(upgrade()) << "not upgraded, to be tried again";
            // The operation around it keeps the nothing that it wrote, or is held: never refused as by the device.
            EXPECT_NE(operation.commit(), sql::Commit::NotSaved);
        }
        // Both locks are gone at this point, so the column is looked up in a free file: neither
        // attempt has added it.
        EXPECT_EQ(stars(), false) << what;
    }
    EXPECT_EQ(log.count("duplicate column"), 0);
    sql::Transaction operation;
    // The same upgrade as before, now with the save free. It fills the existing row with the
    // default 2, which the last line reads.
    EXPECT_TRUE(upgrades[0].upgrade());
    EXPECT_EQ(operation.commit(), sql::Commit::Kept);
    EXPECT_EQ(stars(), true);
    EXPECT_EQ(kNotes.rows(false).front().getInt("stars"), 2);
}

// Columns added inside a transaction that a failed statement has already cost its commit answer that they were not
// kept.
TEST_F(Database, ColumnsAddedAnswerWhatTheirCommitAnswered) {
    startWithNotes();
    sql::Transaction upgrade;
    EXPECT_FALSE(sql::run(sql::update("notes", {{"stars", 3}})));
    // Adding this column could succeed by itself, but the failed update has already decided the
    // fate of the surrounding transaction, so the answer must not promise a column that will be
    // gone.
    EXPECT_FALSE(DataController::alterColumnVec({{"mood", "text", "'calm'"}}, "notes"));
    EXPECT_FALSE(upgrade.commit());
}

// A file that takes no writes, as a full disk, makes the commit answer that nothing of the scope was kept: neither
// what came before the refusal nor what an inner scope had committed.
TEST_F(Database, ACommitOnAFileThatRefusesWritesAnswersThatNothingIsKept) {
    startWithNotes();
    {
        sql::Transaction outer;
        add("before");
        {
            sql::Transaction inner;
            add("committed inside");
            EXPECT_TRUE(inner.commit());
        }
        {
            // Writes are refused while this object lives, and the block ends it before "after" is
            // added. The outer commit has to answer false although the file takes writes again by
            // then.
            const RefusedWrites full;
            sql::Transaction inner;
            EXPECT_FALSE(add("refused"));
            EXPECT_FALSE(inner.commit());
        }
        add("after");
        EXPECT_FALSE(outer.commit());
    }
    EXPECT_THAT(notes(), ElementsAre("first"));
    {
        const RefusedWrites full;
        // Declared after the refusal and so destroyed before it: the scope comes to its end while
        // the file still takes no writes.
        sql::Transaction alone;
        EXPECT_FALSE(add("refused"));
        EXPECT_FALSE(alone.commit());
    }
    sql::Transaction again;
    EXPECT_TRUE(add("again"));
    EXPECT_TRUE(again.commit()) << "the next transaction is kept";
    EXPECT_THAT(notes(), ElementsAre("first", "again"));
}

TEST_F(Database, AFullDiskKeepsNothingOfTheTransaction) {
    startWithNotes();
    // Limits the database to eight pages. With pages of 4096 bytes that is 32768 bytes, too few
    // for the note of 50000 characters, so the second statement fails for want of space.
    EXPECT_TRUE(sql::run("pragma max_page_count = 8"));
    EXPECT_FALSE(
        sql::run(sql::Statements{"delete from notes", sql::insert("notes", {{"note", std::string(50000, 'x')}}),
                                 "insert into notes values('after')"}));
    // Unlike a batch with a faulty statement, this one keeps nothing: neither the delete before
    // the failure nor the insert after it. The delete on the next line shows that the connection
    // can still write.
    EXPECT_THAT(notes(), ElementsAre("first"));
    EXPECT_TRUE(sql::run(sql::Statements{"delete from notes"}));
}

TEST_F(Database, AWriteCutShortByTheProcessEndingLeavesTheEarlierData) {
    startWithNotes();
    // An open SQLite connection must not be carried across a fork, so the files are let go first
    // and the child opens its own. The bytes read next are then those of a save at rest.
    DBUtil::releaseFiles();
    const std::string before = bytes();
    if (fork() == 0) {
        // A cache of one page makes SQLite write changed pages to the file before any commit. The
        // 200 notes of 2000 characters, 400000 in all, give it enough to do so.
        EXPECT_TRUE(sql::run("pragma cache_size = 1"));
        [[maybe_unused]] sql::Transaction transaction;
        EXPECT_TRUE(kNotes.clear(false));
        for (int i = 0; i < 200; ++i) add(std::string(2000, 'x'));
        // Ends the child without destructors, so the open transaction is neither committed nor
        // rolled back, as when a process is killed. The parent waits for that before it looks at
        // the file.
        _exit(0);
    }
    wait(nullptr);
    ASSERT_NE(bytes(), before) << "the write never reached the file";

    // The half-written pages are undone from the journal when the file is next opened, which
    // brings back the state of the last commit.
    DBUtil::setUpDB(path());
    EXPECT_THAT(notes(), ElementsAre("first"));
}

TEST_F(Database, ACopiedOrReplacedFileIsReadAfresh) {
    startWithNotes();
    ASSERT_TRUE(MyUtil::copyFile(DataController::DB_NAME, "copy.db"));
    add("later");
    // A copy whose source does not exist answers false and must leave the target as it was, so
    // "later" is still there.
    EXPECT_FALSE(MyUtil::copyFile("missing.db", DataController::DB_NAME));
    EXPECT_THAT(notes(), ElementsAre("first", "later"));

    // The copy was made before "later" was added and now takes the place of the save. Reading just
    // "first" shows that the rows come from the new file and not from a connection to the old one.
    std::filesystem::rename(folder.path() + "copy.db", path());
    EXPECT_THAT(notes(), ElementsAre("first"));
}

TEST_F(Database, ADownloadKeepsOnlyTheDeclaredTablesAndIndexesAlsoThoseThatThisDeviceHasNotMadeYet) {
    // The declarations decide what is the game's: an index is known by its table's name and its
    // own, so by_level on hero is hero_by_level. Neither table is created in this test's own save,
    // just declared.
    const sql::Table hero{"hero", {{"level", "integer"}}, sql::Copies::One, {{"by_level", {"level"}}}};
    const sql::Table spends{"spends", {{"spendId", "text primary key"}}, sql::Copies::One, {{"by_id", {"spendId"}}}};
    const std::string download = DataController::databasePath("download.db");
    ASSERT_EQ(DBUtil::setUpDB(download), 0);
    ASSERT_EQ(DBUtil::initDB(download), 0);
    // Beside the declared tables and hero_by_level this adds six strangers: two indexes on hero,
    // hero_level and spends_by_id, the table planted, the index planted_x, a view whose name holds
    // a space and a quote, and a trigger. spends_by_id has to go because its table is the wrong
    // one, and the view's name has to be quoted properly to be dropped.
    ASSERT_TRUE(
        DBUtil::excSql("create table hero(level integer); create index hero_level on hero(level);"
                       "create index hero_by_level on hero(level);"
                       "insert into hero values (7); create table spends(spendId text primary key);"
                       // The name of the game's index, on another table than its own.
                       "create index spends_by_id on hero(level);"
                       "insert into spends values ('a');"
                       "create table planted(x integer); create index planted_x on hero(level);"
                       "create view \"odd \"\"name\" as select 1;"
                       "create trigger raise after update on hero begin update hero set level = 99; end;"));
    DBUtil::closeDB();

    // Hides the fixture's log within this test, so that the count below starts from here.
    LogCapture log;
    EXPECT_TRUE(DBUtil::keepOnlyGameSchema(download, sql::declaredTables(), sql::declaredIndexes()));
    ASSERT_EQ(DBUtil::initDB(download), 0);
    const sql::Rows schema = DBUtil::searchData("select name from sqlite_master order by name");
    std::vector<std::string> names;
    for (const sql::Row& entry : schema) names.push_back(entry.getString("name"));
    // The key's own index stays with its table, and the game's with its own.
    EXPECT_THAT(names, ElementsAre("hero", "hero_by_level", "spends", "sqlite_autoindex_spends_1"));
    // The rows of the declared tables stay as they came, in contrast to the foreign entries around
    // them.
    EXPECT_EQ(DBUtil::getDataCount("select level from hero"), 7);
    EXPECT_EQ(DBUtil::getDataCount("select count(*) from spends"), 1);
    DBUtil::closeDB();
    EXPECT_EQ(log.count("which is not the game's"), 6);
    // A second pass finds nothing left to remove and still answers true.
    EXPECT_TRUE(DBUtil::keepOnlyGameSchema(download, sql::declaredTables(), sql::declaredIndexes()));
}

TEST_F(Database, TheSchemaIsTheDeclarationsThatLive) {
    const std::set<std::string, std::less<>> before = sql::declaredTables();
    {
        const sql::TwinTable twins{"twins", {{"x", "integer"}}};
        const sql::Table elsewhere{"elsewhere", {{"x", "integer"}}, "other.db"};
        // Each copy of a twin table gets its own index, named after that copy, so one declaration
        // yields two entries in the map of indexes.
        const sql::TwinTable indexed{"indexed", {{"x", "integer"}}, {{"by_x", {"x"}}}};
        const std::set<std::string, std::less<>> during = sql::declaredTables();
        EXPECT_TRUE(during.contains("twins") && during.contains("twins_temp"));
        const auto indexes = sql::declaredIndexes();
        EXPECT_EQ(indexes.at("indexed_by_x"), "indexed");
        EXPECT_EQ(indexes.at("indexed_temp_by_x"), "indexed_temp");
        // This table is declared for another file, so it does not belong to the schema of the
        // save.
        EXPECT_FALSE(during.contains("elsewhere"));
    }
    // The declarations ended with the block, and the set is again what it was, so a declaration
    // counts for as long as its object lives.
    EXPECT_EQ(sql::declaredTables(), before);
}

}  // namespace

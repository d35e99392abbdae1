#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Table.h"
#include "foundation/Answers.h"
#include "foundation/GameModes.h"
#include "foundation/Sql.h"
#include "state/StoredManager.h"

/// What the slot machine keeps: the lucky counter and this week's plays and claimed boxes.
struct OneArmBanditData {
    int lucky = 0;            ///< plays since the jackpot was last drawn
    int weekOrder = 0;        ///< plays this week, a five-fold play counting five
    std::string resetTime;    ///< the server time that began the week, in seconds
    std::string rewardBoxId;  ///< the boxes claimed this week, by id, joined by ";"

    /// A new week; the lucky counter goes on.
    void resetData();
};

/// What a play of the slot machine did.
struct [[nodiscard]] SlotPlay {
    enum [[nodiscard]] Outcome{
        Played,
        BagFull,      ///< the bag has no room for as many goods as the play draws; nothing is taken
        TooFewCoins,  ///< the machine's coins do not pay for it; nothing is taken
        NotSaved,     ///< the save could not keep it; the player has been told, and the game is as it was
        Held,         ///< another program held the save as it was kept; told, and the game is as it was
        Unreadable,   ///< the save could not tell the coins or the room just now; the player has been told
    };
    Outcome outcome = Played;
    std::vector<std::string> drawn;  ///< the entry ids, in the order the light stops on them
    std::string rewardText;          ///< the prizes, as "goods,count" joined by ";"
};

/// What a purchase from the coin shop answered.
enum class [[nodiscard]] CoinShopPurchase{
    Bought,        ///< the goods are in the bag, or let go for a full bag, and the coins went with them
    WaitsForRoom,  ///< the bag is full: the player is asked, and the goods and the coins go once he answers
    TooFewCoins,   ///< nothing is taken
    NotSaved,      ///< the save could not keep it; the player has been told, and the game is read again
    Held,          ///< the same, for a commit that another program held the save against
    Unreadable,    ///< the save could not tell the coins just now; the player has been told, and nothing is taken
};

/// What a play would cost, asked before anything is taken: the machine's own coins while they last, else coupons.
struct SlotQuote {
    enum Currency { Coins, Coupons };
    Currency currency = Coins;
    int price = 0;  ///< in that currency
    /// The bag has room for what the play draws, so that it can be paid for and played now.
    bool payable = false;
    /// The save told the machine's coins and the room in the bag; when it could not just now, the rest is a guess.
    bool known = true;
};

/// The lucky count that the machine shows while a play's results come in, one result at a time. It does not follow
/// the counter back to 0 on a jackpot: past the jackpot's share it starts again from 1, and the count itself is shown
/// once the play has ended.
struct LuckyShown {
    int count = 0;
    bool filled = false;   ///< it has just reached the jackpot's share
    bool wrapped = false;  ///< it was at the share or past it, and started again
};

/// The slot machine: its prize draw with the lucky counter, the weekly reward boxes and the coin shop's table. Its
/// one row serves every mode and is written at once, also during a run.
class OneArmBanditManager : public StoredManager {
public:
    /// The jackpot's entry, which the lucky counter forces after so many plays without it.
    static constexpr char kJackpot[] = "1";
    static constexpr int kLuckyPlays = 230;

    static OneArmBanditManager* getInstance();

    [[nodiscard]] bool initTable();
    [[nodiscard]] bool updateTable();
    std::string makeInitSql(TOLM_MODE mode) const;  ///< The game never calls it.
    static bool readSqlData(TOLM_MODE mode);
    void caseKeyToAttr(const std::string& key, const std::string& value);
    std::string makeDeleteSql(TOLM_MODE mode) const;  ///< The game never calls it.
    sql::Statements makeUpdateSql(TOLM_MODE mode) const;
    /// Saves the record; false when the save did not keep it.
    [[nodiscard]] static bool commitDataToDB();
    sql::Statements makeDropTableSql(TOLM_MODE mode, bool runCopy) const;
    [[nodiscard]] bool dropTable();
    /// Forgets the record, as a manager made anew would have it.
    void revertData();

    OneArmBanditData* getCurrentOData() { return &record_; }
    /// Starts a new week once the server time has passed the end of the stored one.
    void checkResetData();
    /// Whether the bag has room for the goods of `count` plays, which a play asks before it takes anything.
    static std::optional<bool> hasRoomFor(int count);
    /// The coupons that one play or five cost, as the general table says; 0 for any other count.
    static int couponPrice(int count);
    /// What `count` plays would cost now, and whether they can be played; nothing is carried out.
    SlotQuote quote(int count) const;
    /// `count` plays paid with the machine's coins: the coins, the draw, its prizes (owed when they do not fit) and
    /// the week's count, in one commit.
    SlotPlay playWithCoins(int count);
    /// `count` plays whose price was taken already, in coupons: the draw, its prizes and the week's count, within the
    /// commit that settles the coupons. When that commit fails, the caller reads the game again from the save.
    SlotPlay playPaid(int count);
    /// Whether the machine's huge gold coins pay for `price` of the coin shop.
    static bool coinsPay(int price);
    /// Buys `count` of the goods `goodsId` from the coin shop for `price` huge gold coins. The coins leave in the
    /// commit that brings the goods into the bag, or in one of their own as the player gives the goods up on a full bag
    /// (as he is warned); `done` hears of either once the save has kept it, also for goods granted once the player
    /// has made room. What the save refuses is told and leaves `done` unheard.
    [[nodiscard]] static CoinShopPurchase buyFromShop(int goodsId, int count, int price, std::function<void()> done);
    bool isRewardWeekBox(const std::string& id) const;
    bool canRewardWeekBoxOfId(const std::string& id) const;
    void rewardWeekBox(const std::string& id, std::function<void()> onClaimed);

    /// The entries of the prize table in the order that the draw walks them: by id.
    std::vector<std::string> walkOrder() const;
    /// The lucky count shown after one more result, from `shown`.
    static LuckyShown nextLuckyShown(int shown);
    /// How full the lucky gauge stands at `lucky`, in percent.
    static float luckyPercent(int lucky);

    engine::Table treasureList, treasureShop, treasureWeeklyReward;
    std::string lastRewardText;

    // Its steps of the save cycle
    void upgradeSchema() override { notActedOn(updateTable(), "transaction"); }
    // Within the reset's transaction, whose commit answers for it.
    void dropTables() override { notActedOn(dropTable(), "transaction"); }
    void loadForTown(TOLM_MODE) override { readAgain(); }
    void forgetCache() override { revertData(); }

private:
    OneArmBanditManager();
    /// Draws `count` plays, counts them for the week, grants their prizes at once (owing those that do not fit) and
    /// saves; the entry ids drawn, or none when the save did not keep them. Only a paid play reaches it.
    std::optional<std::vector<std::string>> randomOneArmBandit(int count, bool coinPlay);
    std::string drawOne(bool coinPlay, int total);
    /// The record as the save holds it, a new one when it has no row; left as it is when the save cannot be read.
    void readAgain();
    /// After a play or a claim that the save did not keep: the record as it was, and the rest read again.
    void putBack(const OneArmBanditData& record, const std::string& rewardText);

    OneArmBanditData record_;
    /// The row of the last play's goods owed because the bag could not take them; 0 when none.
    long long owedRow_ = 0;
};

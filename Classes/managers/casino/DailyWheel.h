#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "data/GoodsTypes.h"
#include "engine/core/Ref.h"
#include "foundation/Sql.h"

class GoodsData;

/// The kinds of the wheel's ten areas.
enum REWARD_INDEX {
    REWARD_ZONE3_GOODS = 1,
    REWARD_ZONE2_GOODS = 2,
    REWARD_DIAMONDS = 3,
    REWARD_ZONE4_GOODS = 4,
    REWARD_AGAIN = 5,
    REWARD_STONES_SMALL = 6,
    REWARD_STONES = 7,
    REWARD_STONES_LARGE = 8,
    REWARD_GOLDEN_GOODS = 9,
    REWARD_SECOND_GOLDEN_GOODS = 10,
};

/// What a spin drew: the area, from 1, that stops under the pointer, and its kind.
struct [[nodiscard]] SpinDraw {
    enum [[nodiscard]] Outcome{
        Drawn,
        NoSpin,      ///< the save holds no spin left; nothing was drawn
        NotSaved,    ///< the save did not keep the spin; nothing was drawn
        Held,        ///< another program held the save as the spin was kept; nothing was drawn
        Unreadable,  ///< the save could not be read just now; nothing was drawn, and the player has been told
    };
    Outcome outcome = Drawn;
    int area = 1;
    int kind = 0;
};

/// The price of the next bought spin.
struct SpinPrice {
    enum Currency { Gold, Tickets, Diamonds };
    Currency currency;
    int amount;
};

/// What buying a spin did.
struct [[nodiscard]] SpinPurchase {
    /// `Held`: another program held the save as the purchase was kept, and nothing was paid. `Unreadable`: what
    /// decides the price could not be read from the save just now; the player has been told.
    enum [[nodiscard]] Outcome{Bought, TooLittleGold, TooFewDiamonds, NotSaved, Held, Unreadable};
    Outcome outcome = Bought;
    SpinPrice price{};
};

/// What handing over the wheel's owed prize did.
struct [[nodiscard]] SpinPrize {
    enum [[nodiscard]] Outcome{
        None,        ///< nothing was owed
        Granted,     ///< the prize is the player's
        NeedsRoom,   ///< goods that the bag has no room for; they stay owed
        NotSaved,    ///< the save did not keep the hand-over; the prize is still owed
        Held,        ///< another program held the save as the hand-over was kept; the prize is still owed
        Unreadable,  ///< the save could not be read just now; the prize is still owed, and the player has been told
    };
    Outcome outcome = None;
    int kind = 0;
    /// The spin was counted with this hand-over.
    bool counted = false;
    engine::RefPtr<GoodsData> goods;  ///< the goods prize, granted or waiting
};

/// The goods prizes of a wheel, by kind.
using WheelGoods = std::map<int, engine::RefPtr<GoodsData>>;

/// The day's wheel: the kind of each area, in area order, and the goods prizes by kind.
struct WheelDay {
    std::vector<int> areaKinds;
    WheelGoods goods;
    bool built = false;  ///< drawn anew for a new day
    /// Refused when the new day's wheel could not be saved, and why; the wheel as it was is read back.
    sql::Commit saved = sql::Commit::Kept;
    bool readable = true;  ///< false when the save could not tell the wheel's day just now: nothing was drawn or read
};

/// The daily wheel's spins. A spin's use, its lamp and its prize, owed in the wheel's record, are one commit; the prize
/// is handed over in another when the wheel stops, with the achievement, pass and task counts of the spin, so that a
/// game ended while the wheel turns counts the spin and hands its prize over on the next visit.
class DailyWheel {
public:
    /// The wheel's tickets, which pay for bought spins once gold no longer does.
    static constexpr int kTicketId = 90322;

    /// The attribute file and the floor band of the player's progress, from which the day's goods are drawn.
    static std::string attributeFile(int unlockedDifficulty);
    static int floorBand(int bestFloor);
    /// Today's wheel at the server time `now`. When `now` falls on a later UTC day than the wheel was built for, the
    /// wheel is built anew in one commit with the day's free spin: its goods drawn and kept, its kinds dealt over the
    /// areas. Otherwise, or when that could not be saved, it is read back as it was built. While the save cannot tell
    /// the wheel's day, nothing is drawn or read.
    static WheelDay today(long long now);

    /// The kind that a roll of 0 to 99 draws.
    static int kindForRoll(int roll);
    /// Where the wheel stops, before its extra turns, for a drawn area.
    static float targetAngle(int direction, int area, int jitter);
    /// 1, 2 or 3 for the unlocked difficulties 2 to 4, else 0.
    static int progressStep();
    /// Strengthening stones of kinds 6 to 8.
    static int stoneAmount(int kind);
    /// The area, from 1, of the first of `areaKinds` that carries `kind`; 1 when none does.
    static int areaOf(const std::vector<int>& areaKinds, int kind);

    /// Draws a result on today's wheel as the save holds it and in one commit uses the spin, lights its lamp of the
    /// ring and owes the area's prize (of a goods prize, the very goods kept with the wheel) with the spin's counts.
    /// A spin that the save does not hold is refused.
    [[nodiscard]] static SpinDraw spin();
    /// Counts the spins not yet counted and hands over the prize owed, in one commit: diamonds, stones and a spin again
    /// at once, goods when the bag has room for them. While the save cannot be read just now the prize stays owed and
    /// the player is told so, unless `quietly`, as of a prize shown won whose hand-over is tried again.
    [[nodiscard]] static SpinPrize handOver(bool quietly = false);
    /// The player lets the owed goods go; the commit that kept it, or why the save did not.
    static sql::Commit letGo();
    /// The price of a spin after `boughtToday` bought ones, with `tickets` in the bag.
    static SpinPrice spinPrice(int boughtToday, int tickets);
    /// Buys one more spin for today at its price, from the chosen mode's gold or tickets or the diamonds, in one
    /// commit with the spin and the count of spins bought.
    [[nodiscard]] static SpinPurchase buySpin();
    /// The spin that a rewarded video gives: made ready in one commit, the count of bought spins left as it is. False
    /// when the save did not keep it, and the wheel stays as saved.
    [[nodiscard]] static bool grantVideoSpin();

    /// The goods of an area, made as the reward service makes them; the golden prizes gilded. Null for an unknown id.
    static GoodsData* makePrize(int goodsId, bool golden);
    static bool isGolden(int kind);
    /// The goods of kinds 1 and 2 are kept with the wheel, rolled as they are shown.
    static bool isKept(int kind);
    static bool isGoods(int kind);
    /// How the record names a prize: the goods of kinds 1 and 2 by their serial, the others by their id.
    static int recordedId(int kind, const GoodsData& goods);
    /// Each area's kind and reward, in area order, as the save holds them.
    static std::vector<std::pair<int, int>> recordedAreas();
    /// The goods of the areas, each named by its kind and reward, found among the goods `kept` with the wheel; goods
    /// that an older game did not keep are made anew from their id.
    static WheelGoods recordedPrizes(const std::vector<std::pair<int, int>>& areas, const GoodsList& kept);
    /// The goods of the prize owed, found among the goods `kept` with the wheel by their serial, or made anew from
    /// their id when an older game owed them unkept; null when no goods are owed, or they are gone.
    static GoodsData* owedGoods(const GoodsList& kept);
};

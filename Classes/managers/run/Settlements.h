#pragma once

#include "foundation/Sql.h"
#include "managers/run/RunRewards.h"

/// A finished dream run, settled in town as its board opens.
struct DreamSettlement {
    GoodsList rewards;
    /// The rewards are in the bag; otherwise they wait for room there.
    bool granted = false;
    bool survived = false;
    int score = 0;
    int bonus = 0;
    /// What the save answered of the settlement: when it did not keep it nothing of it happened, and the board comes
    /// again.
    sql::Commit saved = sql::Commit::NotSaved;
};

/// The best floor, the score with the survivor's bonus, the goods drawn (in the bag when they fit) and the mark that
/// the run is settled, in one commit; the leaderboards and achievements hear of it.
[[nodiscard]] DreamSettlement settleDream(int floor, bool cleared);
/// The dream's goods into the bag, when they fit.
[[nodiscard]] bool grantDreamRewards(const GoodsList& rewards);

/// A finished endless run, settled as its box opens.
struct EndlessSettlement {
    EndlessReward reward;
    bool granted = false;
    /// As the dream's.
    sql::Commit saved = sql::Commit::NotSaved;
};

/// The reward drawn (in the bag with its rune score and pet books when it fits), the normal mode chosen again and the
/// mark that the run is settled, in one commit.
[[nodiscard]] EndlessSettlement settleEndless();
/// The endless reward with its currencies, when its goods fit the bag.
[[nodiscard]] bool grantEndlessReward(const EndlessReward& reward);

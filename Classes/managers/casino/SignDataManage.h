#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Table.h"
#include "foundation/Answers.h"
#include "state/StoredManager.h"

class ItemData;

inline constexpr char TABLE_LAMP[] = "lamp_Task";
inline constexpr char COL_NAME_LAMP_SIGAN_NUM[] = "_lampSignNum";
inline constexpr char COL_NAME_LAMP_TYPE[] = "_lampType";
inline constexpr char COL_NAME_LAMP_ID[] = "_lampId";
inline constexpr char COL_NAME_LAMP_NUMBER[] = "_lampNumber";
inline constexpr char COL_NAME_LAMP_RESERVED[] = "_lampReserved";
inline constexpr char COL_NAME_LAMP_RESERVED_1[] = "_lampReserved_1";

/// The ring of sign-in lamps around the daily wheel: how many are lit, and the reward that waits at its end. It keeps
/// nothing in memory; every call reads or writes its table at once. The table holds one row; every reader takes the
/// last one, should an older save hold several.
class SignDataManage : public StoredManager {
public:
    /// The kinds of the lamp reward; 0 until one is chosen.
    static constexpr int kNoReward = 0, kGold = 101, kDiamonds = 102, kItem = 103;
    static constexpr int kLamps = 7;

    static SignDataManage* getInstance();

    /// Creates the table when it is missing and leaves it one row of zeros, as the start-up of a new game does.
    [[nodiscard]] bool initTable();
    /// An older save added a row with each new game; only the last, which the game showed and judged, is kept.
    [[nodiscard]] bool keepOneRow();
    /// One more lamp, or none again after the seventh.
    [[nodiscard]] bool setSignLampNumber();
    /// The lamp of a spin: one more, unless all are lit. Part of the caller's transaction; true when one was lit.
    [[nodiscard]] bool lightForSpin();
    int getSignLampNumber();
    [[nodiscard]] bool setRewardData(const std::string& type, const std::string& id, const std::string& number);
    /// Kind, id and count of every row, by column name, in the order of the rows.
    std::vector<std::map<std::string, std::string>> getRewardData();
    int getSignType();

    /// The reward that waits at the ring's end: its kind, the item's id and the count.
    struct LampReward {
        int kind = 0, id = 0, count = 0;
    };
    LampReward storedReward();
    /// The item of a reward, made golden as every granted reward is; null when the id makes none.
    static ItemData* rewardItem(const LampReward& reward);
    /// The rewards that the ring draws from, one as likely as another.
    static engine::Table rewardTable();
    /// Draws the reward that waits at the end of the next ring; answers whether the save took it.
    [[nodiscard]] bool drawReward();
    enum class [[nodiscard]] Collection{Collected, NotLit, BagFull, NotSaved, Held, Unreadable};
    /// With every lamp lit, grants the waiting reward, draws the next and puts the lamps out, in one commit. On a full
    /// bag or a commit that fails nothing is granted nor marked; nor while the save cannot be read, which is told.
    [[nodiscard]] Collection collectReward();

    // Its steps of the save cycle
    // Within the new game's transaction, whose commit answers for it.
    void createTables() override { notActedOn(initTable(), "transaction"); }
    void upgradeTables() override { notActedOn(keepOneRow(), "transaction"); }
};

/// Row readers of the lamp table (`DBUtil::getDataInfo`). The first puts the row's first column, as an integer, into
/// the int at `number`; the second adds the row, each column's text by its name, to the list at `rows`.
int select_sign_gamecontroller_calback(void* number, int columnCount, char** values, char** columnNames);
int select_sign_callback(void* rows, int columnCount, char** values, char** columnNames);

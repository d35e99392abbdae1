#pragma once

#include <map>
#include <string>
#include <vector>

#include "state/StoredManager.h"

inline constexpr char TABLE_LAMP[] = "lamp_Task";
inline constexpr char COL_NAME_LAMP_SIGAN_NUM[] = "_lampSignNum";
inline constexpr char COL_NAME_LAMP_TYPE[] = "_lampType";
inline constexpr char COL_NAME_LAMP_ID[] = "_lampId";
inline constexpr char COL_NAME_LAMP_NUMBER[] = "_lampNumber";
inline constexpr char COL_NAME_LAMP_RESERVED[] = "_lampReserved";
inline constexpr char COL_NAME_LAMP_RESERVED_1[] = "_lampReserved_1";

/// The ring of sign-in lamps around the daily wheel: how many are lit, and the reward that waits at its end. It keeps
/// nothing in memory; every call reads or writes its table at once.
class SignDataManage : public StoredManager {
public:
    /// The kinds of the lamp reward; 0 until one is chosen.
    static constexpr int kNoReward = 0, kGold = 101, kDiamonds = 102, kItem = 103;
    static constexpr int kLamps = 7;

    static SignDataManage* getInstance();

    /// Creates the table when it is missing and adds a row of zeros, as the start-up of a new game does.
    void initTable();
    /// One more lamp, or none again after the seventh.
    void setSignLampNumber();
    int getSignLampNumber();
    void setRewardData(const std::string& type, const std::string& id, const std::string& number);
    /// Kind, id and count of every row, by column name.
    std::vector<std::map<std::string, std::string>> getRewardData();
    int getSignType();

    // Its steps of the save cycle
    void createTables() override { initTable(); }
};

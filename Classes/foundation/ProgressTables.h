/*
 * Fixes the spelling of the names under which achievement, mission and lamp data are found: plist
 * files, the keys inside the entries for achievements and missions, and database tables with their
 * columns. A value that has both a key and a column has two different strings, such as "goal" and
 * "_achieveGoal", so moving it from one to the other means pairing two constants. There is no
 * logic here; reader and writer agree only as long as they use the same constant.
 */
#pragma once

// Files, tables and columns of the achievements, the missions and the sign-in lamps.

inline constexpr char kAchievementFile[] = "achievementAttribute.plist";

namespace achievement_key {
// The namespace is needed because mission_key defines kDes, kType and other names again; side by
// side in one scope they would not compile.
inline constexpr char kName[] = "name";
inline constexpr char kDes[] = "des";
inline constexpr char kGoal[] = "goal";
inline constexpr char kRewardGems[] = "rewardGems";
inline constexpr char kRewardCoins[] = "rewardCoins";
inline constexpr char kRewardPoints[] = "rewardPoints";
inline constexpr char kType[] = "type";
}  // namespace achievement_key

inline constexpr char TABLE_ACHIEVEMENT[] = "table_Achievement";
inline constexpr char COL_NAME_ACHIEVEMENT_ID[] = "_achieveId";
inline constexpr char COL_NAME_ACHIEVEMENT_NAME[] = "_achieveName";
inline constexpr char COL_NAME_ACHIEVEMENT_DES[] = "_achieveDes";
inline constexpr char COL_NAME_ACHIEVEMENT_GOAL[] = "_achieveGoal";
inline constexpr char COL_NAME_ACHIEVEMENT_REWARDPOINTS[] = "_achievePoints";
// The stored spelling does not follow from the constant's name: here it contains "Id", so use the
// constant and never build the name from a pattern.
inline constexpr char COL_NAME_ACHIEVEMENT_REWARDGEMS[] = "_achieveIdGems";
inline constexpr char COL_NAME_ACHIEVEMENT_REWARDCOINS[] = "_achieveCoins";
inline constexpr char COL_NAME_ACHIEVEMENT_TYPE[] = "_achieveType";
// Like the id column and the next one, this has no counterpart in achievement_key.
inline constexpr char COL_NAME_ACHIEVEMENT_CUR_VALUE[] = "_achieveCurValue";
inline constexpr char COL_NAME_ACHIEVEMENT_GOT[] = "_achieveGot";

inline constexpr char kMissionFile[] = "missionAttribute.plist";
// An id held as text, so a numeric use has to convert it first.
inline constexpr char kMissionCurrentBlockId[] = "100001";
inline constexpr char kMissionExtractCountId[] = "100002";

namespace mission_key {
inline constexpr char kDes[] = "des";
inline constexpr char kTaskId[] = "taskId";
inline constexpr char kRewardGems[] = "rewardGems";
inline constexpr char kRewardCoins[] = "rewardCoins";
inline constexpr char kRewardItems[] = "rewardItems";
inline constexpr char kType[] = "type";
inline constexpr char kAimId[] = "aimId";
inline constexpr char kMaxNum[] = "maxNum";
inline constexpr char kCountType[] = "countType";
inline constexpr char kTarget[] = "target";
inline constexpr char kStatus[] = "status";
inline constexpr char kDesName[] = "desName";
}  // namespace mission_key

inline constexpr char TABLE_TASK[] = "table_Task";
inline constexpr char COL_NAME_TASK_ID[] = "_taskId";
inline constexpr char COL_NAME_TASK_DES[] = "_taskDes";
// The one task column without a counterpart in mission_key.
inline constexpr char COL_NAME_TASK_BLOCKID[] = "_taskBlockId";
inline constexpr char COL_NAME_TASK_REWARDGEMS[] = "_taskRewardGems";
inline constexpr char COL_NAME_TASK_REWARDCOINS[] = "_taskRewardCoins";
inline constexpr char COL_NAME_TASK_REWARDITEMS[] = "_taskRewardItems";
inline constexpr char COL_NAME_TASK_TYPE[] = "_taskType";
inline constexpr char COL_NAME_TASK_AIMID[] = "_taskAimId";
// SQLite ignores the case of these letters, but comparing strings in C++ does not.
inline constexpr char COL_NAME_TASK_MAXNUM[] = "_taskMAXNUM";
inline constexpr char COL_NAME_TASK_COUNTTYPE[] = "_taskCountType";
inline constexpr char COL_NAME_TASK_TARGET[] = "_taskTarget";
inline constexpr char COL_NAME_TASK_STATUS[] = "_taskStatus";
inline constexpr char COL_NAME_TASK_DESNAME[] = "_taskDesName";

inline constexpr char kLampRingFile[] = "turntableBingoAttribute.plist";

inline constexpr char TABLE_LAMP[] = "lamp_Task";
inline constexpr char COL_NAME_LAMP_SIGAN_NUM[] = "_lampSignNum";
inline constexpr char COL_NAME_LAMP_TYPE[] = "_lampType";
inline constexpr char COL_NAME_LAMP_ID[] = "_lampId";
inline constexpr char COL_NAME_LAMP_NUMBER[] = "_lampNumber";
inline constexpr char COL_NAME_LAMP_RESERVED[] = "_lampReserved";
inline constexpr char COL_NAME_LAMP_RESERVED_1[] = "_lampReserved_1";

inline constexpr char kLevelRewardTable[] = "levelReward";

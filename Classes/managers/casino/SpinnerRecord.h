#pragma once

#include <optional>
#include <string>

#include "foundation/Answers.h"
#include "state/StoredManager.h"

inline constexpr char TABLE_SPINNER[] = "table_spinner";
inline constexpr char COL_NAME_CATEGORY[] = "_spinner_category";
inline constexpr char COL_NAME_SPINNER_TIMES[] = "_spinner_times";
inline constexpr const char* COL_NAME_SPINNER_AREA1 = "_spinner_area1";
inline constexpr const char* COL_NAME_SPINNER_AREA2 = "_spinner_area2";
inline constexpr const char* COL_NAME_SPINNER_AREA3 = "_spinner_area3";
inline constexpr const char* COL_NAME_SPINNER_AREA4 = "_spinner_area4";
inline constexpr const char* COL_NAME_SPINNER_AREA5 = "_spinner_area5";
inline constexpr const char* COL_NAME_SPINNER_AREA6 = "_spinner_area6";
inline constexpr const char* COL_NAME_SPINNER_AREA7 = "_spinner_area7";
inline constexpr const char* COL_NAME_SPINNER_AREA8 = "_spinner_area8";
inline constexpr const char* COL_NAME_SPINNER_AREA9 = "_spinner_area9";
inline constexpr const char* COL_NAME_SPINNER_AREA10 = "_spinner_area10";
inline constexpr char COL_NAME_CAN_ROTATE[] = "_spinner_can_rotate";
inline constexpr char COL_NAME_SPINNER_OWED[] = "_spinner_owed";
inline constexpr char COL_NAME_SPINNER_UNCOUNTED[] = "_spinner_uncounted";

/// The daily wheel's record in the save: row 1 holds the day's spins, whether the free spin is left and each area's
/// reward, row 2 the day that the wheel was built for and each area's kind. A new game makes it, and the wheel of an
/// older one when it first opens.
/// A prize won while the bag had no room is owed with the other goods owed (`state/OwedGoodsRecord.h`), until it is in
/// the bag or the player lets it go, so that a game that ends meanwhile still hands it over; the column that older
/// games kept it in is taken over from there.
class SpinnerRecord : public StoredManager {
public:
    static constexpr int kAreas = 10;

    static SpinnerRecord* getInstance();

    /// Creates the table with its two rows, in a commit of their own or the caller's; false when it exists already,
    /// which then gains the owed prize's column if an older game made it without one, or when the save did not keep
    /// it.
    [[nodiscard]] static bool initTable();
    [[nodiscard]] static bool dropTable();
    /// Whether the wheel has made its table.
    static bool exists();
    // Each write answers whether it held; within a transaction, its commit answers for it too.
    static int spins();
    /// The same for a purchase whose price it decides: nothing when the save could not be read just now.
    static std::optional<int> knownSpins();
    [[nodiscard]] static bool setSpins(int count);
    static bool canRotate();
    /// The same for a spin that it decides: nothing when the save could not be read just now.
    static std::optional<bool> knownCanRotate();
    [[nodiscard]] static bool setCanRotate(bool can);
    /// The day's stamp, in server seconds.
    static long long day();
    static std::optional<long long> knownDay();
    [[nodiscard]] static bool setDay(long long stamp);
    /// The column of an area from 1 to kAreas; that of area 1 for any other.
    static std::string areaColumn(int area);
    [[nodiscard]] static bool setArea(int area, int kind, int rewardId);
    static int areaKind(int area);
    static int areaReward(int area);
    /// The prize won and not yet in the bag: its kind (0 when none is owed), the area's reward and, of goods, the
    /// serial of the very goods drawn, which are kept with the wheel. Part of the caller's transaction, so that the
    /// spin and the prize it owes go into the save together.
    [[nodiscard]] static bool owe(int kind, int rewardId, int serial = 0);
    static int owedKind();
    /// The same for a hand-over that it decides: nothing when the save could not be read just now.
    static std::optional<int> knownOwedKind();
    static int owedReward();
    /// The serial written with the reward; 0 when none was: for goods whose reward is their serial, and for goods that
    /// older games owed by their id alone.
    static int owedSerial();
    [[nodiscard]] static bool settle() { return owe(0, 0); }
    /// Spins whose achievement, pass and task counts wait for the wheel to stop.
    static int uncounted();
    static std::optional<int> knownUncounted();
    [[nodiscard]] static bool setUncounted(int spins);

    // Its steps of the save cycle: a new game makes the record, and a reset of the game drops it, within the
    // transaction of each, whose commit answers for it.
    void createTables() override { notActedOn(initTable(), "transaction"); }
    void dropTables() override { notActedOn(dropTable(), "transaction"); }

private:
    SpinnerRecord() = default;
};

/// The row reader of the wheel's table (`DBUtil::getDataInfo`): the row's first column, as an integer, into the int at
/// `number`.
int select_spinner_calback(void* number, int columnCount, char** values, char** columnNames);

/*
 * Reports what happens in the game to the host's analytics client, each report as one call by
 * method name on a shared constant client. Typed keys are turned into the service's event names
 * through tables indexed by the enum's number, so the enums in the header and the tables here must
 * change together. No state is kept between calls, and nothing is returned to the caller.
 */
#include "foundation/UMengUtil.h"

#include "foundation/PriceTiers.h"

#include <fmt/format.h>
#include <array>

#include "foundation/PlatformClass.h"

namespace {

constexpr PlatformClass kClient{UMengUtil::kPlatformClass};

// Indexed by USER_OPERATION_KEY, so the order is fixed: Rate is 12 and picks "useact_pinglun". A
// name inserted in the middle would shift the events after it.
constexpr std::array<std::string_view, 24> kOperationEvents = {
    "useact_enter_tolm",   "useact_back_jz",         "useact_die_cd",         "useact_crash_ok",
    "useact_crash_quit",   "useact_task_finish",     "useact_achemt_finish",  "useact_equip_fm",
    "useact_free_zhuanp",  "useact_reinforce_equip", "useact_dianjin",        "useact_tiegao",
    "useact_pinglun",      "draw_first_Easy",        "draw_putong_20_Easy",   "draw_putong_40_Easy",
    "draw_putong_60_Easy", "draw_putong_80_Easy",    "draw_emeng_20_Easy",    "draw_emeng_40_Easy",
    "draw_emeng_60_Easy",  "draw_emeng_80_Easy",     "draw_putong_pass_Easy", "draw_emeng_pass_Easy",
};

// Indexed by COST_CRYSTAL in the same way: Revive is 3 and picks "buy_revive1".
constexpr std::array<std::string_view, 22> kCrystalItems = {
    "buy_depot_kc",
    "buy_reload_shop",
    "buy_hight_equip",
    "buy_revive1",
    "buy_zhuanp",
    "buy_reinforce_equip",
    "buy_reform_equip",
    "buy_add_equip",
    "buy_gold_drug",
    "buy_exp_drug",
    "buy_luck_drug",
    "buy_lethe_drug",
    "buy_chuji_life_drug",
    "buy_zhongji_life_drug",
    "buy_gaoji_life_drug",
    "buy_chuji_magic_drug",
    "buy_zhongji_magic_drug",
    "buy_gaoji_magic_drug",
    "buy_teji_life_drug",
    "buy_teji_magic_drug",
    "buy_energy_repo_drug",
    "open_mishi_box",
};

// Indexed by REWARD: Mail is 4 and picks "award_mail".
constexpr std::array<std::string_view, 8> kRewardBonuses = {
    "award_wx_share", "award_fb_share", "award_task",     "award_achemt",
    "award_mail",     "award_jfq",      "award_Comments", "award_moregame",
};

/// A value outside the table is still reported, under an empty name.
template <typename Table, typename Key>
std::string nameOf(const Table& table, Key key) {
    // A negative key becomes a huge unsigned number, so the one comparison below covers both ends
    // of the table.
    const auto index = static_cast<std::size_t>(key);
    return index < table.size() ? std::string(table[index]) : std::string();
}

// Start, finish and fail must name a fight identically, so all three build the id here: monster
// "5001" on the difficulty numbered 1 gives "5001_1".
std::string levelId(const std::string& monster, TOLM_DIFFICULTY difficulty) {
    return fmt::format("{}_{}", monster, static_cast<int>(difficulty));
}

}  // namespace

void UMengUtil::userOperation(USER_OPERATION_KEY key) { userOperation(nameOf(kOperationEvents, key)); }

void UMengUtil::userOperation(const std::string& event) { kClient.call("event", {event}); }

void UMengUtil::useCrystal(COST_CRYSTAL kind, int count, double price) {
    use(nameOf(kCrystalItems, kind), count, price);
}

void UMengUtil::use(const std::string& item, int count, double price) { kClient.call("use", {item, count, price}); }

void UMengUtil::reward(REWARD kind, int amount) {
    // Only the name and the amount vary; the last two arguments are the same for each kind of
    // reward.
    kClient.call("bonus", {nameOf(kRewardBonuses, kind), amount, 1.0, 1});
}

// The report key is the price tier; the order and the product are not part of the report.
void UMengUtil::pay_Crystal(const std::string&, CONSUME_KEY tier, int source, int coin, int) {
    // A tier without a price is still reported, with 0 as its cash; Yuan30 is 2 and reads the
    // third price.
    const auto index = static_cast<std::size_t>(tier);
    const double cash = index < priceTiers::kCount ? priceTiers::kYuan[index] : 0;
    kClient.call("pay", {cash, source, static_cast<double>(coin)});
}

void UMengUtil::setUserLevel(int level) { kClient.call("setUserLevel", {level}); }

void UMengUtil::startKillMonster(const std::string& monster, TOLM_DIFFICULTY difficulty) {
    kClient.call("startLevel", {levelId(monster, difficulty)});
}

void UMengUtil::finishKillMonster(const std::string& monster, TOLM_DIFFICULTY difficulty) {
    kClient.call("finishLevel", {levelId(monster, difficulty)});
}

void UMengUtil::failKillMonster(const std::string& monster, TOLM_DIFFICULTY difficulty) {
    kClient.call("failLevel", {levelId(monster, difficulty)});
}

std::string returnString(int value) { return std::to_string(value); }

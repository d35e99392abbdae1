#pragma once

#include <string>
#include <string_view>

#include "foundation/GameModes.h"

enum class USER_OPERATION_KEY {
    EnterDungeon = 0,
    BackToTown = 1,
    Die = 2,
    ResumeRun = 3,
    AbandonRun = 4,
    FinishTask = 5,
    FinishAchievement = 6,
    Enchant = 7,
    FreeSpin = 8,
    Strengthen = 9,
    GoldenTouch = 10,
    UsePick = 11,
    Rate = 12,
    FirstChest = 13,
    NormalChest20 = 14,
    NormalChest40 = 15,
    NormalChest60 = 16,
    NormalChest80 = 17,
    NightmareChest20 = 18,
    NightmareChest40 = 19,
    NightmareChest60 = 20,
    NightmareChest80 = 21,
    NormalPassChest = 22,
    NightmarePassChest = 23,
};

/// What diamonds were spent on.
enum class COST_CRYSTAL {
    WarehousePage = 0,
    ShopRefresh = 1,
    RareEquipment = 2,
    Revive = 3,
    Spin = 4,
    Strengthen = 5,
    Reform = 6,
    BagPage = 7,
    GoldPotion = 8,
    ExpPotion = 9,
    LuckPotion = 10,
    LethePotion = 11,
    SmallLifePotion = 12,
    MediumLifePotion = 13,
    LargeLifePotion = 14,
    SmallMagicPotion = 15,
    MediumMagicPotion = 16,
    LargeMagicPotion = 17,
    SuperLifePotion = 18,
    SuperMagicPotion = 19,
    EnergyPotion = 20,
    SecretRoomChest = 21,
};

/// Where free diamonds came from.
enum class REWARD {
    WeChatShare = 0,
    FacebookShare = 1,
    Task = 2,
    Achievement = 3,
    Mail = 4,
    OfferWall = 5,
    Rating = 6,
    MoreGames = 7,
};

/// The price tier of a completed purchase, by its price in yuan.
enum class CONSUME_KEY {
    Yuan6 = 0,
    Yuan18 = 1,
    Yuan30 = 2,
    Yuan68 = 3,
    Yuan128 = 4,
    Yuan198 = 5,
    Yuan328 = 6,
    Yuan648 = 7,
};

/// Usage events for the analytics service, handed to the host's analytics client.
class UMengUtil {
public:
    /// The host's analytics client: event, use, bonus, pay, setUserLevel, startLevel, finishLevel, failLevel.
    static constexpr std::string_view kPlatformClass = "umeng/MobClickCpp";

    static void userOperation(USER_OPERATION_KEY key);
    /// An event that only has a name.
    static void userOperation(const std::string& event);
    static void useCrystal(COST_CRYSTAL kind, int count, double price);
    static void use(const std::string& item, int count, double price);
    static void reward(REWARD kind, int amount);
    static void setUserLevel(int level);
    static void startKillMonster(const std::string& monster, TOLM_DIFFICULTY difficulty);
    static void finishKillMonster(const std::string& monster, TOLM_DIFFICULTY difficulty);
    static void failKillMonster(const std::string& monster, TOLM_DIFFICULTY difficulty);
    /// A completed purchase: its order, its price tier, where it came from, the diamonds granted and the product.
    static void pay_Crystal(const std::string& orderId, CONSUME_KEY tier, int source, int coin, int productType);

    // Hooks of other services, which are not in use.
    static void eventCustom() {}  ///< The game never calls it.
    /// The game never calls it.
    static void userAccount(const std::string& /*account*/, const std::string& /*name*/) {}
    static void onCreateRole(const std::string& /*name*/) {}
    static void TDsetLevel(const std::string& /*userId*/, int /*level*/) {}
    static void TDonBeginLayer(const std::string& /*floor*/, TOLM_DIFFICULTY) {}
    static void TDonCompletedLayer(const std::string& /*floor*/, TOLM_DIFFICULTY) {}
    static void TDonFailedLayer(const std::string& /*floor*/, TOLM_DIFFICULTY, const std::string& /*reason*/) {}
};

/// The decimal text of an integer.
std::string returnString(int value);

#pragma once

#include <string>
#include <string_view>

/// The publisher's service kit in the platform part: the player's life-cycle reports, the kit's own pages, what the
/// kit knows of the player and the installation, and the phone and identity-card bindings. A method that the kit
/// lacks does nothing and answers a neutral value.
class DravestSDKUtil {
public:
    static constexpr char kPlatformClass[] = "com/orvane/game/account/DravestSDKUtil";

    DravestSDKUtil() = delete;

    // Life-cycle reports

    static void activationReport();
    /// The first start of the installation, once.
    static void checkAndReportFirstTimePlay();  ///< The game never calls it.
    /// Once for each user of the kit.
    static void checkAndReportRegister();  ///< The game never calls it.
    static void registerReport();
    static void loginReport();
    static void logoutReport();
    static void levelUpReport();  ///< The game never calls it.
    /// The kit reports the role itself; the text is not passed on.
    static void roleCreateReport(const std::string& role);  ///< The game never calls it.

    // The kit's pages

    static void helper();         ///< The game never calls it.
    static void accountCenter();  ///< The game never calls it.
    static void showHelpPage();
    static void exit();                  ///< The game never calls it.
    static void showPrivacyAgreement();  ///< The game never calls it.
    static void setLoginType(int type);

    // What the kit knows

    static std::string getUserId();       ///< The game never calls it.
    static std::string getPlayerAdult();  ///< The game never calls it.
    static std::string getChannelNo();
    static std::string getAge();     ///< The game never calls it.
    static std::string getIDCard();  ///< The game never calls it.
    static std::string getBindingPhoneNumber();
    static std::string getPackageName();  ///< The game never calls it.
    static std::string getAppID();        ///< The game never calls it.
    /// 0 when no phone is bound; 1 when the kit cannot say.
    static int getIsPhoneBinding();
    /// 0 for an account that is not a guest's; 1 when the kit cannot say.
    static int getIsAnonymous();
    static bool isDravestPack();       ///< The game never calls it.
    static bool isKTOn();              ///< The game never calls it.
    static bool isGMToolOn();          ///< The game never calls it.
    static bool getTapTapInstalled();  ///< The game never calls it.

    // Bindings. The kit answers through the binding forms' entry points below.

    /// Purpose 1 asks for a code to bind a phone, 2 for one to bind an identity card.
    static void sendSMSVerification(const std::string& phone, int purpose);
    static void sendPhoneBinding(const std::string& phone, const std::string& code);
    static void sendCardBinding(const std::string& name, const std::string& idNumber, const std::string& code);
    /// Tells the kit that a binding has changed.
    static void sendPhoneBindInfo();
    /// A phone bound to the account is worth this many diamonds.
    static constexpr int kPhoneBindingDiamonds = 1000;
    /// `NotSaved`: memory follows the save; `Held`: another program held the save as the diamonds were kept, and
    /// memory follows the save; `Unreadable`: the save could not be read just now, which the player was told, and
    /// nothing is given.
    enum class [[nodiscard]] Reward{Given, NotSaved, Held, Unreadable};
    /// Gives the diamonds of a phone bound, in one commit.
    static Reward givePhoneBindingReward();

    // The distribution channel

    /// The game's index of a channel number of the kit; 0 for one it does not know.
    static int channelIndex(std::string_view kitNumber);
    /// Asks the kit each time.
    static int getConvertedChannelNoInt();
    /// The index as text, or else the kit's own number; kept once known.
    static std::string getConvertedChannelNo();  ///< The game never calls it.
    static std::string convertedNo;

    // What the kit asks of the game

    static std::string getNicknameString();  ///< The game never calls it.
    static std::string getLVString();        ///< The game never calls it.
    static std::string getGameUserId();      ///< The game never calls it.
    static std::string getKTPlayUserId();    ///< The game never calls it.
    /// Both read the game database that is in use; a run writes its changes there as it goes.
    static int getCurrentDiamond();   ///< The game never calls it.
    static int getFCurrentDiamond();  ///< The game never calls it.
    static bool isChannelNoAccount() { return false; }
};

// What the kit calls, on the engine thread.

std::string Java_com_orvane_game_account_DravestSDKUtil_getNicknameString();  ///< The game never calls it.
std::string Java_com_orvane_game_account_DravestSDKUtil_getLVString();
std::string Java_com_orvane_game_account_DravestSDKUtil_getGameUserId();    ///< The game never calls it.
std::string Java_com_orvane_game_account_DravestSDKUtil_getKTPlayUserId();  ///< The game never calls it.
std::string Java_com_orvane_game_account_DravestSDKUtil_getWebUserID();     ///< The game never calls it.
int Java_com_orvane_game_account_DravestSDKUtil_getCurrentDiamond();
int Java_com_orvane_game_account_DravestSDKUtil_getFCurrentDiamond();  ///< The game never calls it.
bool Java_com_orvane_game_account_DravestSDKUtil_isChannelNoAccount();
/// The kit has signed the player out: the login scene takes over.
void Java_com_orvane_game_account_DravestSDKUtil_sdkLogOut();
/// The answers to the binding forms' requests; code 100 is a success.
void Java_com_orvane_game_account_DravestSDKUtil_responsSMSVerification(int code, const std::string& message);
void Java_com_orvane_game_account_DravestSDKUtil_responsPhoneBinding(int code, const std::string& message);
void Java_com_orvane_game_account_DravestSDKUtil_responsCardBinding(int code, const std::string& message);

#pragma once

#include <cstdint>
#include <string>

class JsonObject;

/// Reports of the player's life cycle to the publisher. Here the kit sends them; the JSON reports are the form in
/// which a build without the kit posts them to the publisher's log service itself.
class DravestLogmonitorUtil {
public:
    DravestLogmonitorUtil() = delete;

    // Through the kit

    static void checkAndReportFirstTimePlay();
    static void activationReport();
    /// Once for each device.
    static void checkAndReportRegister();
    static void registerReport();
    static void setRoleCreateFlag(bool created);
    static bool getRoleCreateFlag();         ///< The game never calls it.
    static void checkAndReportRoleCreate();  ///< The game never calls it.
    static void roleCreateReport();          ///< The game never calls it.
    static void loginReport();
    static void logoutReport();
    /// A completed purchase: its price, the amount that the price stands for, and its order. The kit reports
    /// purchases itself, so nothing is sent.
    static void payReport(int price, int amount, const std::string& orderId);

    // Posted to the log service

    static void iosActivationReport();                                            ///< The game never calls it.
    static void iosRegisterReport();                                              ///< The game never calls it.
    static void iosRoleCreateReport();                                            ///< The game never calls it.
    static void iosLoginLogoutReport(bool login, bool newAccount);                ///< The game never calls it.
    static void iosPayReport(int price, int amount, const std::string& orderId);  ///< The game never calls it.
    /// The members that every report begins with; an activation has no account yet.
    static void setBaseParams(JsonObject& report, bool activation);              ///< The game never calls it.
    static void iosDoReport(const std::string& path, const JsonObject& report);  ///< The game never calls it.

    static std::string getAccountName();     ///< The game never calls it.
    static std::string getRoleId();          ///< The game never calls it.
    static std::string getNicknameString();  ///< The game never calls it.
    static std::string getLVString();        ///< The game never calls it.
    static int getFCurrentDiamond();         ///< The game never calls it.
    static int getCurrentDiamond();          ///< The game never calls it.
    /// Today, as eight digits.
    static std::string getDateString();                                             ///< The game never calls it.
    static std::string getGameUserId();                                             ///< The game never calls it.
    static std::string getSign(const std::string& first, const std::string& date);  ///< The game never calls it.

    static bool m_roleCreateFlag;
    static std::int64_t m_lastLoginTime;
};

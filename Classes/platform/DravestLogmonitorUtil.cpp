#include "platform/DravestLogmonitorUtil.h"

#include <fmt/format.h>

#include "engine/io/Bridge.h"
#include "foundation/CommonUtils.h"
#include "foundation/DataController.h"
#include "foundation/DateUtils.h"
#include "foundation/Json.h"
#include "foundation/MD5.h"
#include "net/web/WebRequest.h"
#include "platform/DravestSDKUtil.h"
#include "platform/OnceOnly.h"

namespace {

/// The publisher's number for this game, in account names and as the channel of every report.
constexpr char kGameChannel[] = "210009";
constexpr char kGameCode[] = "tolm";
constexpr char kServerName[] = "Tolm";
constexpr char kServerId[] = "1";
/// Shared with the log service.
constexpr char kSigningSetting[] = "publisherLogSigningString";
constexpr int kLogin = 1, kLogout = 2;
constexpr int kYes = 1, kNo = 2;

/// The members that name the role, after the report's own.
JsonObject& addRole(JsonObject& report) {
    return report.add("roleId", DravestLogmonitorUtil::getRoleId())
        .add("roleName", DravestLogmonitorUtil::getNicknameString());
}

JsonObject& addServer(JsonObject& report) { return report.add("serverName", kServerName).add("serverId", kServerId); }

}  // namespace

bool DravestLogmonitorUtil::m_roleCreateFlag = false;
std::int64_t DravestLogmonitorUtil::m_lastLoginTime = 0;

void DravestLogmonitorUtil::checkAndReportFirstTimePlay() { reportOnce(kFirstStartUnreported, activationReport); }
void DravestLogmonitorUtil::activationReport() { DravestSDKUtil::activationReport(); }
void DravestLogmonitorUtil::checkAndReportRegister() {
    // The device's advertising identifier, which this platform does not have.
    const std::string key = kRegistrationReported.key(CommonUtils::getIOSIDFA());
    reportOnce(kRegistrationReported.member(key), registerReport);
}
void DravestLogmonitorUtil::registerReport() { DravestSDKUtil::registerReport(); }
void DravestLogmonitorUtil::setRoleCreateFlag(bool created) { m_roleCreateFlag = created; }
bool DravestLogmonitorUtil::getRoleCreateFlag() { return m_roleCreateFlag; }
void DravestLogmonitorUtil::checkAndReportRoleCreate() {
    if (!m_roleCreateFlag) return;
    m_roleCreateFlag = false;
    roleCreateReport();
}
void DravestLogmonitorUtil::roleCreateReport() { DravestSDKUtil::roleCreateReport(""); }
void DravestLogmonitorUtil::loginReport() { DravestSDKUtil::loginReport(); }
void DravestLogmonitorUtil::logoutReport() { DravestSDKUtil::logoutReport(); }
void DravestLogmonitorUtil::payReport(int, int, const std::string&) {}

void DravestLogmonitorUtil::iosActivationReport() {
    JsonObject report;
    setBaseParams(report, true);
    iosDoReport("api/mg_log!addMgActivateLog.action", report);
}

void DravestLogmonitorUtil::iosRegisterReport() {
    JsonObject report;
    setBaseParams(report, false);
    iosDoReport("api/mg_log!addMgRegisterLog.action", addServer(report));
}

void DravestLogmonitorUtil::iosRoleCreateReport() {
    JsonObject report;
    setBaseParams(report, false);
    iosDoReport("api/mg_log!addMgCreateRoleLog.action", addServer(addRole(report)));
}

void DravestLogmonitorUtil::iosLoginLogoutReport(bool login, bool newAccount) {
    const std::int64_t uptime = CommonUtils::uptime();
    std::int32_t timeUsed = 0;
    if (login) {
        m_lastLoginTime = uptime;
    } else {
        timeUsed =
            static_cast<std::int32_t>(static_cast<std::uint32_t>(uptime) - static_cast<std::uint32_t>(m_lastLoginTime));
    }
    JsonObject report;
    setBaseParams(report, false);
    report.add("loginMode", login ? kLogin : kLogout)
        .add("loginType", 1)
        .add("newAccount", newAccount ? kYes : kNo)
        .add("creditAccount", kNo)
        .add("timeUsed", timeUsed);
    addServer(addRole(report).add("roleLevel", getLVString())).add("diamondAmount", getFCurrentDiamond());
    if (login) {
        const std::string user = DataController::getWebUserID();
        const std::string version = CommonUtils::getMyVersion();
        report.add("extend", user.empty() ? fmt::format("{{\"edition\":\"{}\"}}", version)
                                          : fmt::format("{{\"edition\":\"{}\",\"newid\":\"{}\",\"compile\":\"{}\"}}",
                                                        version, user, "release"));
    }
    iosDoReport("api/mg_log!addMgLoginLog.action", report);
}

void DravestLogmonitorUtil::iosPayReport(int price, int amount, const std::string& orderId) {
    JsonObject report;
    setBaseParams(report, false);
    // The log service reads the channel a second time here.
    report.add("channel", kGameChannel)
        .add("type", 1)
        .add("moneyType", 1)
        .add("moneyChange", amount)
        .add("moneyLeft", getCurrentDiamond())
        .add("price", price)
        .add("orderId", orderId);
    iosDoReport("api/mg_log!addMgChargeLog.action", addServer(addRole(report).add("roleLevel", getLVString())));
}

void DravestLogmonitorUtil::setBaseParams(JsonObject& report, bool activation) {
    const std::string date = getDateString();
    const std::string account = activation ? kGameCode : getAccountName();
    if (!activation) report.add("accountName", account);
    report.add("gameType", "1")
        .add("gameCode", kGameCode)
        .add("createDate", date)
        .add("channel", kGameChannel)
        .add("sign", getSign(account, date))
        .add("osVer", CommonUtils::getIOSVersion())
        .add("terminInfo", CommonUtils::getIPhoneTerminalVersion())
        .add("mac", CommonUtils::macaddress())
        .add("imei", CommonUtils::getIOSIDFA());
}

void DravestLogmonitorUtil::iosDoReport(const std::string& path, const JsonObject& report) {
    // The log service reads the JSON as it stands after the name; the answer tells nothing.
    web::send({.service = web::kPublisherLogService, .path = path, .body = "params=" + report.dump()},
              [](const web::Response&) {});
}

std::string DravestLogmonitorUtil::getAccountName() {
    return fmt::format("{}_{}_{}", kGameChannel, getGameUserId(), DataController::getKTPlayUserID());
}
std::string DravestLogmonitorUtil::getRoleId() {
    return fmt::format("{}_{}", getGameUserId(), DataController::getKTPlayUserID());
}
std::string DravestLogmonitorUtil::getNicknameString() { return DravestSDKUtil::getNicknameString(); }
std::string DravestLogmonitorUtil::getLVString() { return DravestSDKUtil::getLVString(); }
int DravestLogmonitorUtil::getFCurrentDiamond() { return DravestSDKUtil::getFCurrentDiamond(); }
int DravestLogmonitorUtil::getCurrentDiamond() { return DravestSDKUtil::getCurrentDiamond(); }
std::string DravestLogmonitorUtil::getGameUserId() { return DravestSDKUtil::getGameUserId(); }

std::string DravestLogmonitorUtil::getDateString() { return DateUtils::getCurrentTime("%Y%m%d"); }

std::string DravestLogmonitorUtil::getSign(const std::string& first, const std::string& date) {
    return TOLM::MD5(first + engine::bridge::getSetting(kSigningSetting) + date).toString();
}

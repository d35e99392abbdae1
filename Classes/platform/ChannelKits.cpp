#include "platform/ChannelKits.h"

#include "foundation/PlatformClass.h"

namespace {

constexpr PlatformClass k360{"com/orvane/game/account/Channel360SDKUtil"};
constexpr PlatformClass kQianBao{"com/orvane/game/account/QianBaoSDKUtil"};
constexpr PlatformClass kTapTap{"com/orvane/game/account/TAPTAPSDKUtil"};

}  // namespace

void Channel360SDKUtil::startLevel(const std::string& level) { k360.call("JNI_startLevel", {level}); }
void Channel360SDKUtil::finishLevel(const std::string& level) { k360.call("JNI_finishLevel", {level}); }
void Channel360SDKUtil::failLevel(const std::string& level, const std::string&) { k360.call("JNI_failLevel", {level}); }
void Channel360SDKUtil::pay(int a, int b, int c) { k360.call("JNI_pay", {a, b, c}); }
void Channel360SDKUtil::use(const std::string& item, int a, int b) { k360.call("JNI_use", {item, a, b}); }
void Channel360SDKUtil::role(const std::string& role) { k360.call("JNI_role", {role}); }

void QianBaoSDKUtil::initSDK() { kQianBao.call("initSDK"); }
void TAPTAPSDKUtil::initSDK() { kTapTap.call("initSDK"); }

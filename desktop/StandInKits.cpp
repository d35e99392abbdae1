#include "desktop/StandInKits.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/io/Bridge.h"
#include "foundation/CommonUtils.h"
#include "foundation/Json.h"
#include "foundation/NativeEntryPoints.h"
#include "managers/profile/ShareUtil.h"
#include "platform/AndroidAccountManager.h"
#include "platform/UMengUtil.h"
#include "platform/VideoAdManagerWrapper.h"

using namespace engine;

namespace desktop {
namespace {

constexpr int kVideoReward = 5;

bridge::Method answering(Value answer) {
    return [answer](const bridge::Arguments&) { return answer; };
}

/// A kit never answers inside the call that asks it.
bridge::Method later(std::function<void()> answer) {
    return [answer](const bridge::Arguments&) {
        scheduler::post(answer);
        return Value();
    };
}

std::string describe(const Value& value) {
    switch (value.kind()) {
        case Value::Kind::Bool: return value.asBool() ? "true" : "false";
        case Value::Kind::Integer: return std::to_string(value.asInt64());
        case Value::Kind::Real: return fmt::format("{}", value.asDouble());
        case Value::Kind::Text: return fmt::format("\"{}\"", value.asString());
        default: return "null";
    }
}

}  // namespace

void defineAnalyticsLog() {
    for (const std::string_view method :
         {"event", "use", "bonus", "pay", "setUserLevel", "startLevel", "finishLevel", "failLevel"}) {
        bridge::define(UMengUtil::kPlatformClass, method, [method](const bridge::Arguments& arguments) {
            std::string line;
            for (const auto& argument : arguments) line += (line.empty() ? "" : ", ") + describe(argument);
            logInfo("analytics {}({})", method, line);
            return Value();
        });
    }
}

void defineGuestAccount() {
    const auto define = [](std::string_view name, bridge::Method method) {
        bridge::define(AndroidAccountManager::kPlatformClass, name, std::move(method));
    };
    const auto signedIn = std::make_shared<bool>(true);

    define("JNI_getPlayerID", answering("guest"));
    define("JNI_getDisplayName", answering("Guest"));
    define("JNI_checkAccountLogin", [signedIn](const auto&) { return Value(*signedIn ? "1" : "0"); });
    define("JNI_doSignOut", [signedIn](const auto&) {
        *signedIn = false;
        return Value();
    });
    define("JNI_doConnect", later([signedIn] {
               *signedIn = true;
               Java_com_orvane_game_account_AndroidAccount_loginCallback(1);
           }));
    define("JNI_isAuthorized", later([signedIn] {
               const int subChannel = Java_com_orvane_game_account_AndroidAccount_getCurrentTencentChannel();
               Java_com_orvane_game_account_AndroidAccount_authCallback(*signedIn, subChannel);
           }));
    define("JNI_doSwitchAccount", later([] { Java_com_orvane_game_account_AndroidAccount_switchAccountCallback(1); }));
}

void defineInstantVideos() {
    bridge::define(CommonUtils::kPlatformClass, "adIsReady", answering(true));
    bridge::define(CommonUtils::kPlatformClass, "showRewardedVideo",
                   later(Java_com_orvane_game_util_CommonUtil_DidGive));
    bridge::define(
        VideoAdManagerWrapper::kPlatformClass, "loadRewardVideo", later([] {
            Java_com_orvane_game_util_RewardVideoUtil_callbackResult(JsonObject()
                                                                         .add("methodName", "completeRewardVideo")
                                                                         .add("result", true)
                                                                         .add("reward", kVideoReward)
                                                                         .dump());
        }));
}

void defineInstantShares() {
    bridge::define(MyShareLibs::kPlatformClass, "judgeWxInstall", answering(1));
    bridge::define(MyShareLibs::kPlatformClass, "doShare", [](const bridge::Arguments& arguments) {
        const int target = arguments.empty() ? 0 : arguments.front().asInt();
        scheduler::post([target] { Java_com_orvane_game_util_ShareUtil_sharedSuccess(target); });
        return Value();
    });
}

}  // namespace desktop

/*
 * Defines on the bridge local answers for the game's calls to the account, publisher, advert,
 * share and analytics classes. Some methods return their value at once; others return an empty
 * value and deliver the result afterwards by calling one of the Java_ entry points, through
 * scheduler::post or a one-second timer. Methods that depend on each other, such as sign-out and
 * the login check, share their state through pointers captured in their closures, so it lives as
 * long as they do. Only the bound phone number is also written to a file, and it is read back when
 * the publisher's methods are defined.
 */
#include "desktop/StandInKits.h"

#include <algorithm>
#include <memory>

#include "desktop/StandInFiles.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/io/Bridge.h"
#include "engine/io/Files.h"
#include "foundation/CommonUtils.h"
#include "foundation/Json.h"
#include "foundation/NativeEntryPoints.h"
#include "foundation/UMengUtil.h"
#include "managers/profile/ShareUtil.h"
#include "platform/AndroidAccountManager.h"
#include "platform/DravestSDKUtil.h"
#include "platform/VideoAdManagerWrapper.h"

using namespace engine;

namespace desktop {
namespace {

constexpr int kVideoReward = 5;
/// The publisher kit's answer codes.
constexpr int kSucceeded = 100, kValueMissing = 101, kAlreadyVerified = 107, kBusy = 999;
constexpr char kPhoneFile[] = "publisher-phone.txt";

// The value is captured by copy and given for each call, whatever the arguments.
bridge::Method answering(Value answer) {
    return [answer](const bridge::Arguments&) { return answer; };
}

/// A kit never answers inside the call that asks it.
bridge::Method later(std::function<void()> answer) {
    // The empty value returned here carries no result; that reaches the game through the entry
    // point which the posted function calls.
    return [answer](const bridge::Arguments&) {
        scheduler::post(answer);
        return Value();
    };
}

/// A login takes the player through the channel's own page, so its answer comes after the scene that asked is up.
constexpr float kChannelPageSeconds = 1;

/// The answers still to come from the channel's pages; a new host drops those of the one before.
Timers& channelPages() {
    // Made on first use and never deleted, so nothing still pending is destroyed in an uncertain
    // order at exit.
    static auto* timers = new Timers;
    return *timers;
}

// Uses the timers rather than scheduler::post so that defineGuestAccount() can still cancel the
// answer while it waits.
void afterChannelPage(std::function<void()> answer) { channelPages().addOnce({}, kChannelPageSeconds, answer); }

// Text is put in quotes so that the log tells the text "5" from the number 5. Kinds without a case
// of their own are written as null.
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
        // The captured view points at a string literal, so it stays valid however long the
        // definition is kept.
        bridge::define(UMengUtil::kPlatformClass, method, [method](const bridge::Arguments& arguments) {
            std::string line;
            // The integer 3 and the text potion give: 3, "potion". Testing for an empty line finds
            // the first argument reliably, because describe() never returns an empty string; even
            // an empty text gives its two quotes.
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
    // Shared by the login check, sign-out, connect and authorization below, so a change made by
    // one is seen by the others. Each new definition starts signed in.
    const auto signedIn = std::make_shared<bool>(true);
    // An answer left waiting from an earlier definition would otherwise still call the game's
    // login callback.
    channelPages().cancelAll();

    define("JNI_getPlayerID", answering("guest"));
    define("JNI_getDisplayName", answering("Guest"));
    define("JNI_checkAccountLogin", [signedIn](const auto&) { return Value(*signedIn ? "1" : "0"); });
    define("JNI_doSignOut", [signedIn](const auto&) {
        *signedIn = false;
        return Value();
    });
    define("JNI_doConnect", [signedIn](const auto&) {
        // The flag is set before the callback runs, so a login check made from inside the callback
        // already gets "1". Until the timer fires, the account still counts as signed out.
        afterChannelPage([signedIn] {
            *signedIn = true;
            Java_com_orvane_game_account_AndroidAccount_loginCallback(1);
        });
        return Value();
    });
    // The flag is read when the posted function runs, not when the game asks, so a sign-out made
    // in between is reported. The sub-channel is fetched from the game and handed straight back.
    define("JNI_isAuthorized", later([signedIn] {
               const int subChannel = Java_com_orvane_game_account_AndroidAccount_getCurrentTencentChannel();
               Java_com_orvane_game_account_AndroidAccount_authCallback(*signedIn, subChannel);
           }));
    // Reports success without touching the signed-in flag.
    define("JNI_doSwitchAccount", later([] { Java_com_orvane_game_account_AndroidAccount_switchAccountCallback(1); }));
}

// Shares the timers of the channel login, so a new defineGuestAccount() drops this answer too. It
// leaves the signed-in flag as it is.
void signInOnTheKitsPage() { afterChannelPage(Java_com_orvane_game_account_AndroidAccount_returnToGamescene); }

void definePublisherKit() {
    const auto define = [](std::string_view name, bridge::Method method) {
        bridge::define(DravestSDKUtil::kPlatformClass, name, std::move(method));
    };
    for (const std::string_view report : {"JNI_firstTimePlayReport", "JNI_registerReport", "JNI_loginReport",
                                          "JNI_logoutReport", "JNI_levelUpReport", "JNI_roleCreateReport"}) {
        // Only the report's name is logged; its arguments are ignored.
        define(report, [report](const bridge::Arguments&) {
            logInfo("publisher {}", report);
            return Value();
        });
    }
    // The kit's account keeps its phone across starts, as the publisher's server would.
    const StandInFiles kept(files::getWritablePath());
    // A missing file gives an empty string, which stands for "no phone bound" in the methods
    // below. The file is read just once, here; later questions are answered from memory.
    const auto phone = std::make_shared<std::string>(kept.read(kPhoneFile).value_or(""));
    define("JNI_getUserId", answering("guest"));
    define("JNI_getChannelNo", answering("000000"));
    define("JNI_getIsAnonymous", answering(0));
    define("JNI_getIsPhoneBinding", [phone](const auto&) { return Value(phone->empty() ? 0 : 1); });
    define("JNI_getBindingPhoneNumber", [phone](const auto&) { return Value(*phone); });
    define("JNI_setLoginType", answering(Value()));
    define("JNI_sendPhoneBindInfo", answering(Value()));
    // Every code is sent and the first binding succeeds; an account whose phone is bound is told so, as the real kit
    // refuses to verify it again. No message leaves the machine.
    define("JNI_sendSMSVerification",
           later([] { Java_com_orvane_game_account_DravestSDKUtil_responsSMSVerification(kSucceeded, ""); }));
    // The number is copied out before posting, because the arguments are only a reference
    // belonging to this call.
    define("JNI_sendPhoneBinding", [phone, kept](const bridge::Arguments& arguments) {
        const std::string number = arguments.empty() ? "" : arguments[0].asString();
        // Whether a phone is bound is tested when the posted function runs. If two different
        // numbers are sent before either runs, the first to run is kept and answered 100, and the
        // other gets 107. Memory changes only after the write succeeds, so a failed one, answered
        // 999, leaves the account unbound.
        scheduler::post([phone, kept, number] {
            if (!phone->empty())
                return Java_com_orvane_game_account_DravestSDKUtil_responsPhoneBinding(kAlreadyVerified, "");
            // A binding that the folder did not keep is the kit's server failing.
            if (!kept.write(kPhoneFile, number))
                return Java_com_orvane_game_account_DravestSDKUtil_responsPhoneBinding(kBusy, "");
            *phone = number;
            // Called after the number is set, so a game that asks for it inside the callback gets
            // the new one.
            Java_com_orvane_game_account_DravestSDKUtil_responsPhoneBinding(kSucceeded, "");
        });
        return Value();
    });
    // The form checks nothing itself: a name, number or code left empty is the kit's to refuse.
    define("JNI_sendCardBinding", [](const bridge::Arguments& arguments) {
        constexpr std::size_t kValues = 3;
        // The size is tested first, as begin() + 3 is only valid with three values present. Two
        // arguments, or three with an empty last one, give 101; three filled ones give 100, and
        // further arguments are not looked at.
        const bool complete =
            arguments.size() >= kValues && std::all_of(arguments.begin(), arguments.begin() + kValues,
                                                       [](const Value& value) { return !value.asString().empty(); });
        scheduler::post([complete] {
            Java_com_orvane_game_account_DravestSDKUtil_responsCardBinding(complete ? kSucceeded : kValueMissing, "");
        });
        return Value();
    });
}

void defineInstantVideos() {
    bridge::define(CommonUtils::kPlatformClass, "adIsReady", answering(true));
    bridge::define(CommonUtils::kPlatformClass, "showRewardedVideo",
                   later(Java_com_orvane_game_util_CommonUtil_DidGive));
    bridge::define(
        VideoAdManagerWrapper::kPlatformClass, "loadRewardVideo", later([] {
            // The result travels as a single JSON text naming the finished method, with the reward
            // of 5 inside it, unlike the other video call, whose entry point is posted as it
            // stands.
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
        // The target is handed back to the game unchanged in the success call; a call without
        // arguments counts as target 0.
        const int target = arguments.empty() ? 0 : arguments.front().asInt();
        scheduler::post([target] { Java_com_orvane_game_util_ShareUtil_sharedSuccess(target); });
        return Value();
    });
}

}  // namespace desktop

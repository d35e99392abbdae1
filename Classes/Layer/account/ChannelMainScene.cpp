/*
 * Drives many channels' sign-in scenes from one table. A row found by name is passed to `create`,
 * and `init` keeps its address before building the button, because the later steps read their
 * differences from it. A tap leads through `doLogin` to `logIn`, whose callback starts the game on
 * success. A row marked `AskFirst` begins with its button disabled and asks the channel once the
 * scene's transition is over.
 */
#include "Layer/account/ChannelMainScene.h"

#include <fmt/format.h>

#include "Layer/account/ChannelLogin.h"
#include "Layer/account/UCMainScene.h"
#include "engine/core/Log.h"
#include "foundation/PlatformClass.h"
#include "managers/profile/ChannelView.h"
#include "platform/AndroidAccountManager.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

using enum ChannelButtonY;
using enum ChannelLog;

// The name is both the lookup key and the text in the log, so changing it affects both. Rows that
// stop after the log style take the defaults: start with the button, no guest login. Only the
// Baidu row asks first, and `askChannel` needs the spinner sheet that this row loads.
constexpr ChannelScene kChannels[] = {
    {"Channel360MainScene", "ui_main_btn_360.png", HalfPlus40, true, Android},
    {"Channel4399MainScene", "ui_main_btn_4399.png", WholePlus20, false, Engine},
    {"ANZHIMainScene", "ui_main_btn_anzhi.png", WholePlus20, false, Engine},
    {"BaiduMainScene", "ui_main_btn_baidu.png", WholePlus20, true, Engine, ChannelStart::AskFirst, true},
    {"DangYueMainScene", "ui_main_btn_dangyue.png", WholePlus20, false, Engine},
    {"DIANXINMainScene", "ui_main_btn_dianxin.png", WholePlus20, false, None},
    {"DOUYUMainScene", "ui_main_btn_douyu.png", WholePlus20, false, Engine},
    {"GUAIMAOMainScene", "ui_main_btn_guaimao.png", WholePlus20, false, Engine},
    {"GUOPANMainScene", "ui_main_btn_guopan.png", WholePlus20, false, Engine},
    {"HUAWEIMainScene", "ui_main_btn_huawei.png", WholePlus20, false, Engine},
    {"JinLiMainScene", "ui_main_btn_jinli.png", WholePlus20, false, Engine, ChannelStart::Button, true},
    {"MUZHIWANMainScene", "ui_main_btn_muzhiwan.png", WholePlus20, false, Engine},
    {"NUBIAMainScene", "ui_main_btn_nubia.png", WholePlus20, false, Engine},
    {"OGPMainScene", "ui_main_btn_ogp.png", WholePlus20, false, Engine},
    {"OPPOMainScene", "ui_main_btn_oppo.png", WholePlus20, false, Engine},
    {"PPTVMainScene", "ui_main_btn_pptv.png", WholePlus20, false, Engine},
    {"QIKMainScene", "ui_main_btn_7k.png", WholePlus20, false, Engine},
    {"XINLANGMainScene", "ui_main_btn_sina.png", HalfPlus40, true, Android},
    {"SouGouMainScene", "ui_main_btn_sougou.png", HalfPlus40, true, Android},
    {"TTMainScene", "ui_main_btn_tt.png", WholePlus20, false, None},
    {"WanDouJiaMainScene", "ui_main_btn_wandoujia.png", WholePlus20, false, Engine, ChannelStart::Button, true},
    {"YUEYOUMainScene", "ui_main_btn_yueyou.png", WholePlus20, false, Engine},
};

constexpr float kAskDelay = 0.1f;
// JNI writes class paths with slashes. These and the method names below are plain strings, so a
// mismatch with the Java side shows only at run time.
constexpr PlatformClass kUCKit{"com/orvane/game/account/UCSDKUtil"};
constexpr PlatformClass kPPTVKit{"com/orvane/game/account/PPTVSDKUtil"};

}  // namespace

// The match is exact, including case. An unknown name gives null, which must be checked before
// `create`, as that takes a reference. The returned row lives as long as the program.
const ChannelScene* ChannelMainScene::find(std::string_view name) {
    for (const ChannelScene& channel : kChannels) {
        if (channel.name == name) return &channel;
    }
    return nullptr;
}

ChannelMainScene* ChannelMainScene::create(const ChannelScene& channel) {
    return makeWithInit<ChannelMainScene>(channel);
}

bool ChannelMainScene::init(const ChannelScene& channel) {
    // Only the address is kept, so the row must outlive the scene, as the table's rows do.
    channel_ = &channel;
    if (!AndroidMainScene::init()) return false;
    createView();
    return true;
}

void ChannelMainScene::createView() {
    if (channel_->loadsSpinner) loadSheets({"ui_icon_loadingcircle.plist"});
    Button* button = addLoginButton(
        channel_->button, [this] { doLogin(); },
        [this](const Button& made) {
            // For an unscaled picture 100 high, the first rule gives y 90 and the second 120.
            const float y =
                channel_->buttonY == HalfPlus40 ? made.getBoundingBox().size.height / 2 + 40 : heightOf(&made) + 20;
            return Vec2{windowSize().width / 2, y};
        });
    m_loginMenu = button;
    // From here on only a refusal or a channel that cannot be asked enables the button, both
    // through `askChannel`.
    if (channel_->start == ChannelStart::AskFirst) m_loginMenu->setEnabled(false);
}

void ChannelMainScene::onEnterTransitionDidFinish() {
    AndroidMainScene::onEnterTransitionDidFinish();
    // The question follows a tenth of a second after the transition; other scenes wait for a tap.
    if (channel_->start == ChannelStart::AskFirst) scheduleOnce(kAskDelay, [this](float delta) { autoLogin(delta); });
}

void ChannelMainScene::logIn(int subChannel, std::string_view ending) {
    const std::string name = channel_->name;
    const ChannelLog style = channel_->log;
    AndroidAccountManager::getInstance()->login(
        [name, style, ending = std::string(ending)](bool succeeded) {
            if (style != None) logInfo("{}{} isSuccess:{}", name, ending, succeeded ? 1 : 0);
            if (succeeded) beginGame();
        },
        static_cast<SUB_CHANNEL>(subChannel));
}

void ChannelMainScene::doLogin() {
    if (channel_->log != None) logInfo("{} doLogin", channel_->name);
    // Only the `Engine` style adds the ending: "OPPOMainScene doLogin isSuccess:1" against
    // "SouGouMainScene isSuccess:1".
    logIn(static_cast<int>(SUB_CHANNEL::Channel), channel_->log == Engine ? " doLogin" : "");
}

void ChannelMainScene::doLoginQuest() {
    if (!channel_->hasGuest) return;
    logInfo("{} doLoginQuest", channel_->name);
    logIn(static_cast<int>(SUB_CHANNEL::Guest), " doLoginQuest");
}

void ChannelMainScene::autoLogin(float) {
    // This test has to come before the guest one: the Baidu row sets both, and would otherwise log
    // in without asking.
    if (channel_->start == ChannelStart::AskFirst) {
        askChannel(this, channel_->name, {m_loginMenu}, [] { beginGame(); });
    } else if (channel_->hasGuest) {
        logIn(static_cast<int>(SUB_CHANNEL::Channel), channel_->log == Engine ? " doLogin" : "");
    }
}

UCMainScene* UCMainScene::create() { return makeWithInit<UCMainScene>(); }
void UCMainScene::showvideo() { channelView().showVideo(); }
void UCMainScene::showNGABannerSDK() { kUCKit.call("JNI_showNgaBannersdk"); }
void UCMainScene::controlIsNotNull() { kUCKit.call("JNI_controlISNotNull"); }

void PPTVMainScene::createRole(const std::string& role) { kPPTVKit.call("JNI_createRole", {role}); }
void PPTVMainScene::startGame() { kPPTVKit.call("JNI_startGame"); }

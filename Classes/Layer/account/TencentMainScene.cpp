#include "Layer/account/TencentMainScene.h"

#include "Layer/account/ChannelLogin.h"
#include "Layer/common/TipsLayer.h"
#include "engine/core/Log.h"
#include "foundation/DataController.h"
#include "foundation/PlatformClass.h"
#include "foundation/SharedConstants.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr PlatformClass kKit{"com/orvane/game/account/TencentMsdk"};
constexpr float kAskDelay = 0.1f, kForegroundDelay = 1.1f;
constexpr int kFirstPlayNotice = 1200001;
constexpr char kAskKey[] = "tencentAutoLogin";

}  // namespace

TencentMainScene* TencentMainScene::create(int kind) {
    auto* scene = make<TencentMainScene>();
    scene->m_loginKind = kind;
    scene->init();
    return scene;
}

bool TencentMainScene::init() {
    if (!AndroidMainScene::init()) return false;
    createView();
    switch (m_loginKind) {
        case kAskFirst:
            listen(kAppDidEnterForeground,
                   [this] { scheduleOnce(kAskKey, kForegroundDelay, [this](float delta) { autoLogin(delta); }); });
            break;
        case kQQAtOnce: doLoginQQ(); break;
        case kWeChatAtOnce: doLoginWX(); break;
        default: break;
    }
    return true;
}

void TencentMainScene::createView() {
    loadSheets({"ui_icon_loadingcircle.plist"});
    const float middle = windowSize().width / 2;
    m_guestMenu = addLoginButton(
        "ui_main_btn_visitor.png", [this] { doLoginQuest(); },
        [middle](const Button& made) {
            return Vec2{middle, made.getBoundingBox().size.height / 2 + 20};
        });
    const float row = m_guestMenu->getPositionY() + heightOf(m_guestMenu) + 20;
    m_wxMenu = addLoginButton(
        "ui_main_btn_wechat.png", [this] { doLoginWX(); },
        [middle, row](const Button& made) {
            return Vec2{middle - made.getBoundingBox().size.width / 2 - 20, row};
        });
    m_qqMenu = addLoginButton(
        "ui_main_btn_qq.png", [this] { doLoginQQ(); },
        [middle, row](const Button& made) {
            return Vec2{middle + made.getBoundingBox().size.width / 2 + 20, row};
        });
    for (Menu* menu : {m_guestMenu, m_wxMenu, m_qqMenu}) menu->setEnabled(false);
}

void TencentMainScene::enableButtons() {
    for (Menu* menu : {m_qqMenu, m_wxMenu, m_guestMenu}) menu->setEnabled(true);
}

void TencentMainScene::onEnterTransitionDidFinish() {
    AndroidMainScene::onEnterTransitionDidFinish();
    if (m_loginKind != kAskFirst) {
        // With no login under way the player chooses one.
        if (m_loginKind != kWeChatAtOnce && m_loginKind != kQQAtOnce) enableButtons();
        return;
    }
    const auto ask = [this] { scheduleOnce(kAskKey, kAskDelay, [this](float delta) { autoLogin(delta); }); };
    if (!DataController::getIsFirstPlayGameTencent()) return ask();
    TipsLayer::createSingle(
        localText(kFirstPlayNotice), "",
        [ask] {
            ask();
            DataController::setIsFirstPlayGameTencent(false);
        },
        "CENTER")
        ->show();
}

void TencentMainScene::autoLogin(float) {
    askChannel(this, "TencentMainScene", {m_qqMenu, m_wxMenu, m_guestMenu}, [] { beginGame(); });
}

void TencentMainScene::logIn(SUB_CHANNEL subChannel, const char* name) {
    logInfo("TencentMainScene {}", name);
    AndroidAccountManager::getInstance()->login(
        [this, subChannel](bool succeeded) {
            logInfo("TencentMainScene isSuccess:{}", succeeded ? 1 : 0);
            if (!succeeded) return enableButtons();
            beginGame();
            if (subChannel != SUB_CHANNEL::Guest) return;
            for (const char* method : {"JNI_youkeShowVideoSDK", "JNI_YOUKELOGIN", "JNI_YOUKELOGINSUCCEED"})
                kKit.call(method);
        },
        subChannel);
}

void TencentMainScene::doLoginWX() { logIn(SUB_CHANNEL::Channel, "doLoginWX"); }
void TencentMainScene::doLoginQQ() { logIn(SUB_CHANNEL::QQ, "doLoginQQ"); }
void TencentMainScene::doLoginQuest() { logIn(SUB_CHANNEL::Guest, "doLoginQuest"); }

void TencentMainScene::beginGame() {
    AndroidMainScene::beginGame();
    kKit.call("JNI_startGame");
}

void TencentMainScene::showVideoSDK() { kKit.call("JNI_showVideoSDK"); }
void TencentMainScene::showStartVideoSDK() { kKit.call("JNI_startGame"); }
void TencentMainScene::JniTdataLogout() { kKit.call("JNI_reportLogout"); }
void TencentMainScene::JNIreportConsume(const std::string& a, int b, int c, const std::string& d) {
    kKit.call("JNI_reportConsume", {a, b, c, d});
}
void TencentMainScene::JNIreportReward(const std::string& a, int b, int c, const std::string& d) {
    kKit.call("JNI_reportReward", {a, b, c, d});
}
void TencentMainScene::JNIreportUpgrade(int a, const std::string& b) { kKit.call("JNI_reportUpgrade", {a, b}); }
void TencentMainScene::JNItaskBegin(const std::string& a) { kKit.call("JNI_taskBegin", {a}); }
void TencentMainScene::JNItaskEnd(const std::string& a, bool b, const std::string& c) {
    kKit.call("JNI_taskEnd", {a, b, c});
}
void TencentMainScene::JNIreportBuy(const std::string& a, int b, int c, const std::string& d, int e, int f,
                                    const std::string& g) {
    kKit.call("JNI_reportBuy", {a, b, c, d, e, f, g});
}
void TencentMainScene::returnToWXAZ() { kKit.call("JNI_returnToWXAZ"); }

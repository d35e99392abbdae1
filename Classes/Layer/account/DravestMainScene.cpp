/*
 * Chooses how the publisher's own sign-in begins. A channel without accounts logs in at once and
 * gets no buttons; the Tencent channel shows two login buttons and also tries a login at once;
 * other channels show an enter button. `doLogin` sets the login type, asks the account manager and
 * either starts the game or reports the failure. Once the consent row exists, its tick decides
 * whether `doLogin` goes ahead.
 */
#include "Layer/account/DravestMainScene.h"

#include "Layer/common/ConsentRow.h"
#include "Layer/common/TipsFlutterManager.h"
#include "engine/core/Log.h"
#include "foundation/CommonUtils.h"
#include "platform/AndroidAccountManager.h"
#include "platform/DravestSDKUtil.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr char kTickFirst[] = "请勾选同意下方用户及隐私协议即可开始游戏";

}  // namespace

DravestMainScene* DravestMainScene::create() { return makeWithInit<DravestMainScene>(); }

bool DravestMainScene::init() {
    if (!AndroidMainScene::init()) return false;
    if (DravestSDKUtil::isChannelNoAccount()) {
        // `createProtocol` is not reached on this path, so no tick can hold this login up.
        doLogin(0);
    } else {
        createView();
    }
    return true;
}

void DravestMainScene::createView() {
    if (DravestSDKUtil::getChannelNo() == kTencentChannel) {
        createTencentView();
        // Before the consent row exists, so the tick does not hold it up.
        doLogin(0);
    } else {
        createGeneralView();
    }
    createProtocol();
}

void DravestMainScene::createTencentView() {
    const float middle = windowSize().width / 2;
    Button* guest = addLoginButton(
        "ui_main_btn_visitor.png", [this] { doNormalLogin(); },
        [middle](const Button& made) {
            return Vec2{middle, made.getBoundingBox().size.height / 2 + 45};
        });
    // Hidden, but still needed for layout: the other two buttons take their row from its position
    // and height. At 100 high it sits at y 95, and the row at 95 + 100 + 45 = 240.
    hidden(guest);
    const float row = guest->getPositionY() + heightOf(guest) + 45;
    // This button and the next mirror each other around the middle. At 200 wide their centres lie
    // 120 to either side, which leaves a gap of 40.
    addLoginButton(
        "ui_main_btn_wechat.png", [this] { doWXLogin(); },
        [middle, row](const Button& made) {
            return Vec2{middle - made.getBoundingBox().size.width / 2 - 20, row};
        });
    addLoginButton(
        "ui_main_btn_qq.png", [this] { doQQLogin(); },
        [middle, row](const Button& made) {
            return Vec2{middle + made.getBoundingBox().size.width / 2 + 20, row};
        });
    static_cast<Menu*>(guest)->setEnabled(false);
}

void DravestMainScene::createGeneralView() {
    loadSheets({"ui_mainScene_sheet.plist"});
    const Size window = windowSize();
    Button* support = hidden(pictureButton("ui_main_btn_kefu.png", [this] { kefu(); }));
    support->setPosition(convertToNodeSpace({window.width - widthOf(support) / 2 - 20, heightOf(support) / 2 + 20}));
    static_cast<Menu*>(support)->setEnabled(false);
    addChild(support, kFrontZ);
    m_enterMenu = addLoginButton(
        "ui_main_btn_enter.png", [this] { doNormalLogin(); },
        [&window](const Button& made) {
            return Vec2{window.width / 2, made.getBoundingBox().size.height / 2 + 65};
        });
}

void DravestMainScene::createProtocol() {
    // In other languages there is no row, and `doLogin` then asks for no consent.
    if (GameController::getCurrentLanguage() == LANGUAGE_CHINESE) m_agreeTick = addConsentRow(this);
}

void DravestMainScene::doLogin(int type) {
    // The tick's visibility is itself the record of consent; no separate flag is kept.
    if (m_agreeTick && !m_agreeTick->isVisible()) {
        TipsFlutterManager::getInstance()->addNormal(TipsFlutterType::Text, 0, 0, kTickFirst);
        return;
    }
    // The type is set beforehand because `login` takes only a callback and a sub-channel.
    DravestSDKUtil::setLoginType(type);
    AndroidAccountManager::getInstance()->login(
        [](bool succeeded) {
            if (succeeded) {
                beginGame();
            } else {
                startupFailed();
            }
        },
        SUB_CHANNEL::Channel);
}

void DravestMainScene::kefu() { DravestSDKUtil::showHelpPage(); }

void DravestMainScene::onEnterTransitionDidFinish() {
    AndroidMainScene::onEnterTransitionDidFinish();
    // The profile is requested each time the transition ends, without waiting for a login.
    GameController::getInstance()->httpRequestMainProfile();
}

void DravestMainScene::onKeyReleased(Key key) {
    logInfo("MainScene Key with onKeyReleased {} release", static_cast<int>(key));
    if (key == Key::Back) CommonUtils::triggerExitGame();
}

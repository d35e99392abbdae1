/*
 * Functions named as native methods of Java classes, through which the Android side reports
 * account changes and finished videos. The account ones hand AndroidAccountManager a factory for
 * the main scene to go to; the video one grants diamonds and announces them.
 */
#include "Layer/account/AndroidMainScene.h"
#include "Layer/account/ChannelMainScene.h"
#include "Layer/account/TencentMainScene.h"
#include "Layer/common/TipsLayer.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "foundation/Notices.h"
#include "foundation/XqUtils.h"
#include "platform/AndroidAccountManager.h"
#include "platform/ChannelKits.h"
#include "platform/DravestSDKUtil.h"
#include "platform/UPManager.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kVideoRewardText = 700066;
constexpr float kVideoTipDelay = 0.2f;

// The result of find is dereferenced unchecked, so the name must be one that ChannelMainScene
// knows.
Node* channelScene(const char* name) { return ChannelMainScene::create(*ChannelMainScene::find(name)); }

}  // namespace

void Java_com_orvane_game_account_DravestSDKUtil_sdkLogOut() {
    AndroidAccountManager::switchToChannelScene([] { return named(AndroidMainScene::create(), "AndroidMainScene"); });
}

void Java_com_orvane_game_account_AndroidAccount_tencentSwitchAcount(int kind) {
    AndroidAccountManager::switchToChannelScene([kind] { return TencentMainScene::create(kind); });
}

void Java_com_orvane_game_account_AndroidAccount_qikSwitchAcount() {
    AndroidAccountManager::switchToChannelScene([] { return channelScene("QIKMainScene"); });
}

void Java_com_orvane_game_account_AndroidAccount_yueyouSwitchAcount() {
    AndroidAccountManager::switchToChannelScene([] { return channelScene("YUEYOUMainScene"); });
}

void Java_com_orvane_game_account_UCSDKUtil_destoryVideo() {
    // Only Given goes on to the message below. The two save problems show their own notice, and
    // Unreadable ends silently.
    switch (UPManager::giveVideoDiamonds()) {
        case UPManager::VideoReward::Given: break;
        case UPManager::VideoReward::NotSaved: tellNotSaved(); return;
        case UPManager::VideoReward::Held: tellSaveHeld(); return;
        case UPManager::VideoReward::Unreadable: return;
    }
    // The RefPtr, copied into the delayed action, keeps the box alive for the 0.2 seconds before
    // it is shown. Without a running scene no message appears, though the diamonds are already
    // given.
    RefPtr<TipsLayer> box(TipsLayer::createSingle(
        XqUtils::formatString(localText(kVideoRewardText), UPManager::kVideoDiamonds), "", {}, "CENTER"));
    if (Scene* scene = runningScene()) scene->runAction(act::after(kVideoTipDelay, [box] { box->show(); }));
}

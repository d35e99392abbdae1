/*
 * Requests the main profile over HTTP as soon as the layer opens, then places one button whose tap
 * plays a sound and starts a Facebook share.
 */
#include "Layer/common/ShareLayer.h"

#include "managers/profile/ShareUtil.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

bool ShareLayer::init() {
    loadSheets({"ui_general_share.plist"});
    GameController::getInstance()->httpRequestMainProfile();
    const auto share = [] { ShareUtil::shareType(SHARE_TYPE::Facebook, ShareLayerType::SharePanel); };
    place(this, pictureButton("ui_share_btn_facebook_android.png", withTapSound(share)), {windowCentre().x, 0});
    return true;
}

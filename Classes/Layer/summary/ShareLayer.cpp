/*
 * Shows one button that shares to Facebook as the share panel, and asks GameController for the
 * main profile whenever the layer is built.
 */
#include "Layer/summary/ShareLayer.h"

#include "Layer/common/Builders.h"
#include "managers/profile/ShareUtil.h"
#include "state/GameController.h"

using namespace engine;

bool ShareLayer::init() {
    loadSheets({"ui_general_share.plist"});
    GameController::getInstance()->httpRequestMainProfile();
    const auto share = [] { ShareUtil::shareType(SHARE_TYPE::Facebook, ShareLayerType::SharePanel); };
    place(this, pictureButton("ui_share_btn_facebook_android.png", withTapSound(share)), {windowCentre().x, 0});
    return true;
}

/*
 * Builds a layer that claims touches while it is locked, with an optional spinner and waiting text
 * over an optional dimmer. It starts out locked, and `lock` and `unLock` then switch the same
 * layer without rebuilding it.
 */
#include "Layer/common/LockViewLayer.h"

#include "widgets/Builders.h"

using namespace engine;

namespace {
constexpr int kWaitingText = 521189;
constexpr int kSpinnerZ = 333;
}  // namespace

bool LockViewLayer::init(bool darken, bool withSpinner) {
    if (!BaseLayer::init()) return false;
    showSpinner = withSpinner;
    loadSheets({"ui_icon_loadingcircle.plist"});

    // The dimmer is placed even without darkening, at 0 instead of 128, because the touch listener
    // is given this node.
    listenToTouches(true, place(this, dimmer(darken ? 128 : 0), {}));
    spinner = place(this, sprite("ui_icon_loadingcircle.png"), windowCentre(), kSpinnerZ);
    spinner->runAction(act::repeatForever(act::rotateBy(1, 180)));
    Label* label = place(this, titleLabel(localText(kWaitingText)),
                         windowCentre() - Vec2{0, heightOf(spinner) / 2 + 40}, kSpinnerZ);
    spinner->setVisible(showSpinner);
    label->setVisible(showSpinner);
    return true;
}

void LockViewLayer::lock() {
    unlocked = false;
    spinner->setVisible(showSpinner);
}

void LockViewLayer::unLock() {
    unlocked = true;
    spinner->setVisible(false);
}

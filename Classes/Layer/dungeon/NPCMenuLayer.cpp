/*
 * Floats a playing skeleton over the dungeon and turns one touch into an answer. The touch is
 * tested against two boxes of the skeleton: a hit goes to choose(), a miss to close(), as do a
 * cancelled touch and the Back key.
 */
#include "Layer/dungeon/NPCMenuLayer.h"

#include "foundation/Screens.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

NPCMenuLayer* NPCMenuLayer::create() { return makeWithInit<NPCMenuLayer>(); }

bool NPCMenuLayer::init() {
    if (!BaseLayer::init()) return false;
    const bool dreaming = GameController::getInstance()->getChooseTolmMode() == TOLM_MODE_DREAM;
    skeleton = place(this, playingSkeleton(dreaming ? "fx_btm_dream_smith" : "fx_btn_town", "show"), {});
    skeleton->setSkin("smith");
    listenToTouches(true);
    return true;
}

void NPCMenuLayer::onTouchEnded(const Touch& touch) {
    if (skeleton->boxContains("toucharea_left02", touch.location))
        return choose(ServiceKind::Remodel, "leftbtn02_trigger");
    if (skeleton->boxContains("toucharea_left01", touch.location))
        return choose(ServiceKind::Strengthen, "leftbtn01_trigger");
    close();
}

void NPCMenuLayer::onKeyReleased(Key key) {
    if (key == Key::Back) close();
}

void NPCMenuLayer::choose(ServiceKind service, const char* clip) {
    skeleton->setAnimation(2, clip, false);
    // The handler runs before the removal, since removing the layer may destroy it and the handler
    // with it.
    if (choiceHandler) choiceHandler(service);
    removeFromParent();
}

void NPCMenuLayer::close() {
    if (closeHandler) closeHandler();
    removeFromParent();
}

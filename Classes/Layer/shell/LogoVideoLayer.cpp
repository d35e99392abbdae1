/*
 * Shows a logo on white for two seconds, fades it out and moves on. The path is a chain of timers
 * and actions: init starts the wait, enterGame the fade, and moveOn picks the next scene once the
 * fade is over.
 */
#include "Layer/shell/LogoVideoLayer.h"

#include "Layer/shell/LoadingLayer.h"
#include "Layer/shell/MazeLayer.h"
#include "Layer/shell/TitleAhead.h"
#include "platform/DravestLogmonitorUtil.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr const char* kLogoPicture = "Default-logo.png";

}  // namespace

Scene* LogoVideoLayer::scene() {
    DravestLogmonitorUtil::checkAndReportFirstTimePlay();
    return Scene::with(create());
}

bool LogoVideoLayer::init() {
    createLogo(kLogoPicture);
    scheduleOnce(2, [this] { enterGame(); });
    return true;
}

void LogoVideoLayer::loadAhead(LoadedAhead& ahead) { ahead.picture(kLogoPicture); }

void LogoVideoLayer::createLogo(const std::string& file) {
    ColorLayer* background = place(this, ColorLayer::create(colors::kWhite), {});
    // The fade runs on this node, while the picture sits two levels below it. Both this node and
    // the background must pass their opacity down, or the picture would stay solid.
    setCascadeOpacity(true);
    background->setCascadeOpacity(true);
    placeCentred(background, Sprite::createWithFile(file));
}

void LogoVideoLayer::enterGame() {
    runAction(act::sequence({act::fadeOut(0.3f), act::call([this] { moveOn(); })}));
}

void LogoVideoLayer::moveOn() {
    // The maze scene starts the start-up loading itself when its time is up, so both branches end
    // in the same loading scene.
    if (GameController::getInstance()->isMazeOpen)
        Director::getInstance()->replaceScene(MazeLayer::scene());
    else
        scheduleOnce(0.1f, selDoActionReplaceScene);
}

void LogoVideoLayer::selDoActionReplaceScene() { LoadingLayer::start(LOADING_TYPE::StartUp); }

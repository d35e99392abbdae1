/*
 * Shows a picture chosen by language for three seconds, then runs an optional callback and starts
 * the start-up loading scene. A touch opens the configured link but does not cut the time short.
 * The sheets live as long as the layer: the constructor loads them and the destructor unloads
 * them.
 */
#include "Layer/shell/MazeLayer.h"

#include <algorithm>
#include <iterator>

#include "Layer/common/WebAddress.h"
#include "Layer/shell/LoadingLayer.h"
#include "foundation/CommonUtils.h"
#include "foundation/DesignSize.h"
#include "foundation/SoundController.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {
constexpr float kPictureScale = 0.6f;
constexpr float kShowSeconds = 3;
constexpr int kSecondPictureLanguages[] = {LANGUAGE_ENGLISH, LANGUAGE_CHINESE_TRADITIONAL,
                                           LANGUAGE_GERMAN,  LANGUAGE_RUSSIAN,
                                           LANGUAGE_KOREAN,  LANGUAGE_JAPANESE};
}  // namespace

const char* MazeLayer::pictureFor(int language) {
    // Languages that are not in the list, simplified Chinese among them, get the first picture.
    return std::ranges::find(kSecondPictureLanguages, language) != std::end(kSecondPictureLanguages) ? "maze_img2.png"
                                                                                                     : "maze_img.png";
}

Scene* MazeLayer::scene(std::function<void()> onFinish) {
    return Scene::with(makeWithInit<MazeLayer>(std::move(onFinish)));
}

// The sheets have to be loaded before init runs, as it already takes a sprite from them.
MazeLayer::MazeLayer() { loadSheets({"maze_img.plist", "maze_img2.plist"}); }

MazeLayer::~MazeLayer() { unloadSheets({"maze_img.plist", "maze_img2.plist"}); }

bool MazeLayer::init(std::function<void()> onFinish) {
    SoundController::PauseBGM();
    showMazeview(std::move(onFinish));
    return true;
}

void MazeLayer::showMazeview(std::function<void()> onFinish) {
    const char* file = pictureFor(GameController::getCurrentLanguage());
    Sprite* picture = place(this, sprite(file), windowCentre(), zorder::kScreen);
    // The width keeps the plain scale while the height follows the window: one 1.5 times as high
    // as the design gives 0.6 by 0.9.
    picture->setScale(kPictureScale, kPictureScale * windowSize().height / kDesignHeight);
    picture->runAction(act::after(kShowSeconds, [onFinish = std::move(onFinish)] {
        // The callback is empty by default, and calling an empty std::function would throw. It
        // runs before the loading scene replaces this one.
        if (onFinish) onFinish();
        LoadingLayer::start(LOADING_TYPE::StartUp);
    }));

    swallowTouches(this)->ended = [](const Touch&) {
        // The link is read at the moment of the touch, so a later change to it counts. Text that
        // is not a web address is ignored.
        const std::string& link = GameController::getInstance()->mazeUrl;
        if (isWebAddress(link)) CommonUtils::openUrl(link);
    };
}

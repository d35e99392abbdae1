#pragma once

#include "Layer/account/AndroidMainScene.h"

/// The login scene without a button of the one channel whose reward video is the platform's.
class UCMainScene : public AndroidMainScene {
public:
    static UCMainScene* create();
    static void showvideo();         ///< The game never calls it.
    static void showNGABannerSDK();  ///< The game never calls it.
    static void controlIsNotNull();  ///< The game never calls it.
};

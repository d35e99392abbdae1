#pragma once

#include "Layer/common/BaseLayer.h"

namespace engine {
class Skeleton;
}

class MonsterBase;

/// The death screen: revive for coupons or a video, or give up, as the count-down does by itself when it runs out.
/// A dream simply ends.
class GameReviveLayer : public BaseLayer {
public:
    /// The killer may be null.
    static GameReviveLayer* create(MonsterBase* killer);
    bool init(const MonsterBase* killer);

    /// The Back key does not close this screen.
    void onKeyReleased(engine::Key key) override;

private:
    void buildButtons();
    void buildPrice(const engine::Node* reviveButton);

    /// Starts the count-down from its beginning.
    void initTimeOut();
    void pauseCountDown();

    void menuReviveClick();
    void menuGiveUpClick();
    void adReviveCallback();
    void offerStore(int price);
    void handleRivive();
    void reviveFirstForFree();
    void reviveHero();
    void toExitGame();

    bool killedBySecondForm_ = false;
    engine::Skeleton* countDown_ = nullptr;
    /// The revive and give-up buttons, with the price.
    engine::Node* choices_ = nullptr;
    engine::Node* videoButton_ = nullptr;
    /// Revived or given up: a late answer or tap changes nothing.
    bool decided_ = false;
};

#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Node.h"

class GamePlayer;
class Hero;
namespace engine {
struct Touch;
}

/// Another player's hero, strolling round the town's ring, resting and falling asleep; a tap opens his details.
class HeroUserNode : public engine::Node {
public:
    static HeroUserNode* createWithData(GamePlayer* player);
    bool myInit(GamePlayer* player);

    /// The touch in progress will be no tap on this hero.
    void cancelTap() { touchMoved_ = true; }
    /// How far from the ring's centre he walks.
    float getFigureY() const;

    void startWalk(float);
    void stopWalk(float);
    void threadUpdateAI(float);

    virtual bool onTouchBegan(const engine::Touch& touch);
    virtual void onTouchMoved(const engine::Touch& touch);
    virtual void onTouchEnded(const engine::Touch& touch);

    /// Degrees of the ring per frame while walking.
    float getWalkSpeed() const { return walkSpeed_; }
    /// 1 or -1 round the ring, 0 at rest.
    int getWalkDirection() const { return walkDirection_; }
    Hero* getAvatar() const { return avatar_; }
    GamePlayer* getPlayer() const { return player_; }

private:
    int walkDirection_ = 1;
    float walkSpeed_ = 0.1f;
    engine::Vec2 touchStart_;
    bool touchMoved_ = false;
    engine::RefPtr<GamePlayer> player_;
    Hero* avatar_ = nullptr;
};

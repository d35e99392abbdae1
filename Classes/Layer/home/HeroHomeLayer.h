#pragma once

#include <functional>

#include "Layer/common/BaseLayer.h"

class Hero;
namespace engine {
class Skeleton;
}

/// The inside of the hero's house: the room with its furniture at their shown levels and looks, the sets on its
/// racks, the record player and the hero, framed by the door's light on the way in and out.
class HeroHomeLayer : public BaseLayer {
public:
    static HeroHomeLayer* create(std::function<void()> onLeave);
    bool init(std::function<void()> onLeave);

    void createView();
    bool canSeeRat() const;
    bool canSeeBag() const;
    void heroRunning(bool toFront);
    /// Leaves the house under the door's light; once started, the way out is not started again.
    void back();
    void checkGuide();
    void onKeyReleased(engine::Key key) override;

    bool isHeroRunning() const { return isRunning; }
    bool isHeroAtFront() const { return heroAtFront; }

private:
    void onLightDone(int track);
    void onLightEvent(int track, const std::string& name);
    void touched(engine::Vec2 world);
    /// The rectangle around the box of that name, in the room's own space.
    engine::Rect zone(std::string_view box) const;
    void drawSuits(engine::Vec2 anchor);
    void drawWeapons(engine::Vec2 anchor);

    std::function<void()> leaveCallback;
    engine::Skeleton* doorLight = nullptr;
    engine::Skeleton* houseView = nullptr;
    engine::Node* displayNode = nullptr;
    Hero* hero = nullptr;
    engine::Vec2 frontSpot, backSpot;
    bool heroAtFront = true;
    bool isRunning = false;
    bool ratTouched = false;
    bool bagTouched = false;
    bool leaving = false;
};

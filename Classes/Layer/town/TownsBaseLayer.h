#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>

#include "engine/scene/Layer.h"

namespace engine {
class Skeleton;
}
class SlideInUILayer;
class TownsRootLayer;
enum class ServiceKind;
enum class TOWNS_BUILDING;
enum class TOWNS_NPC_TYPE;

/// A building of the town: one skeleton, whose clips and touch boxes go by numbered names. Its origin is the ring's
/// centre. It sees every touch that the ring sees.
class TownsBaseLayer : public engine::Layer {
public:
    /// A building's skeleton, and how many it has of each kind of part.
    struct Plan {
        TOWNS_BUILDING building;
        const char* skeleton;
        const char* sheet;  ///< null for none
        int defaultParts;
        int beginParts;
        int boxes;
        int onceBoxes;
        int homeParts = 0;  ///< above 0 the building shows the hero's house
    };

    explicit TownsBaseLayer(const Plan& plan) : plan_(plan) {}
    bool init();

    // Coming to the front and leaving it

    virtual void animDefault();
    /// Also arms the once boxes again.
    virtual void animBeginDuring();
    virtual void leaveTheScene() {}
    virtual void shakeToLeftOrRight(bool right);
    /// Closes the building's pop-up menu; false when none is open.
    virtual bool dismissView() { return false; }

    // Touches

    virtual bool onTouchBegan(const engine::Touch& touch);
    virtual void onTouchMoved(const engine::Touch& touch);
    /// For a tap: animates every numbered box that was hit, then asks `onTapped`.
    virtual void onTouchEnded(const engine::Touch& touch);
    void cancelTap() { tapCancelled_ = true; }
    /// Whether a once box has fired since the building came to the front.
    bool checkIsTrigger(const std::string& box) const { return firedOnce_.contains(box); }

    engine::Skeleton* getSkeleton() const { return skeleton_; }

protected:
    static constexpr int kShakeTrack = 99, kHomeIdleTrack = 100;
    static constexpr float kCloseUpSeconds = 0.3f;
    /// The tags of a building's task marks.
    static constexpr int kFirstMarkTag = 666, kSecondMarkTag = 667, kEventMarkTag = 668;
    /// Of its marks and pop-up menus.
    static constexpr int kFrontZ = 999;

    /// What the building does about a tap at a point of the window.
    virtual void onTapped(engine::Vec2 point) = 0;
    virtual void triggerBoundBox(const std::string& /*box*/) {}

    static TownsRootLayer& town();
    bool hits(std::string_view box, engine::Vec2 point) const;
    void playOnce(int track, std::string_view clip);
    void playHomeIdle();
    void playFurniture();

    /// Where the name of the building's first or second NPC stands.
    std::optional<engine::Vec2> namePlace(int npc) const;
    /// Null when the skeleton has no place for it.
    engine::Node* addNameBar(int npc, int nameText, int titleText);

    /// Removes the building's task marks and their entries for the guidepost.
    void clearTaskMarks();
    /// Nothing for the empty picture.
    void addTaskMark(const std::string& picture, int tag, engine::Vec2 position);
    static int taskOf(TOWNS_NPC_TYPE npc);
    static std::string markOf(int task);

    /// Opens an event's dialogue; the caller has moved in on the speaker, and closing it moves out again.
    static void openDialogue(int event);
    /// Moves in on the keeper for as long as his screen is open.
    static void openService(SlideInUILayer* screen);
    static void openService(ServiceKind service);
    /// Moves in on a door and locks the screen, which `then` must unlock.
    void walkThroughDoor(std::function<void()> then);

    Plan plan_;
    engine::Skeleton* skeleton_ = nullptr;
    bool tapCancelled_ = false;

private:
    void createView();

    std::set<std::string> firedOnce_;
};

#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"

namespace engine {

struct SkeletonData;
class Texture;

/// A named moment in a clip.
struct SkeletonEvent {
    std::string name;
    int intValue = 0;
    float floatValue = 0;
    std::string text;
    int track = 0;
};

/// Which clip started or completed.
struct ClipEvent {
    int track = 0;
    std::string clip;
    /// Rounds completed so far.
    int loopCount = 0;
};

/// An animated figure. Clips play on numbered tracks, higher over lower; a finished one-shot frees its track and
/// leaves its last pose. It advances only while its update is scheduled, which entering a scene does.
/// Unknown clips, skins, slots and attachments are harmless. Listeners may do anything, even remove the skeleton.
class Skeleton : public Node {
public:
    /// Cached and shared. A missing or broken file is reported and gives a skeleton without bones or clips.
    static std::shared_ptr<const SkeletonData> loadData(const std::string& json, const std::string& atlas,
                                                        float scale = 1);
    /// Makes the next `loadData` of each file read it again; skeletons already made keep theirs. For tests.
    static void forgetLoaded();
    /// Lets go of the loaded data that no skeleton uses any more, with the sheets of its pictures; the next `loadData`
    /// of those files reads them again.
    static void forgetUnused();
    static Skeleton* create(const std::string& json, const std::string& atlas, float scale = 1);
    /// From "<stem>.json" and "<stem>.atlas".
    static Skeleton* create(const std::string& stem, float scale = 1);
    static Skeleton* create(std::shared_ptr<const SkeletonData> data);
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);
    ~Skeleton() override;

    // Clips. Setting and queuing answer the clip's length, or 0 for an unknown clip, which changes nothing.
    float setAnimation(int track, std::string_view clip, bool loop);
    /// Starts at once on a free track; otherwise `delay` seconds into the clip before it, or at its end for 0.
    float addAnimation(int track, std::string_view clip, bool loop, float delay = 0);
    void clearTrack(int track);
    void clearTracks();
    bool hasAnimation(std::string_view clip) const;
    float getAnimationDuration(std::string_view clip) const;
    /// Empty for a free track.
    std::string getCurrentAnimation(int track) const;
    /// Jumps without firing the events in between.
    void setTrackTime(int track, float seconds);
    void setTimeScale(float scale) { timeScale_ = scale; }
    float getTimeScale() const { return timeScale_; }
    void update(float seconds) override;

    /// Fires inside the call that sets a clip.
    void setStartListener(std::function<void(const ClipEvent&)> listener);
    /// Once for a one-shot, whose track is free by then, and once a round for a loop.
    void setCompleteListener(std::function<void(const ClipEvent&)> listener);
    void setEventListener(std::function<void(const SkeletonEvent&)> listener);

    // Looks.
    bool setSkin(std::string_view skin);
    bool hasSkin(std::string_view skin) const;
    std::string getSkin() const;
    /// From the current skin or the default one; the empty name empties the slot.
    bool setAttachment(std::string_view slot, std::string_view attachment);
    bool hasAttachment(std::string_view slot, std::string_view attachment) const;
    std::string getAttachment(std::string_view slot) const;
    bool hasSlot(std::string_view slot) const;
    void setSlotColor(std::string_view slot, Color color);
    void setSlotOpacity(std::string_view slot, int opacity);
    void setAttachmentOpacity(std::string_view slot, std::string_view attachment, int opacity);
    void setToSetupPose();
    void setBonesToSetupPose();
    void setSlotsToSetupPose();

    // Geometry, in this node's own space and its current pose.
    /// A lasting child that follows the slot's bone; null for a missing slot.
    Node* getSlotNode(std::string_view slot);
    std::optional<Vec2> findBonePosition(std::string_view bone) const;
    Vec2 getBonePosition(std::string_view bone) const { return findBonePosition(bone).value_or(Vec2{}); }
    /// Around the bounding-box attachment of that name; empty unless a slot shows it now.
    Rect getBox(std::string_view name) const;
    /// Whether a world point lies in that box.
    bool boxContains(std::string_view name, Vec2 world) const;
    /// Every box that a slot shows now.
    std::vector<std::string> getBoxNames() const;
    /// Around the pictures shown, in the parent's space.
    Rect getBoundingBox() const override;

    void onEnter() override;
    void draw(Renderer& renderer, const Affine& toWorld) override;
    /// The textures of every skin's pictures, each once, so that a change of skin or attachment finds them too.
    std::vector<Texture*> getPictures() const;
    std::string describe() const override;

private:
    struct State;
    class TrackWalk;

    std::unique_ptr<State> state_;
    float timeScale_ = 1;
};

/// The textures that the sprites and skeletons among `root` and the nodes under it draw with, shown or not, each once.
std::vector<Texture*> picturesUnder(const Node& root);

}  // namespace engine

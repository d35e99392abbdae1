#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/SpriteFrame.h"
#include "engine/skeleton/Skeleton.h"

namespace engine {

struct BonePose {
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};

    Affine toParent() const { return Affine::of(position, rotation, scale); }
};

struct Attachment {
    /// Null for a bounding box.
    RefPtr<SpriteFrame> picture;
    Size size;
    /// From the attachment's bottom left corner to its bone.
    Affine toBone;
};

template <class T>
struct Keyframe {
    float time;
    T value;
};

template <class T>
using Timeline = std::vector<Keyframe<T>>;

struct Clip {
    struct BoneMotion {
        int bone;
        Timeline<Vec2> translate;
        Timeline<float> rotate;
        Timeline<Vec2> scale;
    };
    struct SlotChange {
        int slot;
        Timeline<Color> color;
        Timeline<std::string> attachment;
    };

    std::string name;
    float duration = 0;
    std::vector<BoneMotion> bones;
    std::vector<SlotChange> slots;
    Timeline<SkeletonEvent> events;
};

/// What all skeletons of one file share.
struct SkeletonData {
    static constexpr int kNone = -1;

    struct Bone {
        std::string name;
        int parent;
        BonePose setup;
    };
    struct Slot {
        std::string name;
        int bone;
        std::string attachment;
        Color color;
    };
    /// Attachments by name, for each slot.
    using Skin = std::vector<std::map<std::string, Attachment, std::less<>>>;

    int findBone(std::string_view boneName) const;
    int findSlot(std::string_view slotName) const;
    const Clip* findClip(std::string_view clipName) const;
    /// From `skin`, or else from the default skin.
    const Attachment* findAttachment(std::string_view skin, int slot, std::string_view attachmentName) const;

    std::string name;
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::map<std::string, Skin, std::less<>> skins;
    std::map<std::string, Clip, std::less<>> clips;
};

}  // namespace engine

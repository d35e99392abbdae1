#pragma once

#include <cstdint>
#include <deque>

#include "engine/skeleton/SkeletonData.h"

namespace engine {

/// One skeleton's pose and tracks.
struct Skeleton::State {
    struct Slot {
        std::string attachmentName;
        const Attachment* attachment = nullptr;
        Color color;
        RefPtr<Node> node;
    };
    struct Queued {
        const Clip* clip;
        bool loop;
        float delay;
    };
    /// A clip being played, and those that wait behind it.
    struct Playback {
        const Clip* clip;
        bool loop;
        std::deque<Queued> queue;
        /// Within the current round.
        double time = 0;
        double total = 0;
        std::size_t nextEvent = 0;
        int rounds = 0;

        bool isFinished() const { return !loop && rounds > 0; }
        /// When, in total time, the first queued clip takes over.
        double handOverTime() const;
    };

    explicit State(std::shared_ptr<const SkeletonData> shared);

    void show(int slot, const std::string& attachmentName);
    void pose(const Playback& playback);
    const Affine& boneToSkeleton(int bone);
    Affine attachmentToSkeleton(int slot) {
        return boneToSkeleton(data->slots[slot].bone) * slots[slot].attachment->toBone;
    }
    Rect attachmentBounds(int slot) { return attachmentToSkeleton(slot).apply(Rect({}, slots[slot].attachment->size)); }
    void placeSlotNodes();

    std::shared_ptr<const SkeletonData> data;
    std::string skin = "default";
    std::vector<BonePose> bones;
    std::vector<Affine> boneTransforms;
    bool transformsStale = true;
    std::vector<Slot> slots;
    std::map<const Attachment*, int> attachmentOpacity;

    std::map<int, std::shared_ptr<Playback>> tracks;
    /// Counts every change of `tracks`, so that a walk through a track looks it up again only after one.
    std::uint64_t trackEdits = 0;
    /// A clip was set since the last update, and the pose does not show it yet.
    bool poseStale = false;
    std::function<void(const ClipEvent&)> onStart;
    std::function<void(const ClipEvent&)> onComplete;
    std::function<void(const SkeletonEvent&)> onEvent;
};

}  // namespace engine

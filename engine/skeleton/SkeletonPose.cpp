/*
 * Turns clips and setup poses into bone transforms and draws the pictures on them. Two flags put
 * the work off: poseStale makes the next draw apply the playing tracks, and transformsStale makes
 * the next boneToSkeleton rebuild the matrices. Posing starts from the setup pose for each keyed
 * value and leaves the others as they were. The slot nodes are placed after posing, because they
 * copy the bones. The functions at the end gather textures from skeletons and from whole trees.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/SkeletonState.h"

namespace engine {
namespace {

float mix(float from, float to, float share) { return std::lerp(from, to, share); }
Vec2 mix(Vec2 from, Vec2 to, float share) { return from + (to - from) * share; }

Color mix(Color from, Color to, float share) {
    // The result is cut to a whole number: halfway from 0 to 255 is 127.
    const auto channel = [share](int a, int b) { return static_cast<int>(a + (b - a) * share); };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

template <class T>
auto firstKeyAfter(const Timeline<T>& keys, float time) {
    return std::find_if(keys.begin(), keys.end(), [time](const Keyframe<T>& key) { return key.time > time; });
}

template <class T>
T sample(const Timeline<T>& keys, float time) {
    // The timeline must not be empty. Before the first key its value holds, and after the last key
    // that one's. With 10 at time 1 and 20 at time 3, time 1.5 is a share of 0.25 and gives 12.5.
    // The division is never by zero, since next is later than time and last is not.
    const auto next = firstKeyAfter(keys, time);
    if (next == keys.begin()) return next->value;
    const auto& last = next[-1];
    return next == keys.end() ? last.value
                              : mix(last.value, next->value, (time - last.time) / (next->time - last.time));
}

}  // namespace

// The vectors run parallel to those in the data, so one index serves both. The sizes come from
// data, as shared has been moved from, which needs data to be declared first.
Skeleton::State::State(std::shared_ptr<const SkeletonData> shared)
    : data(std::move(shared)), bones(data->bones.size()), boneTransforms(bones.size()), slots(data->slots.size()) {}

void Skeleton::State::show(int slot, const std::string& attachmentName) {
    // Null when neither the skin nor the default one has the name; the name is stored all the
    // same.
    slots[slot].attachment = data->findAttachment(skin, slot, attachmentName);
    slots[slot].attachmentName = attachmentName;
}

void Skeleton::State::pose(const Playback& playback) {
    const auto time = static_cast<float>(playback.time);
    for (const auto& motion : playback.clip->bones) {
        const BonePose& setup = data->bones[motion.bone].setup;
        BonePose& bone = bones[motion.bone];
        // Keys are relative to the setup pose: a setup rotation of 30 with a key of 15 gives 45,
        // while scales multiply. The value is written outright, not blended, so a track posed
        // later replaces it, and a part without keys keeps what it had.
        if (!motion.translate.empty()) bone.position = setup.position + sample(motion.translate, time);
        if (!motion.rotate.empty()) bone.rotation = setup.rotation + sample(motion.rotate, time);
        if (!motion.scale.empty()) {
            const Vec2 factor = sample(motion.scale, time);
            bone.scale = {setup.scale.x * factor.x, setup.scale.y * factor.y};
        }
        transformsStale = true;
    }
    for (const auto& change : playback.clip->slots) {
        if (!change.color.empty()) slots[change.slot].color = sample(change.color, time);
        // Attachments switch and do not blend: the last key at or before the time counts, and
        // before the first key the slot keeps what it shows. The name is compared first to spare
        // the lookup while nothing changes.
        const auto next = firstKeyAfter(change.attachment, time);
        if (next != change.attachment.begin() && next[-1].value != slots[change.slot].attachmentName)
            show(change.slot, next[-1].value);
    }
}

const Affine& Skeleton::State::boneToSkeleton(int bone) {
    // One pass from the front is enough, because a parent has a lower index than its children and
    // is already done when they need it.
    if (std::exchange(transformsStale, false)) {
        for (std::size_t i = 0; i < bones.size(); ++i) {
            const int parent = data->bones[i].parent;
            boneTransforms[i] =
                parent == SkeletonData::kNone ? bones[i].toParent() : boneTransforms[parent] * bones[i].toParent();
        }
    }
    return boneTransforms[bone];
}

void Skeleton::State::placeSlotNodes() {
    for (std::size_t i = 0; i < slots.size(); ++i) {
        Node* node = slots[i].node;
        if (!node) continue;
        const Affine& bone = boneToSkeleton(data->slots[i].bone);
        // A negative determinant means the bone is mirrored. The rotation is taken from c and d,
        // so the flip goes into the x scale: with a = -2, d = 1 and b = c = 0 the node gets
        // rotation 0 and scale -2, 1.
        const float mirror = bone.a * bone.d < bone.b * bone.c ? -1 : 1;
        node->setPosition(bone.tx, bone.ty);
        node->setRotation(std::atan2(bone.c, bone.d) * 180 / std::numbers::pi_v<float>);
        node->setScale(mirror * std::hypot(bone.a, bone.b), std::hypot(bone.c, bone.d));
        node->setOpacity(slots[i].color.a);
    }
}

void Skeleton::setToSetupPose() {
    setBonesToSetupPose();
    setSlotsToSetupPose();
}

void Skeleton::setBonesToSetupPose() {
    std::ranges::transform(state_->data->bones, state_->bones.begin(), &SkeletonData::Bone::setup);
    // Tracks that are still playing are applied again at the next draw, so the reset lasts only
    // for values they have no keys for.
    state_->transformsStale = state_->poseStale = true;
}

void Skeleton::setSlotsToSetupPose() {
    for (int i = 0; const auto& setup : state_->data->slots) {
        state_->slots[i].color = setup.color;
        // The setup names are looked up in the current skin, which the reset does not change.
        state_->show(i++, setup.attachment);
    }
    state_->poseStale = true;
}

void Skeleton::draw(Renderer& renderer, const Affine& toWorld) {
    State& state = *state_;
    // Done once for each change of pose, however often the skeleton is drawn. The nodes are placed
    // even when no track plays, so that a reset reaches them.
    if (std::exchange(state.poseStale, false)) {
        for (const auto& [track, playback] : state.tracks) state.pose(*playback);
        state.placeSlotNodes();
    }
    const Color tint = getDisplayedColor();
    for (int i = 0; i < std::ssize(state.slots); ++i) {
        const State::Slot& slot = state.slots[i];
        if (!slot.attachment || !slot.attachment->picture) continue;
        Color color = tint * slot.color;
        // The attachment's own opacity comes on top of the slot's and the node's; white carries it
        // so that only the alpha changes.
        if (const auto own = state.attachmentOpacity.find(slot.attachment); own != state.attachmentOpacity.end()) {
            color = color * colors::kWhite.withAlpha(own->second);
        }
        if (color.a > 0) renderer.drawFrame(*slot.attachment->picture, toWorld * state.attachmentToSkeleton(i), color);
    }
}

std::vector<Texture*> Skeleton::getPictures() const {
    std::vector<Texture*> pictures;
    for (const auto& [name, skin] : state_->data->skins) {
        for (const auto& attachments : skin) {
            for (const auto& [attachmentName, attachment] : attachments) {
                if (attachment.picture) pictures.push_back(attachment.picture->getTexture());
            }
        }
    }
    // unique merges only neighbours, so equal pointers must be brought together first. The
    // resulting order follows addresses and has no meaning.
    std::ranges::sort(pictures);
    pictures.erase(std::unique(pictures.begin(), pictures.end()), pictures.end());
    return pictures;
}

std::vector<Texture*> picturesUnder(const Node& root) {
    std::vector<Texture*> pictures;
    // An explicit stack in place of recursion, starting with the root itself, so the depth of the
    // tree does not matter.
    std::vector<const Node*> waiting{&root};
    while (!waiting.empty()) {
        const Node* node = waiting.back();
        waiting.pop_back();
        if (const auto* sprite = dynamic_cast<const Sprite*>(node); sprite && sprite->getTexture())
            pictures.push_back(sprite->getTexture());
        if (const auto* skeleton = dynamic_cast<const Skeleton*>(node))
            std::ranges::copy(skeleton->getPictures(), std::back_inserter(pictures));
        for (const RefPtr<Node>& child : node->getChildren()) waiting.push_back(child.get());
    }
    // Duplicates are removed again across the whole tree, since two skeletons with the same data
    // each bring the same textures.
    std::ranges::sort(pictures);
    pictures.erase(std::unique(pictures.begin(), pictures.end()), pictures.end());
    return pictures;
}

}  // namespace engine

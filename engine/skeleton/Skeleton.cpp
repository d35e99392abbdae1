/*
 * Builds skeletons and answers questions about their looks and geometry by name. Names are
 * resolved to indexes or attachments in the shared data, while what differs from figure to figure,
 * such as slots, skin and opacities, lives in the State. An unknown name ends in false, null or an
 * empty result before it is used as an index. Changes to a slot are written straight into the
 * State, and a clip with keys for that slot writes over them when it is posed.
 */
#include "engine/skeleton/Skeleton.h"

#include <algorithm>

#include "engine/skeleton/SkeletonState.h"

namespace engine {

Skeleton* Skeleton::create(const std::string& json, const std::string& atlas, float scale) {
    return create(loadData(json, atlas, scale));
}
Skeleton* Skeleton::create(const std::string& stem, float scale) {
    return create(stem + ".json", stem + ".atlas", scale);
}
Skeleton* Skeleton::create(std::shared_ptr<const SkeletonData> data) { return make<Skeleton>(std::move(data)); }

// Null data is replaced by an empty skeleton, so the other methods can use state_->data without a
// test.
Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data)
    : state_(std::make_unique<State>(data ? std::move(data) : std::make_shared<SkeletonData>())) {
    setCascadeOpacity(true);
    setToSetupPose();
}

Skeleton::~Skeleton() = default;

void Skeleton::onEnter() {
    Node::onEnter();
    // Node::cleanup drops what is scheduled, so the update is asked for at each entry and not once
    // in the constructor.
    scheduleUpdate();
}

std::string Skeleton::describe() const { return state_->data->name; }

bool Skeleton::setSkin(std::string_view skin) {
    if (!hasSkin(skin)) return false;
    state_->skin = skin;
    // Looks each slot's name up again in the new skin. A name without an attachment there is still
    // remembered, so it shows again after a change to a skin that has it.
    for (int i = 0; i < std::ssize(state_->slots); ++i) state_->show(i, state_->slots[i].attachmentName);
    return true;
}

bool Skeleton::hasSkin(std::string_view skin) const { return state_->data->skins.contains(skin); }
std::string Skeleton::getSkin() const { return state_->skin; }
bool Skeleton::hasSlot(std::string_view slot) const { return state_->data->findSlot(slot) != SkeletonData::kNone; }

bool Skeleton::setAttachment(std::string_view slot, std::string_view attachment) {
    if (attachment.empty() ? !hasSlot(slot) : !hasAttachment(slot, attachment)) return false;
    state_->show(state_->data->findSlot(slot), std::string(attachment));
    return true;
}

bool Skeleton::hasAttachment(std::string_view slot, std::string_view attachment) const {
    return state_->data->findAttachment(state_->skin, state_->data->findSlot(slot), attachment) != nullptr;
}

std::string Skeleton::getAttachment(std::string_view slotName) const {
    if (!hasSlot(slotName)) return {};
    const State::Slot& slot = state_->slots[state_->data->findSlot(slotName)];
    // The slot may remember a name that found no attachment, which counts as showing nothing.
    return slot.attachment ? slot.attachmentName : "";
}

void Skeleton::setSlotColor(std::string_view slot, Color color) {
    if (hasSlot(slot)) state_->slots[state_->data->findSlot(slot)].color = color;
}

void Skeleton::setSlotOpacity(std::string_view slot, int opacity) {
    if (hasSlot(slot)) state_->slots[state_->data->findSlot(slot)].color.a = std::clamp(opacity, 0, 255);
}

void Skeleton::setAttachmentOpacity(std::string_view slot, std::string_view attachment, int opacity) {
    // The key is the entry in the shared data, not the name, so the opacity belongs to one skin's
    // attachment and lasts when the slot shows something else meanwhile. The map is this
    // skeleton's own, so other figures with the same data are unaffected.
    if (const Attachment* found =
            state_->data->findAttachment(state_->skin, state_->data->findSlot(slot), attachment)) {
        state_->attachmentOpacity[found] = std::clamp(opacity, 0, 255);
    }
}

Node* Skeleton::getSlotNode(std::string_view slot) {
    if (!hasSlot(slot)) return nullptr;
    RefPtr<Node>& node = state_->slots[state_->data->findSlot(slot)].node;
    if (!node) {
        node = Node::create();
        node->setCascadeOpacity(true);
        // Placed at once, because draw places the nodes only when the pose is stale.
        state_->placeSlotNodes();
    }
    // The slot holds its own reference, so a node that was removed from the tree still exists and
    // is put back here.
    if (!node->getParent()) addChild(node);
    return node;
}

std::optional<Vec2> Skeleton::findBonePosition(std::string_view name) const {
    const int bone = state_->data->findBone(name);
    if (bone == SkeletonData::kNone) return std::nullopt;
    // The bone's own origin, carried into the skeleton's space. This may first rebuild the
    // transforms, although the method is const, since constness does not reach through state_.
    return state_->boneToSkeleton(bone).apply(Vec2{});
}

Rect Skeleton::getBox(std::string_view name) const {
    for (int i = 0; i < std::ssize(state_->slots); ++i) {
        // An attachment without a picture counts as a box. If several slots show the same name,
        // the lowest slot answers.
        const State::Slot& slot = state_->slots[i];
        if (slot.attachment && !slot.attachment->picture && slot.attachmentName == name)
            return state_->attachmentBounds(i);
    }
    return {};
}

bool Skeleton::boxContains(std::string_view name, Vec2 world) const {
    const Rect box = getBox(name);
    // A box that is not shown comes back empty and is ruled out before the point is tested. The
    // point is converted because getBox answers in this node's own space.
    return !box.isEmpty() && box.contains(convertToNodeSpace(world));
}

std::vector<std::string> Skeleton::getBoxNames() const {
    std::vector<std::string> names;
    for (const State::Slot& slot : state_->slots) {
        if (slot.attachment && !slot.attachment->picture) names.push_back(slot.attachmentName);
    }
    return names;
}

Rect Skeleton::getBoundingBox() const {
    // The first picture starts the union, so no empty Rect at the origin can stretch it. Opacity
    // plays no part: a picture that is fully transparent still counts.
    std::optional<Rect> bounds;
    for (int i = 0; i < std::ssize(state_->slots); ++i) {
        if (!state_->slots[i].attachment || !state_->slots[i].attachment->picture) continue;
        const Rect picture = state_->attachmentBounds(i);
        bounds = bounds ? bounds->united(picture) : picture;
    }
    return getNodeToParent().apply(bounds.value_or(Rect{}));
}

}  // namespace engine

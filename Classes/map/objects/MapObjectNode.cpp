/*
 * Shows an ornament as a still sprite or an idling skeleton, and lets a skeleton play a reaction
 * that either returns it to idle or uses it up. The reaction starts in trigger and ends in the
 * skeleton's complete listener, which settles the flags and then runs the stored callback.
 */
#include "map/objects/MapObjectNode.h"

#include "widgets/Builders.h"

using namespace engine;

MapObjectNode* MapObjectNode::create(MapObjectData* definition) { return makeWithInit<MapObjectNode>(definition); }

MapObjectNode* MapObjectNode::create(const std::string& name, const std::string& animation) {
    return makeWithInit<MapObjectNode>(name, animation);
}

bool MapObjectNode::init(MapObjectData* definition) {
    definition_ = definition;
    init(definition->name, "idle");
    if (!skeleton_) return true;
    skeleton_->setCompleteListener([this](const ClipEvent& event) {
        // The looping idle on track 0 also reports a completion for each round, so the track
        // number tells the reaction apart.
        if (event.track == 1) finishReaction();
    });
    return true;
}

bool MapObjectNode::init(const std::string& name, const std::string& animation) {
    const std::size_t dot = name.find('.');
    // A name such as "lamp.png" keeps its ending as a frame name, while "lamp.json" or plain
    // "lamp" loads the skeleton "lamp".
    if (dot != std::string::npos && name.substr(dot + 1) == "png") {
        sprite_ = Sprite::createWithFrameName(name);
    } else {
        skeleton_ = place(this, loopingSkeleton(name.substr(0, dot), animation), {});
    }
    return true;
}

Node* MapObjectNode::getDrawing() { return sprite_ ? static_cast<Node*>(sprite_) : this; }

bool MapObjectNode::trigger(Callback callback) {
    if (!skeleton_ || !definition_ || !definition_->trigger || playing_ || finished_) return false;
    playing_ = true;
    callback_ = std::move(callback);
    react("trigger");
    return true;
}

void MapObjectNode::finishReaction() {
    playing_ = false;
    finished_ = !definition_->repeat;
    if (!finished_) skeleton_->setAnimation(0, "idle", true);
    // The flags are settled first and the callback is copied, so it may call trigger again and
    // overwrite callback_ while it is still running.
    if (const Callback callback = callback_) callback(this);
}

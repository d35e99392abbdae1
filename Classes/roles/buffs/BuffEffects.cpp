/*
 * Puts a buff's animation on a role's slot and takes it off again. The animations hang on one
 * holder node per slot, named by buff id, and that name is how hiding finds the right one.
 */
#include "roles/buffs/BuffEffects.h"

#include <string>

#include "engine/skeleton/Skeleton.h"
#include "roles/BuffData.h"
#include "roles/RoleTypes.h"

using namespace engine;

namespace {

constexpr char kHolderName[] = "showBuff";

bool isLasting(const BuffData& buff) { return buff.timerType == BuffData::kSeconds; }

}  // namespace

const char* buffEffectSlot(const BuffData& buff) { return isLasting(buff) ? kMountBottom : kMountCenter; }

void showBuffEffect(Node* slot, const BuffData& buff, Vec2 offset) {
    if (!slot || buff.effect.empty()) return;
    // Clearing first makes a repeated show restart the animation instead of laying a second one
    // over it.
    hideBuffEffect(slot, buff);
    if (!slot->getChildByName(kHolderName)) slot->addChild(Node::create(), 0, kHolderName);
    Node* holder = slot->getChildByName(kHolderName);
    // The holder is shared by all buffs on the slot, so a new offset moves the animations already
    // there as well.
    holder->setPosition(offset);

    Skeleton* effect = Skeleton::create(buff.effect);
    effect->setAnimation(0, "begin", false);
    if (isLasting(buff)) {
        effect->addAnimation(0, "idle", true);
    } else {
        // A momentary effect detaches itself when its clip completes; a lasting one idles until
        // hideBuffEffect removes it.
        effect->setCompleteListener([effect](const ClipEvent&) { effect->removeFromParent(); });
    }
    holder->addChild(effect, 0, std::to_string(buff.id));
}

void hideBuffEffect(Node* slot, const BuffData& buff) {
    Node* holder = slot ? slot->getChildByName(kHolderName) : nullptr;
    if (holder) holder->removeChildByName(std::to_string(buff.id));
}

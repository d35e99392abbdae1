// Short shows of what happens to the hero: joy, glows, floating numbers and labels, buffs and shields.

#include <algorithm>

#include "foundation/DateUtils.h"
#include "foundation/SoundController.h"
#include "roles/FloorView.h"
#include "roles/RoleViews.h"
#include "roles/buffs/BuffEffects.h"
#include "roles/hero/HeroSupport.h"
#include "widgets/Builders.h"

using namespace engine;
using namespace hero_support;

namespace {

// Plays short effects on the hero and the labels and numbers that float above him. Most effects
// are Spine views that are mounted on him or on a slot and removed once they have played, while
// shield bubbles stay until endShieldBubble. Gain labels are placed on the map and space
// themselves by nextLabelTime_; damage numbers share one layer on the screen, made at first use
// and moved by refreshDamageLayerPosition. Missing views, slots or parents make these calls do
// nothing.
constexpr int kRevealSound = 101;
constexpr double kLabelGap = 0.25;

struct GainLook {
    HERO_ATTR_TYPE type;
    const char* symbol;
    const char* regionalSymbol;
    bool lingers;
};

// A gain whose type has no row here shows no label. The third column replaces the second while
// getIsInspection holds.
constexpr GainLook kGainLooks[] = {
    {HERO_ATTR_TYPE::Hp, "maxhp", "hp", true},    {HERO_ATTR_TYPE::Mp, "maxmp", "mp", true},
    {HERO_ATTR_TYPE::Attack, "atk", "atk", true}, {HERO_ATTR_TYPE::Defence, "def", "def", true},
    {HERO_ATTR_TYPE::Mage, "int", "int", true},   {HERO_ATTR_TYPE::Coin, "money", "money", false},
    {HERO_ATTR_TYPE::Exp, "xp", "xp_cn", false},
};

// Indexed like bubbles_, so both must keep the same order and bubbles_ may not be longer.
constexpr const char* kBubbleEffects[] = {"effect_shield", "effect_chimera_rabbit_buff_attack1_dun",
                                          "effect_chimera_rabbit_buff_attack2_dun"};
// Each clip has its own track, so the complete listener can tell from the track which clip has
// ended.
enum BubbleTrack { kBubbleBegin, kBubbleIdle, kBubbleEnd };

}  // namespace

void Hero::runHappy() {
    if (status_ != HERO_STATUS::Free || !shown_) return;
    Skeleton* view = shown_;
    view->clearTracks();
    const float length = view->addAnimation(kHappyTrack, "happy", false);
    const float allowed = attributes().speed;
    // A clip of 1.2 s with a speed value of 0.8 runs at 1.5 times its pace and takes 0.8 s. A
    // speed of 0 or less is left out, which avoids the division.
    if (allowed > 0 && length >= allowed) {
        view->setTimeScale(length / allowed);
        view->runAction(act::after(length, [view] { view->setTimeScale(1); }));
    }
    view->addAnimation(kIdleTrack, "idle", true, std::min(length, allowed));
    if (RolePet* pet = warPet()) pet->runHappy();
}

void Hero::runHpOrMpBuff(bool hp) {
    for (const auto& [clip, zOrder] : {std::pair{"fx_buff_blood_back", 0}, {"fx_buff_blood_cover", 2}}) {
        Skeleton* glow = Skeleton::create("fx_buff_hp.json", "fx_hero_buff_hp.atlas", skeletonScale_);
        glow->setSkin(hp ? "blood" : "magic");
        glow->setToSetupPose();
        playOnce(glow, this, 1, clip, zOrder);
    }
}

void Hero::runLevelUpBuff() {
    Skeleton* burst = Skeleton::create("fx_buff_levelup.json", "fx_hero_buff_leveup.atlas", skeletonScale_);
    burst->setSkin(GameController::getIsInspection() ? "2" : "1");
    playOnce(burst, this, 1, "fx_buff_levelup", 2);
}

void Hero::runISeeDeadPeople() {
    Skeleton* eye = ownEffect("effect_allmap_111");
    // The traps appear when the clip reaches its remove_trap event, not when it starts, so the
    // clip must carry that event.
    eye->setEventListener([](const SkeletonEvent& event) {
        if (event.name == "remove_trap") floorView().revealTraps();
    });
    SoundController::PlaySoundWithType(kRevealSound);
    playOnce(eye, getNodeForSlot(kMountIcon), 1, "trigger", 2);
}

// Floating labels and numbers

void Hero::runAddAttrBuff(HERO_ATTR_TYPE type, int value) {
    const auto look = std::ranges::find(kGainLooks, type, &GainLook::type);
    if (look == std::end(kGainLooks) || !getParent() || !shown_) return;
    loadSheets({"general_ui_symbol.plist"});
    const char* symbol = GameController::getIsInspection() ? look->regionalSymbol : look->symbol;
    Node* icon = sprite(fmt::format("symbol_gaming_{}.png", symbol));
    Node* label = numberLabel(fmt::format("{:+}", value));

    // During a fight cell_ is still the cell he came from, so the label goes above fightCell_. A
    // view 80 high puts it 70 above the cell's position.
    const Vec2 above = convertCoordToPosition(judgeInBattle() ? fightCell_ : cell_) +
                       Vec2(0, static_cast<int>(shown_->getBoundingBox().size.height + 10) - 20);
    // Each part moves by half the other's width, which centres the pair: with an icon 20 wide and
    // a label 40 wide, their middles lie at -20 and +10, and together they span -30 to 30.
    place(getParent(), icon, above - Vec2(widthOf(label) / 2, 0), depthOnMap(0));
    place(getParent(), label, above + Vec2(widthOf(icon) / 2, 0), depthOnMap(0));

    const double now = DateUtils::getSecond();
    // A label at 10.0 shows at once and sets the time to 10.25; one that follows at 10.1 waits
    // 0.15 + 0.25 = 0.4 s.
    const double delay = nextLabelTime_ > now ? nextLabelTime_ - now + kLabelGap : 0;
    if (delay == 0) nextLabelTime_ = now + kLabelGap;
    for (Node* part : {icon, label}) {
        // Hides a waiting label from the start, before its action has had a first frame to do so.
        if (delay > 0) part->setOpacity(0);
        part->runAction(act::sequence({makeBuffAction(static_cast<float>(delay), look->lingers), act::removeSelf()}));
    }
}

Action Hero::makeBuffAction(float delay, bool lingers) {
    // After the delay, a lingering label rises for 0.5 s, stays for 1 s and fades in 0.35 s. The
    // others are gone after 0.7 s, still drifting up as they fade.
    return act::sequence({
        delay > 0 ? act::sequence({act::fadeOut(0.001f), act::delay(delay)}) : Action(),
        act::fadeIn(0.001f),
        act::moveBy(lingers ? 0.5f : 0.35f, {0, 20}),
        lingers ? act::sequence({act::delay(1), act::fadeOut(0.35f)})
                : act::spawn({act::fadeOut(0.35f), act::moveBy(0.35f, {0, 5})}),
    });
}

void Hero::initDamageLayer() {
    Node* screen = floorView().screenNode();
    if (damageLayer_ || !screen || !shown_) return;
    DamageNumbers* numbers = roleViews().makeDamageNumbers();
    if (!numbers) return;
    damageLayer_ = place(screen, numbers, {}, 2);
    damageLayer_->setScaleX(shown_->getScaleX());
    refreshDamageLayerPosition();
}

void Hero::refreshDamageLayerPosition() {
    const Node* map = floorView().mapNode();
    if (!damageLayer_ || !map || !shown_) return;
    // The layer hangs on the screen, not on the map, so it does not follow by itself: after the
    // hero or the map has moved, the position must be worked out again.
    damageLayer_->setPosition(map->convertToWorldSpace(getPosition()) +
                              Vec2(0, shown_->getBoundingBox().size.height / 3));
}

void Hero::showNumber(DAMAGE_TYPE kind, int value) {
    initDamageLayer();
    if (damageLayer_) damageLayer_->showDamage(kind, value);
}

// Buffs and shields

void Hero::addBuffEffectOffData(BuffData* buff) {
    if (!buff) return;
    // Effects of buffs not timed in seconds sit 100 higher, with the one named effect as an
    // exception.
    const bool raised = buff->timerType != BuffData::kSeconds && buff->effect != "effect_rat_princess_attack3_jiagong";
    forEachView([=](Skeleton& view, std::string_view) {
        showBuffEffect(view.getSlotNode(buffEffectSlot(*buff)), *buff, {0, raised ? 100 : 0});
    });
}

void Hero::removeBuffEffectOffData(BuffData* buff) {
    if (!buff) return;
    forEachView(
        [=](Skeleton& view, std::string_view) { hideBuffEffect(view.getSlotNode(buffEffectSlot(*buff)), *buff); });
}

void Hero::removeAllEffectShow() {
    for (const char* slot : {kMountBottom, kMountCenter}) {
        const Node* mount = getNodeForSlot(slot);
        if (Node* holder = mount ? mount->getChildByName("showBuff") : nullptr) holder->removeAllChildren();
    }
}

void Hero::showShieldBubble(int index) {
    // at() throws on a bad index before kBubbleEffects is read with it.
    ShieldBubble& bubble = bubbles_.at(index);
    // A bubble whose end clip is still playing counts as present, so a new one is not started over
    // it.
    if (bubble.effect) return;
    Node* mount = getNodeForSlot(kMountBottom);
    if (!mount) return;
    // Assigning a whole new ShieldBubble also resets the ending flag of the one before.
    bubble = {place(mount, Skeleton::create(kBubbleEffects[index]), {})};
    bubble.effect->setAnimation(kBubbleBegin, "begin", false);
    // The listener keeps a reference to the element, so bubbles_ must not move its elements while
    // an effect is alive.
    bubble.effect->setCompleteListener([&bubble](const ClipEvent& clip) {
        if (clip.track == kBubbleBegin) bubble.effect->setAnimation(kBubbleIdle, "idle", true);
        if (clip.track == kBubbleEnd) discard(bubble.effect);
    });
}

void Hero::endShieldBubble(int index) {
    ShieldBubble& bubble = bubbles_.at(index);
    // The exchange lets the end clip start once, however often this is called.
    if (bubble.effect && !std::exchange(bubble.ending, true)) bubble.effect->setAnimation(kBubbleEnd, "end", false);
}

/*
 * Lays out skill buttons side by side and keeps track of which may be used, leaving the rules and
 * the use of a skill to its caller. Whether a button is usable is kept in the tag of its box,
 * apart from its brightness, so a button can be dark during a lock and still remember its state.
 * The caller sets that state through refreshUsable and finds the touched button with
 * usableButtonAt; after a use it calls lock, which blocks both until a timer has run.
 */
#include "Layer/dungeon/BattleSkillRow.h"

#include "engine/render/ProgressNode.h"
#include "engine/skeleton/Skeleton.h"
#include "widgets/Builders.h"

using namespace engine;

// What differs between the hero's row and the pet's. A null costSymbol means that the cost is
// shown as a bare number.
struct BattleSkillRow::Look {
    const char* box;
    const char* lockCover;
    const char* readyEffect;
    float gap;
    float iconScale;
    float costShift;
    const char* costSymbol;
};

namespace {

constexpr Color kDimmed{128, 128, 128};
constexpr Color kCostColour{73, 201, 255};
// The first two order the children of the row, the free spell effect behind the buttons. The
// others order the parts inside a button's box, where the lock cover lies under the icon.
enum Depth { kFreeSpellDepth = 0, kButtonDepth, kLockDepth, kIconDepth, kReadyDepth, kCostDepth = 10 };

}  // namespace

// The looks are static, so the reference kept in look_ stays valid as long as the row lives.
const BattleSkillRow::Look& BattleSkillRow::lookOf(Owner owner) {
    static constexpr Look kHero{.box = "ui_btn_gaming_battleskill.png",
                                .lockCover = "ui_btn_gaming_battleskill_cooldown.png",
                                .readyEffect = "fx_battleskill_cooldown",
                                .gap = 3,
                                .iconScale = 1,
                                .costShift = 5,
                                .costSymbol = nullptr};
    static constexpr Look kPet{.box = "ui_pets_skill_box2.png",
                               .lockCover = "ui_pets_skill_box3.png",
                               .readyEffect = "fx_pet_cooldown",
                               .gap = 8,
                               .iconScale = 0.8f,
                               .costShift = 10,
                               .costSymbol = "symbol_pets_bean_03.png"};
    return owner == Owner::Hero ? kHero : kPet;
}

BattleSkillRow* BattleSkillRow::create(Owner owner, const std::vector<Skill>& skills, float y) {
    return make<BattleSkillRow>(owner, skills, y);
}

// Buttons are placed from 0 rightwards and the row is then moved to the centre. Three boxes 100
// wide with a gap of 3 are placed at 50, 153 and 256; `left` ends at 309, so the row starts 153
// left of the centre.
BattleSkillRow::BattleSkillRow(Owner owner, const std::vector<Skill>& skills, float y) : look_(lookOf(owner)) {
    const float width = pictureSize(look_.box).width;
    float left = 0;
    for (const Skill& skill : skills) {
        buttons_.push_back(buildButton(skill));
        place(this, buttons_.back().box, {left + width / 2, 0}, kButtonDepth);
        left += width + look_.gap;
    }
    setPosition(windowCentre().x - (left - look_.gap) / 2, y);
}

BattleSkillRow::SkillButton BattleSkillRow::buildButton(const Skill& skill) const {
    Sprite* box = sprite(look_.box);
    Sprite* icon = placeCentred(box, scaled(sprite(skill.icon), look_.iconScale), kIconDepth);
    Skeleton* readyEffect = placeCentred(box, hidden(Skeleton::create(look_.readyEffect)), kReadyDepth);

    Label* cost = numberLabel(std::to_string(skill.cost), 0.7f, kCostColour, 0);
    const Vec2 foot{widthOf(box) / 2, cost->getBoundingBox().size.height / 2};
    // The cost moves right by costShift and the symbol, if there is one, left by the same amount,
    // so the pair straddles the middle of the box: 10 to each side for a pet.
    place(box, cost, foot + Vec2(look_.costShift, 0), kCostDepth);
    if (look_.costSymbol) place(box, sprite(look_.costSymbol), foot - Vec2(look_.costShift, 0), kCostDepth);
    return {box, icon, readyEffect};
}

bool BattleSkillRow::SkillButton::isUsable() const { return box->getTag() != kDisabledTag; }

void BattleSkillRow::SkillButton::setUsable(bool usable) const {
    box->setTag(usable ? kNoTag : kDisabledTag);
    setLit(usable);
}

// Changes the colours only and leaves the tag alone, which lets lock() darken a button without
// losing its state.
void BattleSkillRow::SkillButton::setLit(bool lit) const {
    for (Sprite* part : {box, icon}) part->setColor(lit ? colors::kWhite : kDimmed);
}

void BattleSkillRow::refreshUsable(const std::function<bool(int)>& isUsable) {
    // Without this, the next refresh would light the buttons again in the middle of the lock.
    if (locked_) return;
    for (int i = 0; i < std::ssize(buttons_); ++i) buttons_[i].setUsable(isUsable(i));
}

// Works during a lock too. The unlock then finds the tag disabled and leaves the button dark.
void BattleSkillRow::disableAll() {
    for (const SkillButton& button : buttons_) button.setUsable(false);
}

std::optional<int> BattleSkillRow::usableButtonAt(Vec2 world) const {
    if (locked_) return std::nullopt;
    for (int i = 0; i < std::ssize(buttons_); ++i)
        if (buttons_[i].isUsable() && buttons_[i].box->containsWorldPoint(world)) return i;
    return std::nullopt;
}

const Node* BattleSkillRow::firstButton() const { return buttons_.empty() ? nullptr : buttons_.front().box; }

// Each button gets its own cover, which fills from the bottom over kLockSeconds. The timers start
// together with equal length, so it does not matter which of them clears locked_.
void BattleSkillRow::lock() {
    locked_ = true;
    for (const SkillButton& button : buttons_) {
        button.setLit(false);
        button.readyEffect->setVisible(false);
        // The button is copied into the callback, which runs long after the loop has ended. It
        // lights up only if its tag still says usable, as disableAll may have run in the meantime.
        const auto unlock = [this, button] {
            button.readyEffect->setVisible(true);
            button.readyEffect->setAnimation(0, "animation", false);
            if (button.isUsable()) button.setLit(true);
            locked_ = false;
        };
        auto* timer = ProgressNode::createBar(sprite(look_.lockCover), anchor::kBottom, {0, 1});
        placeCentred(button.box, timer, kLockDepth);
        timer->runAction(act::sequence({timer->progress(kLockSeconds, 0, 100), act::call(unlock), act::removeSelf()}));
    }
}

void BattleSkillRow::showFreeSpell() {
    // Ends the effects of an earlier free spell first, so that a second one does not stack a new
    // set on top of them.
    dismissFreeSpell();
    for (const SkillButton& button : buttons_) {
        freeSpellEffects_.push_back(place(this, loopingSkeleton("fx_battleskill_freespell", "idle"),
                                          button.box->getPosition(), kFreeSpellDepth));
    }
}

void BattleSkillRow::dismissFreeSpell() {
    // The list is emptied at once while the effects still play their last clip. Each removes
    // itself when that clip completes, and a second call finds none left to handle.
    for (Skeleton* effect : std::exchange(freeSpellEffects_, {})) {
        effect->setAnimation(0, "trigger", false);
        effect->setCompleteListener([effect](const ClipEvent&) { effect->removeFromParent(); });
    }
}

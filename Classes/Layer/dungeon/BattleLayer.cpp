/*
 * Builds the fight panel around one monster and then keeps it current: createView assembles the
 * parts, and a scheduled updateBloodBar rereads health, mana and beans and passes them to the
 * rows. Touches come in through onTouchEnded, which tries the information area first, then the
 * hero's buttons, then the pet's. The vectors heroSkills_ and petSkills_ run parallel to the
 * buttons of their rows, so an index answered by a row picks the skill to use. Once escaping_ is
 * set, the hero's buttons are no longer refreshed and the countdown ends in getAway.
 */
#include "Layer/dungeon/BattleLayer.h"

#include "Layer/dungeon/BattleSkillRow.h"
#include "Layer/dungeon/GameLayer.h"
#include "data/PetData.h"
#include "data/PetSkillData.h"
#include "data/SkillData.h"
#include "foundation/DataController.h"
#include "foundation/Screens.h"
#include "managers/pets/PetManager.h"
#include "managers/run/CurrentHero.h"
#include "managers/run/GameLogic.h"
#include "roles/hero/Hero.h"
#include "roles/monsters/MonsterBase.h"
#include "roles/pets/Pet.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kPetWithoutSkillRow = 109;
constexpr int kSkillGuide = 1000016;
constexpr int kBeanGuide = 1000036;

constexpr float kHeroRowY = 230;
constexpr float kPetRowY = 340;
constexpr Color kSpentBean{128, 128, 128};

/// Pets do not follow the hero into dreams.
const Pet* petInFight() {
    if (GameController::getInstance()->getChooseTolmMode() == TOLM_MODE_DREAM) return nullptr;
    return PetManager::getInstance()->getGotoWarPet();
}

// A null target skips the step. trigerGuide counts on this, since firstButton() is null for a hero
// without skills and beanBar_ stays null without a pet row.
void guideTo(int step, const Node* target) {
    if (target && !DataController::getIsFinishGuide(step)) screens().showGuide(step, worldPositionOf(target));
}

}  // namespace

BattleLayer::BattleLayer() = default;
BattleLayer::~BattleLayer() = default;

BattleLayer* BattleLayer::createWithMonster(MonsterBase* monster) {
    auto* panel = make<BattleLayer>();
    return panel->myInit(monster) ? panel : nullptr;
}

// The monster is stored before createView, because buildMonsterBar reads its name and values
// straight away. A null monster leaves nothing built and makes createWithMonster answer null.
bool BattleLayer::myInit(MonsterBase* monster) {
    if (!monster) return false;
    monster_ = monster;
    createView();
    return true;
}

// The sheets come first, as the builders ask for their pictures by name. The rows must exist
// before the first updateBloodBar, which uses heroRow_ unchecked; that direct call fills in the
// values without waiting for the schedule. The escape button sits 100 below the centre with a pet
// in the fight and 200 below without one.
void BattleLayer::createView() {
    loadSheets({"game_ui_battle.plist", "general_ui_symbol.plist", "general_icon_skill.plist",
                "ui_btn_gaming_battle_escape.plist"});
    const Pet* pet = petInFight();
    buildMonsterBar();
    buildEscape(windowCentre().y - (pet ? 100 : 200));
    buildHeroRow();
    if (pet && pet->getPetId() != kPetWithoutSkillRow) buildPetRow(*pet);

    updateBloodBar();
    schedule("updateBloodBar", 0, [this](float) { updateBloodBar(); });
    addTouchListener(true)->ended = [this](const Touch& touch) { onTouchEnded(touch.location); };
}

void BattleLayer::onEnterTransitionDidFinish() {
    Node::onEnterTransitionDidFinish();
    // The exchange lets only the first entry schedule the guide, so a panel that enters again does
    // not repeat it.
    if (!std::exchange(guideShown_, true)) scheduleOnce("trigerGuide", 0.01f, [this](float) { trigerGuide(); });
}

void BattleLayer::trigerGuide() const {
    guideTo(kSkillGuide, heroRow_->firstButton());
    guideTo(kBeanGuide, beanBar_);
}

void BattleLayer::updateBloodBar() {
    refreshMonsterBar();
    if (const Pet* pet = GameLogic::getInstance()->getWarPet(); pet && petRow_)
        refreshPetRow(pet->getPetData()->now_skillbean);
    // The escaping_ test keeps this refresh from enabling again what menuEscapeCallback has
    // disabled. A free spell overrides the mana test: with 10 mana, a skill costing 15 is usable
    // only while freeSpell_ is set.
    if (currentHero() && !escaping_) {
        heroRow_->refreshUsable([this](int index) {
            return freeSpell_ || currentHero()->getMp() >= heroSkills_[index]->skill_attr.now_mpcost;
        });
    }
}

void BattleLayer::onTouchEnded(Vec2 location) {
    if (informationBanner_->containsWorldPoint(location) || hpFrame_->containsWorldPoint(location))
        return toggleInformation();

    // The button is looked up before the lock, because a locked row answers no index. The free
    // spell is cleared before useSkill, so one granted during that call would not be wiped out
    // here.
    if (const auto index = heroRow_->usableButtonAt(location); index && currentHero()) {
        skillInCdAnim();
        dismissNotCostManaAnim();
        currentHero()->useSkill(heroSkills_[*index]->skill_id, true, false);
    }
    Pet* pet = GameLogic::getInstance()->getWarPet();
    // Both are needed: the row exists only if it was built with the panel, while the pet is asked
    // for anew at each touch.
    if (const auto index = petRow_ && pet ? petRow_->usableButtonAt(location) : std::nullopt) {
        petSkillInCdAnim();
        dismissPetNotCostManaAnim();
        pet->useSkill(petSkills_[*index]->skill_id, false);
    }
}

// The hero's skills

void BattleLayer::buildHeroRow() {
    // Without a hero the list stays empty, but the row is still created, so the other methods can
    // use heroRow_ without a null check.
    if (currentHero()) heroSkills_ = currentHero()->getActiveSkill();
    std::vector<BattleSkillRow::Skill> skills;
    for (const SkillData* skill : heroSkills_) skills.push_back({skill->getIconName(), skill->skill_attr.now_mpcost});
    addChild(heroRow_ = BattleSkillRow::create(BattleSkillRow::Owner::Hero, skills, kHeroRowY));
}

void BattleLayer::skillInCdAnim() { heroRow_->lock(); }

void BattleLayer::showNotCostManaAnim() {
    // The flag makes the next refresh ignore mana, and the row only shows the effect. Both are
    // undone together in dismissNotCostManaAnim.
    freeSpell_ = true;
    heroRow_->showFreeSpell();
}

void BattleLayer::dismissNotCostManaAnim() {
    freeSpell_ = false;
    heroRow_->dismissFreeSpell();
}

// The pet's skills

void BattleLayer::buildPetRow(const Pet& pet) {
    loadSheets({"pet_icon.plist"});
    place(this, sprite("ui_pets_line.png"), {windowCentre().x, 292});

    std::vector<BattleSkillRow::Skill> skills;
    // Both lists are filled in one loop to keep their order equal; refreshPetRow and onTouchEnded
    // use the row's index on petSkills_.
    for (PetSkillData* skill : pet.getActiveSkill()) {
        petSkills_.emplace_back(skill);
        skills.push_back({skill->icon, skill->skill_attr.skillcost});
    }
    addChild(petRow_ = BattleSkillRow::create(BattleSkillRow::Owner::Pet, skills, kPetRowY));
    buildBeans(pet.getPetData()->skillenergy);
}

void BattleLayer::buildBeans(int capacity) {
    constexpr const char* kBean = "symbol_pets_bean_03.png";
    constexpr float kGap = 2;
    beanBar_ = place(this, sprite("ui_pets_black.png"), {windowCentre().x + 2, kPetRowY + 65});
    const float pitch = pictureSize(kBean).width + kGap;
    // Centres the beans in the bar, then shifts them by 3. With beans 20 wide, a capacity of 3 and
    // a bar 100 wide, the pitch is 22, the beans span 64, and they are placed at 21, 43 and 65.
    const float first = (widthOf(beanBar_) - (capacity * pitch - kGap)) / 2 + 3;
    for (int i = 0; i < capacity; ++i)
        beans_.push_back(place(beanBar_, sprite(kBean), {first + i * pitch, heightOf(beanBar_) / 2}));
}

// With 2 beans held out of 3, the first two are white and the third is grey, and a skill that
// costs 3 cannot be used.
void BattleLayer::refreshPetRow(int beansHeld) {
    for (int i = 0; i < std::ssize(beans_); ++i) beans_[i]->setColor(i < beansHeld ? colors::kWhite : kSpentBean);
    petRow_->refreshUsable([&](int index) { return beansHeld >= petSkills_[index]->skill_attr.skillcost; });
}

void BattleLayer::petSkillInCdAnim() {
    if (petRow_) petRow_->lock();
}

void BattleLayer::dismissPetNotCostManaAnim() {
    if (petRow_) petRow_->dismissFreeSpell();
}

// Escape

void BattleLayer::buildEscape(float y) {
    const Vec2 centre{windowCentre().x, y};
    const Sprite* ground = place(this, sprite("ui_gaming_battle_escape_1.png"), centre);
    escapeFill_ = place(this, hidden(sprite("ui_gaming_battle_escape_2.png")), {ground->getBoundingBox().minX(), y},
                        anchor::kLeft);
    // Stretches the fill to the width of the ground: 300 over a picture 100 wide gives a scale of
    // 3. As it is anchored at its left edge, the countdown shrinks it towards the left.
    escapeFill_->setScaleX(widthOf(ground) / widthOf(escapeFill_));
    place(this, sprite("ui_gaming_battle_escape_3.png"), centre);
    place(this, pictureButton("ui_btn_gaming_battle_escape.png", [this] { menuEscapeCallback(); }), centre);
}

void BattleLayer::menuEscapeCallback() {
    // A werewolf cannot flee in mid-change, and would be left to fight on without this panel.
    if (currentHero() && currentHero()->getHeroStatus() == HERO_STATUS::Transforming) return;
    // Comes after the check for the change, so that a refused tap does not mark the escape as
    // begun. A second tap during the countdown ends here and starts no second one.
    if (std::exchange(escaping_, true)) return;
    playTapSound();
    heroRow_->disableAll();
    if (currentHero()) currentHero()->escapeStart();

    // Captures nothing and looks up the hero and the screen when the countdown ends, since either
    // may be gone by then.
    const auto getAway = [] {
        if (currentHero()) currentHero()->escapeSuccess();
        if (GameLayer* screen = GameLayer::getInstance()) screen->dismissBattleLayer();
    };
    escapeFill_->setVisible(true);
    escapeFill_->runAction(act::sequence({act::scaleTo(kEscapeSeconds, 0, 1), act::call(getAway)}));
}

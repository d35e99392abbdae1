/*
 * Builds the status rows of the hero or of a pet and keeps their bars and numbers in step with the
 * managers. setType throws the children away and lays the rows out anew, so the stored bar and
 * label pointers hold only until its next call. Each frame update takes fresh readings, compares
 * them with those last drawn and redraws the rows that differ. A refresh stores its reading before
 * drawing; tryRefresh draws without storing, so a preview stays up until a value changes or a
 * refresh is called.
 */
#include "Layer/common/GameStatusLayer.h"

#include <algorithm>

#include "Layer/common/ShownBalances.h"
#include "data/HeroData.h"
#include "data/PetData.h"
#include "engine/core/Log.h"
#include "foundation/MyUtil.h"
#include "foundation/SoleInstance.h"
#include "foundation/WholeRange.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/pets/PetManager.h"
#include "managers/run/GameLogic.h"
#include "roles/hero/Hero.h"
#include "roles/hero/HeroManager.h"
#include "roles/pets/Pet.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

// How one row looks. The strings are fragments of picture names that addRow completes, and a null
// `bar` makes a row without one, as for gold.
struct GameStatusLayer::RowLook {
    enum Kind { kGauge, kButton, kPlain };

    const char* dungeonIcon;
    const char* bagIcon;
    const char* bar;
    Color ground;
    Kind kind;

    static RowLook hp() { return {"hp", "hp", "hp", {61, 0, 0}, kGauge}; }
    static RowLook mp() { return {"mp", "mp", "mp", {0, 33, 49}, kGauge}; }
    static RowLook gold() { return {"money", "gold", nullptr, {26, 16, 0}, kPlain}; }
    static RowLook xp() {
        const char* icon = GameController::getIsInspection() ? "xp_cn" : "xp";
        return {icon, icon, "xp", {55, 34, 0}, kButton};
    }
};

namespace {

// Measures for one STATUS_TYPE. `spacing` separates the hero's rows only, and `labelDrop` sets the
// text a little below the centre of its row.
struct Layout {
    float barWidth;
    float centreX;
    float iconX;
    float barLeft;
    float spacing;
    float labelDrop;
    Color labelColour;
    const char* framePrefix;
    const char* iconPrefix;
};

// The bar fills from its left end, so barLeft plus half of barWidth must give centreX: 33 + 104 =
// 137 here and 23 + 79 = 102 for the bag. Change the three together.
constexpr Layout kDungeonLayout{
    208, 137, 13, 33, 38, 0, {255, 255, 255}, "ui_gaming_playerstate", "ui_icon_playerstate"};
constexpr Layout kBagLayout{
    158, 102, 10, 23, 30, 2, {248, 239, 205}, "ui_equipment_playerstate", "ui_icon_equipment_state"};
constexpr float kPetRowSpacing = 46;
constexpr Color kWorse{125, 26, 0}, kBetter{84, 132, 0};

const Layout& layoutOf(STATUS_TYPE type) { return type == STATUS_TYPE::Bag ? kBagLayout : kDungeonLayout; }
// Height of the top row's centre, counted from the window's top. The other rows subtract their
// drop from it.
float topRowY() { return windowSize().height - 28 - topInset(); }

PetData* shownPet() {
    const Pet* pet = PetManager::getInstance()->getUIShowPet();
    return pet ? pet->getPetData() : nullptr;
}

/// With its buffs where there is a hero, and else as the attribute record has it.
int heroMaximum(int (Hero::*buffed)() const, int Attributes::*plain) {
    // A hero in play comes first. With neither hero nor record the maximum is 0, a case that fill
    // handles.
    if (const Hero* hero = GameLogic::getInstance()->getHero()) return (hero->*buffed)();
    const HeroData* record = HeroManager::getInstance()->getAttrData();
    return record ? record->*plain : 0;
}

}  // namespace

GameStatusLayer* GameStatusLayer::ofThisLife(GameStatusLayer*& instance) {
    // The parameter is a reference to the static pointer, so clearing it here also clears
    // heroInstance_ or petInstance_. The release gives back the reference that shared() retained,
    // and must come after the removal from the parent.
    if (instance && instance->generation_ != sole::generation()) {
        instance->removeFromParent();
        instance->release();
        instance = nullptr;
    }
    return instance;
}

GameStatusLayer* GameStatusLayer::shared(GameStatusLayer*& instance, TAGET_TYPE target) {
    if (!ofThisLife(instance)) {
        instance = create(target);
        instance->retain();  // for the life of the process
    }
    // Screens that close may have removed every listener of the event.
    if (instance->goldListener_) instance->goldListener_->remove();
    // The old listener goes first, so however often a screen asks, an instance holds one listener.
    // It captures the bare pointer, which is why the destructor removes it.
    instance->goldListener_ = events::listen(SET_GOLD_EVENT, [bars = instance] { bars->refreshCoin(); });
    return instance;
}

GameStatusLayer::GameStatusLayer(TAGET_TYPE target) : target_(target), generation_(sole::generation()) {
    loadSheets({"game_ui_playerstate.plist", "general_ui_symbol.plist"});
    setType(STATUS_TYPE::Dungeon);
    addTouchListener(true)->began = [this](const Touch& touch) {
        const Vec2 point = convertToNodeSpace(touch.location);
        // The area has no upper limit: whatever lies above getBottomVec's height and between 0 and
        // barWidth across counts as a tap on the experience row.
        if (!isShown() || point.x < 0 || point.x > barWidth || point.y < getBottomVec().y) return false;
        clickXp();
        return true;
    };
}

GameStatusLayer::~GameStatusLayer() {
    if (goldListener_) goldListener_->remove();
}

void GameStatusLayer::setType(STATUS_TYPE type) {
    // Must be set before the rows are built, since addRow and addLabel look the layout up through
    // type_.
    type_ = type;
    barWidth = layoutOf(type).barWidth;
    labelCentreX = layoutOf(type).centreX + 2;
    labelColour = layoutOf(type).labelColour;
    // Rows are placed from the window's top, so outside the bag the layer has to sit at the
    // origin. In the bag the position it has is kept.
    if (!inBag()) setPosition(Vec2{});
    removeAllChildren();
    // Replaces the pointers to the children just removed, and so must run before anything is
    // refreshed. target_ is fixed, so a pet's mp_ and goldLabel_ stay null for good, and later
    // code tests for that.
    isPet() ? initPetStatus() : initHeroStatus();
    refreshAllStatus();
}

// The drops are multiples of the spacing: 0, 38, 76 and 114 in the dungeon, 0, 30, 60 and 90 in
// the bag.
void GameStatusLayer::initHeroStatus() {
    const float spacing = layoutOf(type_).spacing;
    hp_ = addGauge(RowLook::hp(), 0);
    mp_ = addGauge(RowLook::mp(), spacing);
    xpBar_ = addRow(RowLook::xp(), 2 * spacing);
    xpLabel_ = addLabel(2 * spacing);
    addRow(RowLook::gold(), 3 * spacing);
    goldLabel_ = addLabel(3 * spacing);
}

void GameStatusLayer::initPetStatus() {
    hp_ = addGauge(RowLook::hp(), 0);
    xpBar_ = addRow(RowLook::xp(), kPetRowSpacing);
    xpLabel_ = addLabel(kPetRowSpacing);
}

Node* GameStatusLayer::addRow(const RowLook& look, float drop) {
    const Layout& layout = layoutOf(type_);
    const Vec2 centre{layout.centreX, topRowY() - drop};
    const auto picture = [&](std::string_view part) { return fmt::format("{}_{}.png", layout.framePrefix, part); };

    place(this, sprite(fmt::format("{}_{}.png", layout.iconPrefix, inBag() ? look.bagIcon : look.dungeonIcon)),
          {layout.iconX, centre.y});
    place(this, sprite(picture("1")), centre)->setColor(look.ground);
    Node* bar = nullptr;
    if (look.bar)
        bar = place(this, sprite(picture(std::string(look.bar) + "_2")), {layout.barLeft, centre.y}, anchor::kLeft);
    if (look.kind == RowLook::kButton)
        place(this, pictureButton(picture("3"), [this] { clickXp(); }, {.pressedScale = 1}), centre);
    else
        place(this, sprite(picture("3")), centre);
    return bar;
}

Label* GameStatusLayer::addLabel(float drop) {
    return place(this, numberLabel("", 0.7f, labelColour),
                 {labelCentreX, topRowY() - drop - layoutOf(type_).labelDrop});
}

GameStatusLayer::Gauge GameStatusLayer::addGauge(const RowLook& look, float drop) {
    return {.bar = addRow(look, drop), .current = addLabel(drop), .maximum = addLabel(drop)};
}

/// The bar's picture is one point wide, so its scale is its length.
void GameStatusLayer::fill(Node* bar, int value, int maximum) const {
    // Without a maximum the bar is full for a positive value and empty otherwise, which avoids
    // dividing by zero. Else 50 of 200 gives 0.25, and with a barWidth of 208 a length of 52.
    const double share = maximum > 0 ? static_cast<double>(value) / maximum : value > 0;
    bar->setScaleX(static_cast<int>(std::clamp(share, 0.0, 1.0) * barWidth));
}

void GameStatusLayer::show(const Gauge& gauge, int value, int maximum) {
    fill(gauge.bar, value, maximum);
    // The number is capped at the maximum here, while fill clamps the bar for itself.
    gauge.current->setText(fmt::format("{}/", std::min(value, maximum)));
    gauge.maximum->setText(std::to_string(maximum));
    // Both texts may have changed width, so the halves are placed again after they are set.
    refreshHpMpLabelPosition();
}

// Moves each half aside by half the drawn width of the other, which centres the pair on
// labelCentreX. With widths of 40 and 30 the centres lie at -15 + 2 and 20 - 2, so the halves
// overlap by 4 points.
void GameStatusLayer::refreshHpMpLabelPosition() {
    for (const Gauge& gauge : {hp_, mp_}) {
        if (!gauge.current) continue;
        const float half = gauge.maximum->getScale() / 2;
        gauge.current->setPositionX(labelCentreX - widthOf(gauge.maximum) * half + 2);
        gauge.maximum->setPositionX(labelCentreX + widthOf(gauge.current) * half - 2);
    }
}

void GameStatusLayer::refreshAllStatus() {
    refreshHp();
    refreshMp();
    refreshXp();
    refreshCoin();
}

std::optional<GameStatusLayer::Pair> GameStatusLayer::readHp() const {
    if (!isPet()) return Pair{HeroManager::getInstance()->nowHp, heroMaximum(&Hero::getMaxHp, &Attributes::hp)};
    if (const PetData* pet = shownPet()) return Pair{static_cast<int>(pet->now_hp), pet->hp};
    // No pet is shown: a full bar reading 1/1.
    return Pair{1, 1};
}

std::optional<GameStatusLayer::Pair> GameStatusLayer::readMp() const {
    if (isPet()) return std::nullopt;
    return Pair{HeroManager::getInstance()->nowMp, heroMaximum(&Hero::getMaxMp, &Attributes::mp)};
}

// Empty without the hero's base record, even for a pet, whose own numbers are used once that
// record exists.
std::optional<GameStatusLayer::Progress> GameStatusLayer::readXp() const {
    HeroManager* hero = HeroManager::getInstance();
    const HeroData* levelRecord = hero->getBaseData();
    if (!levelRecord) return std::nullopt;
    const PetData* pet = isPet() ? shownPet() : nullptr;
    const int level = pet ? pet->now_level : levelRecord->hero_level;
    // The hero's experience is a running total, so the start of the level is taken off both ends:
    // a total of 1500, a start of 1000 and a record of 1800 give 500 of 800. A span below 0
    // becomes 0, which refreshXp writes as MAX.
    const int progress = pet ? pet->now_exp : whole::difference(hero->nowExp, hero->levelStartExp);
    const int span = std::max(
        0, pet ? PetData::getMaxExpByLevel(level + 1) : whole::difference(levelRecord->exp, hero->levelStartExp));
    return Progress{level, progress, span};
}

std::optional<int> GameStatusLayer::readGold() const {
    const TOLM_MODE mode = EquipmentManager::effectiveMode();
    return shown_balances::shown({SET_GOLD_EVENT, mode}, GameController::getInstance()->knownGold(mode));
}

void GameStatusLayer::onEnter() {
    Layer::onEnter();
    scheduleUpdate();
}

void GameStatusLayer::update(float) {
    if (readHp() != drawnHp_) refreshHp();
    // For a pet both sides are empty and therefore equal, so nothing is drawn.
    if (readMp() != drawnMp_) refreshMp();
    if (xpLabel_ && readXp() != drawnXp_) refreshXp();
    if (goldLabel_) {
        const std::optional<int> gold = readGold();
        if (gold && gold != drawnGold_) refreshCoin();
    }
}

void GameStatusLayer::refreshHp() {
    drawnHp_ = readHp();
    // readHp answers a pair on every path, so it needs no test here, unlike readMp.
    show(hp_, drawnHp_->first, drawnHp_->second);
}

void GameStatusLayer::refreshMp() {
    drawnMp_ = readMp();
    if (drawnMp_) show(mp_, drawnMp_->first, drawnMp_->second);
}

void GameStatusLayer::refreshXp() {
    drawnXp_ = readXp();
    if (!drawnXp_) return logInfo("GameStatusLayer::refreshXp  null ");
    const auto [level, progress, span] = *drawnXp_;

    if (xpDisplayMode == XpDisplay::Level)
        xpLabel_->setText(fmt::format("{} {}", GameController::getIsInspection() ? "等级" : "LV", level));
    else if (span == 0)
        xpLabel_->setText("MAX");
    else
        xpLabel_->setText(MyUtil::getAdjustedNumberStringMB(std::min(progress, span)) + "/" +
                          MyUtil::getAdjustedNumberStringMB(span));
    fill(xpBar_, progress, span);
}

void GameStatusLayer::refreshCoin() {
    if (!goldLabel_) return;
    // While the save cannot be read the purse shows what it last showed, never the fallback of the failed read.
    const std::optional<int> gold = readGold();
    if (!gold) return;
    drawnGold_ = gold;
    goldLabel_->setText(MyUtil::getAdjustedNumberStringB(*gold));
}

// Draws a gauge as it would be with another maximum, coloured by whether that is lower or higher.
// Outside the dungeon the value moves along with the maximum: 80 of 100 becomes 100 of 120, while
// in the dungeon it stays at 80. The sum is made in 64 bits and then narrowed to int.
void GameStatusLayer::preview(const Gauge& gauge, int value, int maximumNow, int maximumThen) {
    if (!gauge.current) return;
    const Color colour = maximumThen < maximumNow ? kWorse : maximumThen > maximumNow ? kBetter : labelColour;
    gauge.current->setColor(colour);
    gauge.maximum->setColor(colour);
    // Changing equipment heals nobody in the dungeon.
    if (GameController::getInstance()->currentScene != GameScene::Dungeon)
        value = whole::narrowed(std::int64_t{value} + maximumThen - maximumNow);
    // Losing more maximum than the value has left still shows 1: 10 of 100 with a new maximum of
    // 50 would otherwise be -40.
    show(gauge, std::max(value, 1), maximumThen);
}

void GameStatusLayer::tryRefresh(HeroData* hero, PetData* pet) {
    if (!hero && !pet) {
        for (Label* maximum : {hp_.maximum, mp_.maximum}) {
            if (maximum) maximum->setColor(labelColour);
        }
        return;
    }
    const HeroManager* stored = HeroManager::getInstance();
    // Compares the candidate with the stored attribute record, not with readHp's maximum, which
    // comes from the hero in play when there is one.
    if (const HeroData* now = stored->getAttrData(); hero && now) {
        preview(hp_, stored->nowHp, now->hp, hero->hp);
        preview(mp_, stored->nowMp, now->mp, hero->mp);
    }
    if (const PetData* now = pet ? shownPet() : nullptr) preview(hp_, static_cast<int>(now->now_hp), now->hp, pet->hp);
}

void GameStatusLayer::clickXp() {
    playTapSound();
    xpDisplayMode = xpDisplayMode == XpDisplay::Numbers ? XpDisplay::Level : XpDisplay::Numbers;
    // update would not notice the switch, because the display mode is no part of the reading it
    // compares.
    refreshXp();
}

Vec2 GameStatusLayer::getBottomVec() const {
    return {0, (isPet() ? hp_.current : goldLabel_)->getBoundingBox().minY()};
}

// A point below the middle of the hero's MP label or the pet's HP label, in the layer's
// coordinates. The 19 and 15 points are half the row spacing of each layout, 38 and 30.
Vec2 GameStatusLayer::getHpVec() const {
    const Gauge& row = isPet() ? hp_ : mp_;
    return (row.current->getPosition() + row.maximum->getPosition()) / 2 - Vec2{0, inBag() ? 15 : 19};
}

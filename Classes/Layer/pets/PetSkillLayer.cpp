/*
 * Shows the skills of the pet at war as a column of five rows with a details panel for the chosen
 * one, and lets the player unlock or raise it with books. refreshView is the centre: a tap on a
 * row or a successful upgrade calls it, and it rebuilds the whole content from the pet's current
 * data. buildRow finds the selected skill on the way, and buildDetails then draws it. No skill is
 * kept between touches in the button callbacks, only the row number, from which skillOfRow finds
 * it again.
 */
#include "Layer/pets/PetSkillLayer.h"

#include <algorithm>
#include <array>

#include "Layer/common/TipsLayer.h"
#include "data/PetData.h"
#include "data/PetSkillData.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/text/Label.h"
#include "foundation/DataController.h"
#include "foundation/Notices.h"
#include "foundation/Screens.h"
#include "foundation/SoundController.h"
#include "foundation/Text.h"
#include "managers/pets/PetManager.h"
#include "roles/pets/Pet.h"
#include "state/CurrentGame.h"
#include "state/GameController.h"
#include "widgets/Builders.h"
#include "widgets/Button.h"

using namespace engine;

namespace {

constexpr int kRows = 5;
constexpr float kRowPitch = 160;
constexpr Size kContentSize{640, 960};
constexpr int kUpgradeGuide = 1000037;
constexpr int kUpgradeSound = 148;
constexpr int kSmallPet = 101;
constexpr Color kHeadingInk{83, 65, 25};
constexpr Color kLockedInk{200, 183, 140};
constexpr Color kLevelInk{248, 239, 205};
constexpr Color kHintInk{125, 26, 0};
constexpr float kDescriptionWrap = 288, kDescriptionHeight = 150, kDescriptionScale = 0.8f;

/// The rows show the skills out of list order: the first skill stands in the middle.
constexpr std::array<std::size_t, kRows> kListPositionOfRow{4, 3, 0, 1, 2};

// Null when no pet is at war, so callers check it or run only after such a check.
Pet* petAtWar() { return PetManager::getInstance()->getGotoWarPet(); }

std::string levelText(int level) { return fmt::format("LV.{}", level); }

void fitHeading(Node* heading) {
    if (widthOf(heading) >= 120) heading->setScale(120 / widthOf(heading));
}

/// An icon in its frame with its level plate, locked or not.
void buildIcon(Node* parent, Vec2 at, const PetSkillData& skill, float levelScale) {
    const bool locked = skill.skill_level < 1;
    auto* icon = place(parent, sprite(skill.icon), at);
    if (locked) icon->setColor({127, 127, 127});
    const std::string plateName = locked ? "ui_skill_lock_02.png" : "ui_skill_blue_02.png";
    // The plate is centred on the icon's lower edge, with a higher order so that it covers the
    // icon.
    auto* plate = place(parent, sprite(plateName), at - Vec2{0, heightOf(icon) / 2}, 2);
    place(plate, textLabel(levelText(skill.skill_level), levelScale, locked ? kLockedInk : kLevelInk),
          pointOn(plate, 0.5f, 0.5f));
}

}  // namespace

PetSkillLayer* PetSkillLayer::create() {
    auto* tab = make<PetSkillLayer>();
    return tab->init() ? tab : nullptr;
}

PetSkillLayer::~PetSkillLayer() { unloadSheets({"ui_pets_skill.plist", "ui_pets_skill_btn.plist"}); }

bool PetSkillLayer::init() {
    // skillOfRow reads this table, so it must be filled before the first refreshView below.
    petList_ = PetManager::getInstance()->petListConfig;
    loadSheets(
        {"ui_pets_skill.plist", "ui_pets_skill_btn.plist", "general_ui_symbol.plist", "general_icon_skill.plist"});
    content_ = Node::create();
    content_->setContentSize(kContentSize);
    const float room = windowSize().height - topInset() - 120;
    // The content stands 120 above the bottom unless more than 1136 of height is left; then it
    // moves up towards the middle. A window of 1500 without an inset leaves 1380, so y is (1500 -
    // 1136 + 60) / 2 + 120 = 332.
    const float y = room > 1136 ? (windowSize().height - topInset() - 1136 + 60) / 2 + 120 : 120;
    place(this, content_, {windowSize().width / 2, y}, {0.5f, 0});
    refreshView(row_);
    return true;
}

void PetSkillLayer::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    // The guide points at the upgrade button. There is none without a pet, at the highest level,
    // or while the pet's level is too low, and then no guide appears.
    if (!upgradeButton_ || DataController::getIsFinishGuide(kUpgradeGuide)) return;
    scheduleOnce("guideSchedule", 0.01f, [this] {
        // A rebuild before the timer fires may have dropped the button, so it is tested again.
        if (!upgradeButton_) return;
        const Vec2 point = worldPositionOf(upgradeButton_) + Vec2{-2, 21};
        screens().showGuide(kUpgradeGuide, point, {}, false);
    });
}

void PetSkillLayer::refreshView(int row) {
    row_ = row;
    content_->removeAllChildren();
    // Both pointers refer to what the old content showed. They stay null if the rebuild finds no
    // skill or offers no upgrade.
    upgradeButton_ = nullptr;
    selected_ = nullptr;
    Pet* pet = petAtWar();
    if (!pet) return;
    const PetData& record = *pet->getPetData();

    auto* background =
        place(content_, sprite("ui_skill_bg_01.png"), {kContentSize.width / 2, kContentSize.height + 9}, {0.5f, 1});
    // The figure is a child of the layer and not of the content, so it survives each rebuild and
    // its idle animation runs on without a jump.
    if (!figure_) {
        figure_ = scaled(Pet::createSideView(record.id, record.pet_using_skin_id), record.id == kSmallPet ? 1 : 1.2f);
        figure_->setAnimation(0, "idle1", true);
        const Vec2 bottom = content_->getPosition();
        place(this, figure_, {bottom.x, bottom.y + kContentSize.height - heightOf(background) + 35});
    }

    auto* list = place(content_, sprite("ui_skill_bg_03.png"), {kContentSize.width / 2 - 194, 65}, {0.5f, 0});
    auto* details = place(content_, sprite("ui_skill_bg_02.png"), {kContentSize.width / 2 + 86, 2}, {0.5f, 0});
    // Must exist before the rows are built, because buildRow looks it up by name to move it. Its
    // order of 1 puts it over the row pictures and under the level plates.
    place(list, named(sprite("ui_skill_effect.png"), "selection"), {}, 1);
    for (int k = 0; k < kRows; ++k) buildRow(list, k);
    if (selected_) buildDetails(details, selected_);
}

PetSkillData* PetSkillLayer::skillOfRow(int row) const {
    const Pet* pet = petAtWar();
    if (!pet) return nullptr;
    // Row 0 is the lowest and shows list entry 4; row 2, in the middle, shows entry 0.
    const int skillId = petList_[pet->getPetId()]["skills"][static_cast<int>(kListPositionOfRow[row])].asInt();
    return pet->getSkillDataById(skillId);
}

void PetSkillLayer::buildRow(Node* list, int row) {
    PetSkillData* skill = skillOfRow(row);
    if (!skill) return;
    const Vec2 at{widthOf(list) / 2 + 2, kRowPitch * static_cast<float>(row)};
    const bool locked = skill->skill_level < 1;
    place(list,
          pictureButton(locked ? "ui_skill_lock_01.png" : "ui_skill_blue_01.png", [this, row] { refreshView(row); },
                        {.pressedScale = 1}),
          at);
    buildIcon(list, at, *skill, 0.8f);
    if (locked) {
        place(list, sprite("ui_skill_lock_03.png"), at);
        place(list, sprite("ui_skill_lock_04.png"), at);
    }
    // Only the chosen row goes on to move the selection mark and hand its skill to refreshView for
    // the details.
    if (row != row_) return;
    list->getChildByName("selection")->setPosition({widthOf(list) / 2, kRowPitch * static_cast<float>(row)});
    selected_ = skill;
}

void PetSkillLayer::buildDetails(Node* panel, PetSkillData* skill) {
    const float w = widthOf(panel), h = heightOf(panel);
    auto* name = place(panel, textLabel(skill->name, 1, kDarkInk), {w / 2, h - 25});
    shrinkToWidth(name, 190);
    fitHeading(place(panel, textLabel(localText("731003"), 1.1f, kHeadingInk), {w / 2, h - 214}));
    buildDescription(panel, skill, h - 242);

    const bool belowMost = skill->skill_level < skill->maxlevel;
    if (belowMost) {
        fitHeading(place(panel, textLabel(localText("731004"), 1.1f, kHeadingInk), {w / 2, h - 435}));
        // The preview uses a fresh record, so the pet's own skill keeps its level. A skill at
        // level 3 previews level 4; a locked one previews level 2.
        PetSkillData* next = PetSkillData::create(skill->skill_id);
        next->setLevel(skill->skill_level < 1 ? 2 : skill->skill_level + 1);
        buildDescription(panel, next, h - 462);
    }

    const bool locked = skill->skill_level < 1;
    const Vec2 iconAt{w / 2, h - 106};
    place(panel, sprite(locked ? "ui_skill_lock_01.png" : "ui_skill_blue_01.png"), iconAt);
    buildIcon(panel, iconAt, *skill, 0.7f);
    if (locked) place(panel, sprite("ui_skill_lock_03.png"), iconAt);
    if (justUpgraded_) {
        // upgrade sets the flag just before its rebuild. Clearing it here keeps the flash from
        // playing again when another row is tapped.
        justUpgraded_ = false;
        auto* flash = Skeleton::create("fx_pet_cooldown");
        const float length = flash->setAnimation(0, "animation", false);
        place(panel, flash, iconAt, 3);
        flash->runAction(act::sequence({act::delay(length), act::removeSelf()}));
    }

    // A skill that costs nothing to use shows a text in place of the bean and the number.
    if (skill->skill_attr.skillcost != 0) {
        auto* bean = place(panel, sprite("ui_pets_bean_01.png"), {w - 87, h - 150});
        place(panel, textLabel(std::to_string(skill->skill_attr.skillcost), 0.7f, kDarkInk),
              {bean->getPositionX() + widthOf(bean) / 2 + 5, h - 150}, {0, 0.5f});
    } else {
        place(panel, textLabel(localText("513044"), 0.7f, kDarkInk), {w - 75, h - 150});
    }
    place(panel, textLabel(localText("513072"), 0.9f, kDarkInk), {138, 100});
    place(panel, sprite("symbol_gaming_upgrade.png"), {212, 100});
    place(panel, textLabel(std::to_string(game().getPetBook(petBookMode())), 1, kDarkInk), {235, 100}, {0, 0.5f});
    if (belowMost) buildUpgrade(panel, skill);
}

// Writes the description and shrinks it if it is higher than 150. A height of 200 gives a scale of
// 0.75 and leaves the wrap alone. Very small text gets longer lines: a height of 600 gives s =
// 0.25 and seen = 0.25 + 0.75 / 1.5 = 0.75, below 0.8, so the wrap grows to 288 * 0.8 / 0.75 =
// 307.2. That starts once s falls below 0.4.
void PetSkillLayer::buildDescription(Node* panel, const PetSkillData* skill, float y) {
    auto* text =
        textLabel(transSkillDes(skill), kDescriptionScale, kHeadingInk, {.wrap = kDescriptionWrap, .lineHeight = 30});
    place(panel, text, {46, y}, {0, 1});
    if (heightOf(text) <= kDescriptionHeight) return;
    const float s = std::min(kDescriptionHeight / heightOf(text), kDescriptionScale);
    text->setScale(s);
    const float seen = s + (1 - s) / 1.5f;
    if (seen < kDescriptionScale) text->setMaxLineWidth(kDescriptionWrap * kDescriptionScale / seen);
}

void PetSkillLayer::buildUpgrade(Node* panel, const PetSkillData* skill) {
    const float w = widthOf(panel);
    // The pet needs no check: refreshView has returned before this point if there is none.
    const int petLevel = petAtWar()->getPetData()->now_level;
    // The pet's level holds back only the unlocking. With an unlock level of 10 and a pet at 8 the
    // hint takes the button's place; a skill already unlocked skips this test.
    if (skill->skill_level < 1 && skill->skill_attr.unlocklevel > petLevel) {
        auto* hint =
            place(panel, textLabel(localText("731006", skill->skill_attr.unlocklevel), 1, kHintInk), {w / 2, 58});
        if (widthOf(hint) >= 290) hint->setScale(290 / widthOf(hint));
        return;
    }
    // The pet is looked up again at the touch: the town read back from the save meanwhile holds it anew.
    upgradeButton_ = place(panel,
                           pictureButton(skill->skill_level < 1 ? "ui_btn_unlock.png" : "ui_btn_upgrade.png",
                                         [this, row = row_] { upgrade(skillOfRow(row)); }),
                           {w / 2, 58});
    // The cost table is indexed by the level to be reached: unlocking from 0 reads row 1, raising
    // from 3 reads row 4. upgrade uses the same index, so the price shown is the price asked.
    const int cost = upgradeCosts_[skill->skill_level + 1]["levelupcost"].asInt();
    place(panel, titleLabel(std::to_string(cost), 1, kLevelInk), {w / 2 - 44, 58}, {0, 0.5f});
}

// Outside a dungeon the dream mode counts as the normal one; other modes pass unchanged. The count
// on the panel and the payment both use this, so they refer to the same books.
TOLM_MODE PetSkillLayer::petBookMode() {
    const TOLM_MODE chosen = game().getChooseTolmMode();
    return chosen == TOLM_MODE_DREAM && !inDungeon() ? TOLM_MODE_NORMAL : chosen;
}

void PetSkillLayer::upgrade(PetSkillData* skill) {
    Pet* pet = petAtWar();
    // The button passes whatever skillOfRow finds at the touch, which is null if no pet is at war
    // by then.
    if (!pet || !skill) return;
    const int cost = upgradeCosts_[skill->skill_level + 1]["levelupcost"].asInt();
    switch (PetManager::getInstance()->raiseSkill(pet, skill, cost, petBookMode())) {
        case PetManager::SkillRaise::Raised:
            SoundController::PlaySoundWithType(kUpgradeSound);
            // Has to be set before refreshView, which builds the details that play the flash. The
            // rebuild also shows the new level, the next price and the books left.
            justUpgraded_ = true;
            refreshView(row_);
            return;
        case PetManager::SkillRaise::TooFewBooks: TipsLayer::tell(localText("731014")); return;
        case PetManager::SkillRaise::NotSaved: tellNotSaved(); return;
        case PetManager::SkillRaise::Held: tellSaveHeld(); return;
        // These two outcomes end without a message, and like the other failures they leave the
        // view as it was.
        case PetManager::SkillRaise::NoSkill:
        case PetManager::SkillRaise::Unreadable: return;
    }
}

// Fills the numbers into a copy of the description, so the skill's own text keeps its
// placeholders. They are shown without sign: "|value1" with a value1 of -20 becomes "20". A
// placeholder that the text lacks is passed over.
std::string PetSkillLayer::transSkillDes(const PetSkillData* skill) {
    std::string text = skill->description;
    const int values[] = {skill->skill_attr.value1, skill->skill_attr.value2, skill->skill_attr.value3,
                          skill->skill_attr.value4, skill->skill_attr.value5};
    for (int number = 1; const int value : values) {
        const std::string placeholder = fmt::format("|value{}", number++);
        if (const std::size_t at = text.find(placeholder); at != std::string::npos)
            text.replace(at, placeholder.size(), std::to_string(std::abs(value)));
    }
    return text;
}

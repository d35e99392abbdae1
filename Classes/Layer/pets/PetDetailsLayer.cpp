/*
 * Shows one pet in a popup, built once in init from two sources: the pet object for level, skin
 * and learned skills, and the pet table for names, texts and the skill list. A pet the player
 * doesn't have is created for the occasion, so the same building code serves both cases. The
 * background goes in first, because the info panel, description and skill rows are placed on it
 * and measured from its top. Nothing is refreshed later; another pet needs a new popup.
 */
#include "Layer/pets/PetDetailsLayer.h"

#include <algorithm>

#include "Layer/common/BaseLayer.h"
#include "data/PetData.h"
#include "data/PetSkillData.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"
#include "foundation/Text.h"
#include "foundation/XqUtils.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/pets/PetManager.h"
#include "roles/pets/Pet.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kShownSkills = 5;
constexpr float kSkillRowPitch = 132;
constexpr float kNameWidth = 220;
constexpr Color kDescriptionInk{105, 84, 49};
constexpr Color kSkillInk{82, 68, 35};
constexpr float kSmallText = 0.7f;
constexpr Size kSkillTextArea{288, 65};

}  // namespace

// Returns null when the pet is neither found nor can be created, so callers must check before
// adding the popup.
PetDetailsLayer* PetDetailsLayer::create(int petId) {
    auto* popup = make<PetDetailsLayer>();
    return popup->init(petId) ? popup : nullptr;
}

// general_icon_skill.plist is loaded in init as well but is not unloaded here.
PetDetailsLayer::~PetDetailsLayer() { unloadSheets({"ui_pets_details.plist", "ui_pets_skill.plist"}); }

bool PetDetailsLayer::init(int petId) {
    BaseLayer::staysOnBack(this);
    loadSheets({"ui_pets_details.plist", "ui_pets_skill.plist", "general_icon_skill.plist"});
    setContentSize(windowSize());
    PetManager& pets = *PetManager::getInstance();
    // The RefPtr keeps a pet made just for this popup alive while the build methods read it; they
    // keep no pointer to it.
    RefPtr<Pet> pet = pets.getPetByPetID(petId);
    if (!pet) pet = pets.createPet(petId);
    if (!pet) return false;
    const Table definition = pets.petListConfig[petId];

    place(this, dimmer(150), {});
    background_ = place(this, sprite("ui_details_bg.png"), windowCentre());
    auto* figure = Skeleton::create(definition["spine"].asString() + "_side");
    figure->setSkin(pet->getPetData()->pet_using_skin_id);
    figure->setAnimation(0, "idle1", true);
    place(background_, figure, {147, heightOf(background_) - 220});
    buildInfo(*pet, definition);
    buildSkills(*pet, definition);

    TouchListener* touches = addTouchListener(true);
    touches->began = [this](const Touch& touch) {
        touchStart = touch.location;
        // Closing takes a press outside the background, less than 10 units of movement and a
        // release outside, so a drag that begins outside doesn't close the popup.
        if (!background_->containsWorldPoint(touch.location)) closeOnRelease = true;
        return true;
    };
    touches->moved = [this](const Touch& touch) {
        if (touch.location.distance(touchStart) >= 10) closeOnRelease = false;
    };
    touches->ended = [this](const Touch& touch) {
        if (closeOnRelease && !background_->containsWorldPoint(touch.location)) removeFromParent();
    };

    // Grows from almost nothing, overshoots to 1.05, dips to 0.95 and settles at 1, in 0.4 s
    // altogether.
    background_->setScale(0.01f);
    background_->runAction(
        act::sequence({act::scaleTo(0.2f, 1.05f), act::scaleTo(0.1f, 0.95f), act::scaleTo(0.1f, 1.0f)}));
    return true;
}

void PetDetailsLayer::buildInfo(const Pet& pet, const Table& definition) {
    auto* panel = place(background_, sprite("ui_details_article_02.png"), {238, heightOf(background_) - 33}, {0, 1});
    const float h = heightOf(panel);
    auto* name =
        place(panel, textLabel(localText(definition["name"].asString()), 1, kDarkInk), {widthOf(panel) / 2, h - 28});
    // Names are only ever shrunk: one 275 wide gets scale 220 / 275 = 0.8, one of 200 stays as it
    // is.
    if (widthOf(name) > kNameWidth) name->setScale(kNameWidth / widthOf(name));
    place(panel, textLabel(fmt::format("{} {}", localText("731002"), pet.getPetData()->now_level), 0.75f, kDarkInk),
          {30, h - 77}, {0, 0});
    place(panel, sprite("symbol_rank_equipmentlevel.png"), {182, h - 63});
    const GoodsList worn = EquipmentManager::getInstance()->getWearEquipmentVec(pet.getPetId());
    place(panel, textLabel(std::to_string(EquipmentManager::calculationQuality(worn)), 0.75f, kDarkInk), {196, h - 78},
          {0, 0});
    buildDescription(panel, definition);
}

void PetDetailsLayer::buildDescription(Node* panel, const Table& definition) {
    auto* box = place(panel, sprite("ui_details_up.png"), {20, heightOf(panel) - 90}, {0, 1});
    std::string text = localText(definition["description"].asString());
    const std::string bonuses = definition["petExpeditionbuff"].asString();
    // Both an empty string and "0" mean that the pet has no expedition bonuses; otherwise the ids
    // are split at semicolons and each adds a line below the description.
    if (!bonuses.empty() && bonuses != "0") {
        const std::vector<std::string> ids = XqUtils::split(bonuses, ';');
        if (!ids.empty()) text += "\n\n";
        const Table table = Table::load("petExpeditionBuff.plist");
        for (const std::string& id : ids) text += localText(table[id]["description"].asString()) + "\n";
    }
    auto* label = textLabel(text, kSmallText, kDescriptionInk, {.wrap = widthOf(box) - 20, .lineHeight = 30});
    const Size view{widthOf(box) - 6, heightOf(box) - 4};
    auto* rows = Node::create();
    place(rows, label, {10, -5}, {0, 1});
    // The label's height is taken before scaling, so it is multiplied by the text scale; the 10
    // leaves 5 above and 5 below. A label 400 high gives 400 * 0.7 + 10 = 290 of scrolling
    // content.
    ScrollView* list = verticalList(view, rows, heightOf(label) * kSmallText + 10);
    place(panel, list, {(widthOf(panel) - view.width) / 2, 5});
}

// Lays out five rows whatever the pet has learned. Name and summary come from the skill table, so
// they also show for a skill the pet lacks; icon and cost need the pet's own skill data.
void PetDetailsLayer::buildSkills(const Pet& pet, const Table& definition) {
    const Table skillIds = definition["skills"];
    const Table skillTable = Table::load("petSkill.plist");
    for (int row = 0; row < kShownSkills; ++row) {
        const int skillId = skillIds[row].asInt();
        const PetSkillData* skill = pet.getSkillDataById(skillId);
        const Table entry = skillTable[skillId];
        // Row tops lie 261, 393, 525, 657 and 789 below the background's top.
        auto* frame = place(background_, sprite("ui_details_article_01.png"),
                            {66, heightOf(background_) - 261 - kSkillRowPitch * static_cast<float>(row)}, {0, 1});
        const float h = heightOf(frame);
        auto* iconFrame = place(frame, sprite("ui_skill_blue_01.png"), {61, h - 51});
        if (skill) place(iconFrame, sprite(skill->icon), pointOn(iconFrame, 0.5f, 0.5f));
        // A skill the pet lacks counts as cost 0, so it shows the same text in place of a cost as
        // a skill that costs nothing.
        const int cost = skill ? skill->skill_attr.skillcost : 0;
        if (cost > 0) {
            place(frame, sprite("ui_pets_bean_01.png"), {49, 22});
            place(frame, textLabel(std::to_string(cost), kSmallText, kDarkInk), {67, 22}, {0, 0.5f});
        } else {
            place(frame, textLabel(localText("513044"), kSmallText, kDarkInk), {61, 22});
        }
        auto* name = place(frame, textLabel(localText(entry["name"].asString()), 1, kDarkInk), {298, h - 24});
        // The scale is at most 0.8; names wider than 275 shrink further, so 440 gives 220 / 440 =
        // 0.5.
        name->setScale(std::min(0.8f, kNameWidth / widthOf(name)));

        float wrap = kSkillTextArea.width;
        auto* summary = textLabel(localText(entry["simpledescription"].asString()), kSmallText, kSkillInk,
                                  {.wrap = wrap, .lineHeight = 30});
        place(frame, summary, {152, h - 48}, {0, 1});
        GameController::adapterLabelView(summary, kSkillTextArea);
        // The fitted scale is capped at the usual text size. When fitting made the text smaller,
        // the wrap width grows by half the difference, so the lines use more of the row: at scale
        // 0.5 it becomes 288 + 288 * 0.2 * 0.5 = 316.8.
        if (summary->getScaleX() > kSmallText) {
            summary->setScale(kSmallText);
        } else {
            wrap += wrap * (kSmallText - summary->getScaleX()) * 0.5f;
            summary->setMaxLineWidth(wrap);
        }
    }
}

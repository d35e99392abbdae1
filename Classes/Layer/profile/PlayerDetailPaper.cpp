/*
 * Builds the paper of a player's detail screen and fills it from a profile. Building and filling
 * are separate: buildPaper comes first, buildStats then lays its rows on that paper, and updateUI
 * needs the results of both as well as a player. Until updateUI runs, the labels hold placeholders
 * and the hero wears no equipment from the profile. The captions and the values are matched by row
 * index alone, counted from the bottom.
 */
#include "Layer/profile/PlayerDetailPaper.h"

#include "Layer/goods/HeroPanel.h"
#include "managers/profile/BoardRows.h"
#include "net/GamePlayer.h"
#include "roles/hero/Hero.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr Color kBackdrop{30, 30, 30, 170};
/// The captions of the value rows, from the bottom up: floors entered, deepest floor, monsters killed, gold and
/// achievement points.
const std::vector<int>& captionIds() {
    // The order must match the values array in updateUI; swapping two ids here would put captions
    // beside the wrong numbers.
    static const std::vector<int> ids = {521028, 521027, 521026, 521024, 521023};
    return ids;
}
constexpr int kUnknownValue = 9999;
constexpr char kUnknownText[] = "???";
constexpr float kValueScale = 0.8f;

}  // namespace

PlayerDetailPaper::PlayerDetailPaper() {
    loadSheets({"ui_herodetail.plist", "game_ui_package_equip.plist", "general_ui_symbol.plist",
                "general_icon_equipment.plist", "general_icon_equipment_2.plist", "general_icon_misc.plist",
                "pet_icon_equipment.plist"});
}

// Of the seven sheets loaded by the constructor, just this one is released.
PlayerDetailPaper::~PlayerDetailPaper() { unloadSheets({"ui_herodetail.plist"}); }

// Sets the paper, header, hero and heroPanel members that the other methods use without a check,
// insidePaper excepted.
void PlayerDetailPaper::buildPaper(float heroScale, RaceData* race) {
    addChild(ColorLayer::create(kBackdrop, getContentSize()));
    paper = placeCentred(this, sprite("ui_herodetail_banner_paper.png"));
    // The header rule has a second picture, used while getIsInspection is true.
    topRule = place(
        paper, sprite(GameController::getIsInspection() ? "ui_herodetail_line_up_bs.png" : "ui_herodetail_line_up.png"),
        pointOn(paper, 0.5f, 0.9f));
    levelLabel = place(topRule, textLabel("1", 0.7f, kDarkInk), {50, 25}, anchor::kCentre);
    // The name uses a system font and a fixed width of 350, with height 0 leaving the number of
    // lines open, and is centred within that width.
    nameLabel = Label::createWithSystemFont({}, "Helvetica", 35, {350, 0}, HAlign::Center);
    nameLabel->setTextColor(kDarkInk);
    const Rect rule = topRule->getBoundingBox();
    place(topRule, nameLabel, {rule.size.width * 0.525f, rule.size.height * 0.5f}, anchor::kCentre);

    hero = Hero::create(heroScale, race);
    hero->initShow();
    hero->bagHeroIdle();
    // The panel starts with an empty equipment list; updateHeroPanel supplies the real one.
    heroPanel = HeroPanel::createWithAdapterAndHero({}, hero, nullptr);
    place(paper, scaled(heroPanel, 0.8f), pointOn(paper, 0.285f, 0.6125f));
}

// Lays out one row per caption id, with the caption at the left edge and its value at the right.
// It appends to valueLabels, so it must run once per paper: a second run would give more labels
// than updateUI has values for.
void PlayerDetailPaper::buildStats(HAlign captionAlignment) {
    statsNode = Node::create();
    statsNode->setContentSize({widthOf(paper) * 0.78f, heightOf(paper) * 0.25f});
    place(paper, statsNode, pointOn(paper, 0.5f, 0.1f), anchor::kBottom);
    place(paper, sprite("ui_herodetail_line_down.png"),
          {widthOf(paper) * 0.5f, statsNode->getBoundingBox().maxY() + 5});

    // The row height is cut to a whole number: a stats node 203 high gives 203 / 5 = 40.6, so 40,
    // and the rows start at 0, 40, 80, 120 and 160.
    const int step = static_cast<int>(heightOf(statsNode) / static_cast<float>(captionIds().size()));
    for (std::size_t row = 0; row < captionIds().size(); ++row) {
        const auto y = static_cast<float>(static_cast<int>(row) * step);
        place(statsNode, textLabel(localText(captionIds()[row]), kValueScale, kBrownInk, {.align = captionAlignment}),
              {0, y}, anchor::kBottomLeft);
        Label* value = textLabel("0", kValueScale, kDarkInk);
        place(statsNode, value, {widthOf(statsNode), y}, anchor::kBottomRight);
        valueLabels.emplace_back(value);
    }
}

std::string PlayerDetailPaper::shownName() const { return player->getNickName(); }

void PlayerDetailPaper::updateUI() {
    nameLabel->setText(shownName());
    levelLabel->setText(std::to_string(player->getCharacterLevel()));
    // Stored before updateHeroPanel is called at the end, which dresses the hero from this list.
    equipments = player->getEquipmentDatas();

    const auto told = [this](int value) {
        return hidesUnknownValues() && value == kUnknownValue ? std::string(kUnknownText) : std::to_string(value);
    };
    // From the bottom row up, one value for each caption id.
    const std::string values[] = {std::to_string(player->getTotalGameFloor()), deepestFloorText(*player),
                                  told(player->getMonsterKillingCount()), told(player->getWealth()),
                                  told(player->getAchievementPoint())};
    for (std::size_t row = 0; row < valueLabels.size(); ++row) valueLabels[row]->setText(values[row]);
    updateHeroPanel();
}

// Equipment and looks take separate ways: the panel gets the equipment list, while the hero model
// gets eyes, mouth, helm and the helm's visibility straight from the profile.
void PlayerDetailPaper::updateHeroPanel() {
    heroPanel->updateView(equipments);
    hero->refreshModel(player->getModelEye(), player->getModelMouth(), player->getModelHelm(),
                       player->getHelmetVisible());
}

void PlayerDetailPaper::showSelectSpine(Vec2 point) {
    // The previous effect goes first, so there is one selection effect at a time.
    dismissSelectSpine();
    selectAnimation =
        place(this, playingSkeleton("fx_itemlist_itemselect", "equipmentchange", 0.8f), point, zorder::kScreen);
}

void PlayerDetailPaper::dismissSelectSpine() { discard(selectAnimation); }

// Before buildPaper there is no paper, and every point counts as outside.
bool PlayerDetailPaper::insidePaper(Vec2 world) const { return paper && paper->getWorldBoundingBox().contains(world); }

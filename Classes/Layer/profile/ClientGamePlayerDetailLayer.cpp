/*
 * Shows the profile of a player or built-in hero on a paper that closes on a tap outside it. The
 * view is built on the first onEnter, so player or playerId has to be set before that. A given
 * player is only displayed; without one, buildProfile finds it by playerId, as the user's own
 * profile or a hero of the board table, and adds the description and equipment points.
 */
#include "Layer/profile/ClientGamePlayerDetailLayer.h"

#include "Layer/goods/HeroPanel.h"
#include "engine/core/Table.h"
#include "managers/profile/BoardRows.h"
#include "managers/tavern/MammoxBarManager.h"
#include "net/GamePlayer.h"
#include "net/NetworkManager.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr float kHeroScale = 1.8f;
constexpr int kOwnDescription = 521161;
constexpr Color kNoteInk{42, 28, 11};
constexpr int kSlots = 8;

}  // namespace

ClientGamePlayerDetailLayer* ClientGamePlayerDetailLayer::create() {
    auto* screen = make<ClientGamePlayerDetailLayer>();
    return screen->BaseLayer::init() ? screen : nullptr;
}

ClientGamePlayerDetailLayer* ClientGamePlayerDetailLayer::create(GamePlayer* profile) {
    ClientGamePlayerDetailLayer* screen = create();
    // Only stored here, for buildView to show when the screen enters; setGamePlayer updates the
    // view at once.
    if (screen) screen->player = profile;
    return screen;
}

void ClientGamePlayerDetailLayer::setGamePlayer(GamePlayer* profile) {
    player = profile;
    updateUI();
}

void ClientGamePlayerDetailLayer::onEnter() {
    BaseLayer::onEnter();
    // A node can enter the scene more than once; built_ keeps the view from being built again.
    if (std::exchange(built_, true)) return;
    buildView();
}

void ClientGamePlayerDetailLayer::buildView() {
    const bool own = playerId == NetworkManager::getInstance()->userId;
    buildPaper(kHeroScale, own ? MammoxBarManager::getInstance()->getSetOffRace() : nullptr);
    for (Sprite* slot : heroPanel->slotSprites) slot->setVisible(false);
    heroPanel->getChildByName("lineSp")->setVisible(false);
    heroPanel->getChildByName("_heroBg")->setOpacity(0);

    descriptionBanner = place(paper, sprite("ui_herodetail_banner_black.png"), pointOn(paper, 0.69f, 0.6125f));
    descriptionBanner->setScale(1.2f, 1.5f);
    buildStats(HAlign::Left);

    TouchListener* touches = addTouchListener(true);
    touches->began = [](const Touch&) { return true; };
    touches->ended = [this](const Touch& touch) {
        // Both the last point and the one before must lie outside the paper, so a touch whose
        // final step crosses its edge leaves the screen open.
        if (!insidePaper(touch.location) && !insidePaper(touch.previous)) removeFromParent();
    };
    equipmentPointIcon = place(paper, sprite("symbol_rank_equipmentlevel.png"), {155, 360});

    if (player)
        updateUI();
    else
        buildProfile();
    // Done after the profile is filled in, so that the cells equip0 to equip7 end up hidden; a
    // missing cell is skipped.
    for (int slot = 0; slot < kSlots; ++slot) {
        if (Node* cell = heroPanel->getChildByName("equip" + std::to_string(slot))) cell->setVisible(false);
    }
}

void ClientGamePlayerDetailLayer::buildProfile() {
    if (playerId == NetworkManager::getInstance()->userId) {
        player = NetworkManager::getInstance()->getCurrentPlayer(false);
        updateUI();
        showNotes(localText(kOwnDescription), std::to_string(player->getScore(LeaderboardType::EquipmentScore)));
        return;
    }
    const Table entry = getHeroboradDictionary()[static_cast<int>(playerId)];
    player = builtInHeroProfile(playerId);
    // Every id that the board hands over is one of its heroes; any other shows an empty hero.
    if (!player) player = make<GamePlayer>();
    updateUI();
    showNotes(localText(entry[heroKeys::kDescription].stringOr({})), entry[heroKeys::kEquipmentPoint].stringOr({}));
}

// Needs descriptionBanner and equipmentPointIcon, which buildView makes first. A second call would
// lay new labels over the old ones and shift the icon again.
void ClientGamePlayerDetailLayer::showNotes(const std::string& description, const std::string& equipmentPoints) {
    const Size banner = descriptionBanner->getContentSize();
    Label* note = textLabel(description, 1, kNoteInk,
                            {.align = HAlign::Left, .dimensions = {banner.width - 30, banner.height * 2}});
    // The banner is stretched by 1.2 and 1.5, and these scales even that out: 1.2 * 0.5833 and 1.5
    // * 0.4667 both give 0.7.
    note->setScale(0.5833333f, 0.46666667f);
    place(descriptionBanner, note, {15, banner.height - 10}, anchor::kTopLeft);

    const Size icon = equipmentPointIcon->getContentSize();
    Label* points = textLabel(equipmentPoints, 0.7f, kNoteInk);
    place(equipmentPointIcon, points, {icon.width + 2, icon.height * 0.5f}, anchor::kLeft);
    // The icon moves left by half of what the text takes beyond 12: points 100 wide show at 70, so
    // the shift is (70 - 12) / 2 = 29.
    equipmentPointIcon->setPositionX(equipmentPointIcon->getPosition().x - (widthOf(points) * 0.7f - 12) * 0.5f);
}

void ClientGamePlayerDetailLayer::onExit() {
    if (playerId != 0) NetworkManager::getInstance()->cancelGetPlayerDetail();
    BaseLayer::onExit();
}

std::vector<std::string> ClientGamePlayerDetailLayer::split(const std::string& text, const std::string& separators) {
    return splitPieces(text, separators);
}

Table ClientGamePlayerDetailLayer::getHeroboradDictionary() { return Table::loadOptional(kHeroboradFile); }

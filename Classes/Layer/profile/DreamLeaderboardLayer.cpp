/*
 * Shows the dream boards as a panel over the scene, with a menu of two tabs and a menu of two
 * difficulties. Both menus follow one path: startChoosing refuses or clears the old choice,
 * currentType is set, and retrieveLeaderboardWithType asks for that board. The floor tab stands
 * for two boards, and chosenDifficulty decides between them; the score tab has one and hides the
 * difficulty controls. The first board is requested when the enter transition ends, after the
 * player's own data has been sent.
 */
#include "Layer/profile/DreamLeaderboardLayer.h"

#include <map>

#include "Layer/profile/BoardRow.h"
#include "engine/ui/Menu.h"
#include "foundation/SoundController.h"
#include "foundation/XqUtils.h"
#include "net/NetworkManager.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr float kTabGap = 20;
constexpr float kDifficultyGap = 10;
constexpr int kCaptionText = 521088;
constexpr float kCaptionScale = 0.75f;
/// The community kit's floor board tells the second difficulty's floors after the first one's hundred.
constexpr int kFloorsADifficulty = 100;

// Knows just the two types that have a tab. The lookup throws for another one, DreamNightmareFloor
// included, so a new tab needs its word here.
const char* tabWordOf(LeaderboardType type) {
    static const std::map<LeaderboardType, const char*> words = {{LeaderboardType::DreamFloor, "maxlevel"},
                                                                 {LeaderboardType::DreamScore, "dreamscore"}};
    return words.at(type);
}

// Throws for a difficulty without a word; a value added to `difficulties` must be added here too.
const char* difficultyWordOf(int difficulty) {
    static const std::map<int, const char*> words = {{TOLM_DIFFICULTY_NORMAL, "normal"},
                                                     {TOLM_DIFFICULTY_NIGHTMARE, "hell"}};
    return words.at(difficulty);
}

/// The caption is long in some languages.
float captionScaleOf(LanguageType language) {
    switch (language) {
        case LANGUAGE_ENGLISH: return 0.525f;
        case LANGUAGE_GERMAN: return 0.435f;
        case LANGUAGE_RUSSIAN: return 0.6f;
        case LANGUAGE_JAPANESE: return 0.7125f;
        default: return kCaptionScale;
    }
}

}  // namespace

DreamLeaderboardLayer* DreamLeaderboardLayer::create() {
    auto* screen = make<DreamLeaderboardLayer>();
    return screen->init() ? screen : nullptr;
}

DreamLeaderboardLayer::DreamLeaderboardLayer() {
    // Loaded in the constructor because init already takes sprites from these sheets. The
    // destructor unloads the same four, so the two lists have to change together.
    loadSheets({"ui_noticeboard_rank.plist", "ui_noticeboard_rank_tabs_dream.plist", "ui_dream_rank_banner.plist",
                "ui_noticeboard.plist"});
}

DreamLeaderboardLayer::~DreamLeaderboardLayer() {
    unloadSheets({"ui_noticeboard_rank.plist", "ui_noticeboard_rank_tabs_dream.plist", "ui_dream_rank_banner.plist",
                  "ui_noticeboard.plist"});
}

bool DreamLeaderboardLayer::init() {
    background = placeCentred(this, sprite("ui_dream_rank_banner.png"));
    const Size frame = background->getBoundingBox().size;
    buildTable(background, {}, {frame.width * 0.5f, frame.height * 0.52f}, anchor::kCentre,
               DreamLeaderboardEntry::create());

    tabMenu = place(background, Menu::create(), {frame.width * 0.5f, 100});
    tabTypes = {LeaderboardType::DreamFloor, LeaderboardType::DreamScore};
    // The position in tabTypes is at once the argument of the button's callback and its offset
    // from kFirstTabTag, so the second tab has tag 78 and opens tabTypes[1].
    for (int index = 0; index < static_cast<int>(tabTypes.size()); ++index) {
        const char* word = tabWordOf(tabTypes[static_cast<std::size_t>(index)]);
        tabMenu->addChild(tabItem(
            XqUtils::formatString("ui_noticeboard_btn_rank_%s_1.png", word),
            XqUtils::formatString("ui_noticeboard_btn_rank_%s_2.png", word), [this, index] { selectTabAtIndex(index); },
            kFirstTabTag + index));
    }
    tabMenu->alignItemsHorizontally(kTabGap);

    difficultyMenu = place(background, Menu::create(), {frame.width * 0.725f, frame.height * 0.855f});
    difficulties = {TOLM_DIFFICULTY_NORMAL, TOLM_DIFFICULTY_NIGHTMARE};
    GameController* game = GameController::getInstance();
    // The screen opens with the difficulty that is chosen in the game for the current mode, not
    // with the first button.
    chosenDifficulty = game->getChooseDifficulty(game->getChooseTolmMode());
    for (int index = 0; index < static_cast<int>(difficulties.size()); ++index) {
        const char* word = difficultyWordOf(difficulties[static_cast<std::size_t>(index)]);
        difficultyMenu->addChild(tabItem(
            XqUtils::formatString("ui_dream_rank_banner_%s_1.png", word),
            XqUtils::formatString("ui_dream_rank_banner_%s_2.png", word),
            [this, index] { selectDifficultyAtIndex(index); }, kFirstDifficultyTag + index));
    }
    difficultyMenu->alignItemsHorizontally(kDifficultyGap);
    // Difficulties count from 1 and buttons from 0: difficulty 2 marks button 1, and
    // selectDifficultyAtIndex adds the one back.
    choose(difficultyMenu, kFirstDifficultyTag, chosenDifficulty - 1, static_cast<int>(difficulties.size()));
    KTPlayManager::getInstance()->delegate = this;

    difficultyCaption = textLabel(localText(kCaptionText), kCaptionScale, kDarkInk);
    place(background, difficultyCaption, {frame.width * 0.15f, frame.height * 0.85f}, anchor::kLeft);
    difficultyCaption->setScale(captionScaleOf(GameController::getCurrentLanguage()));

    TouchListener* touches = addTouchListener(true);
    // The touch has to be claimed here, or its end would not be reported to the closure below.
    touches->began = [](const Touch&) { return true; };
    touches->ended = [this](const Touch& touch) {
        const Rect panel = background->getWorldBoundingBox();
        // Both ends of the touch must lie outside the panel, so a drag that starts on the list and
        // slips off it does not close the screen. Removal can destroy this object, so nothing may
        // follow it.
        if (!panel.contains(touch.start) && !panel.contains(touch.location)) removeFromParent();
    };
    closeOnBack();
    return true;
}

void DreamLeaderboardLayer::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    // With a request already under way, nothing is reported or asked for a second time.
    if (isLoading) return;
    const OnlineMode mode = GameController::getInstance()->onlineMode;
    // Scores and profile go out before selectTabAtIndex requests the board that they belong on.
    if (mode == OnlineMode::Cloud) reportCommunityScores();
    sendOwnProfileAhead();
    selectTabAtIndex(0);
}

void DreamLeaderboardLayer::reportCommunityScores() {
    GameController* game = GameController::getInstance();
    const TOLM_MODE mode = game->getChooseTolmMode();
    const int first = game->getMaxFloor(mode, TOLM_DIFFICULTY_NORMAL);
    const int second = game->getMaxFloor(mode, TOLM_DIFFICULTY_NIGHTMARE);
    KTPlayManager* kit = KTPlayManager::getInstance();
    // One number carries both difficulties: floor 35 on the second is reported as 135, whatever
    // the first has reached. With no floor on the second, the first one's best is sent as it is.
    kit->reportScore(LeaderboardType::DreamFloor, second > 0 ? second + kFloorsADifficulty : first);
    kit->reportScore(LeaderboardType::DreamScore, GameController::getMaxDreamScore());
}

// The common start of both selection methods. While a board is loading it changes nothing, not
// even the marked button, so the buttons keep matching the board that is on its way.
bool DreamLeaderboardLayer::startChoosing(Menu* menu, int firstTag, int index, int count) {
    if (isLoading) return false;
    SoundController::PlaySoundWithType(kTapSound);
    // The old index belongs to the board being left. At -1 the pinned row stays hidden until the
    // new board has placed the player.
    playerIndex = -1;
    isPlayerCellMarked = false;
    choose(menu, firstTag, index, count);
    return true;
}

void DreamLeaderboardLayer::selectTabAtIndex(int index) {
    // The index is not checked against tabTypes before it is used below, so callers must pass a
    // valid one.
    if (!startChoosing(tabMenu, kFirstTabTag, index, static_cast<int>(tabTypes.size()))) return;
    currentType = tabTypes[static_cast<std::size_t>(index)];
    const bool floors = currentType == LeaderboardType::DreamFloor;
    difficultyCaption->setVisible(floors);
    difficultyMenu->setVisible(floors);
    // The tab type names the first difficulty's board. As chosenDifficulty outlives a visit to the
    // score tab, coming back to the floors opens the second difficulty's board again if that was
    // the last choice.
    if (floors && chosenDifficulty == TOLM_DIFFICULTY_NIGHTMARE) currentType = LeaderboardType::DreamNightmareFloor;
    retrieveLeaderboardWithType(currentType);
}

void DreamLeaderboardLayer::selectDifficultyAtIndex(int index) {
    if (!startChoosing(difficultyMenu, kFirstDifficultyTag, index, static_cast<int>(difficulties.size()))) return;
    chosenDifficulty = index + 1;
    if (index == 0)
        currentType = LeaderboardType::DreamFloor;
    else if (chosenDifficulty == TOLM_DIFFICULTY_NIGHTMARE)
        currentType = LeaderboardType::DreamNightmareFloor;
    retrieveLeaderboardWithType(currentType);
}

// Hides the base method and does not override it, as that one is not virtual: a call through a
// LeaderboardBoard pointer skips the mode check.
void DreamLeaderboardLayer::setUpTestData() {
    if (GameController::getInstance()->onlineMode == OnlineMode::Cloud) LeaderboardBoard::setUpTestData();
}

BoardRow* DreamLeaderboardLayer::makeRow() { return DreamLeaderboardEntry::create(); }

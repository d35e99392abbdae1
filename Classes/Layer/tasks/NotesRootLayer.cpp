/*
 * Shows the notice board as a banner with three tabs, and keeps one tab's content alive at a time.
 * A tap on a tab goes through its callback to switchMenu, which discards the old content and
 * builds the new. The contents call back into the board to bring the tab marks up to date.
 * NewTaskManager's inDungeon flag, set before the board opens, confines it to the missions tab in
 * view-only form, and leaving the board clears the flag.
 */
#include "Layer/tasks/NotesRootLayer.h"

#include "Layer/tasks/NewTaskLayer.h"
#include "data/HeroData.h"
#include "engine/actions/Actions.h"
#include "foundation/DataController.h"
#include "foundation/Screens.h"
#include "managers/achievements/AchievementManager.h"
#include "managers/profile/CloudStorageManager.h"
#include "managers/profile/KTPlayManager.h"
#include "managers/tasks/NewTaskManager.h"
#include "net/NetworkManager.h"
#include "roles/hero/HeroManager.h"
#include "state/CurrentGame.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kGuideStep = 1000001;
constexpr float kTabGap = 140, kTabRise = 65;
constexpr Vec2 kMarkOnImage{125, 55}, kMarkOnDisabled{128.5f, 57.5f};

NewTaskManager& tasks() { return *NewTaskManager::getInstance(); }

// Gives 0 when no hero data is loaded, so a score can still be reported.
int heroLevel() {
    const HeroData* hero = HeroManager::getInstance()->getBaseData();
    return hero ? hero->hero_level : 0;
}

}  // namespace

NotesRootLayer* NotesRootLayer::create() {
    auto* board = make<NotesRootLayer>();
    board->init();
    return board;
}

NotesRootLayer::~NotesRootLayer() {
    if (game().onlineMode == OnlineMode::GameServer) NetworkManager::getInstance()->cancelSaveCurrentPlayer();
}

// Builds from the back to the front. The tabs must exist before the marks are updated and before
// switchMenu, because the missions list calls updataSignShow while it is being created.
bool NotesRootLayer::init() {
    if (!BaseLayer::init()) return false;
    loadSheets({"ui_noticeboard.plist", "ui_noticeboard_btn.plist", "ui_noticeboard_achievement.plist",
                "ui_bg_missionboard.plist", "general_ui_symbol.plist", "ui_mission_icon_hardmode.plist"});
    listenToTouches(true, place(this, ColorLayer::create(Color{0, 0, 0, 0}, windowSize()), {0, 0}, 1));
    banner = place(this, sprite("ui_noticeboard_banner.png"), windowCentre(), 10);
    setContentSize(windowSize());
    // A layer stands on its origin whatever its anchor, which only centres the opening zoom.
    setAnchorPoint({0.5f, 0.5f});

    buildTab(missions, "mission", -kTabGap, &NotesRootLayer::taskCallback, true);
    buildTab(achievements, "achievement", 0, &NotesRootLayer::attainmentCallback, false);
    buildTab(ranks, "rank", kTabGap, &NotesRootLayer::rankCallback, false);
    missions.item->setEnabled(false);

    updataSignShow(false);
    updataSignShow(true);
    currentTab = kMissionsTab;
    switchMenu(kMissionsTab);

    // The same sum as in buildTab with x = 0, so the guide points at the middle tab, the
    // achievements one.
    const Vec2 guidePoint = banner->getPosition() + Vec2{0, -heightOf(banner) / 2 + kTabRise};
    // The board grows from nothing in 0.19 s. The guide waits for the end of the zoom, when the
    // board has its full size, and is skipped once its step is finished.
    setScale(0);
    runAction(act::sequence({act::scaleTo(0.19f, 1), act::delay(0.01f), act::call([guidePoint] {
                                 if (DataController::getIsFinishGuide(kGuideStep)) return;
                                 screens().showGuide(
                                     kGuideStep, guidePoint, [] {}, false);
                             })}));

    if (game().onlineMode == OnlineMode::Cloud) {
        KTPlayManager::getInstance()->reportScore(LeaderboardType::HeroLevel, heroLevel());
        KTPlayManager::getInstance()->reportScore(LeaderboardType::EquipmentScore,
                                                  AchievementManager::getInstance()->getMaxEquipLV());
        KTPlayManager::getInstance()->reportScore(LeaderboardType::Gold,
                                                  AchievementManager::getInstance()->getMaxCoins());
    }
    // Stands outside the Cloud branch, so the save is requested in every online mode.
    CloudStorageManager::getInstance()->saveCurrentPlayer([] {});
    return true;
}

// Makes a tab from three pictures: normal, pressed and disabled. The pressed one is the normal
// picture enlarged by 1.1, and the disabled one marks the tab that is open.
void NotesRootLayer::buildTab(TabItem& tab, const char* stem, float x, void (NotesRootLayer::*callback)(),
                              bool missionsTab) {
    const std::string normal = formatText("ui_noticeboard_tab_%s_1.png", stem);
    const std::string disabled = formatText("ui_noticeboard_tab_%s_2.png", stem);
    tab.images = {sprite(normal), sprite(normal), sprite(disabled)};
    Sprite* selected = tab.images[1];
    selected->setScale(1.1f);
    const Size normalSize = tab.images[0]->getContentSize();
    const Rect box = selected->getBoundingBox();
    // Centres the enlarged picture over the normal one. For a 200 by 100 picture the box is 220 by
    // 110, so its lower left corner goes to (-10, -5), and for the missions tab to (-20, -8).
    Vec2 at{(normalSize.width - box.size.width) / 2, (normalSize.height - box.size.height) / 2};
    if (missionsTab) at += Vec2{-10, -3};
    selected->setAnchorPoint({0, 0});
    selected->setPosition(at);
    tab.item = MenuItemSprite::create(tab.images[0], selected, tab.images[2],
                                      [this, callback](MenuItem*) { (this->*callback)(); });
    const Vec2 centre = banner->getPosition();
    // Order 999 keeps the tabs above the contents, which are placed on the board at 11.
    place(this, Menu::create(tab.item), {centre.x + x, centre.y - heightOf(banner) / 2 + kTabRise}, 999);
}

// The open tab is the disabled one, so it cannot be tapped again while its content is shown.
void NotesRootLayer::enableTabs(TabItem* shown) {
    for (TabItem* tab : {&missions, &achievements, &ranks}) tab->item->setEnabled(tab != shown);
}

void NotesRootLayer::taskCallback() {
    currentTab = kMissionsTab;
    switchMenu(kMissionsTab);
}

void NotesRootLayer::attainmentCallback() {
    currentTab = kAchievementsTab;
    switchMenu(kAchievementsTab);
}

void NotesRootLayer::rankCallback() {
    currentTab = kRanksTab;
    switchMenu(kRanksTab);
}

// Both checks come before anything is discarded, so a refused switch leaves the present content
// standing.
void NotesRootLayer::switchMenu(int tab) {
    if (tab != kMissionsTab && tab != kAchievementsTab && tab != kRanksTab) return;
    // Only the tasks can be seen from the dungeon.
    if (tab != kMissionsTab && tasks().inDungeon) return;
    playTapSound();
    // At most one of the three is alive. The references are weak, since the scene owns the
    // contents.
    discard(missionsContent);
    discard(ranksContent);
    discard(achievementsContent);
    // The contents hold these callbacks, so they get a weak reference and do nothing once the
    // board is gone.
    const WeakRef<NotesRootLayer> board = this;
    if (tab == kMissionsTab) {
        enableTabs(&missions);
        // The list runs its callback during create, before missionsContent is assigned, so the
        // callback must touch only the tabs. The list hangs on the banner, while the other two
        // contents hang on the board itself.
        missionsContent = place(banner,
                                NewTaskLayer::create(
                                    [board] {
                                        if (!board) return;
                                        board->updataSignShow(false);
                                        board->updataSignShow(true);
                                    },
                                    tasks().inDungeon),
                                {0, 0}, 400);
    } else if (tab == kAchievementsTab) {
        enableTabs(&achievements);
        achievementsContent = place(this, screens().makeAchievements([board] {
            if (board) board->updataSignShow(false);
        }),
                                    {0, 0}, 11);
    } else {
        enableTabs(&ranks);
        ranksContent = place(this, screens().makeLeaderboards(), {0, 0}, 11);
    }
}

// Can be called at any time: it acts only when the waiting state differs from what is drawn.
// marks[0] answers for all three marks, which are set and cleared together.
void NotesRootLayer::updataSignShow(bool missionsTab) {
    TabItem& tab = missionsTab ? missions : achievements;
    const bool waiting =
        missionsTab ? tasks().displayableNewTaskMark() : AchievementManager::getInstance()->haveUnGotAchieve();
    if (!waiting) {
        if (!tab.marks[0]) return;
        // Removes every child of the tab's pictures, so nothing but the mark may be attached to
        // them.
        for (Sprite* image : tab.images) image->removeAllChildren();
        tab.marks = {};
        return;
    }
    if (tab.marks[0]) return;
    const char* markName = missionsTab ? "missionsMark" : "achievementsMark";
    // Each picture needs its own mark, because the item shows only one of them at a time.
    for (int i = 0; i < 3; ++i) {
        tab.marks[i] = place(tab.images[i], named(sprite("ui_noticeboard_achievement_getreward.png"), markName),
                             i == 2 ? kMarkOnDisabled : kMarkOnImage);
        // The pressed picture is scaled by 1.1 and enlarges its mark with it. The disabled picture
        // is not scaled, so its mark is.
        if (i == 2) tab.marks[i]->setScale(1.1f);
    }
}

// A touch outside the banner closes the board. The box is in the coordinates of the banner's
// parent, hence the conversion.
bool NotesRootLayer::onTouchBegan(const Touch& touch) {
    if (!banner->getBoundingBox().contains(banner->getParent()->convertToNodeSpace(touch.location))) close();
    return true;
}

void NotesRootLayer::close() {
    // Comes first, so that another touch during the closing zoom cannot start a second closing.
    removeAllListeners();
    runAction(act::sequence({act::scaleTo(0.15f, 0), act::delay(0.025f), act::call([this] { exitCamp(); })}));
}

void NotesRootLayer::exitCamp() {
    // Removal from the parent may drop the last reference, so this one keeps the board alive until
    // the method ends.
    const RefPtr<NotesRootLayer> keep = this;
    removeFromParent();
    // The flag lives in the manager and outlasts the board. Left set, it would make the next board
    // view-only too.
    tasks().inDungeon = false;
    if (game().onlineMode == OnlineMode::Cloud)
        KTPlayManager::getInstance()->reportScore(LeaderboardType::AchievementPoints,
                                                  AchievementManager::getInstance()->getMaxAchievePoints());
}

void NotesRootLayer::onKeyReleased(Key key) {
    // The Back key closes at once, but the board must not stay marked as opened from the dungeon.
    if (key == Key::Back) tasks().inDungeon = false;
    BaseLayer::onKeyReleased(key);
}

Size NotesRootLayer::getBgSize() const { return banner->getContentSize(); }

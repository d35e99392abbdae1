#include "app/AppDelegate.h"

#include <sstream>

#include "Layer/Doors.h"
#include "Layer/pets/PetPerformLayer.h"
#include "Layer/shell/DataFileDigests.h"
#include "Layer/shell/LoadingLayer.h"
#include "Layer/shell/LogoVideoLayer.h"
#include "Layer/shell/TitleAhead.h"
#include "app/Services.h"
#include "app/Upgrades.h"
#include "engine/core/Log.h"
#include "engine/core/Table.h"
#include "engine/io/Bridge.h"
#include "engine/io/Files.h"
#include "engine/render/Image.h"
#include "foundation/Answers.h"
#include "foundation/CommonUtils.h"
#include "foundation/DBUtil.h"
#include "foundation/DataController.h"
#include "foundation/DatabaseFile.h"
#include "foundation/DesignSize.h"
#include "foundation/FileUtil.h"
#include "foundation/MyUtil.h"
#include "foundation/Notices.h"
#include "foundation/SharedConstants.h"
#include "foundation/SoundController.h"
#include "managers/profile/CloudStorageManager.h"
#include "managers/profile/iCloudManager.h"
#include "managers/run/GameLogic.h"
#include "managers/run/GameReset.h"
#include "managers/story/NoviceGuideManage.h"
#include "net/NetworkManager.h"
#include "net/web/DiscoveryDataManager.h"
#include "platform/UPManager.h"
#include "state/GameController.h"

using namespace engine;

namespace {

constexpr Size kDesignSize{kDesignWidth, kDesignHeight};
constexpr int kCrashReportLogLevel = 5;

const char* resourceFolder(LanguageType language) {
    switch (language) {
        case LANGUAGE_CHINESE: return "ResourcesCN";
        case LANGUAGE_CHINESE_TRADITIONAL: return "ResourcesFT";
        case LANGUAGE_GERMAN: return "ResourcesDE";
        case LANGUAGE_RUSSIAN: return "ResourcesRU";
        case LANGUAGE_KOREAN: return "ResourcesKR";
        case LANGUAGE_JAPANESE: return "ResourcesJP";
        default: return "ResourcesEN";
    }
}

/// The setting holds four hexadecimal words with blanks between them.
void setTextureArchiveKey() {
    std::istringstream words(bridge::getSetting("textureArchiveKey"));
    Image::ArchiveKey key{};
    for (std::uint32_t& word : key) words >> std::hex >> word;
    Image::setArchiveKey(key);
}

void setUpView() {
    Director* director = Director::getInstance();
    const Size screen = director->getFrameSize();
    const bool taller = screen.width / screen.height < kDesignSize.width / kDesignSize.height;
    director->setDesignSize(kDesignSize, taller ? ScalingPolicy::FixedWidth : ScalingPolicy::Stretch);
}

void refreshWebData() {
    GameController* game = GameController::getInstance();
    game->httpRequestMainProfile();
    game->httpRequestMoreGame();
    game->httpRequestTimeServer(nullptr);
    game->httpRequestActivity();
}

void startCrashReports() {
    bridge::call("com/orvane/game/util/CrashReport", "initCrashReport",
                 {bridge::getSetting("crashReportAppId"), false, kCrashReportLogLevel});
}

/// The search paths that `initLanguage` installs: the download folder, the language's folder, then those before.
std::vector<std::string> languageSearchPaths() {
    std::vector<std::string> paths = files::getSearchPaths();
    paths.insert(paths.begin(), {DiscoveryDataManager::shareDiscoveryDataManager()->getDownFilePath(),
                                 std::string("assets/") + resourceFolder(GameController::getCurrentLanguage())});
    return paths;
}

/// The configuration tables that the way to the title reads, the largest first. One that is not read on the way is
/// parsed for nothing; one that is missing here is read when it is needed, as any other.
std::vector<std::string> tablesBeforeTheTitle() {
    return {"LocalString_" + MyUtil::getSuffixPath() + ".plist",
            "tolmEventBuff.plist",
            "achievementAttribute.plist",
            "tolmPlotResult.plist",
            "recordPlayer.plist",
            "repair.plist",
            "tolmPlotTrend.plist",
            "downstairsChoice.plist",
            "tolmEventCreate.plist",
            "monsterBuff.plist",
            "drama.plist",
            "raceHero.plist",
            "tolmEvent.plist",
            "battlePass.plist",
            "levelReward.plist",
            "equipfashion.plist",
            "comic_lines.plist",
            "raceTalent.plist",
            "dropList.plist",
            "tolmEventBuffIndex.plist",
            "battlePassTask.plist",
            "generalConfig.plist"};
}

/// The sheets that others than the logo, the loading screen and the title show on the way to it: the announcement
/// board over the title and the floor events' pictures, which the start-up loads.
std::vector<std::string> sheetsBeforeTheTitle() {
    return {"ui_bg_missionboard.plist", "ui_announcement_btn2.plist", "ui_announcement2.plist", "comic.plist"};
}

bool usesGameServer() { return GameController::getInstance()->onlineMode == OnlineMode::GameServer; }

}  // namespace

bool AppDelegate::applicationDidFinishLaunching() {
    openDoors();
    openServices();
    // Telling the player about missing data is the platform part's business.
    if (!CommonUtils::checkLocalExpansionExists()) return true;

    // The upgrades read the stored version, which a plain save of an earlier build only yields once it is encrypted.
    const std::string save = DataController::databasePath();
    const bool hadSave = files::exists(save);
    iCloudManager::discardDownload();
    // Keying the save derives its page key, which is slow: a thread of its own does it, while this one starts what
    // needs no save, the title's data check, and reads the tables and loads the pictures of the way to the title.
    DBUtil::openAhead(save);
    setTextureArchiveKey();
    const std::vector<std::string> searchPaths = languageSearchPaths();
    data_file_digests::start(searchPaths);
    Table::parseAhead(tablesBeforeTheTitle(), searchPaths);
    title_ahead::load(searchPaths, sheetsBeforeTheTitle());
    setUpView();
    // Playing on would look like a new game of which nothing is ever kept.
    if (!database_file::isSetUp(DBUtil::setUpDB(save)) || !DBUtil::isUsable(save)) return false;
    // The upgrades and the scenes read the settings that a reset cut short would have left as the old game's.
    game_reset::finishAtStart();
    if (hadSave) upgrades::runAtLaunch();
    // Before the videos' day counts are first read.
    UPManager::finishVideosAtStart();
    notActedOn(GameController::getInstance()->initRootTable(), "loading");
    NoviceGuideManage::dueAgainIfUnread();
    // The host may put the game on the leaderboard server; nothing in the game itself does.
    if (bridge::getSetting("onlineMode") == "2") GameController::getInstance()->onlineMode = OnlineMode::GameServer;
    initVendors();
    initLanguage();
    fillLegalTexts();

    Scene* logo = LogoVideoLayer::scene();
    Director::getInstance()->replaceScene(logo);
    logo->scheduleOnce("httprequest", 0.025f, [] {
        refreshWebData();
        GameController::getInstance()->httpRequestAnnouncement();
    });
    startCrashReports();
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    events::post(kAppDidEnterBackground);
    Director::getInstance()->stopAnimation();
    SoundController::PauseBGM();

    const GameController* game = GameController::getInstance();
    if (game->currentScene == GameScene::Dungeon && !game->isAbandonRun) {
        // Until the floor is up there is no hero, and a commit would wipe what a resumed run has saved of him.
        // One that the save refused is told to the player when he comes back; the run goes on from memory.
        if (!LoadingLayer::isShowing()) tellRefused(GameLogic::commitAllDataToDb(COMMIT_DATA_TYPE::WithFloor));
    } else if (game->currentScene == GameScene::Town) {
        CloudStorageManager::getInstance()->saveCurrentPlayer([] {
            if (usesGameServer()) NetworkManager::getInstance()->disconnect();
        });
    }
}

void AppDelegate::applicationWillEnterForeground() {
    logInfo("applicationWillEnterForeground: checking for an update");
    events::post(kAppDidEnterForeground);
    Director::getInstance()->startAnimation();
    SoundController::ResumeBGM();

    refreshWebData();
    if (Scene* scene = runningScene())
        scene->scheduleOnce("delay time", 0.05f, [] { GameController::getInstance()->judgeUpdateVersion(false); });
    if (GameController::getInstance()->currentScene == GameScene::Town && usesGameServer())
        NetworkManager::getInstance()->connectInBackground();
}

void AppDelegate::initLanguage() {
    FileUtil::createDirectory(DiscoveryDataManager::shareDiscoveryDataManager()->getDownFilePath());
    files::setSearchPaths(languageSearchPaths());
}

void AppDelegate::initVendors() { CloudStorageManager::getInstance()->setUp(); }

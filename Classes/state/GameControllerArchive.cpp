#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "foundation/DataController.h"
#include "foundation/MyUtil.h"
#include "foundation/Screens.h"
#include "state/GameController.h"
#include "state/GameServices.h"

using namespace engine;

namespace {

/// The starting floor and the merchant floors up to the one after floor 100.
constexpr int kFirstArchiveFloor = 2001;
constexpr int kLastArchiveFloor = 2011;

std::string archivePath() { return DataController::databasePath(DataController::DB_ARCHIVE_POINT_NAME); }

}  // namespace

void GameController::saveTolmArchivePoint() {
    const int floor = getCurrentFloor();
    if (floor < kFirstArchiveFloor || floor > kLastArchiveFloor) return;
    if (gameServices().floorMode() != TOLM_MODE_NORMAL) return;

    if (gameServices().commitAllDataToDb() &&
        MyUtil::copyFile(DataController::DB_NAME, DataController::DB_ARCHIVE_POINT_NAME))
        return;
    // An archive point of an earlier floor would be offered as this one's, and its restore would undo what the run
    // saved since: none stands rather than that.
    logError("The archive point of floor {} could not be taken", floor);
    removeTolmArchivePoint();
}

bool GameController::tolmReadFiles() {
    if (!files::exists(archivePath()) || !files::exists(DataController::databasePath())) return false;
    if (!MyUtil::copyFile(DataController::DB_ARCHIVE_POINT_NAME, DataController::DB_NAME)) return false;

    // The run still counts as interrupted, so the loading scene resumes it from the restored run tables.
    gameServices().dropHero();
    screens().startLoading(LOADING_TYPE::EnterDungeon);
    return true;
}

void GameController::removeTolmArchivePoint() { files::remove(archivePath()); }

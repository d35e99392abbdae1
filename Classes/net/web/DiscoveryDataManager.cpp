/*
 * Keeps the list of promoted games and decides whether the featured one earns its install bonus.
 * The list is built from a saved dictionary while a stored flag says that its pictures are there,
 * else from the built-in table. A refresh saves the new dictionary, turns the flag off and hands
 * the outdated entries to HttpDownFile, which turns it on again and asks for a reread. The bonus
 * depends on the featured entry's version against the last one taken.
 */
#include "net/web/DiscoveryDataManager.h"

#include <algorithm>

#include "engine/core/Value.h"
#include "engine/io/Files.h"
#include "foundation/CommonUtils.h"
#include "foundation/DataController.h"
#include "foundation/SoleInstance.h"
#include "foundation/Sql.h"
#include "foundation/Text.h"
#include "net/web/HttpDownFile.h"
#include "net/web/MoreGameItemData.h"
#include "state/GameController.h"
#include "state/StoredManager.h"

using namespace engine;

namespace {

struct BuiltInEntry {
    int id;
    const char* picname;
    const char* identify;
    const char* downloadURL;
    int value;
};

/// The featured entry's offer has version 0, so it is never newer than what was taken.
constexpr BuiltInEntry kBuiltIn[] = {
    {1, "pic_moregame_maingame.png", "tolm://", "https://tolm.example.org/store/tolm", 50},
    {2, "pic_moregame_deepwell.png", "", "https://tolm.example.org/store/deep-well", 0},
    {3, "pic_moregame_lanterns.png", "", "https://tolm.example.org/store/lantern-keeper", 0},
    {4, "pic_moregame_tides.png", "", "https://tolm.example.org/store/tide-runner", 0},
};

std::string textOf(const Value& entry, std::string_view key) {
    const Value* member = entry.find(key);
    return member ? member->asString() : std::string();
}

// Null when no entry has the featured id. The list holds the entry, so the pointer must not be
// kept across a reread, which clears the list.
MoreGameItemData* featuredIn(const DiscoveryDataManager::Entries& entries) {
    const auto found =
        std::ranges::find(entries, MoreGameItemData::kFeatured, [](const auto& entry) { return entry->id; });
    return found == entries.end() ? nullptr : found->get();
}

}  // namespace

DiscoveryDataManager* DiscoveryDataManager::shareDiscoveryDataManager() {
    return soleInstance<DiscoveryDataManager>([](void* at) { new (at) DiscoveryDataManager; });
}

DiscoveryDataManager::DiscoveryDataManager() { readMoreGameData(); }

// The list is cleared first because makeMoreGame only appends. With the flag on but no dictionary
// saved, the flag goes off too, so the next refresh loads every entry.
void DiscoveryDataManager::readMoreGameData() {
    moreGameArr.clear();
    if (!DataController::getMoreGameInNetwork()) return makeMoreGame();
    const std::optional<Value> saved = DataController::getMoreGameData();
    if (!saved) {
        makeMoreGame();
        DataController::setMoreGameInNetwork(false);
        return;
    }
    moreGameArr = analysisMoreGameData(&*saved);
}

void DiscoveryDataManager::refreshMoreGameData(const Value* dictionary) {
    if (!dictionary) return;
    HttpDownFile::Items toLoad;
    // While the flag is off, every entry is loaded again, since some pictures may not have
    // arrived. While it is on, only new or newer entries are: with version 3 held, a fresh 3 is
    // skipped and a fresh 4 is loaded.
    const bool complete = DataController::getMoreGameInNetwork();
    for (const auto& entry : analysisMoreGameData(dictionary)) {
        const auto held = std::ranges::find(moreGameArr, entry->id, [](const auto& held) { return held->id; });
        if (!complete || moreGameArr.empty() || held == moreGameArr.end() || (*held)->version < entry->version)
            toLoad.push_back(entry);
    }
    // Must be saved before the download starts, because the reread at its end builds the list from
    // this copy. Until then a reread falls back to the built-in table.
    DataController::saveMoreGameData(*dictionary);
    if (!toLoad.empty()) {
        DataController::setMoreGameInNetwork(false);
        return HttpDownFile::shareHttpDownFile()->doHttpRequest(std::move(toLoad));
    }
    DataController::setMoreGameInNetwork(true);
    readMoreGameData();
}

// The keys of the map are the entry ids. A null dictionary or one that is no map gives an empty
// list, a member that is no map is skipped, and a missing field reads as empty text or 0.
DiscoveryDataManager::Entries DiscoveryDataManager::analysisMoreGameData(const Value* dictionary) {
    Entries entries;
    if (!dictionary || !dictionary->isMap()) return entries;
    for (const std::string& key : dictionary->keys()) {
        const Value& value = *dictionary->find(key);
        if (!value.isMap()) continue;
        MoreGameItemData* entry = MoreGameItemData::create();
        entry->id = toInt(key);
        entry->version = toInt(textOf(value, "version"));
        entry->value = toInt(textOf(value, "value"));
        entry->picURL = textOf(value, "picURL");
        entry->picname = textOf(value, "picname");
        entry->identify = textOf(value, "identify");
        entry->downloadURL = textOf(value, "downloadURL");
        entries.emplace_back(entry);
    }
    return entries;
}

void DiscoveryDataManager::makeMoreGame() {
    for (const BuiltInEntry& builtIn : kBuiltIn) {
        MoreGameItemData* entry = MoreGameItemData::create();
        entry->id = builtIn.id;
        entry->picname = builtIn.picname;
        entry->identify = builtIn.identify;
        entry->downloadURL = builtIn.downloadURL;
        entry->value = builtIn.value;
        moreGameArr.emplace_back(entry);
    }
}

// With version 3 offered and 2 taken, an installed app gives kGetBonus and a missing one
// kDownloadWithBonus. With 3 taken, or an offer worth nothing, the answer is kDownload whether the
// app is installed or not.
int DiscoveryDataManager::calculationMoreGameStatus() const {
    const MoreGameItemData* featured = featuredIn(moreGameArr);
    if (!featured || featured->value <= 0) return kDownload;
    if (GameController::getMoreGameReceiveVersion() >= featured->version) return kDownload;
    // An app that says nothing of how it is recognised cannot be seen as installed.
    const bool installed = !featured->identify.empty() && CommonUtils::checkIsInstalled(featured->identify);
    return installed ? kGetBonus : kDownloadWithBonus;
}

bool DiscoveryDataManager::judgeReward() const {
    return GameController::getInstance()->isMoreGameOpen && calculationMoreGameStatus() != kDownload;
}

// True also when there was nothing to note; false only when the new version could not be stored.
// An older entry never lowers the version already taken.
bool DiscoveryDataManager::updateMoreGameReceiveVersion(MoreGameItemData* item) {
    if (!item || item->identify.empty() || !CommonUtils::checkIsInstalled(item->identify)) return true;
    return GameController::getMoreGameReceiveVersion() >= item->version ||
           GameController::setMoreGameReceiveVersion(item->version);
}

DiscoveryDataManager::Bonus DiscoveryDataManager::collectInstallBonus(int& diamonds) {
    // Whether the offer was taken already is the save's own, read in the operation that gives it: while the save
    // cannot be read nothing is given.
    sql::Transaction together;
    if (!saveCycle::openedOrTold(together)) return Bonus::Unreadable;
    if (calculationMoreGameStatus() != kGetBonus) {
        together.abandon();
        return Bonus::NotOffered;
    }
    MoreGameItemData* featured = featuredIn(moreGameArr);
    // If either write fails both are abandoned: diamonds without the noted version could be
    // collected again, and the version without the diamonds would lose the offer. `diamonds` is
    // set only after the commit has held.
    if (!GameController::addDiamond(featured->value) || !updateMoreGameReceiveVersion(featured)) together.abandon();
    if (const sql::Commit kept = together.commit(); !kept) return sql::refusedAs<Bonus>(kept);
    diamonds = featured->value;
    return Bonus::Given;
}

std::string DiscoveryDataManager::getDownFilePath() const { return files::getWritablePath() + "tolm/"; }

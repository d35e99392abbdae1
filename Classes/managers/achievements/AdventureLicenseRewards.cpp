/*
 * Pays out what the pass owes and records progress on its tasks. Level claims end in `grant`,
 * whose callback adds the claimed ids to the row's text and calls `updateAdventureData`, which
 * writes the row and marks the records as received. Task changes edit the `task` text first, and
 * the same call then rebuilds `licenseTaskDatas` from it. Pointers into that list therefore do not
 * outlive a change, and callers carry task ids across it instead.
 */
#include <algorithm>
#include <map>

#include "foundation/Notices.h"
#include "foundation/Sql.h"
#include "foundation/Text.h"
#include "foundation/WholeRange.h"
#include "managers/achievements/AdventureLicenseManager.h"
#include "managers/inventory/MultifunctionControlManager.h"
#include "roles/TownView.h"
#include "state/GameController.h"
#include "state/StoredManager.h"

namespace {

using RewardSum = std::map<std::string, int>;

bool isDue(const AdventureLicenseData& record, int exp) { return !record.received && exp >= record.battlePassExp; }

// Goods named more than once add up: "7;2,7;3" leaves 5 under "7". An element without a count is
// skipped.
void addTo(RewardSum& sum, const std::string& reward) {
    for (const std::string& element : GameController::split(reward, ",")) {
        const std::vector<std::string> parts = GameController::split(element, ";");
        if (parts.size() >= 2) whole::add(sum[parts[0]], toInt(parts[1]));
    }
}

// The map orders goods ids as text, so "10" comes before "9" in the result.
std::string rewardText(const RewardSum& sum) {
    std::string text;
    for (const auto& [goods, count] : sum) {
        if (!text.empty()) text += ",";
        text += goods + ";" + std::to_string(count);
    }
    return text;
}

// `more` may itself be a list: "1;2" and "5" give "1;2;5". An empty one changes nothing, so the
// track that a grant did not touch gains no stray separator.
void appendId(std::string& ids, const std::string& more) {
    if (more.empty()) return;
    if (!ids.empty()) ids += ";";
    ids += more;
}

/// Sums the chosen records of a track, and lists their levels.
template <class Choose>
std::string sumTrack(RewardSum& sum, const std::vector<AdventureLicenseData>& track, Choose choose) {
    std::string ids;
    for (const AdventureLicenseData& record : track) {
        if (!choose(record)) continue;
        addTo(sum, record.reward);
        appendId(ids, std::to_string(record.id));
    }
    return ids;
}

void refreshTownButtons() { townView().refreshCorner(); }

}  // namespace

void AdventureLicenseManager::grant(const std::string& reward, std::string freeIds, std::string paidIds,
                                    OnDone onDone) {
    // A reward given up on the bag-full view still counts as taken: that was the player's own choice.
    MultifunctionControlManager::getInstance()->getRewardAndView(
        reward,
        [freeIds = std::move(freeIds), paidIds = std::move(paidIds), onDone = std::move(onDone)](bool) {
            AdventureLicenseManager* pass = getInstance();
            appendId(pass->normalReward, freeIds);
            appendId(pass->payReward, paidIds);
            // The ids must be in the text by now: this call writes them and marks the records from
            // them, which keeps a level from being due again.
            pass->updateAdventureData();
            if (onDone) onDone();
        },
        true, MultifunctionControlManager::MultifunctionRewardType::GrantAndShow, false);
}

void AdventureLicenseManager::receiveRewardByID(bool ordinary, int id, OnDone onDone) {
    if (!ordinary && unlock == 0) return;
    const std::vector<AdventureLicenseData>& track = ordinary ? ordinaryLicenseDatas : advancedLicenseDatas;
    // An unknown level, one not yet reached and one already taken all end the same way: no grant,
    // and `onDone` is not called.
    const auto found = std::ranges::find_if(
        track, [this, id](const AdventureLicenseData& record) { return record.id == id && isDue(record, exp); });
    if (found == track.end()) return;
    const std::string level = std::to_string(id);
    grant(found->reward, ordinary ? level : "", ordinary ? "" : level, std::move(onDone));
}

void AdventureLicenseManager::receiveAllRewards(OnDone onDone) {
    RewardSum sum;
    const auto due = [this](const AdventureLicenseData& record) { return isDue(record, exp); };
    std::string freeIds = sumTrack(sum, ordinaryLicenseDatas, due);
    // Before the purchase the paid track adds neither goods nor ids, so its levels stay due for a
    // later claim.
    std::string paidIds = unlock != 0 ? sumTrack(sum, advancedLicenseDatas, due) : "";
    const std::string reward = rewardText(sum);
    // With nothing to pay, the call ends without `onDone`.
    if (reward.empty()) return;
    grant(reward, std::move(freeIds), std::move(paidIds), std::move(onDone));
}

std::string AdventureLicenseManager::getUnlockRewardString() const {
    RewardSum sum;
    sumTrack(sum, advancedLicenseDatas, [](const AdventureLicenseData& record) { return !record.received; });
    return rewardText(sum);
}

// Rebuilds the whole text with one task changed: adding 3 to "a" turns "a;2;0,b;0;0" into
// "a;5;0,b;0;0". Missing numbers are written out as 0, and an id that is not in the text changes
// no task. Only memory is touched, so callers follow with `updateAdventureData`.
void AdventureLicenseManager::rewriteTask(const std::string& taskId,
                                          const std::function<void(int& count, int& mark)>& change) {
    std::string rewritten;
    for (const std::string& record : GameController::split(task, ",")) {
        const std::vector<std::string> parts = GameController::split(record, ";");
        if (parts.empty()) continue;
        int count = parts.size() > 1 ? toInt(parts[1]) : 0, mark = parts.size() > 2 ? toInt(parts[2]) : 0;
        if (parts[0] == taskId) change(count, mark);
        if (!rewritten.empty()) rewritten += ",";
        rewritten += parts[0] + ";" + std::to_string(count) + ";" + std::to_string(mark);
    }
    task = rewritten;
}

// The pointer lies inside `licenseTaskDatas` and holds only until the next rebuild of that list.
const AdventureLicenseTaskData* AdventureLicenseManager::findTask(const std::string& taskId) const {
    const auto found = std::ranges::find(licenseTaskDatas, taskId, &AdventureLicenseTaskData::taskId);
    return found == licenseTaskDatas.end() ? nullptr : &*found;
}

void AdventureLicenseManager::taskCompletionReward(const AdventureLicenseTaskData* claimed, OnDone onDone) {
    if (!claimed) return;
    if (claimed->isClaimable()) {
        // The experience that the task adds to is the save's own: while another program holds the save nothing is
        // taken or marked.
        sql::Transaction claim;
        if (!saveCycle::openedOrTold(claim)) return;
        // Copied first: the refresh below rebuilds the list that the task lies in.
        const std::string taskId = claimed->taskId;
        // The experience and the mark both change before the row is written, so one write carries
        // the two together.
        whole::add(exp, claimed->battlePassExp);
        // 1 is the value that `drawUpFromRow` reads back as received.
        rewriteTask(taskId, [](int&, int& mark) { mark = 1; });
        updateAdventureData();
        // Within the claim the row's write tells nothing: the claim's commit reads the pass back and tells.
        if (const sql::Commit kept = saveCycle::committed(claim); !kept) tellRefused(kept);
    }
    // Also reached when the task was not claimable; a null task or a save that could not be opened
    // returns earlier without it.
    if (onDone) onDone();
}

void AdventureLicenseManager::addTaskDegreeOfCompletion(const AdventureLicenseTaskData* advanced, int amount,
                                                        OnDone onDone) {
    if (!advanced) return;
    // A task already collected stops counting, while one that is finished but not collected goes
    // on past its `num`.
    if (!advanced->received) {
        const std::string taskId = advanced->taskId;
        rewriteTask(taskId, [amount](int& count, int&) { whole::add(count, amount); });
        updateAdventureData();
    }
    if (onDone) onDone();
}

void AdventureLicenseManager::addTaskDegreeOfCompletion(PassTaskType type, int amount, OnDone onDone) {
    // The ids are gathered before anything advances, because a loop over the list itself would
    // lose its place at the first rebuild.
    std::vector<std::string> matching;
    for (const AdventureLicenseTaskData& each : licenseTaskDatas) {
        if (each.type == static_cast<int>(type)) matching.push_back(each.taskId);
    }
    // Each advance rebuilds the list, so the tasks are found again by their ids.
    for (const std::string& taskId : matching) addTaskDegreeOfCompletion(findTask(taskId), amount, onDone);
    refreshTownButtons();
}

bool AdventureLicenseManager::displayableAdventureLicenseMark() const {
    const auto due = [this](const AdventureLicenseData& record) { return isDue(record, exp); };
    // The paid track counts only after the purchase, the same condition under which the claims
    // above pay it.
    return std::ranges::any_of(ordinaryLicenseDatas, due) ||
           (unlock != 0 && std::ranges::any_of(advancedLicenseDatas, due)) ||
           std::ranges::any_of(licenseTaskDatas, &AdventureLicenseTaskData::isClaimable);
}

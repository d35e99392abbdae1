/*
 * Holds the player's mails and answers what the mail box and the town ask of them: which are
 * unread, which still have rewards, and whether those fit in the bag. Read marks are kept as a
 * text of ids in DataController and copied onto the loaded mails. Rewards are not added here: they
 * are already owed when a receive batch ends, and NetServices is asked to offer them.
 */
#include "net/web/MailManager.h"

#include <fmt/core.h>

#include <algorithm>

#include "foundation/DataController.h"
#include "foundation/DateUtils.h"
#include "foundation/RecordText.h"
#include "foundation/SharedApi.h"
#include "foundation/SoleInstance.h"
#include "foundation/Text.h"
#include "foundation/TimeUnits.h"
#include "managers/inventory/Inventory.h"
#include "net/NetServices.h"
#include "net/web/MailRewardsView.h"
#include "state/GameController.h"
#include "state/RewardCurrencies.h"

namespace {

// Stands between the ids of the stored read marks, as in "12_15".
constexpr char kReadSeparator[] = "_";
/// The dates of mails are shown at UTC+8, and a minute.
constexpr long kShownZoneOffset = 8 * kHour + kMinute;

std::string rewardText(const std::vector<MailRewardData>& rewards) {
    std::vector<records::Goods> goods;
    for (const MailRewardData& reward : rewards) goods.push_back({reward.id, reward.num});
    return records::rewardText(goods);
}

/// Goods among the rewards, which need room in the bag; currencies do not.
int goodsCount(const std::vector<MailRewardData>& rewards) {
    return static_cast<int>(
        std::ranges::count_if(rewards, [](const MailRewardData& reward) { return !findRewardCurrency(reward.id); }));
}

}  // namespace

MailManager* MailManager::getInstance() {
    return soleInstance<MailManager>([](void* at) { new (at) MailManager; });
}

MailManager* MailManager::initData() {
    canRequestReward = true;
    receiveAnswerCount = 0;
    openMailId = 0;
    mailDatas.clear();
    return this;
}

// Searches from the back, so of two mails with the same id the later one in the list is found.
// Null when there is none.
MailData* MailManager::getMailDataByMailID(int id) {
    const auto found =
        std::ranges::find(mailDatas.rbegin(), mailDatas.rend(), id, [](const auto& mail) { return mail->id; });
    return found == mailDatas.rend() ? nullptr : found->get();
}

bool MailManager::canReceiveMail(int id) const {
    return std::ranges::any_of(mailDatas,
                               [id](const auto& mail) { return mail->id == id && !mail->hasReceivedReward; });
}

bool MailManager::checkRewardMail() const {
    return std::ranges::any_of(mailDatas, [](const auto& mail) { return MailManager::hasUnreceivedRewards(*mail); });
}

bool MailManager::checkMailsNoReading() const {
    return std::ranges::any_of(mailDatas, [](const auto& mail) { return !isUnEffective(*mail); });
}

// Decides when a mail is done: one with rewards only once they are received, even if it was read
// before, and one without rewards as soon as it is read.
bool MailManager::isUnEffective(const MailData& mail) {
    return mail.rewards.empty() ? mail.hasRead : mail.hasReceivedReward;
}

// The first match in the present order of the list; 0 means that no letter has to pop up.
int MailManager::getNeedToViewMailDataID() const {
    for (const auto& mail : mailDatas) {
        if (mail->showType == MailData::kShowInTown && !mail->hasRead) return mail->id;
    }
    return 0;
}

// Whole pieces are compared, so id 1 is still added to "12_15". The update that follows marks the
// loaded mail and drops ids that are no longer listed.
void MailManager::setMailsHasRead(int id) {
    std::string text = DataController::getMailsHasRead();
    const std::string idText = std::to_string(id);
    if (text.empty()) {
        text = idText;
    } else if (const auto pieces = GameController::split(text, kReadSeparator);
               std::ranges::find(pieces, idText) == pieces.end()) {
        text += kReadSeparator + idText;
    }
    DataController::setMailsHasRead(text);
    updateMailsHasRead();
}

// Only ids of loaded mails survive: "12_15" becomes "15" when mail 12 is gone. The mails must
// therefore be loaded first, as an empty list wipes all the marks.
void MailManager::updateMailsHasRead() {
    std::string kept;
    for (const std::string& piece : GameController::split(DataController::getMailsHasRead(), kReadSeparator)) {
        for (const auto& mail : mailDatas) {
            if (mail->id != toInt(piece)) continue;
            mail->hasRead = true;
            kept += (kept.empty() ? "" : kReadSeparator) + piece;
        }
    }
    DataController::setMailsHasRead(kept);
}

void MailManager::receiveMailPrizeByMailID(std::vector<int> /*ids*/) {
    // Each confirmed reward was written down as owed when its answer came; they are handed over together now.
    receivedMailIds.clear();
    receiveAnswerCount = 0;
    netServices().offerOwed();
}

void MailManager::grantKeptRewards() {
    askAgain();
    netServices().offerOwed();
}

std::string MailManager::rewardTextOf(const std::vector<MailRewardData>& rewards) { return rewardText(rewards); }

// The device's own offset is taken off before the shown one is added: an offset of 3600 seconds
// leaves a shift of 7 hours and a minute. The year and month are corrected because std::tm counts
// them from 1900 and from 0.
std::string MailManager::parseMailTimeIntoString(long long seconds) {
    DateUtils::loggedSeconds();
    const std::tm* date = SharedApi::secondsToTm(seconds + kShownZoneOffset - DateUtils::utcOffsetSeconds());
    return fmt::format("{}-{:02}-{:02} {:02}:{:02}", date->tm_year + 1900, date->tm_mon + 1, date->tm_mday,
                       date->tm_hour, date->tm_min);
}

engine::Node* MailManager::showViewArrayGoodsByArrayData(const std::vector<MailRewardData>& rewards) {
    return mailRewardsView().rewardRow(rewards);
}

// Sorts the list itself, not a copy, so positions taken earlier no longer hold; ids still do.
const std::vector<std::unique_ptr<MailData>>& MailManager::listedMails() {
    sortMailDatas();
    return mailDatas;
}

std::vector<int> MailManager::doneMailIds() const {
    std::vector<int> ids;
    for (const auto& mail : mailDatas) {
        if (isUnEffective(*mail)) ids.push_back(mail->id);
    }
    return ids;
}

// The goods of all mails are added up before the bag is asked, since they are received together:
// mails with 2 goods and 1 need room for 3, though each might fit alone.
MailReceipt MailManager::receiptOfAll() const {
    MailReceipt receipt;
    int goods = 0;
    for (const auto& mail : mailDatas) {
        if (!hasUnreceivedRewards(*mail)) continue;
        receipt.ids.push_back(mail->id);
        goods += goodsCount(mail->rewards);
    }
    receipt.fitsInBag = inventory().knownRoomFor(goods);
    return receipt;
}

MailReceipt MailManager::receiptOf(int id) {
    const MailData* mail = getMailDataByMailID(id);
    if (!mail) return {};
    return {{id}, inventory().knownRoomFor(goodsCount(mail->rewards))};
}

// The first lookup keeps an id that is not listed out of the stored marks. Null tells the caller
// that the mail is gone.
const MailData* MailManager::readMail(int id) {
    openMailId = 0;
    if (!getMailDataByMailID(id)) return nullptr;
    setMailsHasRead(id);
    return getMailDataByMailID(id);
}

// Mails that are not done come first, and within each group those with more reward entries,
// whatever their amounts. Mails equal in both may change places, as the sort is not stable.
void MailManager::sortMailDatas() {
    if (mailDatas.size() < 2) return;
    std::ranges::sort(mailDatas, [](const auto& a, const auto& b) {
        if (isUnEffective(*a) != isUnEffective(*b)) return !isUnEffective(*a);
        return a->rewards.size() > b->rewards.size();
    });
}

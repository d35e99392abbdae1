#include "net/web/MailManager.h"

#include <fmt/core.h>

#include <algorithm>

#include "foundation/DataController.h"
#include "foundation/DateUtils.h"
#include "foundation/RecordText.h"
#include "foundation/SharedApi.h"
#include "foundation/SingleRowTable.h"
#include "foundation/Text.h"
#include "foundation/TimeUnits.h"
#include "net/NetServices.h"
#include "net/web/MailRewardsView.h"
#include "state/GameController.h"

namespace {

constexpr char kReadSeparator[] = "_";
/// The dates of mails are shown at UTC+8, and a minute.
constexpr long kShownZoneOffset = 8 * kHour + kMinute;

/// Rewards that the service has marked as received and the player has not had yet. They are kept in the save with
/// the grant itself, so that a process that ends in between neither loses them nor grants them twice.
const SingleRowTable& keptRewards() {
    static const SingleRowTable table{"table_mail_kept_rewards", {{"rewards", "text", "''"}}};
    return table;
}

/// One grant's reward text each.
constexpr char kKeptSeparator[] = "|";

std::vector<std::string> readKeptRewards() {
    keptRewards().create();
    const auto row = keptRewards().read();
    return GameController::split(row ? row->getString("rewards") : std::string(), kKeptSeparator);
}

void writeKeptRewards(const std::vector<std::string>& grants) {
    std::string text;
    for (const std::string& grant : grants) text += (text.empty() ? "" : kKeptSeparator) + grant;
    keptRewards().create();
    keptRewards().write({{"rewards", text}});
}

std::string joined(const std::string& first, const std::string& second) {
    if (first.empty()) return second;
    return second.empty() ? first : first + ";" + second;
}

std::string rewardText(const std::vector<MailRewardData>& rewards) {
    std::vector<records::Goods> goods;
    for (const MailRewardData& reward : rewards) goods.push_back({reward.id, reward.num});
    return records::rewardText(goods);
}

bool hasUnreceivedRewards(const MailData& mail) { return !mail.rewards.empty() && !mail.hasReceivedReward; }

}  // namespace

MailManager* MailManager::getInstance() {
    static MailManager instance;
    return &instance;
}

MailManager* MailManager::initData() {
    canRequestReward = true;
    receiveAnswerCount = 0;
    openMailId = 0;
    mailDatas.clear();
    return this;
}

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
    return std::ranges::any_of(mailDatas, [](const auto& mail) { return hasUnreceivedRewards(*mail); });
}

bool MailManager::checkMailsNoReading() const {
    return std::ranges::any_of(mailDatas, [](const auto& mail) { return !isUnEffective(*mail); });
}

bool MailManager::isUnEffective(const MailData& mail) {
    return mail.rewards.empty() ? mail.hasRead : mail.hasReceivedReward;
}

int MailManager::getNeedToViewMailDataID() const {
    for (const auto& mail : mailDatas) {
        if (mail->showType == MailData::kShowInTown && !mail->hasRead) return mail->id;
    }
    return 0;
}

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

void MailManager::receiveMailPrizeByMailID(std::vector<int> ids) {
    std::string text;
    for (const int id : ids) {
        const auto requested = std::ranges::find(requestedRewards, id, &decltype(requestedRewards)::value_type::first);
        if (requested != requestedRewards.end()) text = joined(text, rewardText(requested->second));
    }
    requestedRewards.clear();
    if (text.empty()) return;

    const sql::Transaction keptWithTheGrant;
    std::vector<std::string> kept = readKeptRewards();
    kept.push_back(text);
    writeKeptRewards(kept);
    grantRewards(text);
}

void MailManager::grantKeptRewards() {
    if (offersOpen_ > 0) return;
    for (const std::string& text : readKeptRewards()) grantRewards(text);
}

void MailManager::grantRewards(const std::string& text) {
    ++offersOpen_;
    netServices().grantReward(text, [this, text] {
        --offersOpen_;
        // Granted, or left by the player's choice: either way it is no longer owed.
        std::vector<std::string> kept = readKeptRewards();
        if (const auto owed = std::ranges::find(kept, text); owed != kept.end()) kept.erase(owed);
        writeKeptRewards(kept);
        receivedMailIds.clear();
        receiveAnswerCount = 0;
    });
}

std::string MailManager::parseMailTimeIntoString(long long seconds) {
    DateUtils::loggedSeconds();
    const std::tm* date = SharedApi::secondsToTm(seconds + kShownZoneOffset - DateUtils::utcOffsetSeconds());
    return fmt::format("{}-{:02}-{:02} {:02}:{:02}", date->tm_year + 1900, date->tm_mon + 1, date->tm_mday,
                       date->tm_hour, date->tm_min);
}

engine::Node* MailManager::showViewArrayGoodsByArrayData(const std::vector<MailRewardData>& rewards) {
    return mailRewardsView().rewardRow(rewards);
}

void MailManager::sortMailDatas() {
    if (mailDatas.size() < 2) return;
    std::ranges::sort(mailDatas, [](const auto& a, const auto& b) {
        if (isUnEffective(*a) != isUnEffective(*b)) return !isUnEffective(*a);
        return a->rewards.size() > b->rewards.size();
    });
}

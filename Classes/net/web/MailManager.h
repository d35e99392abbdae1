#pragma once

#include <memory>
#include <string>
#include <vector>

#include "net/web/MailData.h"

namespace engine {
class Node;
}

/// The player's mail as the service last listed it, which mails the player has read, and the receive batch under way.
class MailManager {
public:
    static MailManager* getInstance();

    MailManager* initData();
    /// The last mail with the id.
    MailData* getMailDataByMailID(int id);
    bool canReceiveMail(int id) const;
    bool checkIsThereMail() const { return !mailDatas.empty(); }
    /// Some mail holds rewards not yet received.
    bool checkRewardMail() const;
    /// Some mail wants attention.
    bool checkMailsNoReading() const;
    /// Whether the mail needs nothing more: its rewards received, or, without rewards, read.
    static bool isUnEffective(const MailData& mail);
    /// The first unread letter that pops up in town; 0 when there is none.
    int getNeedToViewMailDataID() const;
    void setMailsHasRead(int id);
    /// Marks the listed mails read from the stored list, and forgets the ids of mails that are gone.
    void updateMailsHasRead();
    /// Grants the rewards of mails whose receipt the service confirmed.
    void receiveMailPrizeByMailID(std::vector<int> ids);
    /// "2023-11-15 06:14", the time at UTC+8 and a minute.
    static std::string parseMailTimeIntoString(long long seconds);
    /// Those that want attention first, the most rewards first.
    void sortMailDatas();
    /// The reward row of a mail, currencies first, as the mail box draws it.
    engine::Node* showViewArrayGoodsByArrayData(const std::vector<MailRewardData>& rewards);

    /// A mail's list as the receive batch takes it.
    void replaceMails(std::vector<std::unique_ptr<MailData>> mails) { mailDatas = std::move(mails); }
    /// Offers again the rewards that the service confirmed and the player has not had yet, as after a kill.
    void grantKeptRewards();

    std::vector<int> receivedMailIds;
    bool canRequestReward = true;
    int receiveAnswerCount = 0;
    int openMailId = 0;  ///< The mail that the mail box opens on; 0 for the list.
    std::vector<std::unique_ptr<MailData>> mailDatas;
    /// The rewards of each confirmed mail, taken when its receipt was asked for.
    std::vector<std::pair<int, std::vector<MailRewardData>>> requestedRewards;

private:
    void grantRewards(const std::string& rewardText);

    /// Grants offered to the player and not yet answered.
    int offersOpen_ = 0;
};

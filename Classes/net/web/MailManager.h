#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/web/MailData.h"

namespace engine {
class Node;
struct HttpResponse;
}  // namespace engine

/// What a receipt of mails asks for: the mails whose rewards wait, and whether their goods fit into the bag as it is;
/// nothing when the save could not tell the bag's pages just now.
struct MailReceipt {
    std::vector<int> ids;
    std::optional<bool> fitsInBag = true;
};

/// The player's mail as the service last listed it, which mails the player has read, and the receive batch under way.
class MailManager {
public:
    static MailManager* getInstance();

    MailManager* initData();
    /// The last mail with the id.
    MailData* getMailDataByMailID(int id);
    bool canReceiveMail(int id) const;  ///< The game never calls it.
    bool checkIsThereMail() const { return !mailDatas.empty(); }
    /// Some mail holds rewards not yet received.
    bool checkRewardMail() const;
    /// Some mail wants attention.
    bool checkMailsNoReading() const;
    /// Whether the mail needs nothing more: its rewards received, or, without rewards, read.
    static bool isUnEffective(const MailData& mail);
    static bool hasUnreceivedRewards(const MailData& mail) { return !mail.rewards.empty() && !mail.hasReceivedReward; }
    /// The first unread letter that pops up in town; 0 when there is none.
    int getNeedToViewMailDataID() const;
    void setMailsHasRead(int id);
    /// Marks the listed mails read from the stored list, and forgets the ids of mails that are gone.
    void updateMailsHasRead();
    /// Hands over the rewards of mails whose receipt the service confirmed, which were owed in the save as each
    /// answer came.
    void receiveMailPrizeByMailID(std::vector<int> ids);
    /// "2023-11-15 06:14", the time at UTC+8 and a minute.
    static std::string parseMailTimeIntoString(long long seconds);
    /// Those that want attention first, the most rewards first.
    void sortMailDatas();
    /// The mails in the order in which the mail box lists them, sorted for it.
    const std::vector<std::unique_ptr<MailData>>& listedMails();
    /// The done mails, in list order, which a delete of them all takes.
    std::vector<int> doneMailIds() const;
    /// Every mail whose rewards wait, in list order.
    MailReceipt receiptOfAll() const;
    /// The one mail; no ids when it is not listed.
    MailReceipt receiptOf(int id);
    /// The mail box opens on that mail the next time it is drawn.
    void openOnMail(int id) { openMailId = id; }
    /// The mail box shows the mail: from now on it opens on the list, and the mail counts as read. None when the mail
    /// has left the list.
    const MailData* readMail(int id);
    /// The reward row of a mail, currencies first, as the mail box draws it.
    engine::Node* showViewArrayGoodsByArrayData(const std::vector<MailRewardData>& rewards);

    /// A mail's list as the receive batch takes it.
    void replaceMails(std::vector<std::unique_ptr<MailData>> mails) { mailDatas = std::move(mails); }
    /// Asks again for the rewards whose answer never came, and offers those that the service confirmed and the player
    /// has not had yet, as after a kill.
    void grantKeptRewards();
    /// Sends again, each with its own id, the receipts asked for whose answer never came; the service answers a
    /// repeat as it answered the first (MailRequests.cpp).
    void askAgain();
    /// The service's answer to the receipt `askedId`, one of a batch of `batchSize` (0 for one asked again alone).
    void onReceiptAnswer(const engine::HttpResponse& response, const std::string& askedId, std::size_t batchSize);
    /// "93002,50;93001,1000", the rewards in their order.
    static std::string rewardTextOf(const std::vector<MailRewardData>& rewards);

    std::vector<int> receivedMailIds;
    /// The ids of the receipts of the batch that the service confirmed, to be owed together as its last answer comes.
    std::vector<std::string> confirmedRequests;
    bool canRequestReward = true;
    int receiveAnswerCount = 0;
    int openMailId = 0;  ///< The mail that the mail box opens on; 0 for the list.
    std::vector<std::unique_ptr<MailData>> mailDatas;
};

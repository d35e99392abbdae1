#pragma once

#include "net/web/MailData.h"

/// The player's mail.
class MailManager {
public:
    static MailManager* getInstance();

    void initData();
    MailData* getMailDataByMailID(int id);
    /// The first unread letter that pops up in town; 0 when there is none.
    int getNeedToViewMailDataID() const;
    bool checkMailsNoReading() const;
    bool checkRewardMail() const;

    int openMailId = 0;  ///< The mail that the mail box opens on; 0 for the list.
};

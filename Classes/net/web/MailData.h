#pragma once

#include <string>
#include <vector>

#include "net/web/StyledLine.h"

/// A currency or goods that comes with a mail or a server gift package: a currency id 93001 to 93011 or a goods id.
struct MailRewardData {
    int id = 0;
    int num = 0;
};

/// One mail of the player's web account.
struct MailData {
    static constexpr int kShowInTown = 1;  ///< The `showType` of a letter that pops up while it is unread.

    int id = 0;
    std::string startTime;  ///< decimal seconds
    std::string endTime;
    int triggerType = 1;
    int showType = 2;
    bool hasRead = false;
    bool hasReceivedReward = false;
    std::vector<MailRewardData> rewards;
    std::vector<MailFontData> titleFonts;
    std::vector<MailFontData> contentFonts;
};

#pragma once

#include <string>
#include <vector>

/// One styled line of a mail.
struct MailFontData {
    std::string text;
    std::string color = "#ffffff";
    int fontSize = 18;
    bool bold = false;
};

/// A currency or goods that comes with a mail.
struct MailRewardData {
    int id = 0;
    int num = 0;
};

struct MailData {
    static constexpr int kShowInTown = 1;  ///< The `showType` of a letter that pops up while it is unread.

    int id = 0;
    int showType = 2;
    bool hasRead = false;
    bool hasReceivedReward = false;
    std::vector<MailRewardData> rewards;
    std::vector<MailFontData> titleFonts;
    std::vector<MailFontData> contentFonts;
};

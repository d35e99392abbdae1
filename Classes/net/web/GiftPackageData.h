#pragma once

#include <string>
#include <vector>

#include "net/web/MailData.h"

/// A pack that the maker's service sells beside the store's own.
struct GiftPackageData {
    int id = 0;            ///< the key of its purchase count, and the product type under which it is bought
    std::string soldtype;  ///< "direct", "coupon", "diamond", "advert" or "free"
    std::string type;
    std::string icon;
    int limitnum = 1;   ///< 0 is no limit
    int limittolm = 0;  ///< the progress from which the store shows it
    int originalgrade = 0;
    int grade = 0;  ///< the real-money price level of a "direct" pack
    int originalprice = 0;
    int price = 0;
    int sort = 0;
    std::string endTime;  ///< decimal seconds; empty when the sale does not end
    std::vector<MailRewardData> content;
    std::vector<GiftPackageFontData> name;
    std::vector<GiftPackageFontData> desc;
};

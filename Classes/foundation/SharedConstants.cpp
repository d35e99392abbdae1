#include "foundation/SharedConstants.h"

#include "foundation/Text.h"

namespace {

constexpr int kPrivacyNoticeText = 790502;
constexpr int kPrivacyPolicyText = 790503;

std::string privacyNotice;
std::string privacyPolicy;

}  // namespace

const char* decorationImagePrefix(DecorationType type) {
    switch (type) {
        case DecorationType::Fireplace: return "backroom_fireplace_";
        case DecorationType::Bookrack: return "backroom_bookrack_";
        case DecorationType::Bed: return "backroom_bed_";
        case DecorationType::Desk: return "backroom_desk_";
        case DecorationType::Carpet: return "backroom-carpet-";
    }
    return "";
}

std::string decorationImageName(DecorationType type, int look) {
    return decorationImagePrefix(type) + std::to_string(look);
}

// The user agreement is a placeholder: a publisher puts its own legal wording here.

const char* const titleStr = "用户协议";

const char* const desString =
    "\u00A0\u00A0\u00A0\u00A0这是用户协议的示例文本，不具有法律效力。\n"
    "\u00A0\u00A0\u00A0\u00A0发行方应在发布游戏之前，用自己的用户协议全文替换本文本。";

const std::string& desPrivacyString = privacyNotice;
const std::string& desPrivacyDetailedString = privacyPolicy;

void fillPrivacyTexts() {
    privacyNotice = localText(kPrivacyNoticeText);
    privacyPolicy = localText(kPrivacyPolicyText);
}

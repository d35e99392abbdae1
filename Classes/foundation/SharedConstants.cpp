/*
 * Builds image names for decorations and holds the three legal texts, which other code can read
 * only through const references. The texts are empty until fillLegalTexts has run; a reference
 * bound before that shows the new text afterwards.
 */
#include "foundation/SharedConstants.h"

#include "foundation/Text.h"

namespace {

constexpr int kAgreementText = 790501;
constexpr int kPrivacyNoticeText = 790502;
constexpr int kPrivacyPolicyText = 790503;

std::string agreement;
std::string privacyNotice;
std::string privacyPolicy;

}  // namespace

const char* decorationImagePrefix(DecorationType type) {
    switch (type) {
        case DecorationType::Fireplace: return "backroom_fireplace_";
        case DecorationType::Bookrack: return "backroom_bookrack_";
        case DecorationType::Bed: return "backroom_bed_";
        case DecorationType::Desk: return "backroom_desk_";
        // The carpet's prefix has hyphens where the others have underscores, so look 3 gives
        // "backroom-carpet-3".
        case DecorationType::Carpet: return "backroom-carpet-";
    }
    return "";
}

std::string decorationImageName(DecorationType type, int look) {
    return decorationImagePrefix(type) + std::to_string(look);
}

const char* const titleStr = "用户协议";

const std::string& desString = agreement;
const std::string& desPrivacyString = privacyNotice;
const std::string& desPrivacyDetailedString = privacyPolicy;

void fillLegalTexts() {
    agreement = localText(kAgreementText);
    privacyNotice = localText(kPrivacyNoticeText);
    privacyPolicy = localText(kPrivacyPolicyText);
}

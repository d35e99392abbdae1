#include "foundation/SharedConstants.h"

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

// The two long texts are placeholders: a publisher puts its own legal wording here.

const char* const desPrivacyString =
    "\n    这是隐私政策摘要的示例文本，不具有法律效力。"
    "\n    发行方应在此说明游戏收集哪些信息、为何收集，以及如何保存和使用这些信息。"
    "\n    发行方还应在此说明玩家如何查询、更正或删除自己的信息。";

const char* const titleStr = "用户协议";

const char* const desString =
    "\u00A0\u00A0\u00A0\u00A0这是用户协议的示例文本，不具有法律效力。\n"
    "\u00A0\u00A0\u00A0\u00A0发行方应在发布游戏之前，用自己的用户协议全文替换本文本。";

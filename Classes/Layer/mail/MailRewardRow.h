#pragma once

#include <vector>

#include "net/web/MailData.h"

namespace engine {
class Node;
}

/// The row of reward cards under an open mail, currencies first.
engine::Node* showViewArrayGoodsByArrayData(const std::vector<MailRewardData>& rewards);

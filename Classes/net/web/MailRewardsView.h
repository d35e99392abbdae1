#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "foundation/Served.h"
#include "net/web/MailData.h"

/// What the mail manager asks of the mail box, which stands above it. The mail box serves it from its first opening
/// on; until then a mail's rewards make an empty row.
class MailRewardsView {
public:
    virtual ~MailRewardsView() = default;

    /// The row of reward cards under an open mail; the caller places it.
    virtual engine::Node* rewardRow(const std::vector<MailRewardData>& /*rewards*/) { return engine::Node::create(); }
};

inline MailRewardsView& mailRewardsView() { return Served<MailRewardsView>::get(); }
inline void serveMailRewardsView(MailRewardsView* view) { Served<MailRewardsView>::serve(view); }

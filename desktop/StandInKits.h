#pragma once

namespace desktop {

/// The channel account: a local guest who is logged in, and whose every login succeeds.
void defineGuestAccount();

/// The publisher's kit: a local guest on the publisher's own channel, with no phone bound until a binding, which
/// succeeds once and is kept in the data folder; identity-card bindings always succeed. Reports go to the verbose log;
/// nothing leaves the machine.
void definePublisherKit();

/// Rewarded videos that are always ready and end in the next frame. No advert is shown.
void defineInstantVideos();

/// The analytics client, which only writes each event to the verbose log; nothing leaves the machine.
void defineAnalyticsLog();

/// Both share targets are there, and every share goes through in the next frame. Nothing is posted anywhere.
void defineInstantShares();

}  // namespace desktop

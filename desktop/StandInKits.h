#pragma once

namespace desktop {

/// The channel account: a local guest who is logged in, and whose every login succeeds a moment after it was asked,
/// as the player passes the channel's own page.
void defineGuestAccount();

/// Where a login scene starts no login of its own (after the publisher kit's sign-out, or on the UC channel's scene),
/// the kit's own page signs the guest in again and the platform takes him back to the title.
void signInOnTheKitsPage();

/// The publisher's kit: a local guest on the publisher's own channel, with no phone bound until a binding, which
/// succeeds once and is kept in the data folder; an identity-card binding succeeds when it has a name, a number and a
/// code, and is refused as missing a value otherwise. Reports go to the verbose log;
/// nothing leaves the machine.
void definePublisherKit();

/// Rewarded videos that are always ready and end in the next frame. No advert is shown.
void defineInstantVideos();

/// The analytics client, which only writes each event to the verbose log; nothing leaves the machine.
void defineAnalyticsLog();

/// Both share targets are there, and every share goes through in the next frame. Nothing is posted anywhere.
void defineInstantShares();

}  // namespace desktop

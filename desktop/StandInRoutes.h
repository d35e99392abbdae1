#pragma once

namespace httplib {
class Server;
}

namespace desktop {

/// The stand-ins' answers on the player's mail, the notices, the server's packs, gift codes and the publisher's
/// reports. What the player did to them is kept in the writable folder.
void addNoticeRoutes(httplib::Server& server);

}  // namespace desktop

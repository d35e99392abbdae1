#pragma once

#include <httplib.h>

#include <mutex>

namespace desktop {

/// The stand-ins' answers read and write files of the writable folder, so they are given one at a time however many
/// connections are being read.
inline std::mutex& answerTurn() {
    static std::mutex turn;
    return turn;
}

template <class Body>
httplib::Server::Handler answering(Body bodyFor, const char* contentType = "application/json") {
    return [=](const httplib::Request& request, httplib::Response& response) {
        const std::scoped_lock turn(answerTurn());
        response.set_content(bodyFor(request), contentType);
    };
}

/// The stand-ins' answers on the player's mail, the notices, the server's packs, gift codes, the publisher's reports
/// and phone bindings. What the player did to them is kept in the writable folder.
void addNoticeRoutes(httplib::Server& server);

}  // namespace desktop

#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace engine {
struct HttpResponse;
}
class MoreGameItemData;

/// Downloads the pictures of the more-games list and has the list rebuilt once all have answered.
class HttpDownFile {
public:
    using Items = std::vector<engine::RefPtr<MoreGameItemData>>;

    static HttpDownFile* shareHttpDownFile();  ///< The game never calls it.

    /// Replaces a job that is still running. Items whose picture name is no plain file name are left out.
    void doHttpRequest(Items items);  ///< The game never calls it.

private:
    void receive(const engine::HttpResponse& response);

    Items requested_;
    Items received_;
};

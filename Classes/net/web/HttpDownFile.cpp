/*
 * Downloads the pictures of a list of promoted games into the folder that DiscoveryDataManager
 * names. Each request carries its item's id as a tag, by which receive finds the item again. When
 * as many usable answers have come as were requested, the stored flag goes on and the list is
 * reread.
 */
#include "net/web/HttpDownFile.h"

#include <algorithm>

#include "engine/io/Files.h"
#include "engine/io/HttpClient.h"
#include "foundation/Answers.h"
#include "foundation/DataController.h"
#include "foundation/FileUtil.h"
#include "foundation/SoleInstance.h"
#include "foundation/Text.h"
#include "net/web/DiscoveryDataManager.h"
#include "net/web/MoreGameItemData.h"
#include "net/web/WebRequest.h"

using namespace engine;

namespace {

constexpr int kPromotedItem = 1;

/// The name comes from a server and must not lead out of the download folder.
bool isPlainFileName(std::string_view name) {
    // The length is given because the set holds a zero character, at which a plain literal would
    // end.
    constexpr std::string_view kSeparators{"/\\\0", 3};
    return !name.empty() && name != "." && name != ".." && name.find_first_of(kSeparators) == std::string_view::npos;
}

}  // namespace

HttpDownFile* HttpDownFile::shareHttpDownFile() {
    return soleInstance<HttpDownFile>([](void* at) { new (at) HttpDownFile; });
}

void HttpDownFile::doHttpRequest(Items items) {
    DataController::setMoreGameInNetwork(false);
    std::erase_if(items, [](const auto& item) { return !isPlainFileName(item->picname); });
    requested_ = std::move(items);
    received_.clear();

    for (const MoreGameItemData* item : requested_) {
        http::setConnectTimeout(web::kConnectSeconds);
        http::send({.url = item->picURL, .tag = std::to_string(item->id)},
                   [this](const HttpResponse& response) { receive(response); });
    }
}

void HttpDownFile::receive(const HttpResponse& response) {
    if (!web::isOk(response)) return;
    const auto found = std::ranges::find(requested_, toInt(response.tag), [](const auto& item) { return item->id; });
    // An answer left over from a replaced job is dropped when its id is not in the present one.
    if (found == requested_.end()) return;

    const RefPtr<MoreGameItemData> item = *found;
    DiscoveryDataManager* moreGames = DiscoveryDataManager::shareDiscoveryDataManager();
    const std::string path = moreGames->getDownFilePath() + item->picname;
    FileUtil::writeFile(path, response.body);
    // A body that is no picture is deleted but still counts as received, so it does not hold up
    // the others. A failed response is not counted, and the flag then stays off.
    if (!MyImage().judgePicture(path)) files::remove(path);

    received_.push_back(item);
    // Noted again with the next download when the save did not keep it.
    if (item->id == kPromotedItem) notActedOn(moreGames->updateMoreGameReceiveVersion(item), "retried");
    if (received_.size() < requested_.size()) return;
    // The flag must go on before the reread, which would otherwise choose the built-in table.
    DataController::setMoreGameInNetwork(true);
    moreGames->readMoreGameData();
}

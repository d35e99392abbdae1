#include "managers/story/CartoonData.h"

#include "foundation/Text.h"
#include "managers/story/CartoonManager.h"

using namespace engine;

const sql::TwinTable& SubCartoonData::storage() {
    static const sql::TwinTable table{"cartoon", columnsWith({})};
    return table;
}

MainCartoonData* MainCartoonData::create(const Table& entry) {
    if (!entry.has("des") || entry["crosshead_list"].empty()) return nullptr;
    auto* chapter = make<MainCartoonData>();
    chapter->title = localText(entry["des"].asString());
    for (const int id : entry["crosshead_list"].asInts()) {
        if (SubCartoonData* episode = CartoonManager::getInstance()->getCartoonDataWithID(id))
            chapter->pages.emplace_back(episode);
    }
    return chapter;
}

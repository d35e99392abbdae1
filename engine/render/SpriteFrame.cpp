/*
 * Reads sheet files into named frames and finds a frame by its name across the sheets that were
 * added. Loading has two steps: the layout is read from the file, then frames are made from it on
 * the sheet's texture. One process-wide cache keeps each sheet's layout and an index from frame
 * names to sheets. Both outlast the removal of a sheet, which is how a later search can load it
 * again.
 */
#include "engine/render/SpriteFrame.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Table.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

/// What a sheet file says: its texture's file and where each frame lies on it.
struct SheetLayout {
    std::string texture;
    std::vector<std::pair<std::string, Rect>> frames;
};

std::optional<SheetLayout> readLayout(const std::string& file) {
    if (!files::exists(file)) {
        reportMissing("sheet", file);
        return std::nullopt;
    }
    Value root = files::readPropertyList(file);
    if (root.isNull()) return std::nullopt;
    const Table sheet = Table::of(std::move(root), file);
    if (!sheet["texture"] || !sheet["frames"].isMap()) {
        logError("{}: a sprite sheet needs a texture and frames", file);
        return std::nullopt;
    }
    SheetLayout layout{sheet["texture"].asString(), {}};
    for (const Table frame : sheet["frames"])
        layout.frames.emplace_back(
            frame.key(), Rect(frame["x"].asInt(), frame["y"].asInt(), frame["w"].asInt(), frame["h"].asInt()));
    return layout;
}

std::optional<SpriteSheet> framesOf(const SheetLayout& layout) {
    Texture* texture = TextureCache::load(layout.texture);
    if (!texture) return std::nullopt;
    SpriteSheet frames;
    // All frames share the one texture. A name listed twice keeps its last rectangle.
    for (const auto& [name, rect] : layout.frames) frames[name] = SpriteFrame::create(texture, rect, name);
    return frames;
}

std::optional<SpriteSheet> parseSheet(const std::string& file) {
    const std::optional<SheetLayout> layout = readLayout(file);
    return layout ? framesOf(*layout) : std::nullopt;
}

struct KnownSheet {
    std::string file;
    /// Nothing while unloaded.
    std::optional<SpriteSheet> frames;
    /// Kept once read, so that loading the sheet again reads no file but its picture, and that only if it was let go.
    std::optional<SheetLayout> layout;
    // The count of additions when the sheet was last added: higher is later.
    int addedAt = 0;
};

struct Cache {
    // A map, whose entries stay where they are as others are added: `sheetsByFrame` points into
    // it.
    std::map<std::string, KnownSheet> sheets;
    std::unordered_map<std::string, std::vector<KnownSheet*>> sheetsByFrame;
    int additions = 0;

    // Each step is skipped when its result is there. If only the texture fails, the layout stays
    // and the next attempt starts from it; a failed layout is read afresh.
    bool load(KnownSheet& sheet) {
        if (sheet.frames) return true;
        if (!sheet.layout) sheet.layout = readLayout(sheet.file);
        if (sheet.layout) sheet.frames = framesOf(*sheet.layout);
        if (!sheet.frames) return false;
        for (const auto& [name, frame] : *sheet.frames) {
            std::vector<KnownSheet*>& owners = sheetsByFrame[name];
            // A sheet loaded again after its removal is still listed, and must not be listed
            // twice.
            if (std::ranges::count(owners, &sheet) == 0) owners.push_back(&sheet);
        }
        return true;
    }
};

/// Never destroyed: the drawing context may be gone by then.
Cache& cache() {
    static auto* instance = new Cache;
    return *instance;
}

}  // namespace

SpriteFrame* SpriteFrame::create(Texture* texture, const Rect& rect, std::string name) {
    return texture ? make<SpriteFrame>(texture, rect, std::move(name)) : nullptr;
}

SpriteFrame* SpriteFrame::create(Texture* texture) {
    return texture ? create(texture, {{}, texture->getSize()}, texture->getName()) : nullptr;
}

SpriteFrame::SpriteFrame(Texture* texture, const Rect& rect, std::string name)
    : texture_(texture), rect_(rect), name_(std::move(name)) {}

SpriteSheet readSpriteSheet(const std::string& file) { return parseSheet(file).value_or(SpriteSheet()); }

bool SpriteFrameCache::addSheet(const std::string& file) {
    // An entry already there is left as it is, with its layout and frames.
    KnownSheet& sheet = cache().sheets.try_emplace(file, KnownSheet{file}).first->second;
    // Adding a loaded sheet again also moves it to the front for shared names.
    sheet.addedAt = ++cache().additions;
    return cache().load(sheet);
}

void SpriteFrameCache::removeSheet(const std::string& file) {
    // Only the cache's hold on the frames ends. Frames that sprites hold live on, and the texture
    // cache keeps its own reference to the texture.
    if (isSheetLoaded(file)) cache().sheets.at(file).frames.reset();
}

bool SpriteFrameCache::isSheetLoaded(const std::string& file) {
    const auto found = cache().sheets.find(file);
    return found != cache().sheets.end() && found->second.frames;
}

SpriteFrame* SpriteFrameCache::find(const std::string& name) {
    const auto owners = cache().sheetsByFrame.find(name);
    if (owners == cache().sheetsByFrame.end()) return nullptr;
    // Loaded sheets come before unloaded ones, and only then does the later addition win. With A
    // loaded and added 1st, B removed and added 2nd, (true, 1) beats (false, 2), so A answers and
    // B is not loaded. The list has at least one owner, since an entry is made only to put a sheet
    // in it.
    KnownSheet* sheet = std::ranges::max(owners->second, {}, [](const KnownSheet* owner) {
        return std::pair(owner->frames.has_value(), owner->addedAt);
    });
    if (!cache().load(*sheet)) return nullptr;
    const auto frame = sheet->frames->find(name);
    return frame == sheet->frames->end() ? nullptr : frame->second.get();
}

SpriteFrame* SpriteFrameCache::get(const std::string& name) {
    SpriteFrame* frame = find(name);
    if (!frame) reportMissing("frame", name);
    return frame;
}

// Sheets and index go together, as the index points into the sheets.
void SpriteFrameCache::clear() { cache() = {}; }

}  // namespace engine

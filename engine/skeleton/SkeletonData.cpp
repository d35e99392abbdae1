/*
 * Reads skeleton files with their atlas into data that skeletons share, and finds things in it by
 * name. The JSON is read in the order bones, slots, skins, clips, because later parts name earlier
 * ones and store their indexes. Missing or mistyped values fall back to defaults, and skins and
 * clips skip bones and slots they do not find. An unreadable file or a slot without a bone gives
 * up the whole skeleton except its name. Results are cached by both file names and the scale.
 */
#include "engine/skeleton/SkeletonData.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <cstdlib>
#include <span>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

using Json = rapidjson::Value;

// Answers one shared null value for a missing key or for something that is not an object, so
// lookups can be nested without tests in between.
const Json& member(const Json& object, const char* key) {
    static const Json absent;
    if (!object.IsObject()) return absent;
    const auto found = object.FindMember(key);
    return found == object.MemberEnd() ? absent : found->value;
}

float number(const Json& object, const char* key, float fallback = 0) {
    const Json& value = member(object, key);
    return value.IsNumber() ? static_cast<float>(value.GetDouble()) : fallback;
}

std::string text(const Json& object, const char* key) {
    const Json& value = member(object, key);
    return value.IsString() ? value.GetString() : "";
}

Color color(const Json& object) {
    const std::string digits = text(object, "color");
    // Eight hex digits, red first and alpha last: ff800040 gives 255, 128, 0, 64. A text of
    // another length, or none, gives white.
    if (digits.size() != 8) return colors::kWhite;
    const auto channel = [rgba = std::strtoul(digits.c_str(), nullptr, 16)](int shift) {
        return static_cast<int>(rgba >> shift & 0xff);
    };
    return {channel(24), channel(16), channel(8), channel(0)};
}

std::span<const Json> elements(const Json& list) {
    return list.IsArray() ? std::span(list.Begin(), list.Size()) : std::span<const Json>();
}

template <class Visit>
void forEachMember(const Json& object, Visit visit) {
    if (!object.IsObject()) return;
    for (auto entry = object.MemberBegin(); entry != object.MemberEnd(); ++entry)
        visit(entry->name.GetString(), entry->value);
}

template <class Read>
auto timeline(const Json& owner, const char* key, Read read) {
    // read(owner) is not run here; it only tells the type of the keys' values.
    Timeline<decltype(read(owner))> keys;
    for (const Json& frame : elements(member(owner, key))) keys.push_back({number(frame, "time"), read(frame)});
    // Sampling needs the times in rising order. The sort is stable, so keys of equal time stay in
    // file order and the later one takes effect.
    std::ranges::stable_sort(keys, {}, [](const auto& frame) { return frame.time; });
    return keys;
}

template <class Named>
int indexByName(const std::vector<Named>& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &Named::name);
    return found == items.end() ? SkeletonData::kNone : static_cast<int>(found - items.begin());
}

// Fills the data while the atlas is at hand. It holds references to both, so it must not outlive
// them.
struct Reader {
    SkeletonData& data;
    const SpriteSheet& atlas;
    float scale;

    Vec2 point(const Json& json) const { return Vec2{number(json, "x"), number(json, "y")} * scale; }

    BonePose pose(const Json& json) const {
        return {point(json), number(json, "rotation"), {number(json, "scaleX", 1), number(json, "scaleY", 1)}};
    }

    Attachment attachment(const Json& json) const {
        Attachment result{.size = Size(number(json, "width"), number(json, "height")) * scale};
        BonePose placement = pose(json);
        // A box has its size in the file, and the scale is already in that size. A picture takes
        // its frame's own size, unscaled, so the scale goes into the placement instead. Either way
        // 100 by 60 at scale 0.5 covers 50 by 30.
        if (text(json, "type") != "box") {
            const auto frame = atlas.find(text(json, "frame"));
            if (frame == atlas.end()) {
                // With an empty atlas this would otherwise report each picture separately.
                if (!atlas.empty()) reportMissing("frame", data.name + ": " + text(json, "frame"));
                return {};
            }
            result = {frame->second, frame->second->getSize()};
            placement.scale = placement.scale * scale;
        }
        // The placement refers to the centre, so the corner is shifted first: a picture of 100 by
        // 60 has its corner at -50, -30 before it is scaled, turned and moved.
        result.toBone = placement.toParent() * Affine::of(-result.size.centre());
        return result;
    }

    SkeletonData::Skin skin(const Json& json) const {
        // One map for each slot, including those the skin does not mention, so that findAttachment
        // can index a skin with a valid slot number. The slots must have been read by now.
        SkeletonData::Skin result(data.slots.size());
        forEachMember(json, [&](const char* slotName, const Json& attachments) {
            const int slot = data.findSlot(slotName);
            if (slot == SkeletonData::kNone) return;
            forEachMember(attachments,
                          [&](const char* name, const Json& entry) { result[slot][name] = attachment(entry); });
        });
        return result;
    }

    Clip clip(const char* name, const Json& json) const {
        Clip result{name, std::max(number(json, "duration"), 0.0f)};
        forEachMember(member(json, "bones"), [&](const char* boneName, const Json& keys) {
            const int bone = data.findBone(boneName);
            if (bone == SkeletonData::kNone) return;
            // Translate keys are distances and take the file's scale through point. Scale keys are
            // factors, so they do not, and a missing one counts as 1.
            result.bones.push_back({bone, timeline(keys, "translate", [this](const Json& key) { return point(key); }),
                                    timeline(keys, "rotate", [](const Json& key) { return number(key, "angle"); }),
                                    timeline(keys, "scale", [](const Json& key) {
                                        return Vec2{number(key, "x", 1), number(key, "y", 1)};
                                    })});
        });
        forEachMember(member(json, "slots"), [&](const char* slotName, const Json& keys) {
            const int slot = data.findSlot(slotName);
            if (slot == SkeletonData::kNone) return;
            result.slots.push_back({slot, timeline(keys, "color", color),
                                    timeline(keys, "attachment", [](const Json& key) { return text(key, "name"); })});
        });
        result.events = timeline(json, "events", [](const Json& key) {
            const Json& whole = member(key, "int");
            return SkeletonEvent{text(key, "name"), whole.IsInt() ? whole.GetInt() : 0, number(key, "float"),
                                 text(key, "text")};
        });
        // An event past the end lengthens the clip: a duration of 1 with a last event at 1.5
        // becomes 1.5. The events are sorted, so the last is the latest.
        if (!result.events.empty()) result.duration = std::max(result.duration, result.events.back().time);
        return result;
    }

    /// False when a slot names no bone.
    bool read(const Json& root) {
        for (const Json& bone : elements(member(root, "bones"))) {
            // The parent is looked up before the bone is added, so only an earlier bone can be
            // found; otherwise the bone becomes a root. boneToSkeleton relies on parents having
            // lower indexes.
            data.bones.push_back({text(bone, "name"), data.findBone(text(bone, "parent")), pose(bone)});
        }
        for (const Json& slot : elements(member(root, "slots"))) {
            data.slots.push_back(
                {text(slot, "name"), data.findBone(text(slot, "bone")), text(slot, "attachment"), color(slot)});
            // Posing uses a slot's bone as an index without testing it, so the file is refused
            // here.
            if (data.slots.back().bone == SkeletonData::kNone) return false;
        }
        forEachMember(member(root, "skins"),
                      [this](const char* name, const Json& json) { data.skins[name] = skin(json); });
        forEachMember(member(root, "clips"),
                      [this](const char* name, const Json& json) { data.clips[name] = clip(name, json); });
        return true;
    }
};

SkeletonData readSkeleton(const std::string& file, const std::string& atlas, float scale) {
    // The name is the path up to its last dot: "ui/hero.json" gives "ui/hero".
    SkeletonData data{file.substr(0, file.rfind('.'))};
    const auto bytes = files::read(file);
    if (!bytes) {
        reportMissing("skeleton", file);
        return data;
    }
    rapidjson::Document document;
    // The iterative parser does not recurse, so deeply nested input cannot exhaust the call stack.
    document.Parse<rapidjson::kParseIterativeFlag>(bytes->data(), bytes->size());
    // The atlas is read only after the JSON has parsed. The sheet is a temporary that lasts until
    // this condition ends; attachments keep their frames through their own references.
    if (!document.HasParseError() && document.IsObject() && Reader{data, readSpriteSheet(atlas), scale}.read(document))
        return data;
    logError("{} is not a skeleton", file);
    // Starts afresh with the name alone, which drops whatever was read before the failure.
    return {data.name};
}

auto& loadedData() {
    // Never deleted, so the cached frames are not released among the static destructors at program
    // exit.
    static auto& cache =
        *new std::map<std::tuple<std::string, std::string, float>, std::shared_ptr<const SkeletonData>>;
    return cache;
}

}  // namespace

int SkeletonData::findBone(std::string_view boneName) const { return indexByName(bones, boneName); }
int SkeletonData::findSlot(std::string_view slotName) const { return indexByName(slots, slotName); }

const Clip* SkeletonData::findClip(std::string_view clipName) const {
    const auto found = clips.find(clipName);
    return found == clips.end() ? nullptr : &found->second;
}

const Attachment* SkeletonData::findAttachment(std::string_view skin, int slot, std::string_view attachmentName) const {
    if (slot == kNone) return nullptr;
    // The fallback works for each attachment, not for the whole skin: a skin that replaces only a
    // hat still finds the default body.
    for (const std::string_view skinName : {skin, std::string_view("default")}) {
        const auto entry = skins.find(skinName);
        if (entry == skins.end()) continue;
        const auto& attachments = entry->second[slot];
        // The address stays valid as long as the data lives, so a State can keep it and use it as
        // a key.
        if (const auto found = attachments.find(attachmentName); found != attachments.end()) return &found->second;
    }
    return nullptr;
}

std::shared_ptr<const SkeletonData> Skeleton::loadData(const std::string& json, const std::string& atlas, float scale) {
    auto& data = loadedData()[{json, atlas, scale}];
    // The empty result of a failed load is cached too, so a broken file is not read and reported
    // again for each skeleton.
    if (!data) data = std::make_shared<SkeletonData>(readSkeleton(json, atlas, scale));
    return data;
}

void Skeleton::forgetLoaded() { loadedData().clear(); }

void Skeleton::forgetUnused() {
    // A count of 1 is the cache's own reference. Data that a caller holds without a skeleton
    // counts as used.
    std::erase_if(loadedData(), [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace engine

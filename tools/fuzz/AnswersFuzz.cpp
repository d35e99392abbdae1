// The JSON answers of the web services and of the cloud's player records: the shared JSON reader walked whole and
// written back, the function service's envelope, styled lines, and a public profile with its worn pieces.
#include <cmath>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "foundation/Json.h"
#include "net/GamePlayer.h"
#include "net/web/StyledLine.h"
#include "net/web/WebRequest.h"
#include "tools/fuzz/FuzzSupport.h"

namespace {

fuzz::Seeds seeds() {
    return {R"({"status":0,"data":{"list":[1,2.5,-3e40,"x",true,null,{}],"pk":18446744073709551615}})",
            R"([{"text":"Welcome","color":"#ff0000","fontSize":22,"align":"center","bold":false},{"text":"\u00e9"}])",
            R"({"playerId":"p1","username":"ann","nickName":"Ann","level":12,"bestFloor":30,"iconURL":"u",)"
            R"("newEquipments":["{\"gameId\":10000,\"haveId\":4,\"rarity\":3,\"key1\":\"atk\",\"value1\":5}",)"
            R"({"gameId":10001,"haveId":5,"goldened":true,"strengthenLevel":2,"reformedAttrIndex":0}]})",
            R"([[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[1]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]])"};
}

void walk(const Json& value, int depth) {
    (void)value.asBool();
    (void)value.asInt();
    (void)value.asLong();
    (void)value.asDouble();
    (void)value.asString();
    (void)value["data"];
    if (depth > 100) __builtin_trap();
    for (const Json& element : value.elements()) walk(element, depth + 1);
    for (const auto& [name, member] : value.members()) walk(member, depth + 1);
}

/// Numbers are the same when their values are: a negative zero is written "-0", which reads back as the whole 0.
/// The reader's quick path may land a written real on its neighbour.
bool same(const Json& a, const Json& b) {
    if (a.asDouble() || b.asDouble()) {
        if (!a.asDouble() || !b.asDouble()) return false;
        const double x = *a.asDouble(), y = *b.asDouble();
        return x == y || std::nextafter(x, y) == y;
    }
    if (a.asBool() != b.asBool() || a.asString() != b.asString() || a.isArray() != b.isArray() ||
        a.isObject() != b.isObject() || static_cast<bool>(a) != static_cast<bool>(b))
        return false;
    const std::vector<Json> elements = a.elements(), otherElements = b.elements();
    const auto members = a.members(), otherMembers = b.members();
    if (elements.size() != otherElements.size() || members.size() != otherMembers.size()) return false;
    for (std::size_t i = 0; i < elements.size(); ++i)
        if (!same(elements[i], otherElements[i])) return false;
    for (std::size_t i = 0; i < members.size(); ++i)
        if (members[i].first != otherMembers[i].first || !same(members[i].second, otherMembers[i].second)) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::quietLogs();
    engine::files::setAssetRoot(fuzz::sampleAssets());
    fuzz::plantSeeds(*argc, *argv, seeds());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(fuzz::textOf(data, size));
    const Json parsed = Json::parse(text);
    walk(parsed, 0);
    // What is written back reads as the same value.
    if (parsed && !same(Json::parse(parsed.dump()), parsed)) __builtin_trap();

    (void)web::Envelope(web::Response{.succeeded = true, .status = 200, .body = text});
    (void)readStyledLines<AnnouncementData>(text);
    (void)readStyledLines<StyledLine>(text);

    engine::RefPtr<GamePlayer> player = engine::make<GamePlayer>();
    player->setJson(text);
    (void)player->getJson();
    engine::pool::drain();
    engine::takeMissing();
    return 0;
}

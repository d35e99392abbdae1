/*
 * Writes a profile as the cloud's JSON record and reads one back, adding the account's ids and
 * user name to the members that other profile records share.
 */
#include "managers/profile/CloudPlayerRecord.h"

#include "foundation/Json.h"
#include "net/GamePlayer.h"
#include "net/ProfileJson.h"

std::string profile_json::cloudRecord(const GamePlayer& player) {
    JsonObject record;
    record.add("attachedUserId", player.getAttachedUserId())
        .add("objectId", player.getObjectId())
        .add("username", player.getUsername());
    return writeSharedMembers(player, record).dump();
}

void profile_json::readCloudRecord(GamePlayer& player, const std::string& text) {
    const Json record = Json::parse(text);
    // Text that is not a JSON object leaves the player untouched.
    if (!record.isObject()) return;
    // A member that is missing or not text keeps the player's present value.
    if (const auto id = record["attachedUserId"].asString()) player.setAttachedUserId(*id);
    if (const auto id = record["objectId"].asString()) player.setObjectId(*id);
    if (const auto name = record["username"].asString()) player.setUsername(*name);
    readSharedMembers(player, record);
    // The service may hand the pieces back under either name.
    std::vector<engine::RefPtr<GoodsData>> worn;
    readEntries(record["newEquipments"], true, worn);
    readEntries(record["equipments"], true, worn);
    // Both lists are gathered first, because setting them one by one would hand over two separate
    // sets.
    if (!worn.empty()) player.setEquipmentDatas(std::move(worn));
}

#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"

class EquipmentData;
class GamePlayer;
class GoodsData;
class Json;
class JsonObject;

/// What a profile's JSON form and the cloud's player record have in common: the shown values and the worn pieces.
namespace profile_json {

/// Null when the entry names no piece, or, where the cloud wants one, has no object id.
EquipmentData* pieceOfEntry(const Json& entry, bool needsObjectId);
JsonObject entryOfPiece(GoodsData& goods);

void readSharedMembers(GamePlayer& player, const Json& object);
/// Appends the pieces of an array of entry texts; anything but an array adds nothing.
void readEntries(const Json& entries, bool needsObjectId, std::vector<engine::RefPtr<GoodsData>>& worn);
JsonObject& writeSharedMembers(const GamePlayer& player, JsonObject& object);

}  // namespace profile_json

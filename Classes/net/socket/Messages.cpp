/*
 * Turns the leaderboard's messages into packet bodies and back. Each To or From chains its fields
 * through a FieldWriter or FieldReader, and one failed field makes the final ok false. The order
 * of the calls is the wire format, so it must not change on one side alone. PlayerDetail and
 * PlayerEquipment go both ways and share one field list for writing and reading.
 */
#include "net/socket/Messages.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace Orvane::NetEngine {

FieldWriter& FieldWriter::text(const std::string& value, std::uint16_t) {
    if (value.size() > std::numeric_limits<std::uint16_t>::max()) return step(false);
    return step(pack_.Write(value.data(), static_cast<std::uint16_t>(value.size())));
}

FieldReader& FieldReader::lowByte(std::uint8_t& value) {
    std::uint16_t wide = 0;
    if (u16(wide).ok_) value = static_cast<std::uint8_t>(wide);
    return *this;
}

FieldReader& FieldReader::text(std::string& value, std::uint16_t cap) {
    return step([&] {
        std::string buffer(cap, '\0');
        if (!pack_.Read(buffer.data(), cap)) return false;
        // The buffer began as all zeros, so the text ends at the last byte read or at a zero
        // inside it: ab, a zero and cd read as ab.
        buffer.resize(std::strlen(buffer.c_str()));
        value = std::move(buffer);
        return true;
    });
}

FieldReader& FieldReader::raw(void* bytes, std::uint16_t n) {
    return step([&] {
        std::uint16_t got = 0;
        return pack_.ReadData(bytes, got, n);
    });
}

}  // namespace Orvane::NetEngine

namespace Orvane::Tolm::Msg {

using NetEngine::FieldReader;
using NetEngine::FieldWriter;

// Follows the order on the wire, not that of the members: host, key, status, port.
bool SC_Verify::From(const CPack& pack) {
    return FieldReader(pack).text(host, kHostCap).raw(key.data(), key.size()).byte(status).u16(port).ok();
}

bool CS_LogIn::To(CPack& pack) const {
    return FieldWriter(pack).text(account).u16(clientType).u32(userId).raw(key.data(), key.size()).ok();
}

bool CS_GetPlayerDetail::To(CPack& pack) const {
    FieldWriter writer(pack);
    writer.byte(count);
    // All 32 slots are written whatever count says, so the ids take 128 bytes each time.
    for (const std::uint32_t id : ids) writer.u32(id);
    return writer.ok();
}

bool CS_GetTopPlayers::To(CPack& pack) const {
    FieldWriter writer(pack);
    writer.u16(clientType).byte(count);
    for (std::size_t i = 0; i < std::min<std::size_t>(count, kCapacity); ++i) writer.u16(boards[i]);
    return writer.ok();
}

bool CS_Control::To(CPack& pack) const {
    // Refused before anything is written, so the pack stays untouched; the count has to fit its 16
    // bits.
    if (playerIds.empty() || playerIds.size() > std::numeric_limits<std::uint16_t>::max()) return false;
    // Each text goes out up to its first zero byte, as from a character array.
    const auto upToZero = [](const std::string& text) { return std::string(text.c_str()); };
    FieldWriter writer(pack);
    writer.byte(command).text(upToZero(nickName)).u32(userId).text(upToZero(password));
    writer.u16(static_cast<std::uint16_t>(playerIds.size()));
    for (const std::uint32_t id : playerIds) writer.u32(id);
    return writer.ok();
}

namespace {

// The records that go both ways: one list of fields for the writer and the reader.

template <class Fields, class Equipment>
bool equipmentFields(Fields&& io, Equipment& entry) {
    // Equipment is const when writing and not when reading, so the same chain serves both. The
    // caps bind the reader only.
    return io.byte(entry.equipType)
        .u32(entry.goodsId)
        .u32(entry.haveId)
        .byte(entry.goldPoint)
        .byte(entry.rarity)
        .byte(entry.reformCount)
        .byte(entry.reformBlock)
        .byte(entry.strengthenLevel)
        .text(entry.attributes, PlayerEquipment::kTextCap)
        .text(entry.enchantAttributes, PlayerEquipment::kTextCap)
        .ok();
}

template <class Fields, class Detail>
bool detailFields(Fields&& io, Detail& detail) {
    io.text(detail.iconURL, PlayerDetail::kTextCap).text(detail.nickName, PlayerDetail::kTextCap);
    io.u32(detail.playerId).byte(detail.characterLevel).u32(detail.equipmentPoint).u16(detail.achievementPoint);
    io.u32(detail.wealth).u32(detail.maxWealth).u32(detail.diamond).u32(detail.purchasedDiamond);
    io.u32(detail.dreamScore).u32(detail.maxDreamScore).u32(detail.monsterKillingCount);
    io.u16(detail.deepestFloorCode).u16(detail.dreamFloorCode).u16(detail.totalGameFloor);
    io.u16(detail.modelHelm).u16(detail.modelEye).u16(detail.modelMouth);
    io.byte(detail.helmetVisible).byte(detail.inBlackList);
    // io keeps its ok across the statements above, so this one result covers the whole record.
    return io.list(detail.equipmentCount, detail.equipments).ok();
}

}  // namespace

bool PlayerEquipment::To(CPack& pack) const { return equipmentFields(FieldWriter(pack), *this); }
bool PlayerEquipment::From(const CPack& pack) { return equipmentFields(FieldReader(pack), *this); }
bool PlayerDetail::To(CPack& pack) const { return detailFields(FieldWriter(pack), *this); }
bool PlayerDetail::From(const CPack& pack) { return detailFields(FieldReader(pack), *this); }

std::uint16_t PlayerDetail::Length() const {
    // The record's fixed fields take 54 of the 68 bytes and a piece's 14 of its 28; the rest is
    // for the text lengths and some spare. Texts of 30 and 10 with one piece of 50 and 20 give 40
    // + 68 + 70 + 28 = 206.
    constexpr std::size_t kRecordRoom = 68;
    constexpr std::size_t kEquipmentRoom = 28;
    std::size_t length = iconURL.size() + nickName.size() + kRecordRoom;
    for (std::size_t i = 0; i < std::min<std::size_t>(equipmentCount, kEquipmentCapacity); ++i)
        length += equipments[i].attributes.size() + equipments[i].enchantAttributes.size() + kEquipmentRoom;
    // Held at 65535, as a plain cast of 65540 would come out as 4.
    return static_cast<std::uint16_t>(std::min<std::size_t>(length, std::numeric_limits<std::uint16_t>::max()));
}

}  // namespace Orvane::Tolm::Msg

#include "net/socket/Messages.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace Orvane::NetEngine {

FieldWriter& FieldWriter::text(const std::string& value) {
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

bool SC_Verify::From(const CPack& pack) {
    return FieldReader(pack).text(host, kHostCap).raw(key.data(), key.size()).byte(status).u16(port).ok();
}

bool CS_LogIn::To(CPack& pack) const {
    return FieldWriter(pack).text(account).u16(clientType).u32(userId).raw(key.data(), key.size()).ok();
}

bool CS_GetPlayerDetail::To(CPack& pack) const {
    FieldWriter writer(pack);
    writer.byte(count);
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
    if (playerIds.empty() || playerIds.size() > std::numeric_limits<std::uint16_t>::max()) return false;
    // Each text goes out up to its first zero byte, as from a character array.
    const auto upToZero = [](const std::string& text) { return std::string(text.c_str()); };
    FieldWriter writer(pack);
    writer.byte(command).text(upToZero(nickName)).u32(userId).text(upToZero(password));
    writer.u16(static_cast<std::uint16_t>(playerIds.size()));
    for (const std::uint32_t id : playerIds) writer.u32(id);
    return writer.ok();
}

bool PlayerEquipment::To(CPack& pack) const {
    return FieldWriter(pack)
        .byte(equipType)
        .u32(goodsId)
        .u32(haveId)
        .byte(goldPoint)
        .byte(rarity)
        .byte(reformCount)
        .byte(reformBlock)
        .byte(strengthenLevel)
        .text(attributes)
        .text(enchantAttributes)
        .ok();
}

bool PlayerEquipment::From(const CPack& pack) {
    return FieldReader(pack)
        .byte(equipType)
        .u32(goodsId)
        .u32(haveId)
        .byte(goldPoint)
        .byte(rarity)
        .byte(reformCount)
        .byte(reformBlock)
        .byte(strengthenLevel)
        .text(attributes, kTextCap)
        .text(enchantAttributes, kTextCap)
        .ok();
}

bool PlayerDetail::To(CPack& pack) const {
    FieldWriter writer(pack);
    writer.text(iconURL).text(nickName).u32(playerId).byte(characterLevel).u32(equipmentPoint).u16(achievementPoint);
    writer.u32(wealth).u32(maxWealth).u32(diamond).u32(purchasedDiamond).u32(dreamScore).u32(maxDreamScore);
    writer.u32(monsterKillingCount).u16(deepestFloorCode).u16(dreamFloorCode).u16(totalGameFloor);
    writer.u16(modelHelm).u16(modelEye).u16(modelMouth).byte(helmetVisible).byte(inBlackList).byte(equipmentCount);
    for (std::size_t i = 0; i < std::min<std::size_t>(equipmentCount, kEquipmentCapacity); ++i)
        writer.record(equipments[i]);
    return writer.ok();
}

bool PlayerDetail::From(const CPack& pack) {
    FieldReader reader(pack);
    reader.text(iconURL, kTextCap).text(nickName, kTextCap).u32(playerId).byte(characterLevel);
    reader.u32(equipmentPoint).u16(achievementPoint).u32(wealth).u32(maxWealth).u32(diamond).u32(purchasedDiamond);
    reader.u32(dreamScore).u32(maxDreamScore).u32(monsterKillingCount).u16(deepestFloorCode).u16(dreamFloorCode);
    reader.u16(totalGameFloor).u16(modelHelm).u16(modelEye).u16(modelMouth).byte(helmetVisible).byte(inBlackList);
    return reader.list(equipmentCount, equipments).ok();
}

std::uint16_t PlayerDetail::Length() const {
    constexpr std::size_t kRecordRoom = 68;
    constexpr std::size_t kEquipmentRoom = 28;
    std::size_t length = iconURL.size() + nickName.size() + kRecordRoom;
    for (std::size_t i = 0; i < std::min<std::size_t>(equipmentCount, kEquipmentCapacity); ++i)
        length += equipments[i].attributes.size() + equipments[i].enchantAttributes.size() + kEquipmentRoom;
    return static_cast<std::uint16_t>(std::min<std::size_t>(length, std::numeric_limits<std::uint16_t>::max()));
}

}  // namespace Orvane::Tolm::Msg

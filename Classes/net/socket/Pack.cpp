/*
 * Keeps each packet in one heap block: its size in the first two bytes, then positions and ids,
 * then the body from byte 20. CMemory and CPack both own such a block through a single pointer and
 * hand it over without copying; Distill turns a packet into plain memory, and the CPack
 * constructor taking a CMemory turns it back with a cleared head. CPackGarbageImp files returned
 * blocks in classes 16 bytes wide, from which later pulls are served. Typed reads and writes end
 * in ReadDataImp and WriteDataImp, which move the positions stored in the block.
 */
#include "net/socket/Pack.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <new>
#include <ostream>

#include "engine/core/Clock.h"

Orvane::NetEngine::CPackGarbage g_packGc;
Orvane::NetEngine::CPackGarbage gm_packGc;

namespace Orvane::NetEngine {
namespace {

constexpr std::uint16_t kSmallestBlock = 64;
constexpr std::uint16_t kLargestPull = 8192;
// Both gaps are in microseconds: sweeps come at least 5 seconds apart, and a class is idle after
// 120 seconds.
constexpr std::int64_t kSweepGap = 5'000'000;
constexpr std::int64_t kIdleTime = 120'000'000;

// 41 becomes 44, and 44 stays 44. The result is cut to 16 bits, so n must not exceed 65532.
std::uint16_t roundUp4(unsigned n) { return static_cast<std::uint16_t>((n + 3) & ~3u); }

// The size is stored in machine order and sizeOf reads it back the same way. Null when calloc
// fails.
std::uint8_t* allocate(std::uint16_t size) {
    auto* block = static_cast<std::uint8_t*>(std::calloc(size, 1));
    if (block) std::memcpy(block, &size, sizeof size);
    return block;
}

std::uint16_t sizeOf(const std::uint8_t* block) {
    std::uint16_t size = 0;
    if (block) std::memcpy(&size, block, sizeof size);
    return size;
}

// Swapping twice restores the value, so the same call serves writing and reading: 0x1234 becomes
// 0x3412 and back on a little-endian machine.
std::uint16_t wire(std::uint16_t value) { return IsLittleEndian() ? __builtin_bswap16(value) : value; }
std::uint32_t wire(std::uint32_t value) { return IsLittleEndian() ? __builtin_bswap32(value) : value; }

}  // namespace

bool IsLittleEndian() {
    static const bool sign = std::endian::native == std::endian::little;
    return sign;
}

// CMemory

CMemory::CMemory(std::uint16_t len) {
    // The 2 extra bytes hold the size. A len of 41 gives 43, rounded to a 44-byte block, so Len()
    // then reports 42, more than was asked for.
    if (len > 0) block_ = allocate(roundUp4(len + 2u));
}

CMemory::CMemory(CMemory&& other) noexcept : block_(std::exchange(other.block_, nullptr)) {}

CMemory& CMemory::operator=(CMemory&& other) noexcept {
    // Without this check, moving a block onto itself would free it and then keep the dangling
    // pointer.
    if (this != &other) {
        std::free(block_);
        block_ = std::exchange(other.block_, nullptr);
    }
    return *this;
}

CMemory::~CMemory() { std::free(block_); }

std::uint16_t CMemory::Len() const { return block_ ? sizeOf(block_) - 2 : 0; }
std::uint16_t CMemory::MemoryLen() const { return sizeOf(block_); }

// CPack: life

CPack::CPack(std::uint16_t len) {
    // A length above kMaxBody leaves the packet empty, as a failed allocation does; Empty() tells.
    if (len <= kMaxBody) block_ = allocate(CalcRealLen(len));
}

CPack::CPack(CMemory&& memory) : block_(std::exchange(memory.block_, nullptr)) { clearHead(); }

CPack::CPack(const CPack& other) {
    if (!other.block_) return;
    const std::uint16_t size = roundUp4(other.blockSize());
    block_ = allocate(size);
    // The head is copied with the body, so the copy goes on reading where the source stood. Byte 2
    // is the start because allocate has already written the new block's own size.
    if (block_) std::memcpy(block_ + 2, other.block_ + 2, other.blockSize() - 2u);
}

CPack& CPack::operator=(const CPack& other) {
    if (this == &other) return *this;
    if (!other.block_) {
        std::free(std::exchange(block_, nullptr));
    } else if (block_ && blockSize() >= other.blockSize()) {
        // The larger block keeps its own size field: a 64-byte packet copied into a 120-byte one
        // leaves the capacity at 100.
        std::memcpy(block_ + 2, other.block_ + 2, other.blockSize() - 2u);
    } else {
        // The old block is freed when `copy` goes out of scope. If the allocation failed, this
        // packet ends up empty.
        CPack copy(other);
        std::swap(block_, copy.block_);
    }
    return *this;
}

CPack::CPack(CPack&& other) noexcept : block_(std::exchange(other.block_, nullptr)) {}

CPack& CPack::operator=(CPack&& other) noexcept {
    if (this != &other) {
        std::free(block_);
        block_ = std::exchange(other.block_, nullptr);
    }
    return *this;
}

CPack::~CPack() { std::free(block_); }

void CPack::Reset() { clearHead(); }

void CPack::Reset(std::uint16_t len) {
    // Only the head is cleared; old body bytes stay in the block behind a data length of 0.
    if (block_ && GetCacheLen() >= len) return clearHead();
    std::free(std::exchange(block_, nullptr));
    if (len <= kMaxBody) block_ = allocate(CalcRealLen(len));
}

void CPack::Reset(CMemory& memory) {
    std::free(block_);
    block_ = std::exchange(memory.block_, nullptr);
    clearHead();
}

// The block leaves with head and body as they are, and the packet is empty afterwards.
CMemory CPack::Distill() {
    CMemory memory;
    memory.block_ = std::exchange(block_, nullptr);
    return memory;
}

// CPack: head

std::uint16_t CPack::head16(int offset) const {
    // Offsets are 2 for the read position, 4 for the write position, 6 for the data length, 8 and
    // 12 for the connection and user ids, 16 for the proto. Without a block each field reads as 0,
    // so GetUnReadDataLen needs no null check.
    std::uint16_t value = 0;
    if (block_) std::memcpy(&value, block_ + offset, sizeof value);
    return value;
}

std::uint32_t CPack::head32(int offset) const {
    std::uint32_t value = 0;
    if (block_) std::memcpy(&value, block_ + offset, sizeof value);
    return value;
}

// Can be const because only the block behind the pointer changes; this lets a const packet advance
// its read position.
void CPack::setHead16(int offset, std::uint16_t value) const {
    if (block_) std::memcpy(block_ + offset, &value, sizeof value);
}

void CPack::setHead32(int offset, std::uint32_t value) const {
    if (block_) std::memcpy(block_ + offset, &value, sizeof value);
}

void CPack::clearHead() const {
    // Starts at byte 2 to spare the block's size. With that wiped, GetCacheLen would wrap around
    // and PushMemory would file the block in the wrong class.
    if (block_) std::memset(block_ + 2, 0, kHeadLen - 2);
}

std::uint16_t CPack::blockSize() const { return sizeOf(block_); }

std::uint16_t CPack::GetCacheLen() const { return block_ ? blockSize() - kHeadLen : 0; }

std::uint16_t CPack::GetResidCap() const { return block_ ? GetCacheLen() - GetDataLen() : 0; }

// The comparison keeps the subtraction from going below 0 and wrapping to a huge length.
std::uint16_t CPack::GetUnReadDataLen() const { return GetReadPos() < GetDataLen() ? GetDataLen() - GetReadPos() : 0; }

std::uint8_t* CPack::GetUnReadDataPtr() const {
    return block_ && GetReadPos() < GetDataLen() ? GetDataPtr() + GetReadPos() : nullptr;
}

// A 100-byte body takes 120 bytes. A 30-byte body needs 52 but gets the minimum of 64, which gives
// it room for 44.
std::uint16_t CPack::CalcRealLen(std::uint16_t len) { return std::max(kSmallestBlock, roundUp4(len + 20u)); }

void CPack::RedirectRead(std::uint16_t pos) const {
    if (pos < GetDataLen()) setHead16(2, pos);
}

void CPack::RedirectWrite(std::uint16_t pos) {
    if (pos < GetDataLen()) setHead16(4, pos);
}

void CPack::advanceRead(std::uint16_t n) const { setHead16(2, GetReadPos() + n); }

void CPack::advanceWrite(std::uint16_t n) {
    setHead16(4, GetWritePos() + n);
    setHead16(6, GetDataLen() + n);
}

// CPack: writing

bool CPack::WriteData(const void* data, std::uint16_t n) {
    if (n == 0) return true;
    if (GetResidCap() < n) return false;
    return WriteDataImp(static_cast<const signed char*>(data), n);
}

// Does not check the room: callers compare with GetResidCap first, or the memcpy would run past
// the block.
bool CPack::WriteDataImp(const signed char* data, std::uint16_t n) {
    if (!block_) return false;
    std::memcpy(GetDataPtr() + GetWritePos(), data, n);
    advanceWrite(n);
    return true;
}

bool CPack::Write(std::uint8_t value) {
    if (GetResidCap() == 0) return false;
    return WriteDataImp(reinterpret_cast<const signed char*>(&value), 1);
}

bool CPack::Write(std::uint16_t value) {
    if (GetResidCap() < sizeof value) return false;
    value = wire(value);
    return WriteDataImp(reinterpret_cast<const signed char*>(&value), sizeof value);
}

bool CPack::Write(std::uint32_t value) {
    if (GetResidCap() < sizeof value) return false;
    value = wire(value);
    return WriteDataImp(reinterpret_cast<const signed char*>(&value), sizeof value);
}

bool CPack::Write(const char* text, std::uint16_t len) {
    // Prefix and text are checked together, so a text that does not fit leaves nothing half
    // written: 10 characters need 12 bytes. No terminator is sent; Read adds it.
    if (!text || len + 2u > GetResidCap()) return false;
    Write(len);
    return WriteDataImp(reinterpret_cast<const signed char*>(text), len);
}

// CPack: reading

bool CPack::ReadDataImp(signed char* dst, std::uint16_t& got, std::uint16_t want) const {
    // A short read still returns true, so callers have to compare `got` with what they wanted.
    got = std::min(want, GetUnReadDataLen());
    if (got > 0) std::memcpy(dst, GetUnReadDataPtr(), got);
    advanceRead(got);
    return true;
}

bool CPack::ReadData(void* dst, std::uint16_t& got, std::uint16_t want) const {
    got = 0;
    if (want == 0) return true;
    if (GetUnReadDataLen() == 0) return false;
    // The bytes that are left are copied and consumed even when they are too few: wanting 8 with 5
    // left gives a `got` of 5, false, and a read position at the end.
    ReadDataImp(static_cast<signed char*>(dst), got, want);
    return got == want;
}

bool CPack::ReadImp(std::uint8_t& value) const {
    if (GetUnReadDataLen() < 1) return false;
    std::uint16_t got = 0;
    ReadDataImp(reinterpret_cast<signed char*>(&value), got, 1);
    return got == 1;
}

bool CPack::ReadImp(std::uint16_t& value) const {
    // Checked before anything moves, so a failed read consumes nothing and leaves `value` as it
    // was.
    if (GetUnReadDataLen() < sizeof value) return false;
    std::uint16_t got = 0;
    ReadDataImp(reinterpret_cast<signed char*>(&value), got, sizeof value);
    value = wire(value);
    return true;
}

bool CPack::ReadImp(std::uint32_t& value) const {
    if (GetUnReadDataLen() < sizeof value) return false;
    std::uint16_t got = 0;
    ReadDataImp(reinterpret_cast<signed char*>(&value), got, sizeof value);
    value = wire(value);
    return true;
}

bool CPack::Read(char* dst, std::uint16_t cap) const {
    std::uint16_t len = 0;
    // A missing or zero length counts as an empty text and succeeds, so a packet that has run out
    // yields empty strings.
    if (GetUnReadDataLen() < 2 || !ReadImp(len) || len == 0) {
        if (cap > 0) dst[0] = '\0';
        return true;
    }
    // Equality is refused too, because the terminator needs a byte: a cap of 16 takes 15
    // characters at most. The length itself is already consumed here.
    if (len >= cap || GetUnReadDataLen() == 0) return false;
    std::uint16_t got = 0;
    // With a len of 10 and 6 bytes left, `got` is 6 and the memset clears dst[6] to dst[10],
    // terminator included.
    ReadDataImp(reinterpret_cast<signed char*>(dst), got, len);
    // A body that ends early leaves a gap up to the announced length; it must not show what the buffer held before.
    std::memset(dst + got, 0, len - got + 1u);
    return true;
}

// The caches

CPackGarbage::CPackGarbage() : imp_(new (std::nothrow) CPackGarbageImp) {}
CPackGarbage::~CPackGarbage() = default;

CPack CPackGarbage::Pull(std::uint16_t len) {
    if (!imp_) return CPack(len);
    if (len > CPack::kMaxBody) return {};
    // PullMemory counts without the 2 size bytes: a body of 100 needs 120, is asked for as 118 and
    // becomes 120 again there. A reused block still holds its old body bytes.
    CMemory memory = imp_->PullMemory(CPack::CalcRealLen(len) - 2);
    return memory ? CPack(std::move(memory)) : CPack();
}

void CPackGarbage::Push(CPack&& pack) {
    // Without a cache the packet stays with its owner, whose destructor frees the block.
    if (pack.Empty() || !imp_) return;
    imp_->PushMemory(pack.Distill());
}

CMemory CPackGarbage::PullMemory(std::uint16_t n) { return imp_ ? imp_->PullMemory(n) : CMemory(); }

void CPackGarbage::PushMemory(CMemory&& memory) {
    if (imp_) imp_->PushMemory(std::move(memory));
}

void CPackGarbage::Update() {
    if (imp_) imp_->Update();
}

std::size_t CPackGarbage::CachedMemorySize() const { return imp_ ? imp_->Total() : 0; }

void CPackGarbage::StatInfo(std::ostream& out) const {
    if (imp_) imp_->StatInfo(out);
}

CPackGarbageImp::CPackGarbageImp() : lastSweep_(engine::clock::nowMicroseconds()) {
    // Pulled blocks have at least 64 bytes, so classes 0 to 3 get no reserve.
    for (int c = 4; c < kClasses; ++c) classes_[c].blocks.reserve(kBlocksPerClass);
}

CMemory CPackGarbageImp::PullMemory(std::uint16_t n) {
    if (n == 0 || n > kLargestPull) return {};
    ++total_;
    const int size = std::max<int>(kSmallestBlock, n + 2);
    // Rounds up where PushMemory rounds down, so a block found here is large enough: a need of 100
    // looks in class 7, whose blocks have at least 112, while a 100-byte block is filed in class
    // 6.
    const int sizeClass = (size + 15) / 16;
    if (sizeClass < kClasses && !classes_[sizeClass].blocks.empty()) {
        SizeClass& found = classes_[sizeClass];
        CMemory memory = std::move(found.blocks.back());
        found.blocks.pop_back();
        found.lastUse = engine::clock::nowMicroseconds();
        ++hits_;
        return memory;
    }
    return CMemory(static_cast<std::uint16_t>(size - 2));
}

void CPackGarbageImp::PushMemory(CMemory&& memory) {
    // Ownership is taken at once, so a block that is too large, or whose class is full, is freed
    // on return.
    CMemory block = std::move(memory);
    // The limit also bounds the index: 2047 / 16 is 127, the last class.
    if (!block || block.MemoryLen() >= kLargestCached) return;
    SizeClass& sizeClass = classes_[block.MemoryLen() / 16];
    if (sizeClass.blocks.size() < kBlocksPerClass) sizeClass.blocks.push_back(std::move(block));
}

void CPackGarbageImp::halve(SizeClass& sizeClass, std::int64_t now) {
    sizeClass.lastUse = now;
    const std::size_t count = sizeClass.blocks.size();
    // Half is rounded down, so a lone block needs its own case or it would never go: 5 leaves 3, 1
    // leaves 0. Through Update a full class of 1024 takes 11 halvings, each a whole idle time
    // apart.
    const std::size_t freed = count == 1 ? 1 : count / 2;
    sizeClass.blocks.resize(count - freed);
}

void CPackGarbageImp::Update() {
    const std::int64_t now = engine::clock::nowMicroseconds();
    if (now - lastSweep_ < kSweepGap) return;
    lastSweep_ = now;
    for (SizeClass& sizeClass : classes_) {
        // Idleness runs from the last hit or halving; a push does not renew it.
        if (!sizeClass.blocks.empty() && now - sizeClass.lastUse >= kIdleTime) halve(sizeClass, now);
    }
}

void CPackGarbageImp::StategyClear(std::uint16_t sizeClass) {
    if (sizeClass < kClasses) halve(classes_[sizeClass], engine::clock::nowMicroseconds());
}

void CPackGarbageImp::Clear() {
    for (SizeClass& sizeClass : classes_) sizeClass.blocks.clear();
}

// Sums the bytes held now, without the size fields; `total_` is something else, the number of
// pulls.
std::size_t CPackGarbageImp::Total() const {
    std::size_t total = 0;
    for (const SizeClass& sizeClass : classes_) {
        for (const CMemory& memory : sizeClass.blocks) total += memory.Len();
    }
    return total;
}

void CPackGarbageImp::StatInfo(std::ostream& out) const {
    std::size_t total = 0;
    for (int c = 0; c < kClasses; ++c) {
        if (classes_[c].blocks.empty()) continue;
        out << "cache[" << c << "]has " << classes_[c].blocks.size() << " nodes\n";
        for (const CMemory& memory : classes_[c].blocks) total += memory.Len();
    }
    // The shift gives whole mebibytes, so less than 1 MiB shows as 0M.
    out << "Cache size:" << total << "B (" << (total >> 20) << "M) Total count:" << total_ << " Hit count:" << hits_
        << "\n";
}

}  // namespace Orvane::NetEngine

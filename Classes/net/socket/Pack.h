#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <vector>

namespace Orvane::NetEngine {

/// Whether numbers must be swapped to go big-endian on the wire; decided once.
bool IsLittleEndian();

/// One zero-filled heap block whose first two bytes hold its size.
class CMemory {
public:
    CMemory() = default;
    /// A block with room for `len` bytes after the size; none for 0.
    explicit CMemory(std::uint16_t len);
    CMemory(CMemory&& other) noexcept;
    CMemory& operator=(CMemory&& other) noexcept;
    CMemory(const CMemory&) = delete;
    CMemory& operator=(const CMemory&) = delete;
    ~CMemory();

    std::uint16_t Len() const;                                            ///< The game never calls it.
    std::uint8_t* Addr() const { return block_ ? block_ + 2 : nullptr; }  ///< The game never calls it.
    std::uint16_t MemoryLen() const;
    std::uint8_t* MemoryAddr() const { return block_; }  ///< The game never calls it.
    explicit operator bool() const { return block_ != nullptr; }

private:
    friend class CPack;
    std::uint8_t* block_ = nullptr;
};

/// One message body with its id, in a single block: a 20-byte head in the machine's order, then the body, whose
/// numbers are big-endian. A packet belongs to one thread at a time.
class CPack {
public:
    static constexpr std::uint16_t kHeadLen = 20;
    static constexpr std::uint16_t kMaxBody = 8191;

    CPack() = default;
    explicit CPack(std::uint16_t len);
    /// Takes a block made for a packet, at least 64 bytes long.
    explicit CPack(CMemory&& memory);
    CPack(const CPack& other);
    CPack& operator=(const CPack& other);
    CPack(CPack&& other) noexcept;
    CPack& operator=(CPack&& other) noexcept;
    ~CPack();

    void Reset();                   ///< The game never calls it.
    void Reset(std::uint16_t len);  ///< The game never calls it.
    void Reset(CMemory& memory);    ///< The game never calls it.
    CMemory Distill();
    bool Empty() const { return block_ == nullptr; }

    void SetProto(std::uint32_t proto) { setHead32(16, proto); }
    std::uint32_t GetProto() const { return head32(16); }
    void SetConnectID(std::uint32_t id) { setHead32(8, id); }
    std::uint32_t GetConnectID() const { return head32(8); }  ///< The game never calls it.
    void SetUserID(std::uint32_t id) { setHead32(12, id); }   ///< The game never calls it.
    std::uint32_t GetUserID() const { return head32(12); }    ///< The game never calls it.

    std::uint16_t GetDataLen() const { return head16(6); }
    std::uint16_t GetWritePos() const { return head16(4); }
    std::uint16_t GetReadPos() const { return head16(2); }
    std::uint16_t GetCacheLen() const;
    std::uint16_t GetResidCap() const;
    std::uint16_t GetUnReadDataLen() const;
    std::uint8_t* GetDataPtr() const { return block_ ? block_ + kHeadLen : nullptr; }
    std::uint8_t* GetUnReadDataPtr() const;
    static std::uint16_t GetPackHeadLen() { return kHeadLen; }  ///< The game never calls it.
    static std::uint16_t CalcRealLen(std::uint16_t len);
    void RedirectRead(std::uint16_t pos) const;
    void RedirectWrite(std::uint16_t pos);  ///< The game never calls it.

    // Writing appends at the write position.

    bool WriteData(const void* data, std::uint16_t n);
    bool WriteDataImp(const signed char* data, std::uint16_t n);
    bool Write(std::uint8_t value);
    bool Write(std::uint16_t value);
    bool Write(std::uint32_t value);
    bool Write(const char* text, std::uint16_t len);
    template <class Message>
    bool WriteImp(const Message& message) {
        return block_ && message.To(*this);
    }

    // Reading advances the read position, which lives in the block: a packet that is only looked at is still read.

    bool ReadDataImp(signed char* dst, std::uint16_t& got, std::uint16_t want) const;
    bool ReadData(void* dst, std::uint16_t& got, std::uint16_t want) const;
    bool ReadImp(std::uint8_t& value) const;
    bool ReadImp(std::uint16_t& value) const;
    bool ReadImp(std::uint32_t& value) const;
    /// A text of at most `cap` - 1 bytes, with a terminator.
    bool Read(char* dst, std::uint16_t cap) const;
    template <class Message>
    bool ReadImp(Message& message) const {
        return block_ && message.From(*this);
    }

private:
    std::uint16_t head16(int offset) const;
    std::uint32_t head32(int offset) const;
    void setHead16(int offset, std::uint16_t value) const;
    void setHead32(int offset, std::uint32_t value) const;
    void clearHead() const;
    std::uint16_t blockSize() const;
    void advanceRead(std::uint16_t n) const;
    void advanceWrite(std::uint16_t n);

    std::uint8_t* block_ = nullptr;
};

class CPackGarbageImp;

/// Freed blocks kept by size so that packets seldom reach the allocator. One thread uses a cache.
class CPackGarbage {
public:
    CPackGarbage();
    CPackGarbage(const CPackGarbage&) = delete;
    CPackGarbage& operator=(const CPackGarbage&) = delete;
    ~CPackGarbage();

    CPack Pull(std::uint16_t len);
    void Push(CPack&& pack);
    CMemory PullMemory(std::uint16_t n);   ///< The game never calls it.
    void PushMemory(CMemory&& memory);     ///< The game never calls it.
    void Update();                         ///< The game never calls it.
    std::size_t CachedMemorySize() const;  ///< The game never calls it.
    void StatInfo(std::ostream& out) const;

private:
    std::unique_ptr<CPackGarbageImp> imp_;
};

class CPackGarbageImp {
public:
    static constexpr int kClasses = 128;
    static constexpr std::size_t kBlocksPerClass = 1024;
    static constexpr std::uint16_t kLargestCached = 2048;

    CPackGarbageImp();
    CPackGarbageImp(const CPackGarbageImp&) = delete;
    CPackGarbageImp& operator=(const CPackGarbageImp&) = delete;

    CMemory PullMemory(std::uint16_t n);
    void PushMemory(CMemory&& memory);
    void Update();                                                                        ///< The game never calls it.
    std::size_t Total() const;                                                            ///< The game never calls it.
    void StatInfo(std::ostream& out) const;                                               ///< The game never calls it.
    void StategyClear(std::uint16_t sizeClass);                                           ///< The game never calls it.
    void Clear();                                                                         ///< The game never calls it.
    std::size_t Count(int sizeClass) const { return classes_[sizeClass].blocks.size(); }  ///< The game never calls it.

private:
    struct SizeClass {
        std::int64_t lastUse = 0;
        std::vector<CMemory> blocks;
    };
    void halve(SizeClass& sizeClass, std::int64_t now);

    SizeClass classes_[kClasses];
    std::int64_t lastSweep_;
    std::uint32_t hits_ = 0;
    std::uint32_t total_ = 0;
};

}  // namespace Orvane::NetEngine

/// The engine thread's cache, for the requests it builds and the answers it has dealt with.
extern Orvane::NetEngine::CPackGarbage g_packGc;
/// The operators' console's cache, also on the engine thread.
extern Orvane::NetEngine::CPackGarbage gm_packGc;

#pragma once

#include <array>
#include <atomic>
#include <cstdint>

namespace Orvane::Algorithm {

/// A ring without locks that hands elements from one thread to another: N + 1 slots, so at most N elements. A slot's
/// flag is set while it holds an element, so that a consumer never takes a slot that its producer is still filling.
template <class T, std::uint16_t N>
class CCycleQueue_lf {
public:
    static constexpr std::uint16_t kSlots = N + 1;

    /// Moves `value` in; false when the ring is full, and `value` keeps what it held.
    bool push(T& value) {
        std::uint16_t tail = tail_.load();
        for (;;) {
            const std::uint16_t next = step(tail);
            std::uint16_t expected = next;
            if (head_.compare_exchange_strong(expected, next)) return false;
            if (slots_[next].full.load()) {
                tail = tail_.load();
                continue;
            }
            if (!tail_.compare_exchange_strong(tail, next)) continue;
            slots_[tail].value = std::move(value);
            slots_[tail].full.store(true);
            return true;
        }
    }

    /// Moves the oldest element out into `value`; false when the ring is empty.
    bool pop(T& value) {
        for (;;) {
            std::uint16_t head = head_.load();
            std::uint16_t expected = head;
            if (tail_.compare_exchange_strong(expected, head)) return false;
            if (!slots_[head].full.load()) continue;
            if (!head_.compare_exchange_strong(head, step(head))) continue;
            value = std::move(slots_[head].value);
            slots_[head].full.store(false);
            return true;
        }
    }

    bool empty() const { return head_.load() == tail_.load(); }

private:
    struct Slot {
        T value{};
        std::atomic<bool> full{false};
    };

    static std::uint16_t step(std::uint16_t index) { return static_cast<std::uint16_t>((index + 1) % kSlots); }

    std::array<Slot, kSlots> slots_{};
    std::atomic<std::uint16_t> head_{0};
    std::atomic<std::uint16_t> tail_{0};
};

}  // namespace Orvane::Algorithm

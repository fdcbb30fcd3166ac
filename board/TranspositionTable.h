#pragma once

#include "MoveGen.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <vector>

// What a search learnt of a position: its score as an exact value or a
// bound, to the depth searched, and the best move found.
enum class TBound : std::uint8_t { Exact, Lower, Upper };

struct TTableEntry {
    std::int32_t Score = 0;
    std::uint8_t Depth = 0;
    TBound Bound = TBound::Exact;
    TMove Move;
};

// A fixed-size table indexed by the low bits of the key, allocated once and
// shared by the threads of a search without a lock. A slot keeps the deeper
// result of the current search, else the newest. Clearing is one step:
// entries stored before it count as empty.
//
// A slot is three words, the key stored XORed with the other two: a slot
// that two threads wrote at once reads as another key, so it is missed,
// never misread.
class TTranspositionTable {
public:
    explicit TTranspositionTable(int bits) : slots_(std::size_t{1} << bits), mask_(slots_.size() - 1) {}

    std::optional<TTableEntry> Find(std::uint64_t key) const {
        const TSlotWords w = Load(slots_[key & mask_]);
        if ((w.Lock ^ w.Data ^ w.Stamp) != key || Epoch(w.Stamp) != epoch_) return std::nullopt;
        const TTableEntry e = Unpack(w);
        if (e.Move.IsNone()) return std::nullopt;
        return e;
    }
    void Store(std::uint64_t key, int depth, int score, TBound bound, TMove move) {
        TSlot& slot = slots_[key & mask_];
        const TSlotWords old = Load(slot);
        if (Epoch(old.Stamp) == epoch_ && (old.Lock ^ old.Data ^ old.Stamp) != key &&
            Generation(old.Data) == generation_ && Depth(old.Data) > depth)
            return;
        const std::uint64_t data =
            static_cast<std::uint32_t>(score) | std::uint64_t{static_cast<std::uint8_t>(depth)} << 32 |
            std::uint64_t{static_cast<std::uint8_t>(bound)} << 40 | std::uint64_t{generation_} << 48;
        const std::uint64_t stamp = move.From | std::uint64_t{move.To} << 8 | std::uint64_t{epoch_} << 32;
        slot.Data.store(data, std::memory_order_relaxed);
        slot.Stamp.store(stamp, std::memory_order_relaxed);
        slot.Lock.store(key ^ data ^ stamp, std::memory_order_relaxed);
    }
    // Older results stay usable, but yield their slots first. Called only
    // while no search runs, as Clear.
    void NextSearch() { ++generation_; }
    void Clear() {
        generation_ = 0;
        if (++epoch_ == 0)  // the count wrapped: old epochs return
            for (TSlot& slot : slots_) {
                slot.Lock.store(0, std::memory_order_relaxed);
                slot.Data.store(0, std::memory_order_relaxed);
                slot.Stamp.store(0, std::memory_order_relaxed);
            }
    }

private:
    struct TSlot {
        std::atomic<std::uint64_t> Lock{0};   // the key ^ Data ^ Stamp
        std::atomic<std::uint64_t> Data{0};   // score, depth, bound, generation
        std::atomic<std::uint64_t> Stamp{0};  // move, epoch
    };
    struct TSlotWords {
        std::uint64_t Lock, Data, Stamp;
    };
    static TSlotWords Load(const TSlot& s) {
        return {s.Lock.load(std::memory_order_relaxed), s.Data.load(std::memory_order_relaxed),
                s.Stamp.load(std::memory_order_relaxed)};
    }
    static std::uint32_t Epoch(std::uint64_t stamp) { return static_cast<std::uint32_t>(stamp >> 32); }
    static std::uint8_t Generation(std::uint64_t data) { return static_cast<std::uint8_t>(data >> 48); }
    static int Depth(std::uint64_t data) { return static_cast<std::uint8_t>(data >> 32); }
    static TTableEntry Unpack(const TSlotWords& w) {
        return {static_cast<std::int32_t>(static_cast<std::uint32_t>(w.Data)), static_cast<std::uint8_t>(Depth(w.Data)),
                static_cast<TBound>(static_cast<std::uint8_t>(w.Data >> 40)),
                TMove{static_cast<std::uint8_t>(w.Stamp), static_cast<std::uint8_t>(w.Stamp >> 8)}};
    }

    std::vector<TSlot> slots_;
    std::size_t mask_;
    std::uint8_t generation_ = 0;
    std::uint32_t epoch_ = 0;
};

#pragma once

#include "MoveGen.h"

#include <cstdint>
#include <vector>

// What a search learnt of a position: its score as an exact value or a
// bound, to the depth searched, and the best move found.
enum class TBound : std::uint8_t { Exact, Lower, Upper };

struct TTableEntry {
    std::uint64_t Key = 0;
    std::int32_t Score = 0;
    std::uint8_t Depth = 0;
    TBound Bound = TBound::Exact;
    std::uint8_t Generation = 0;
    TMove Move;
    std::uint32_t Epoch = 0;  // the table's clear it was stored after; in what was padding
};

// A fixed-size table indexed by the low bits of the key, allocated once.
// A slot keeps the deeper result of the current search, else the newest.
// Clearing is one step: entries stored before it count as empty.
class TTranspositionTable {
public:
    explicit TTranspositionTable(int bits) : entries_(std::size_t{1} << bits), mask_(entries_.size() - 1) {}

    const TTableEntry* Find(std::uint64_t key) const {
        const TTableEntry& e = entries_[key & mask_];
        return e.Epoch == epoch_ && e.Key == key && !e.Move.IsNone() ? &e : nullptr;
    }
    void Store(std::uint64_t key, int depth, int score, TBound bound, TMove move) {
        TTableEntry& e = entries_[key & mask_];
        if (e.Epoch == epoch_ && e.Key != key && e.Generation == generation_ && e.Depth > depth) return;
        e = {key, score, static_cast<std::uint8_t>(depth), bound, generation_, move, epoch_};
    }
    // Older results stay usable, but yield their slots first.
    void NextSearch() { ++generation_; }
    void Clear() {
        generation_ = 0;
        if (++epoch_ == 0) entries_.assign(entries_.size(), TTableEntry{});  // the count wrapped: old epochs return
    }

private:
    std::vector<TTableEntry> entries_;
    std::size_t mask_;
    std::uint8_t generation_ = 0;
    std::uint32_t epoch_ = 0;
};

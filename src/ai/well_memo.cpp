/*
 * Keeps one memo entry per well and depth in a hash table probed slot by slot, whose slots hold
 * indexes into a dense entry list. Looking up a known position marks its entry seen, while a new
 * one is added on the spot. Clearing raises a generation number, which makes every older slot
 * count as free without touching it.
 */
#include "ai/well_memo.h"

#include <cstring>

namespace {
std::uint64_t mix(std::uint64_t h) {
  h ^= h >> 33;
  h *= 0xFF51AFD7ED558CCDULL;
  h ^= h >> 33;
  h *= 0xC4CEB9FE1A85EC53ULL;
  return h ^ (h >> 33);
}

std::uint64_t hashOf(const bitwell::Well& well, int depth) {
  std::uint64_t words[10];
  static_assert(sizeof words == sizeof well.color + sizeof well.garbage);
  std::memcpy(words, well.color.data(), sizeof well.color);
  std::memcpy(words + 8, &well.garbage, sizeof well.garbage);
  std::uint64_t h = static_cast<std::uint64_t>(depth) * 0x9E3779B97F4A7C15ULL;
  for (const std::uint64_t w : words) h = (h ^ w) * 0x100000001B3ULL + (w >> 29);
  return mix(h);
}
}  // namespace

void WellMemo::clear() {
  entries_.clear();
  // Reserving the full capacity keeps push_back from reallocating, so references handed out by
  // find stay valid until the next clear.
  entries_.reserve(MaxEntries);
  if (++generation_ == 0) {  // after four billion searches the stamps start again
    for (Slot& slot : slots_) slot.generation = 0;
    generation_ = 1;
  }
}

WellMemo::Entry& WellMemo::find(const bitwell::Well& well, int depth) {
  const std::uint64_t hash = hashOf(well, depth);
  for (std::size_t i = hash & (SlotCount - 1);; i = (i + 1) & (SlotCount - 1)) {
    Slot& slot = slots_[i];
    if (slot.generation != generation_) {
      // Once full, new positions share one overflow entry that the next such lookup overwrites,
      // and they are never found as seen.
      if (entries_.size() == MaxEntries) {
        overflow_ = Entry{well, depth};
        return overflow_;
      }
      slot = Slot{hash, static_cast<std::uint32_t>(entries_.size()), generation_};
      entries_.push_back(Entry{well, depth});
      return entries_.back();
    }
    if (slot.hash == hash) {
      Entry& entry = entries_[slot.entry];
      if (entry.depth == depth && entry.well == well) {
        entry.seen = true;
        return entry;
      }
    }
  }
}

WellMemo& threadWellMemo() {
  thread_local WellMemo memo;
  return memo;
}

/*
 * Remembers the wells a search has met at each depth, in a hash table with linear probing. find
 * hashes well and depth together and walks the slots until it meets the matching entry or a free
 * slot, which it fills while there is room. Slots hold indices into a separate vector of entries,
 * and clear starts a new search by emptying just the slots in use.
 */
#include "ai/kernel/well_memo.h"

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
  // Products with odd constants, summed: the multiplications do not wait for one another.
  constexpr std::uint64_t Odd[10] = {0x9E3779B97F4A7C15ULL, 0xC2B2AE3D27D4EB4FULL, 0x165667B19E3779F9ULL,
                                     0xD6E8FEB86659FD93ULL, 0xFF51AFD7ED558CCDULL, 0xC4CEB9FE1A85EC53ULL,
                                     0x94D049BB133111EBULL, 0xBF58476D1CE4E5B9ULL, 0x2545F4914F6CDD1DULL,
                                     0x9FB21C651E98DF25ULL};
  std::uint64_t h = static_cast<std::uint64_t>(depth);
  for (int i = 0; i < 10; ++i) h += (words[i] ^ (words[i] >> 31)) * Odd[i];
  return mix(h);
}
}  // namespace

void WellMemo::clear() {
  for (const std::uint32_t slot : usedSlots_) slots_[slot] = Slot{};
  usedSlots_.clear();
  entries_.clear();
  // With the full capacity reserved here, push_back in find never reallocates, so a reference to a
  // stored entry holds until the next clear.
  entries_.reserve(MaxEntries);
  usedSlots_.reserve(MaxEntries);
}

WellMemo::Entry& WellMemo::find(const bitwell::Well& well, int depth) {
  const std::uint64_t hash = hashOf(well, depth);
  const auto tag = static_cast<std::uint32_t>(hash >> 32);
  // At most MaxEntries (22308) of the 65536 slots fill, so the walk reaches a free slot and ends.
  for (std::size_t i = hash & (SlotCount - 1);; i = (i + 1) & (SlotCount - 1)) {
    Slot& slot = slots_[i];
    if (slot.entry == 0) {
      if (entries_.size() == MaxEntries) {
        // One shared entry serves each overflow, so the next one overwrites it; its seen stays
        // false.
        overflow_ = Entry{well, depth};
        return overflow_;
      }
      entries_.push_back(Entry{well, depth});
      slot = Slot{tag, static_cast<std::uint32_t>(entries_.size())};
      usedSlots_.push_back(static_cast<std::uint32_t>(i));
      return entries_.back();
    }
    if (slot.tag == tag) {
      Entry& entry = entries_[slot.entry - 1];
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

#pragma once
// The wells one search has met, by depth. A search over three pairs reaches the same well by
// several paths: two pairs of the same colours placed in swapped columns, or placements whose
// chains leave the same well. What a search finds at a well depends on the well and the depth
// alone, so a well met again can be skipped, or its value looked up.
#include <cstdint>
#include <vector>

#include "ai/kernel/bit_well.h"

class WellMemo {
 public:
  struct Entry {
    bitwell::Well well;
    int depth = 0;
    int value = 0;      // whatever the search keeps for the well
    bool seen = false;  // met before in this search
  };

  // Forgets every well: a new search starts.
  void clear();

  // The entry of `well` at `depth`, new unless the well was met before at that depth. Past
  // MaxEntries wells (deeper searches than the AIs run), every well counts as new.
  Entry& find(const bitwell::Well& well, int depth);

  // Enough for every position of a search over three pairs (22 + 22^2 + 22^3), twice: the
  // search AI also keeps the wells its last pair's chains leave.
  static constexpr std::size_t MaxEntries = 2 * 11154;

 private:
  // A slot holds the top half of a well's hash and 1 + the index of its entry, or 0 when free.
  struct Slot {
    std::uint32_t tag = 0;
    std::uint32_t entry = 0;
  };
  static constexpr std::size_t SlotCount = 1 << 16;  // a power of two, under half full

  std::vector<Slot> slots_ = std::vector<Slot>(SlotCount);
  std::vector<Entry> entries_;
  std::vector<std::uint32_t> usedSlots_;  // freed by clear
  Entry overflow_;
};

// The memo of the calling thread, kept from search to search so that nothing is allocated
// once it has grown: the tools run searches on several threads at once. A search clears it when
// it starts, so no search may run another on its thread before it ends; none does.
WellMemo& threadWellMemo();

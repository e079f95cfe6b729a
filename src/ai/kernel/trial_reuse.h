#pragma once
// The single-blob trials of a well, and what they tell the wells below it, each the same well
// with two blobs placed on top, when the placement sets off no chain. Trial index
// 4 * (x - 1) + k is a blob of colour index k on top of column x; bit i of a mask stands for
// trial i.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "ai/kernel/bit_well.h"

// The trials of one well kept for the wells below it; `Value` is what an AI keeps of a
// firing trial's chain.
template <class Value>
struct KeptTrials {
  std::array<Value, 24> value{};                                   // of the firing trials
  std::uint32_t firing = 0;                                        // bit i: trial i fires
  std::array<WellBits, 24> group{};                                // the trial blob's group
  mutable std::array<bitwell::RiderVerdicts, 24> riderVerdicts{};  // asked by the wells below
  std::array<bitwell::ChainRecord, 24> chain;

  bool fires(int index) const { return (firing >> index & 1) != 0; }
};

// How a well came about: the well above it, whose trials were kept, and the two blobs placed
// on it. A trial that fires on both and that the placed blobs never join sets off the same chain.
template <class Value>
struct TrialParent {
  const KeptTrials<Value>* trials = nullptr;
  std::array<bitwell::Rider, 2> placed{};
  WellBits placedCells = 0;
};

struct PlacedOnTrials {
  std::uint32_t onPlaced = 0;  // the trials standing on a placed blob
  std::uint32_t changed = 0;   // those and the trials whose group above meets a placed blob of its colour
};

// Every other trial has the group it had above, and fires there or nowhere.
inline PlacedOnTrials trialsThePlacedBlobsChange(const bitwell::Well& well, WellBits placedCells,
                                                 const std::array<bitwell::Rider, 2>& placed,
                                                 const std::array<WellBits, 24>& groupsAbove) {
  PlacedOnTrials trials;
  for (const bitwell::Rider& rider : placed) trials.onPlaced |= 0xFu << (4 * (rider.column - 1));
  trials.changed = trials.onPlaced;
  for (int k = 0; k < 4; ++k) {
    const WellBits placedOfColor = placedCells & well.color[k];
    if (placedOfColor == 0) continue;
    const WellBits beside = bitwell::neighbours(placedOfColor);
    for (int index = k; index < 24; index += 4) {
      if (groupsAbove[index] & beside) trials.changed |= 1u << index;
    }
  }
  return trials;
}

// Where the first vanish pass of a trial's chain may start.
enum class TrialSeeds {
  TrialBlob,  // the well holds no group of four and no floating blob: only the trial's group
  WholeWell,  // anywhere
};

// A trial's value when it cannot be above the value it has to beat, so that its chain is not
// worked out to the end.
inline constexpr int TrialCut = -1;

// The best value a single blob of any colour on top of any column up to row 12 sets off,
// reusing the parent's trials where the placed blobs leave them as they were. `Valuing`, the
// AI's way of valuing a fired trial, gives:
//   Value                  what a kept trial keeps of its chain
//   ChainRules             the rules its chains are played by
//   reused(above, chain, placed, beat, keep): the trial's value when the chain above, with the
//                          placed blobs riding on it, plays out as before; `above` is what the
//                          parent kept, `keep` where to keep this trial's (or null)
//   played(chain, end, beat, keep): the value of a chain played out to the well `end`
// either of them TrialCut when the value cannot be above `beat` (an AI that does not cut
// ignores it). Without `keep`, a trial that cannot beat `floor` is not worked out to the end, so
// that a best value at or below `floor` may come back as any value at or below it.
template <class Valuing>
class SingleBlobTrials {
 public:
  using Value = typename Valuing::Value;

  SingleBlobTrials(const bitwell::Well& well, const std::array<int, 7>& heights, TrialSeeds seeds,
                   const TrialParent<Value>* parent, KeptTrials<Value>* keep, int floor)
      : well_(well), heights_(heights), seeds_(seeds), parent_(parent), keep_(keep), floor_(floor) {
    if (keep) {
      keep->firing = 0;
      keep->riderVerdicts.fill({});
    }
    if (parent)
      placedOn_ =
          trialsThePlacedBlobsChange(well, parent->placedCells, parent->placed, parent->trials->group);
  }

  int best() {
    if (!parent_ || keep_) {
      for (int index = 0; index < 24; ++index) tryTrial(index);
    } else {
      // Below a kept well a trial can fire only if it fired there or the placed blobs change it.
      std::uint32_t open = parent_->trials->firing | placedOn_.changed;
      for (; open != 0; open &= open - 1) tryTrial(std::countr_zero(open));
    }
    return potential_;
  }

 private:
  // The trial of column x = index / 4 + 1 and colour index k = index % 4. Inlined into both
  // loops: as a call it costs more than the loop it saves.
  [[gnu::always_inline]] void tryTrial(int index) {
    using namespace bitwell;
    const int x = index / 4 + 1;
    const int k = index % 4;
    const int y = heights_[x] + 1;
    if (y > 12) return;  // a blob in row 13 never counts
    const WellBits trial = cellBit(x, y);
    const TrialParent<Value>* parent = parent_;
    KeptTrials<Value>* keep = keep_;
    const bool onPlaced = parent && (placedOn_.onPlaced >> index & 1) != 0;
    const bool sameGroup = parent && (placedOn_.changed >> index & 1) == 0;
    if (sameGroup) {
      if (keep) keep->group[index] = parent->trials->group[index];
      if (!parent->trials->fires(index)) return;
    } else if (keep) {
      keep->group[index] = groupWith(well_, k, trial);
      if (!hasFourOrMore(keep->group[index])) return;
    } else if (!joinsGroupOfFour(well_, k, trial)) {
      return;
    }
    const int beat = keep ? -1 : std::max(floor_, potential_);
    Value* kept = keep ? &keep->value[index] : nullptr;
    int value = 0;
    // The first well of the chain above in which the placed blobs join a group: 0 when the
    // chain above tells nothing.
    const int join = parent && !onPlaced && parent->trials->fires(index)
                         ? firstWellRidersJoin(parent->trials->chain[index], parent->placed,
                                               parent->trials->riderVerdicts[index])
                         : 0;
    if (join > 0 && join == parent->trials->chain[index].wells) {
      value = Valuing::reused(parent->trials->value[index], parent->trials->chain[index], parent->placed,
                              beat, kept);
      if (value == TrialCut) return;
      if (keep) addRiders(parent->trials->chain[index], parent->placed, keep->chain[index]);
    } else if (join > 0 && !keep) {
      Well end;
      const ChainSummary chain =
          playChainOnFrom(parent->trials->chain[index], join, parent->placed, Valuing::ChainRules, end);
      value = Valuing::played(chain, end, beat, nullptr);
      if (value == TrialCut) return;
    } else {
      Well fired = well_;
      fired.color[k] |= trial;
      const ChainSummary chain = playChain(fired, seeds_ == TrialSeeds::TrialBlob ? trial : AllCells,
                                           Valuing::ChainRules, keep ? &keep->chain[index] : nullptr);
      value = Valuing::played(chain, fired, beat, kept);
      if (value == TrialCut) return;
    }
    if (keep) keep->firing |= 1u << index;
    potential_ = std::max(potential_, value);
  }

  const bitwell::Well& well_;
  const std::array<int, 7>& heights_;
  TrialSeeds seeds_;
  const TrialParent<Value>* parent_;
  KeptTrials<Value>* keep_;
  int floor_;
  PlacedOnTrials placedOn_;
  int potential_ = 0;
};

#pragma once
// Bounds of what the chain one more blob sets off can make, from counts of blobs alone, for
// searches that need a value only when it reaches a floor: every step erases four blobs or more,
// in groups of one colour each, so the blobs a well holds and the groups of four their colours can
// make bound the steps and what they score.
#include "ai/kernel/bit_well.h"

namespace bitwell {

// The most a chain can score that erases at most `blobs` colour blobs in at most `groupsOfFour`
// steps.
int mostChainScore(int blobs, int groupsOfFour);

// The colour blobs of a well with one more blob of any colour, and the most groups of four their
// colours can make. Blobs in every row count: those above row 12 may fall into a group.
struct BlobCounts {
  int blobs = 0;
  int groupsOfFour = 0;
};
inline BlobCounts countsWithOneMoreBlob(const Well& well) {
  BlobCounts counts{1, 0};
  bool makesOneMore = false;  // the blob may complete a fourth of some colour
  for (int k = 0; k < 4; ++k) {
    const int count = popcount(well.color[k]);
    counts.blobs += count;
    counts.groupsOfFour += count / 4;
    makesOneMore = makesOneMore || count % 4 == 3;
  }
  if (makesOneMore) ++counts.groupsOfFour;
  return counts;
}

// The most the chain that one more blob of any colour put into `well` sets off can score.
int mostSingleBlobChainScore(const Well& well);

}  // namespace bitwell

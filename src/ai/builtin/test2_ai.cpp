#include "ai/builtin/ais.h"
#include "sys/console.h"

// A stub with the record and closing report of the max-score fire AIs and no search: it
// exercises the run command's log without moving the pair, since -1 is not a rotation.
Move AiTest2(Board /*board*/, NextSequence /*next*/, int /*runNumber*/, Console& console) {
  const Move best{1, -1};
  console.print("発火不可\n");
  return best;
}

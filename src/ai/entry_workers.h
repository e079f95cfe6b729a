#pragma once
// Runs the first placements of a search on this thread and one more. Each placement's subtree
// is searched whole by one thread into a slot of its own, and the caller merges the slots in
// placement order, so what the search finds does not depend on which thread took which.
#include <atomic>
#include <system_error>
#include <thread>

// Calls work(worker, entry) once for every entry 0..entries-1; worker is 0 or 1, and the calls
// of one worker never overlap.
template <class Work>
void forEachEntry(int entries, Work&& work) {
  std::atomic<int> next{0};
  auto drain = [&](int worker) {
    for (int entry = next.fetch_add(1); entry < entries; entry = next.fetch_add(1)) work(worker, entry);
  };
  if (std::thread::hardware_concurrency() < 2) {
    drain(0);
    return;
  }
  std::thread helper;
  try {
    helper = std::thread(drain, 1);
  } catch (const std::system_error&) {
    // No second thread to be had: this one searches every placement.
  }
  drain(0);
  if (helper.joinable()) helper.join();
}

#pragma once

#include <cstdint>

// Options the test binary takes besides GoogleTest's own: --seed=N and --actions=N for the
// random-use test (0: its defaults).
struct TestOptions {
  std::uint64_t seed = 0;
  long actions = 0;
};

TestOptions& Options();

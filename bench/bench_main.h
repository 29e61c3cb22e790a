#pragma once

#include <benchmark/benchmark.h>

#include <QtGlobal>
#include <cstdio>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/startup.h"
#include "platform/dispatch.h"
#include "platform/resources.h"

// A line printed after the run: the median real time of one benchmark over another's, both
// named as the console shows them without repetitions ("BM_X/2"), against a goal.
struct Ratio {
  std::string measured;
  std::string reference;
  double goal = 0;  // 0: no goal
};

// The console's output, noting each benchmark's median so that ratios can be printed at the end.
class MedianReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median") continue;
      std::string name = run.run_name.function_name;
      if (!run.run_name.args.empty()) name += "/" + run.run_name.args;
      const double unit = benchmark::GetTimeUnitMultiplier(run.time_unit);
      medians_[name] = {run.GetAdjustedRealTime() / unit, run.GetAdjustedCPUTime() / unit};
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void PrintRatios(const std::vector<Ratio>& ratios) {
    for (const Ratio& r : ratios) {
      const auto a = medians_.find(r.measured);
      const auto b = medians_.find(r.reference);
      if (a == medians_.end() || b == medians_.end()) continue;  // filtered out
      char line[320];
      std::snprintf(
          line, sizeof line, "ratio %s / %s (medians %.3f ms / %.3f ms): %.3f; in CPU time %.3f",
          r.measured.c_str(), r.reference.c_str(), a->second.real * 1e3, b->second.real * 1e3,
          a->second.real / b->second.real, a->second.cpu / b->second.cpu);
      GetOutputStream() << line;
      if (r.goal > 0) GetOutputStream() << " (goal <= " << r.goal << ")";
      GetOutputStream() << std::endl;
    }
  }

 private:
  struct Times {
    double real = 0;  // seconds
    double cpu = 0;
  };
  std::map<std::string, Times> medians_;
};

// The benchmarks' main: the application object as the program makes it, on the offscreen
// platform unless told otherwise, with sounds counted but not played.
inline int RunBenchmarks(int argc, char** argv, const std::vector<Ratio>& ratios = {}) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  std::unique_ptr<App> app = _NewAppInstance(argc, argv);
  platform::Sound::SetOutputEnabled(false);
  platform::SetErrorDialogsEnabled(false);
  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios(ratios);
  benchmark::Shutdown();
  return 0;
}

#pragma once

#include <benchmark/benchmark.h>

#include <QtGlobal>
#include <memory>

#include "app/app.h"
#include "app/startup.h"
#include "platform/dispatch.h"
#include "platform/resources.h"

// The benchmarks' main: the application object as the program makes it, on the offscreen
// platform unless told otherwise, with sounds counted but not played.
inline int RunBenchmarks(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  std::unique_ptr<App> app = _NewAppInstance(argc, argv);
  platform::Sound::SetOutputEnabled(false);
  platform::SetErrorDialogsEnabled(false);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

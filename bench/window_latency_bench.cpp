// The delay a user sees when drawing an arrow: on the real main window holding a chain of
// arrows, a left-drag made of real mouse events adds one more, and the time runs from the
// button's release (whose handler rebuilds the text and the list) to the end of the canvas's
// next paint. Between drags the new arrow is removed again, so every drag adds the same one.
#include <benchmark/benchmark.h>

#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

#include "bench_main.h"
#include "event_watch.h"
#include "platform/canvas.h"
#include "window_with_chain.h"

namespace {

using Clock = EventEndWatch::Clock;

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t m = v.size() / 2;
  return v.size() % 2 != 0 ? v[m] : (v[m - 1] + v[m]) / 2;
}

void BM_ReleaseToPaint(benchmark::State& state) {
  auto w = WindowWithChain(state.range(0));
  platform::Canvas& canvas = w->Canvas1();
  EventEndWatch watch(canvas, QEvent::Paint);
  EventEndWatch frames(*w, QEvent::UpdateRequest);
  // Canvas pixels of the chain's tip and of the new arrow's end: world plus the pan offset,
  // a few pixels inside the cell so that both snap where intended.
  const auto pixel = [&](QPointF world) {
    return QPoint(static_cast<int>(world.x() + w->OffsetX) + 4,
                  static_cast<int>(world.y() + w->OffsetY) + 4);
  };
  const ArrowRecord last = w->arrows->Value(w->arrowID - 1);
  const QPoint from = pixel({last.endX, last.endY});
  const QPoint to = pixel(NextTip(*w));
  const std::int64_t before = w->arrows->Count();
  std::vector<double> samples;
  std::vector<double> wholeFrames;  // to the end of the window's frame: all of it painted

  for (auto _ : state) {
    // The drag, untimed, until the window has shown its preview and is idle again.
    const std::int64_t idle = watch.Count();
    const std::int64_t idleFrames = frames.Count();
    QTest::mousePress(&canvas, Qt::LeftButton, {}, from);
    QTest::mouseMove(&canvas, to);
    if (!frames.SettleAfter(idleFrames) || watch.Count() == idle) {
      state.SkipWithError("no paint during the drag");
      break;
    }

    const std::int64_t paints = watch.Count();
    const std::int64_t framesBefore = frames.Count();
    const Clock::time_point released = Clock::now();
    QTest::mouseRelease(&canvas, Qt::LeftButton, {}, to);
    if (!watch.WaitAfter(paints)) {
      state.SkipWithError("no paint after the release");
      break;
    }
    if (!frames.WaitAfter(framesBefore)) {
      state.SkipWithError("no frame after the release");
      break;
    }
    const double seconds = std::chrono::duration<double>(watch.LastEnd() - released).count();
    state.SetIterationTime(seconds);
    samples.push_back(seconds);
    wholeFrames.push_back(std::chrono::duration<double>(frames.LastEnd() - released).count());

    if (w->arrows->Count() != before + 1) {
      state.SkipWithError("the drag added no arrow");
      break;
    }
    const std::int64_t settled = frames.Count();
    w->RemoveLastArrow();
    if (!frames.SettleAfter(settled)) {
      state.SkipWithError("no paint after the removal");
      break;
    }
  }
  if (samples.empty()) return;
  state.counters["median_ms"] = Median(samples) * 1e3;
  state.counters["frame_median_ms"] = Median(wholeFrames) * 1e3;
  state.counters["max_ms"] = *std::max_element(samples.begin(), samples.end()) * 1e3;
}

BENCHMARK(BM_ReleaseToPaint)
    ->Arg(1000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(40)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarks(argc, argv); }

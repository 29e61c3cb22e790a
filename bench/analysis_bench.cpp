// Rebuilding the computation text and the arrow list after a change of the arrows, on a real
// main window.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>

#include "analysis/computation_text.h"
#include "bench_main.h"
#include "event_watch.h"
#include "platform/canvas.h"
#include "window_with_chain.h"

namespace {

using Clock = EventEndWatch::Clock;

// What the program does after each change of the arrows.
void BM_RebuildTextAndList(benchmark::State& state) {
  auto w = WindowWithChain(state.range(0));
  for (auto _ : state) {
    w->BerechnungInTextarea1();
    w->UpdateListboxWithArrows();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Text and list as after a change, then the event loop until the window has shown them: the list
// hands its new rows to the view, and the window repaints until it is done. Returns the time
// from `start` to the end of the last frame, or a negative value on time-out.
double RebuildAndShow(Window1& w, const EventEndWatch& frames, Clock::time_point start) {
  const std::int64_t before = frames.Count();
  w.BerechnungInTextarea1();
  w.UpdateListboxWithArrows();
  const auto end = frames.SettleAfter(before);
  return end ? std::chrono::duration<double>(*end - start).count() : -1;
}

// The rebuild with its event turns. The arrows are the same each time, so the text area finds
// its text unchanged.
void BM_RebuildAndEventTurn(benchmark::State& state) {
  auto w = WindowWithChain(state.range(0));
  EventEndWatch frames(*w, QEvent::UpdateRequest);
  for (auto _ : state) {
    const double seconds = RebuildAndShow(*w, frames, Clock::now());
    if (seconds < 0) {
      state.SkipWithError("the window did not repaint");
      break;
    }
    state.SetIterationTime(seconds);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// One more arrow at the chain's tip, stored as the release of a drag stores it, then text, list
// and the event turns; with `canvas`, the canvas is asked to repaint first, as the release does,
// and the time includes that paint: what the user waits for. Untimed, the arrow goes again and
// the window shows the chain as before.
void AddArrowAndEventTurn(benchmark::State& state, bool canvas) {
  auto w = WindowWithChain(state.range(0));
  EventEndWatch frames(*w, QEvent::UpdateRequest);
  const ArrowRecord last = w->arrows->Value(w->arrowID - 1);
  const QPointF to = NextTip(*w);
  ArrowRecord added;
  added.startX = last.endX;
  added.startY = last.endY;
  added.endX = to.x();
  added.endY = to.y();
  added.cellsX = static_cast<std::int64_t>((added.endX - added.startX) / w->GRID_SIZE);
  added.cellsY = static_cast<std::int64_t>((added.startY - added.endY) / w->GRID_SIZE);
  const auto repaint = [&] {
    if (canvas) w->Canvas1().Refresh(false);
  };
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    w->arrows->SetValue(w->arrowID, added);
    w->arrowID += 1;
    repaint();
    const double seconds = RebuildAndShow(*w, frames, start);
    w->arrowID -= 1;
    w->arrows->Remove(w->arrowID);
    repaint();
    if (seconds < 0 || RebuildAndShow(*w, frames, Clock::now()) < 0) {
      state.SkipWithError("the window did not repaint");
      break;
    }
    state.SetIterationTime(seconds);
  }
}

void BM_AddArrowAndEventTurn(benchmark::State& state) { AddArrowAndEventTurn(state, false); }
void BM_AddArrowWithCanvasRepaint(benchmark::State& state) { AddArrowAndEventTurn(state, true); }

// The two halves on their own, to see where the time goes.
void BM_TextOnly(benchmark::State& state) {
  auto w = WindowWithChain(state.range(0));
  for (auto _ : state) w->BerechnungInTextarea1();
}

void BM_ListOnly(benchmark::State& state) {
  auto w = WindowWithChain(state.range(0));
  for (auto _ : state) w->UpdateListboxWithArrows();
}

// The text alone, without the text area.
void BM_TextBuilding(benchmark::State& state) {
  auto w = WindowWithChain(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(ComputationText(w->arrows.get(), w->PI));
}

void Sizes(benchmark::internal::Benchmark* b) {
  b->Arg(10)->Arg(1000)->Arg(10000);
  b->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);
}

BENCHMARK(BM_RebuildTextAndList)->Apply(Sizes);
BENCHMARK(BM_RebuildAndEventTurn)->Apply(Sizes)->UseManualTime();
BENCHMARK(BM_AddArrowAndEventTurn)->Apply(Sizes)->UseManualTime();
BENCHMARK(BM_AddArrowWithCanvasRepaint)->Apply(Sizes)->UseManualTime();
BENCHMARK(BM_TextOnly)->Apply(Sizes);
BENCHMARK(BM_ListOnly)->Apply(Sizes);
BENCHMARK(BM_TextBuilding)->Apply(Sizes);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarks(argc, argv); }

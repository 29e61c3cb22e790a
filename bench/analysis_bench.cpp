// Rebuilding the computation text and the arrow list after a change of the arrows, on a real
// main window.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <cstdint>
#include <memory>

#include "analysis/computation_text.h"
#include "bench_main.h"
#include "mainwindow/window1.h"

namespace {

// A window holding a chain of n arrows in assorted directions and lengths.
std::unique_ptr<Window1> WindowWithArrows(std::int64_t n) {
  auto w = std::make_unique<Window1>();
  w->Construct();
  w->Open();
  QCoreApplication::processEvents();
  w->arrows = std::make_shared<ArrowCollection>();
  double x = 0;
  double y = 0;
  for (std::int64_t i = 0; i < n; ++i) {
    std::int64_t cx = (i * 7) % 11 - 5;
    const std::int64_t cy = (i * 5) % 9 - 4;
    if (cx == 0 && cy == 0) cx = 1;
    ArrowRecord r;
    r.startX = x;
    r.startY = y;
    r.endX = x + static_cast<double>(cx) * w->GRID_SIZE;
    r.endY = y - static_cast<double>(cy) * w->GRID_SIZE;
    r.cellsX = cx;
    r.cellsY = cy;
    w->arrows->SetValue(i, r);
    x = r.endX;
    y = r.endY;
  }
  w->arrowID = n;
  return w;
}

// What the program does after each change of the arrows.
void BM_RebuildTextAndList(benchmark::State& state) {
  auto w = WindowWithArrows(state.range(0));
  for (auto _ : state) {
    w->BerechnungInTextarea1();
    w->UpdateListboxWithArrows();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The same, plus the event turn that follows it: the list box publishes its new rows to the
// view, and the window repaints.
void BM_RebuildAndEventTurn(benchmark::State& state) {
  auto w = WindowWithArrows(state.range(0));
  for (auto _ : state) {
    w->BerechnungInTextarea1();
    w->UpdateListboxWithArrows();
    QCoreApplication::processEvents();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The two halves on their own, to see where the time goes.
void BM_TextOnly(benchmark::State& state) {
  auto w = WindowWithArrows(state.range(0));
  for (auto _ : state) w->BerechnungInTextarea1();
}

void BM_ListOnly(benchmark::State& state) {
  auto w = WindowWithArrows(state.range(0));
  for (auto _ : state) w->UpdateListboxWithArrows();
}

// The text alone, without the text area.
void BM_TextBuilding(benchmark::State& state) {
  auto w = WindowWithArrows(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(ComputationText(w->arrows.get(), w->PI));
}

void Sizes(benchmark::internal::Benchmark* b) {
  b->Arg(10)->Arg(1000)->Arg(10000);
  b->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);
}

BENCHMARK(BM_RebuildTextAndList)->Apply(Sizes);
BENCHMARK(BM_RebuildAndEventTurn)->Apply(Sizes);
BENCHMARK(BM_TextOnly)->Apply(Sizes);
BENCHMARK(BM_ListOnly)->Apply(Sizes);
BENCHMARK(BM_TextBuilding)->Apply(Sizes);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarks(argc, argv); }

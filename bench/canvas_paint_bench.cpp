// One full paint pass of the force diagram canvas, at its designed size, into an image through
// the same graphics context that the canvas paints with.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <cstdint>
#include <memory>
#include <vector>

#include "bench_main.h"
#include "mainwindow/window1.h"
#include "platform/canvas.h"
#include "platform/graphics.h"

namespace {

// A chain of n arrows of up to three cells each way, in assorted directions, that stays on the
// canvas as a user would draw it: every arrow is visible, the worst case for painting.
std::unique_ptr<Window1> WindowWithChain(std::int64_t n) {
  auto w = std::make_unique<Window1>();
  w->Construct();
  w->Open();
  QCoreApplication::processEvents();
  w->arrows = std::make_shared<ArrowCollection>();
  const double g = w->GRID_SIZE;
  std::uint32_t seed = 12345;
  const auto next = [&seed](int range) {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<int>((seed >> 16) % static_cast<std::uint32_t>(range));
  };
  std::int64_t x = 10;  // in cells
  std::int64_t y = 5;
  for (std::int64_t i = 0; i < n; ++i) {
    std::int64_t cx = 0;
    std::int64_t cy = 0;
    while ((cx == 0 && cy == 0) || x + cx < 0 || x + cx > 21 || y - cy < 0 || y - cy > 10) {
      cx = next(7) - 3;
      cy = next(7) - 3;
    }
    ArrowRecord r;
    r.startX = static_cast<double>(x) * g;
    r.startY = static_cast<double>(y) * g;
    x += cx;
    y -= cy;
    r.endX = static_cast<double>(x) * g;
    r.endY = static_cast<double>(y) * g;
    r.cellsX = cx;
    r.cellsY = cy;
    w->arrows->SetValue(i, r);
  }
  w->arrowID = n;
  w->BerechnungInTextarea1();  // sets the resultant's angle, as after a real drag
  return w;
}

void BM_CanvasPaint(benchmark::State& state) {
  auto w = WindowWithChain(state.range(0));
  platform::Canvas& canvas = w->Canvas1();
  QImage image(canvas.Width(), canvas.Height(), QImage::Format_ARGB32_Premultiplied);
  const std::vector<QRect> areas{QRect(0, 0, canvas.Width(), canvas.Height())};
  for (auto _ : state) {
    QPainter painter(&image);
    platform::PainterGraphics g(painter, canvas.Width(), canvas.Height());
    w->Canvas1_Paint(canvas, g, areas);
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
  }
  state.counters["width"] = canvas.Width();
  state.counters["height"] = canvas.Height();
}

BENCHMARK(BM_CanvasPaint)
    ->Arg(2)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarks(argc, argv); }

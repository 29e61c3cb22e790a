#pragma once

#include <QCoreApplication>
#include <QPointF>
#include <cstdint>
#include <memory>

#include "mainwindow/window1.h"

// An open main window holding a chain of n arrows of up to three cells each way, in assorted
// directions, that stays on the canvas as a user would draw it: every arrow is visible, the worst
// case for painting. The text and the list show the chain, as after the user's last drag.
inline std::unique_ptr<Window1> WindowWithChain(std::int64_t n) {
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
  w->UpdateListboxWithArrows();
  QCoreApplication::processEvents();
  return w;
}

// Where a new arrow from the chain's tip may end: two cells across and one up or down, toward
// the canvas's middle so that it stays in view. In world coordinates.
inline QPointF NextTip(const Window1& w) {
  const double g = w.GRID_SIZE;
  double x = 0;
  double y = 0;
  if (w.arrows && w.arrows->Count() > 0) {
    const ArrowRecord& last = w.arrows->Value(w.arrows->Count() - 1);
    x = last.endX;
    y = last.endY;
  }
  return {x + (x <= 10 * g ? 2 * g : -2 * g), y + (y <= 5 * g ? g : -g)};
}

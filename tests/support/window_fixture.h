#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

#include "mainwindow/window1.h"
#include "support/arrows.h"
#include "support/next_dialog.h"

// A fresh main window for each test: constructed, opened (Opening events raised) and shown.
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  Window1& W() { return *window_; }
  // Stores MakeArrow(sx, sy, ex, ey) under the next id, as a drawing drag would.
  void AddArrow(double sx, double sy, double ex, double ey);

  std::unique_ptr<Window1> window_;
};

#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QString>
#include <functional>
#include <memory>

#include "mainwindow/window1.h"

// A fresh main window for each test: constructed, opened (Opening events raised) and shown.
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  Window1& W() { return *window_; }
  // Stores an arrow from (sx, sy) to (ex, ey) in world coordinates, as a drawing drag would.
  void AddArrow(double sx, double sy, double ex, double ey);

  std::unique_ptr<Window1> window_;
};

// Presses the button with this caption on the next modal dialog that opens.
void AnswerNextDialog(const QString& buttonCaption);
// Closes the next modal dialog without pressing a button (Escape).
void DismissNextDialog();

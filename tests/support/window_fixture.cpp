/*
 * Gives each test a freshly constructed, opened and exposed Window1, destroyed after the test, and
 * stores arrows directly in its collection.
 */
#include "support/window_fixture.h"

#include <QTest>

void WindowTest::SetUp() {
  window_ = std::make_unique<Window1>();
  window_->Construct();
  window_->Open();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
}

void WindowTest::TearDown() { window_.reset(); }

void WindowTest::AddArrow(double sx, double sy, double ex, double ey) {
  Window1& w = W();
  // The collection is made on first use.
  if (!w.arrows) w.arrows = std::make_shared<ArrowCollection>();
  w.arrows->SetValue(w.arrowID, MakeArrow(sx, sy, ex, ey));
  ++w.arrowID;
}

#include "splitter/vurn_splitter.h"

#include <algorithm>
#include <cmath>

#include "mainwindow/window1.h"
#include "platform/exceptions.h"

// The size and position along the drag axis: height and top for a horizontal bar, width and left
// for a vertical one.
struct Vurn_Splitter::Axis {
  int (MovableControl::*size)() const;
  void (MovableControl::*setSize)(int);
  int (MovableControl::*position)() const;
  void (MovableControl::*setPosition)(int);
};

namespace {

constexpr int kGripWidth = 30;

}  // namespace

Vurn_Splitter::Vurn_Splitter(QWidget* parent) : platform::ContainerControl(parent) { Layout(); }

void Vurn_Splitter::Layout() {
  BackgroundColor = platform::RGB(255, 255, 255);
  LockLeft = true;
  LockTop = true;
  LockRight = false;
  LockBottom = false;
  SetBounds(0, 0, 300, 300);
  setEnabled(true);
  setToolTip(QString());
  setFocusPolicy(Qt::NoFocus);
  HasBackgroundColor = false;
}

bool Vurn_Splitter::CheckControlObject(QObject* o) const {
  return dynamic_cast<platform::Control*>(o) != nullptr;
}

void Vurn_Splitter::Register(std::vector<MovableControl>& side, int& minimum, QObject* ctl,
                             int minSize) {
  if (!CheckControlObject(ctl))
    throw platform::UnsupportedOperationException("The passed item is not a control or a container",
                                                  0);
  side.push_back(MovableControl::Operator_Convert(ctl));
  minimum = static_cast<int>(
      std::trunc(std::max(static_cast<double>(minimum), static_cast<double>(minSize))));
}

void Vurn_Splitter::AddControlBefore(QObject* ctl, int minSize) {
  Register(BeforeControls, MinBefore, ctl, minSize);
}

void Vurn_Splitter::AddControlAfter(QObject* ctl, int minSize) {
  Register(AfterControls, MinAfter, ctl, minSize);
}

bool Vurn_Splitter::Event_MouseDown(int x, int y) {
  StartX = x;
  StartY = y;
  return true;
}

bool Vurn_Splitter::Step(int d, const Axis& axis) {
  // Only the side the step shrinks is tested, against the sizes before the step.
  if (d < 0) {
    for (const MovableControl& c : BeforeControls)
      if ((c.*axis.size)() <= MinBefore) return false;
  } else if (d > 0) {
    for (const MovableControl& c : AfterControls)
      if ((c.*axis.size)() <= MinAfter) return false;
  }
  // A step never takes a control below zero: the toolkit shows and reports a negative size as 0,
  // so the rest of such a step would be lost and the bar would part from its controls.
  if (d < 0) {
    for (const MovableControl& c : BeforeControls) d = std::max(d, -(c.*axis.size)());
  } else if (d > 0) {
    for (const MovableControl& c : AfterControls) d = std::min(d, (c.*axis.size)());
  }

  for (MovableControl& c : BeforeControls) (c.*axis.setSize)((c.*axis.size)() + d);
  for (MovableControl& c : AfterControls) {
    (c.*axis.setPosition)((c.*axis.position)() + d);
    (c.*axis.setSize)((c.*axis.size)() - d);
  }
  MovableControl self = MovableControl::Operator_Convert(this);
  (self.*axis.setPosition)((self.*axis.position)() + d);
  return true;
}

void Vurn_Splitter::Event_MouseDrag(int x, int y) {
  static constexpr Axis kVertical{&MovableControl::Width, &MovableControl::SetWidth,
                                  &MovableControl::Left, &MovableControl::SetLeft};
  static constexpr Axis kHorizontal{&MovableControl::Height, &MovableControl::SetHeight,
                                    &MovableControl::Top, &MovableControl::SetTop};
  // StartX and StartY stay as pressed: the bar moves with each step and the mouse arrives in the
  // bar's own coordinates, so the offset from the press point is the movement since the last step.
  const int w = Width();
  const int h = Height();
  if (w < h) {
    if (!Step(x - StartX, kVertical)) return;
  } else if (h < w) {
    if (!Step(y - StartY, kHorizontal)) return;
  }

  Refresh(false);
  const std::size_t repaints = BeforeControls.size() + AfterControls.size();
  for (std::size_t i = 0; i < repaints; ++i) zorbanil::Window1().Refresh(true);

  if (SplitterMoved) SplitterMoved(*this);
}

void Vurn_Splitter::Event_MouseEnter() {
  SetMouseCursor(Width() < Height() ? Cursor::ArrowEastWest : Cursor::ArrowNorthSouth);
}

void Vurn_Splitter::Event_MouseExit() { SetMouseCursor(Cursor::Standard); }

void Vurn_Splitter::Event_Paint(platform::Graphics& g, const std::vector<QRect>&) {
  const platform::Color light = platform::RGB(224, 224, 224);
  const platform::Color dark = platform::RGB(160, 160, 160);
  const int w = Width();
  const int h = Height();
  const int x0 = static_cast<int>((w - kGripWidth) * 0.5);
  const int y0 = static_cast<int>(h * 0.5 - 3);

  // The top edge.
  g.DrawingColor = light;
  g.DrawLine(0, 2, w, 2);
  g.DrawingColor = dark;
  g.DrawLine(0, 1, w, 1);

  // The grip, centred.
  g.DrawingColor = light;
  g.DrawLine(x0, y0, x0 + kGripWidth, y0);
  g.DrawingColor = dark;
  g.DrawLine(x0, y0 + 1, x0 + kGripWidth, y0 + 1);
  g.DrawingColor = light;
  g.DrawLine(x0, y0 + 3, x0 + kGripWidth, y0 + 3);
  g.DrawingColor = dark;
  g.DrawLine(x0, y0 + 4, x0 + kGripWidth, y0 + 4);
}

#pragma once

#include <QObject>
#include <functional>
#include <vector>

#include "platform/container_control.h"
#include "platform/control.h"
#include "splitter/movable_control.h"

// A bar that divides a window into panes. Dragging it resizes the controls registered before it
// and moves the ones after it, within the minimum sizes; its orientation follows from its shape
// (narrower than high: it moves sideways; wider than high: up and down; square: not at all).
class Vurn_Splitter : public platform::ContainerControl {
 public:
  explicit Vurn_Splitter(QWidget* parent = nullptr);

  int MinAfter = 100;
  int MinBefore = 100;

  // Raised at the end of every drag step that is not refused.
  std::function<void(Vurn_Splitter&)> SplitterMoved;

  // Register a control (any platform::Control) before or after the bar and raise that side's
  // minimum to minSize when larger. Anything else throws UnsupportedOperationException.
  void AddControlBefore(QObject* ctl, int minSize);
  void AddControlAfter(QObject* ctl, int minSize);

  bool Event_MouseDown(int x, int y) override;
  void Event_MouseDrag(int x, int y) override;
  void Event_MouseEnter() override;
  void Event_MouseExit() override;
  void Event_Paint(platform::Graphics& g, const std::vector<QRect>& areas) override;

 private:
  struct Axis;

  void Layout();
  bool CheckControlObject(QObject* o) const;
  void Register(std::vector<MovableControl>& side, int& minimum, QObject* ctl, int minSize);
  // Moves the controls and the bar by d along the axis; false when the step is refused.
  bool Step(int d, const Axis& axis);

  std::vector<MovableControl> AfterControls;
  std::vector<MovableControl> BeforeControls;
  int StartX = 0;
  int StartY = 0;
};

#pragma once

#include <QSize>

class QWidget;

namespace platform {

// What every control placed on a window has: a place, a size and edge locks. A locked edge keeps
// its distance from the same edge of the window's content area when that area is resized.
class Control {
 public:
  explicit Control(QWidget& widget);
  virtual ~Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  QWidget& Widget() const { return widget_; }

  int Left() const;
  int Top() const;
  int Width() const;
  int Height() const;
  void SetLeft(int left) { SetBounds(left, bounds_.top, bounds_.width, bounds_.height); }
  void SetTop(int top) { SetBounds(bounds_.left, top, bounds_.width, bounds_.height); }
  // A negative size shows as an empty control, and reads back as given.
  void SetWidth(int width) { SetBounds(bounds_.left, bounds_.top, width, bounds_.height); }
  void SetHeight(int height) { SetBounds(bounds_.left, bounds_.top, bounds_.width, height); }
  void SetBounds(int left, int top, int width, int height);

  bool LockLeft = false, LockTop = false, LockRight = false, LockBottom = false;

  // Called by the window: the control's Opening event, and the content area's new size.
  virtual void RaiseOpening() {}
  void FollowContentSize(QSize content);

 private:
  struct Bounds {
    int left = 0, top = 0, width = 0, height = 0;
  };
  void Apply(const Bounds& b);

  QWidget& widget_;
  Bounds bounds_;        // as last set or moved by the locks, before any clamping
  QSize anchorContent_;  // the content size bounds_ belongs to
};

}  // namespace platform

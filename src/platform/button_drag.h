#pragma once

#include <QPoint>
#include <Qt>
#include <functional>
#include <optional>

class QMouseEvent;

namespace platform {

// Follows one mouse button from its press to its release. A press while a button is followed is
// ignored, drags count only while that button is down, and only its own release ends it.
// Positions are whole pixels, rounded down.
class ButtonDrag {
 public:
  // Follows the pressed button if `take` accepts the press; `take` sees it as followed already.
  void Press(const QMouseEvent& event, const std::function<bool(int x, int y)>& take);
  // Where the followed button was dragged to, or nothing.
  std::optional<QPoint> Drag(const QMouseEvent& event) const;
  // Where the followed button was released, which ends the following; or nothing.
  std::optional<QPoint> Release(const QMouseEvent& event);

  Qt::MouseButton Button() const { return button_; }

 private:
  Qt::MouseButton button_ = Qt::NoButton;
};

}  // namespace platform

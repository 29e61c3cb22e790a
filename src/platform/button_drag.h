#pragma once

#include <QPoint>
#include <Qt>
#include <functional>
#include <optional>

class QMouseEvent;

namespace platform {

// Follows one mouse button from its press to its release. A press while a button is followed is
// ignored, drags count only while that button is down, and its own release ends it; so does Lose
// when the release went elsewhere. Positions are whole pixels, rounded down.
class ButtonDrag {
 public:
  // Follows the pressed button if `take` accepts the press; `take` sees it as followed already.
  void Press(const QMouseEvent& event, const std::function<bool(int x, int y)>& take);
  // Where the followed button was dragged to, or nothing.
  std::optional<QPoint> Drag(const QMouseEvent& event);
  // Where the followed button was released, which ends the following; or nothing.
  std::optional<QPoint> Release(const QMouseEvent& event);
  // Whether a press finds the followed button up, or is that button's own: its release was lost.
  bool ReleaseLost(const QMouseEvent& press) const;
  // Ends the following without a release: where the button was last seen, or nothing if none
  // was followed.
  std::optional<QPoint> Lose();

  Qt::MouseButton Button() const { return button_; }

 private:
  Qt::MouseButton button_ = Qt::NoButton;
  QPoint last_;
};

}  // namespace platform

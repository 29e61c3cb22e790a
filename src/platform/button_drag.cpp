#include "platform/button_drag.h"

#include <QMouseEvent>
#include <cmath>

namespace platform {

namespace {
QPoint Pixel(const QMouseEvent& event) {
  const QPointF p = event.position();
  return {static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y()))};
}
}  // namespace

void ButtonDrag::Press(const QMouseEvent& event, const std::function<bool(int x, int y)>& take) {
  if (button_ != Qt::NoButton) return;  // a second button during a drag
  button_ = event.button();
  last_ = Pixel(event);
  if (!take(last_.x(), last_.y())) button_ = Qt::NoButton;
}

std::optional<QPoint> ButtonDrag::Drag(const QMouseEvent& event) {
  if (button_ == Qt::NoButton || !(event.buttons() & button_)) return std::nullopt;
  last_ = Pixel(event);
  return last_;
}

std::optional<QPoint> ButtonDrag::Release(const QMouseEvent& event) {
  if (button_ == Qt::NoButton || event.button() != button_) return std::nullopt;
  button_ = Qt::NoButton;
  return Pixel(event);
}

// A button cannot go down twice without coming up in between: a press of the followed button, or
// one that finds it up, means its release went elsewhere.
bool ButtonDrag::ReleaseLost(const QMouseEvent& press) const {
  return button_ != Qt::NoButton && (press.button() == button_ || !(press.buttons() & button_));
}

std::optional<QPoint> ButtonDrag::Lose() {
  if (button_ == Qt::NoButton) return std::nullopt;
  button_ = Qt::NoButton;
  return last_;
}

}  // namespace platform

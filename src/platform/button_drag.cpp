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
  const QPoint p = Pixel(event);
  if (!take(p.x(), p.y())) button_ = Qt::NoButton;
}

std::optional<QPoint> ButtonDrag::Drag(const QMouseEvent& event) const {
  if (button_ == Qt::NoButton || !(event.buttons() & button_)) return std::nullopt;
  return Pixel(event);
}

std::optional<QPoint> ButtonDrag::Release(const QMouseEvent& event) {
  if (button_ == Qt::NoButton || event.button() != button_) return std::nullopt;
  button_ = Qt::NoButton;
  return Pixel(event);
}

}  // namespace platform

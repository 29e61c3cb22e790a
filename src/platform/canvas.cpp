#include "platform/canvas.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/dispatch.h"
#include "platform/paint_areas.h"

namespace platform {

Canvas::Canvas(QWidget* parent) : QWidget(parent), Control(static_cast<QWidget&>(*this)) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::NoFocus);
  setMouseTracking(false);
}

void Canvas::Refresh(bool immediately) {
  if (immediately)
    repaint();
  else
    update();
}

void Canvas::RaiseOpening() {
  if (Opening) Guarded([&] { Opening(*this); });
}

void Canvas::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  PainterGraphics g(painter, width(), height(), &layouts_);
  if (Paint) Guarded([&] { Paint(*this, g, PaintAreas(*event)); });
}

void Canvas::mousePressEvent(QMouseEvent* event) {
  drag_.Press(*event, [&](int x, int y) {
    contextual_ = event->button() == Qt::RightButton;
    const bool taken = MouseDown && GuardedAnswer([&] { return MouseDown(*this, x, y); }, false);
    if (!taken) contextual_ = false;
    return taken;
  });
}

void Canvas::mouseMoveEvent(QMouseEvent* event) {
  if (const auto p = drag_.Drag(*event); p && MouseDrag)
    Guarded([&] { MouseDrag(*this, p->x(), p->y()); });
}

void Canvas::mouseReleaseEvent(QMouseEvent* event) {
  const auto p = drag_.Release(*event);
  if (!p) return;
  if (MouseUp) Guarded([&] { MouseUp(*this, p->x(), p->y()); });
  contextual_ = false;
}

}  // namespace platform

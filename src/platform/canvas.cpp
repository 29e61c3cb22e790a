#include "platform/canvas.h"

#include <QApplication>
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
  if (drag_.ReleaseLost(*event)) ReleaseLost();
  drag_.Press(*event, [&](int x, int y) {
    contextual_ = event->button() == Qt::RightButton;
    const bool taken = MouseDown && GuardedAnswer([&] { return MouseDown(*this, x, y); }, false);
    if (!taken) contextual_ = false;
    return taken;
  });
  Follow(drag_.Button() != Qt::NoButton);
}

void Canvas::mouseMoveEvent(QMouseEvent* event) {
  if (const auto p = drag_.Drag(*event); p && MouseDrag)
    Guarded([&] { MouseDrag(*this, p->x(), p->y()); });
}

void Canvas::mouseReleaseEvent(QMouseEvent* event) {
  const auto p = drag_.Release(*event);
  if (!p) return;
  Follow(false);
  if (MouseUp) Guarded([&] { MouseUp(*this, p->x(), p->y()); });
  contextual_ = false;
}

// A window minimised or unmapped by the window system hides its widgets too; the release happens
// elsewhere. Only those hides: the one that comes with closing the window may find its handlers'
// owner gone.
void Canvas::hideEvent(QHideEvent* event) {
  if (event->spontaneous()) ReleaseLost();
  QWidget::hideEvent(event);
}

bool Canvas::event(QEvent* event) {
  if (event->type() == QEvent::UngrabMouse) ReleaseLost();
  return QWidget::event(event);
}

// A menu that opens takes the mouse, and with it the release, from the window.
bool Canvas::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show && watched->isWidgetType() &&
      static_cast<QWidget*>(watched)->windowType() == Qt::Popup)
    ReleaseLost();
  return QWidget::eventFilter(watched, event);
}

// Popups are watched only while a press is followed, so other events pass unfiltered.
void Canvas::Follow(bool on) {
  if (on == watchingPopups_) return;
  watchingPopups_ = on;
  if (on)
    qApp->installEventFilter(this);
  else
    qApp->removeEventFilter(this);
}

void Canvas::ReleaseLost() {
  const auto p = drag_.Lose();
  Follow(false);
  if (!p) return;
  releaseLost_ = true;
  if (MouseUp) Guarded([&] { MouseUp(*this, p->x(), p->y()); });
  releaseLost_ = false;
  contextual_ = false;
}

}  // namespace platform

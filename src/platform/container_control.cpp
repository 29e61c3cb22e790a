/*
 * Implements ContainerControl, a widget that routes its painting and mouse input to its virtual
 * Event_ operations, each call made through Guarded or GuardedAnswer. A press, its drags and its
 * release pass through a ButtonDrag. The press is followed only when Event_MouseDown answers true;
 * drags then reach Event_MouseDrag in whole pixels, and the release just ends the following, since
 * no Event_ operation exists for it. The base operations do nothing, and the base Event_MouseDown
 * declines, so a subclass that does not override it never receives drags.
 */
#include "platform/container_control.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/dispatch.h"
#include "platform/paint_areas.h"

namespace platform {

// The static_cast picks the QWidget base so that the Control part places this same widget; NoFocus
// keeps clicks from taking the keyboard focus.
ContainerControl::ContainerControl(QWidget* parent)
    : QWidget(parent), Control(static_cast<QWidget&>(*this)) {
  setFocusPolicy(Qt::NoFocus);
}

// cursor_ is stored so that MouseCursor reads back the choice; Standard unsets the cursor so the
// widget shows its parent's cursor again.
void ContainerControl::SetMouseCursor(Cursor cursor) {
  cursor_ = cursor;
  switch (cursor) {
    case Cursor::Standard:
      unsetCursor();
      break;
    case Cursor::ArrowEastWest:
      setCursor(Qt::SizeHorCursor);
      break;
    case Cursor::ArrowNorthSouth:
      setCursor(Qt::SizeVerCursor);
      break;
  }
}

// repaint paints before returning, while update schedules a paint that Qt may merge with others.
void ContainerControl::Refresh(bool immediately) {
  if (immediately)
    repaint();
  else
    update();
}

// Declining by default means a press is never followed, so a subclass must override this to
// receive drags.
bool ContainerControl::Event_MouseDown(int, int) { return false; }
void ContainerControl::Event_MouseDrag(int, int) {}
void ContainerControl::Event_MouseEnter() {}
void ContainerControl::Event_MouseExit() {}
void ContainerControl::Event_Paint(Graphics&, const std::vector<QRect>&) {}

void ContainerControl::RaiseOpening() {
  if (Opening) Guarded([&] { Opening(*this); });
}

void ContainerControl::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  // The fill comes before Event_Paint so that the override draws on top of it.
  if (HasBackgroundColor) painter.fillRect(rect(), BackgroundColor.ToQColor());
  PainterGraphics g(painter, width(), height(), &layouts_);
  Guarded([&] { Event_Paint(g, PaintAreas(*event)); });
}

void ContainerControl::mousePressEvent(QMouseEvent* event) {
  // Unlike Canvas, nothing is reported for the lost release, because this control has no release
  // operation.
  if (drag_.ReleaseLost(*event)) drag_.Lose();  // its release went elsewhere: start afresh
  // The lambda runs only when no button is followed; its answer decides whether the pressed button
  // becomes the followed one.
  drag_.Press(*event, [&](int x, int y) {
    return GuardedAnswer([&] { return Event_MouseDown(x, y); }, false);
  });
}

// The position is mapped when the event arrives, so it is in this control's own coordinates even
// after an earlier step has moved the control.
void ContainerControl::mouseMoveEvent(QMouseEvent* event) {
  if (const auto p = drag_.Drag(*event)) Guarded([&] { Event_MouseDrag(p->x(), p->y()); });
}

// The returned position is dropped: the release only stops the following.
void ContainerControl::mouseReleaseEvent(QMouseEvent* event) { drag_.Release(*event); }

// Enter and exit go to the subclass whether or not a button is followed.
void ContainerControl::enterEvent(QEnterEvent*) {
  Guarded([&] { Event_MouseEnter(); });
}
void ContainerControl::leaveEvent(QEvent*) {
  Guarded([&] { Event_MouseExit(); });
}

}  // namespace platform

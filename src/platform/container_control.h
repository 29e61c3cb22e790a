/*
 * Declares ContainerControl, a QWidget that is also a placed Control and is meant to be
 * subclassed. Overrides of its Event_ operations receive paints and mouse input in the control's
 * own coordinates, while the user handles its Opening through a handler field. The protected Qt
 * event overrides translate into those operations. The control keeps the chosen cursor, a
 * ButtonDrag for the followed press, and a text layout cache handed to each paint.
 */
#pragma once

#include <QRect>
#include <QWidget>
#include <functional>
#include <vector>

#include "platform/button_drag.h"
#include "platform/color.h"
#include "platform/control.h"
#include "platform/graphics.h"
#include "platform/text_layout_cache.h"

namespace platform {

// A control that a class extends: it paints and handles the mouse itself, through the Event_
// operations, and its user handles its Opening event.
class ContainerControl : public QWidget, public Control {
 public:
  // Standard leaves the cursor unset; the two arrows are Qt's horizontal and vertical resize
  // cursors.
  enum class Cursor { Standard, ArrowEastWest, ArrowNorthSouth };

  explicit ContainerControl(QWidget* parent = nullptr);

  std::function<void(ContainerControl&)> Opening;

  Cursor MouseCursor() const { return cursor_; }
  void SetMouseCursor(Cursor cursor);
  void Refresh(bool immediately = true);
  // This colour is painted only while HasBackgroundColor is true.
  Color BackgroundColor = RGB(255, 255, 255);
  bool HasBackgroundColor = false;

  // Return true to follow the pressed button and so receive its drags.
  virtual bool Event_MouseDown(int x, int y);
  virtual void Event_MouseDrag(int x, int y);
  virtual void Event_MouseEnter();
  virtual void Event_MouseExit();
  // areas lists the rectangles that need painting in this paint.
  virtual void Event_Paint(Graphics& g, const std::vector<QRect>& areas);

  void RaiseOpening() override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  // Mirrors the last SetMouseCursor call, because Qt's cursor alone cannot tell Standard apart
  // from an inherited cursor.
  Cursor cursor_ = Cursor::Standard;
  ButtonDrag drag_;
  TextLayoutCache layouts_;
};

}  // namespace platform

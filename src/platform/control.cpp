#include "platform/control.h"

#include <QWidget>
#include <algorithm>

namespace platform {

Control::Control(QWidget& widget)
    : widget_(widget), bounds_{widget.x(), widget.y(), widget.width(), widget.height()} {}

// The place as given, not as shown: the widget cannot be smaller than empty, but whoever sizes
// the control goes on from the size it wrote.
int Control::Left() const { return bounds_.left; }
int Control::Top() const { return bounds_.top; }
int Control::Width() const { return bounds_.width; }
int Control::Height() const { return bounds_.height; }

void Control::SetBounds(int left, int top, int width, int height) {
  bounds_ = {left, top, width, height};
  if (widget_.parentWidget()) anchorContent_ = widget_.parentWidget()->size();
  Apply(bounds_);
}

void Control::FollowContentSize(QSize content) {
  if (!anchorContent_.isValid()) anchorContent_ = content;
  const int dw = content.width() - anchorContent_.width();
  const int dh = content.height() - anchorContent_.height();
  // Unclamped, so shrinking the window below a control's size and growing it back restores it.
  if (LockRight) (LockLeft ? bounds_.width : bounds_.left) += dw;
  if (LockBottom) (LockTop ? bounds_.height : bounds_.top) += dh;
  anchorContent_ = content;
  Apply(bounds_);
}

void Control::Apply(const Bounds& b) {
  widget_.setGeometry(b.left, b.top, std::max(0, b.width), std::max(0, b.height));
}

}  // namespace platform

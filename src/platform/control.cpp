#include "platform/control.h"

#include <QWidget>
#include <algorithm>

namespace platform {

int Control::Left() const { return widget_.x(); }
int Control::Top() const { return widget_.y(); }
int Control::Width() const { return widget_.width(); }
int Control::Height() const { return widget_.height(); }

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

#pragma once

#include <QRect>
#include <QWidget>
#include <functional>
#include <vector>

#include "platform/button_drag.h"
#include "platform/control.h"
#include "platform/graphics.h"
#include "platform/text_layout_cache.h"

namespace platform {

// A drawing surface. It reports the press of one button, its drags and the release of that same
// button; other buttons pressed meanwhile are ignored.
class Canvas : public QWidget, public Control {
 public:
  explicit Canvas(QWidget* parent = nullptr);

  std::function<void(Canvas&, Graphics&, const std::vector<QRect>&)> Paint;
  std::function<bool(Canvas&, int, int)> MouseDown;
  std::function<void(Canvas&, int, int)> MouseDrag;
  std::function<void(Canvas&, int, int)> MouseUp;
  std::function<void(Canvas&)> Opening;

  // True while the press being handled (or dragged) is the right button's.
  bool IsContextualClick() const { return contextual_; }
  void Refresh(bool immediately = true);
  void RaiseOpening() override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  ButtonDrag drag_;
  TextLayoutCache layouts_;
  bool contextual_ = false;
};

}  // namespace platform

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
// button; other buttons pressed meanwhile are ignored. When the release is lost (a menu opens, the
// grab goes, the canvas is hidden, or a press finds the button up) it reports a release at the
// last position seen, with IsReleaseLost() true, so the next press starts afresh.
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
  // True while the release being handled is one the user never made on the canvas.
  bool IsReleaseLost() const { return releaseLost_; }
  void Refresh(bool immediately = true);
  void RaiseOpening() override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Follow(bool on);
  void ReleaseLost();

  ButtonDrag drag_;
  TextLayoutCache layouts_;
  bool contextual_ = false;
  bool releaseLost_ = false;
  bool watchingPopups_ = false;
};

}  // namespace platform

#include "platform/window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/control.h"
#include "platform/menus.h"
#include "platform/toolbar.h"

namespace platform {

class Window::ContentArea : public QWidget {
 public:
  ContentArea(QWidget* parent, const std::vector<Control*>& controls)
      : QWidget(parent), controls_(controls) {}

  QSize designed{640, 480};
  QSize sizeHint() const override { return designed; }

 protected:
  void resizeEvent(QResizeEvent*) override {
    for (Control* control : controls_) control->FollowContentSize(size());
  }

 private:
  const std::vector<Control*>& controls_;
};

Window::Window() : layout_(new QVBoxLayout(this)) {
  layout_->setContentsMargins(0, 0, 0, 0);
  layout_->setSpacing(0);
  content_ = new ContentArea(this, controls_);
  layout_->addWidget(content_, 1);
}

Window::~Window() {
  // The menu bar is shared with the application and outlives any one window.
  if (menuBar_) {
    layout_->setMenuBar(nullptr);
    menuBar_->setParent(nullptr);
  }
}

void Window::Construct() {
  Layout();
  CreateControls();
}

void Window::Open() {
  Event_Opening();
  for (Control* control : controls_) control->RaiseOpening();
  FitToContent();
  PlaceOnScreen();
  show();
  FitToContent();
  PlaceOnScreen();  // the bars' heights are final only now
}

void Window::PlaceOnScreen() {
  if (DefaultLocation != 2) return;
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  // move() places the frame, which the window system may have added by now.
  QRect frame = frameGeometry();
  frame.moveCenter(area.center());
  // A window larger than the screen keeps its title bar on it.
  move(std::max(frame.left(), area.left()), std::max(frame.top(), area.top()));
}

// While a modal dialog is open the window stays: closing it would leave the dialog, and the
// program, running without a window to come back to.
void Window::closeEvent(QCloseEvent* event) {
  QWidget* modal = QApplication::activeModalWidget();
  if (modal && modal != this) {
    event->ignore();
    modal->raise();
    modal->activateWindow();
    return;
  }
  QWidget::closeEvent(event);
}

// The bars' heights are known only once they are polished and laid out; the content area keeps
// its designed size.
void Window::FitToContent() {
  ensurePolished();
  if (menuBar_) menuBar_->ensurePolished();
  if (toolbar_) toolbar_->ensurePolished();
  layout_->activate();
  const int extra = height() - content_->height();
  resize(content_->designed.width(), content_->designed.height() + extra);
  layout_->activate();
}

QWidget& Window::Content() const { return *content_; }

int Window::Width() const { return content_->width(); }
int Window::Height() const { return content_->height(); }

void Window::SetContentSize(int width, int height) {
  content_->designed = QSize(width, height);
  content_->resize(width, height);
  int bars = 0;
  if (menuBar_) bars += menuBar_->sizeHint().height();
  if (toolbar_) bars += toolbar_->sizeHint().height();
  resize(width, height + bars);
}

void Window::SetMinimumContentSize(int width, int height) {
  content_->setMinimumSize(width, height);
}
void Window::SetMaximumContentSize(int width, int height) {
  content_->setMaximumSize(width, height);
}

void Window::SetMenuBar(MenuBar* bar) {
  if (menuBar_ == bar) return;
  menuBar_ = bar;
  layout_->setMenuBar(bar);
}

void Window::AddControl(const QString& name, Control& control) {
  control.Widget().setParent(content_);
  control.Widget().setObjectName(name);
  controls_.push_back(&control);
  byName_.insert(name, &control.Widget());
  control.Widget().show();
}

void Window::AddToolbar(const QString& name, Toolbar& toolbar) {
  toolbar.setObjectName(name);
  toolbar_ = &toolbar;
  layout_->insertWidget(0, &toolbar);
  byName_.insert(name, &toolbar);
}

// The whole window, controls included: Qt leaves opaque children out of a parent's repaint, so
// each control is marked as well, and an immediate repaint then paints all of it in one pass.
void Window::Refresh(bool immediately) {
  for (Control* control : controls_) control->Widget().update();
  if (immediately)
    repaint();
  else
    update();
}

}  // namespace platform

#include "platform/window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

#include "platform/application.h"
#include "platform/control.h"
#include "platform/menus.h"
#include "platform/toolbar.h"
#include "platform/x11_window.h"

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

// Watches what the window system does to the window and to a modal box over it: a box must never
// be left where the user cannot see it while the window it blocks is on the screen.
class Window::ModalKeeper : public QObject {
 public:
  explicit ModalKeeper(Window& window) : QObject(&window), window_(window) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_.windowHandle()) {
      // Mapped again, by us or by another client; Qt tells it as an expose of the native window.
      // Only the step from hidden to shown counts: a window moved across ours exposes it too,
      // and must not lose the focus to our box.
      if (event->type() == QEvent::Expose) {
        const bool exposed = window_.windowHandle()->isExposed();
        if (exposed && !exposed_) window_.BringModalAlong();
        exposed_ = exposed;
      }
    } else if (event->type() == QEvent::WindowStateChange && watched == window_.OwnModal()) {
      // A box iconified on its own: back with its window, unless that was iconified first.
      auto* box = static_cast<QWidget*>(watched);
      if (box->isMinimized() && !window_.isMinimized() && !x11::Iconic(window_.winId()))
        window_.BringModalAlong();
    } else if (event->type() == QEvent::WindowActivate && watched == window_.OwnModal() &&
               window_.isMinimized()) {
      // The user is at the box, whose window was iconified under it (the window manager hands
      // the window's activation to the box): the window comes back too.
      window_.Restore();
    }
    return false;
  }

 private:
  Window& window_;
  bool exposed_ = false;
};

Window::Window() : layout_(new QVBoxLayout(this)), modalKeeper_(new ModalKeeper(*this)) {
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
  windowHandle()->installEventFilter(modalKeeper_);
  if (DesktopApplication* app = DesktopApplication::Instance()) app->Windows().Watch(*this);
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

bool Window::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::WindowBlocked:
      // The box that blocks us now: watched for being iconified without us.
      if (QWidget* box = OwnModal()) box->installEventFilter(modalKeeper_);
      break;
    case QEvent::Show:
    case QEvent::WindowActivate:
      BringModalAlong();
      break;
    case QEvent::WindowStateChange:
      if (!isMinimized()) BringModalAlong();
      break;
    default:
      break;
  }
  return QWidget::event(event);
}

void Window::Restore() {
  setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
}

// The modal box open over this window, if any.
QWidget* Window::OwnModal() const {
  QWidget* modal = QApplication::activeModalWidget();
  if (!modal || modal == this || !modal->parentWidget()) return nullptr;
  return modal->parentWidget()->window() == this ? modal : nullptr;
}

// Whenever the window is shown, restored, mapped or activated, a modal box over it comes along:
// the same desktop, mapped, raised and active. Without it the user sees a window that takes no
// input and nothing that says why.
void Window::BringModalAlong() {
  QWidget* box = OwnModal();
  if (!box || !isVisible() || isMinimized()) return;
  const WId boxId = box->winId();
  const std::optional<std::uint32_t> desktop = x11::Desktop(winId());
  if (desktop && x11::Desktop(boxId) != desktop) x11::MoveToDesktop(boxId, *desktop);
  if (box->isMinimized()) box->setWindowState(box->windowState() & ~Qt::WindowMinimized);
  if (!x11::Mapped(boxId)) x11::Map(boxId);
  box->raise();
  if (QApplication::activeWindow() != box) box->activateWindow();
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

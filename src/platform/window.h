#pragma once

#include <QMap>
#include <QPointer>
#include <QWidget>
#include <vector>

#include "platform/color.h"
#include "platform/menus.h"
#include "platform/toolbar.h"

class QVBoxLayout;

namespace platform {

class Control;

// A top-level window: menu bar, toolbar and a content area in which controls are placed at
// fixed places and follow the area's size by their edge locks. Width and Height are the content
// area's. Making a window is two steps, Construct (layout and controls) and Open (the Opening
// events, then showing it), so that what lies between can be looked at.
class Window : public QWidget {
 public:
  Window();
  ~Window() override;

  void Construct();
  void Open();
  // Back from being minimised, and active.
  void Restore();

  QString Title() const { return windowTitle(); }
  void SetTitle(const QString& title) { setWindowTitle(title); }

  int Width() const;
  int Height() const;
  void SetContentSize(int width, int height);
  void SetMinimumContentSize(int width, int height);
  void SetMaximumContentSize(int width, int height);
  QWidget& Content() const;

  Color BackgroundColor = RGB(255, 255, 255);
  bool HasBackgroundColor = false;
  // Where the window first opens: 0 where the window system puts it, 2 centred on the primary
  // screen.
  int DefaultLocation = 0;

  MenuBar* GetMenuBar() const { return menuBar_; }
  void SetMenuBar(MenuBar* bar);
  Toolbar* GetToolbar() const { return toolbar_; }

  // Places a control in the content area, or takes a toolbar as the window's toolbar.
  void AddControl(const QString& name, Control& control);
  void AddToolbar(const QString& name, Toolbar& toolbar);
  QObject* ControlByName(const QString& name) const { return byName_.value(name); }

  void Refresh(bool immediately = true);

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;
  virtual void Layout() {}
  virtual void CreateControls() {}
  virtual void Event_Opening() {}

 private:
  class ContentArea;
  class ModalKeeper;
  void FitToContent();
  void PlaceOnScreen();
  QWidget* OwnModal() const;
  void BringModalAlong();

  QVBoxLayout* layout_;
  ContentArea* content_;
  ModalKeeper* modalKeeper_;
  QPointer<MenuBar> menuBar_;
  QPointer<Toolbar> toolbar_;
  std::vector<Control*> controls_;
  QMap<QString, QObject*> byName_;
};

}  // namespace platform

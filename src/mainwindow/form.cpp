// The window's form: its designed properties, its six controls and their event connections.
#include <stdexcept>

#include "mainwindow/main_menu_bar.h"
#include "mainwindow/toolbar1.h"
#include "mainwindow/window1.h"
#include "platform/canvas.h"
#include "platform/container_control.h"
#include "platform/control.h"
#include "platform/list_box.h"
#include "platform/separator.h"
#include "platform/text_area.h"
#include "splitter/vurn_splitter.h"

// Looks a control up by its registered name and casts it to the requested type. It throws
// logic_error when the name is unknown or the control has another type, so no accessor ever hands
// out a null reference.
template <typename T>
T& Window1::Find(const char* name) const {
  auto* control = dynamic_cast<T*>(ControlByName(QString::fromLatin1(name)));
  if (!control) throw std::logic_error(std::string("Window1: no control ") + name);
  return *control;
}

// Each name here must match the one registered in _CreateControls0. Renaming only one side makes
// the accessor throw.
platform::Canvas& Window1::Canvas1() const { return Find<platform::Canvas>("Canvas1"); }
platform::TextArea& Window1::TextArea1() const { return Find<platform::TextArea>("TextArea1"); }
platform::ListBox& Window1::ListBox1() const { return Find<platform::ListBox>("ListBox1"); }
CustomToolbar1& Window1::CustomToolbar11() const { return Find<CustomToolbar1>("CustomToolbar11"); }
Vurn_Splitter& Window1::Vurn_Splitter1() const { return Find<Vurn_Splitter>("Vurn_Splitter1"); }
platform::Separator& Window1::Separator1() const { return Find<platform::Separator>("Separator1"); }

namespace {

// Sets the four lock flags and then the bounds.
void Place(platform::Control& c, int left, int top, int width, int height, bool lockLeft,
           bool lockTop, bool lockRight, bool lockBottom) {
  c.LockLeft = lockLeft;
  c.LockTop = lockTop;
  c.LockRight = lockRight;
  c.LockBottom = lockBottom;
  c.SetBounds(left, top, width, height);
}

}  // namespace

// The content size matches the controls' layout. Vertically, canvas 404 + splitter 12 + list 272 =
// 688. Horizontally, list 430 + text area 450 = 880.
void Window1::Layout() {
  BackgroundColor = platform::RGB(255, 255, 255);
  // All windows get the one shared bar, made on the first call.
  SetMenuBar(zorbanil::MainMenuBar());
  SetContentSize(880, 688);
  SetMinimumContentSize(64, 64);
  SetMaximumContentSize(32000, 32000);
  SetTitle(QStringLiteral("Zorbanil"));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
  HasBackgroundColor = false;
  DefaultLocation = 2;
}

// All controls are created in _CreateControls0.
void Window1::CreateControls() { _CreateControls0(); }

void Window1::_CreateControls0() {
  auto* canvas = new platform::Canvas();
  AddControl(QStringLiteral("Canvas1"), *canvas);
  // The canvas is locked on all four sides and takes the top 404 pixels.
  Place(*canvas, 0, 0, 880, 404, true, true, true, true);
  // Each handler captures this and forwards the sender and arguments unchanged. Handlers that
  // return a bool pass that result back to the control.
  canvas->Paint = [this](platform::Canvas& c, platform::Graphics& g,
                         const std::vector<QRect>& areas) { Canvas1_Paint(c, g, areas); };
  canvas->MouseDown = [this](platform::Canvas& c, int x, int y) {
    return Canvas1_MouseDown(c, x, y);
  };
  canvas->MouseDrag = [this](platform::Canvas& c, int x, int y) { Canvas1_MouseDrag(c, x, y); };
  canvas->MouseUp = [this](platform::Canvas& c, int x, int y) { Canvas1_MouseUp(c, x, y); };
  canvas->Opening = [this](platform::Canvas& c) { Canvas1_Opening(c); };

  auto* text = new platform::TextArea();
  AddControl(QStringLiteral("TextArea1"), *text);
  text->SetBackgroundColor(platform::RGB(255, 255, 255));
  text->SetTextColor(platform::RGB(0, 0, 0));
  // The text area fills the right part below the splitter, from x 430 to 880 and from y 416 down.
  Place(*text, 430, 416, 450, 272, true, false, true, true);
  text->setReadOnly(true);
  // Read-only, yet selectable with mouse and keyboard so the Edit menu can copy from it.
  text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  // The text area starts empty.
  text->setPlainText(QString());
  text->SetHideSelection(true);

  auto* list = new platform::ListBox();
  AddControl(QStringLiteral("ListBox1"), *list);
  // The list fills the left part beside the text area. Unlike the text area, it is not locked on
  // the right.
  Place(*list, 0, 416, 430, 272, true, false, false, true);
  list->SetColumnCount(1);
  list->SetDefaultRowHeight(-1);
  list->Opening = [this](platform::ListBox& l) { ListBox1_Opening(l); };
  list->PaintCellBackground = [this](platform::ListBox& l, platform::Graphics& g, int row,
                                     int column) {
    return ListBox1_PaintCellBackground(l, g, row, column);
  };
  list->PaintCellText = [this](platform::ListBox& l, platform::Graphics& g, int row, int column,
                               int x,
                               int y) { return ListBox1_PaintCellText(l, g, row, column, x, y); };
  list->SelectionChanged = [this](platform::ListBox& l) { ListBox1_SelectionChanged(l); };
  list->MouseDown = [this](platform::ListBox& l, int x, int y) {
    return ListBox1_MouseDown(l, x, y);
  };

  auto* toolbar = new CustomToolbar1();
  AddToolbar(QStringLiteral("CustomToolbar11"), *toolbar);
  // The lambda captures toolbar so the handler gets the CustomToolbar1 itself rather than the
  // base-class sender.
  toolbar->Pressed = [this, toolbar](platform::Toolbar&, platform::ToolItem& item) {
    CustomToolbar11_Pressed(*toolbar, item);
  };

  auto* splitter = new Vurn_Splitter();
  AddControl(QStringLiteral("Vurn_Splitter1"), *splitter);
  splitter->BackgroundColor = platform::RGB(255, 255, 255);
  // The splitter takes the 12-pixel gap between the canvas's bottom (404) and the list and text
  // area (416).
  Place(*splitter, 0, 404, 880, 12, true, false, true, true);
  splitter->HasBackgroundColor = false;
  splitter->MinBefore = 100;
  splitter->MinAfter = 100;
  // The splitter is captured for the same reason as the toolbar, so the handler gets the
  // Vurn_Splitter type.
  splitter->Opening = [this, splitter](platform::ContainerControl&) {
    Vurn_Splitter1_Opening(*splitter);
  };

  auto* separator = new platform::Separator();
  AddControl(QStringLiteral("Separator1"), *separator);
  // The separator lies over the canvas's top two rows, locked on every side but the bottom.
  Place(*separator, 0, 0, 880, 2, true, true, true, false);

  // Tab order: the text area, then the list; the canvas and the bar take no focus.
  setTabOrder(text, list);
}

#pragma once

#include <QRect>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/arrow_record.h"
#include "platform/color.h"
#include "platform/window.h"

namespace platform {
class Canvas;
class ContainerControl;
class Graphics;
class ListBox;
class Separator;
class TextArea;
class ToolItem;
}  // namespace platform

class CustomToolbar1;
class Vurn_Splitter;

// The main window and the drawing state of the force diagram. Its methods live in the folders of
// what they do: the canvas in canvas/, the list and the computation text in analysis/, the
// splitter set-up in splitter/.
class Window1 : public platform::Window {
 public:
  Window1();
  ~Window1() override;

  double Alpha = 0;  // resultant angle in degrees, atan2(ΣFy, ΣFx)
  double arrowEndX = 0;
  double arrowEndY = 0;
  std::int64_t arrowID = 0;  // the id the next stored arrow gets
  std::shared_ptr<ArrowCollection> arrows;
  double arrowStartX = 0;
  double arrowStartY = 0;
  const double GRID_SIZE = 40.0;
  bool isDrawing = false;
  bool isPanning = false;
  double LastMouseX = 0.5;
  double LastMouseY = 0.5;
  double OffsetX = 0.5;  // pan offset: world = canvas pixel - offset
  double OffsetY = 0.5;
  // Deliberately the truncated value, not full-precision pi: every angle shown depends on it.
  const double PI = 3.14159265;
  std::int64_t SelectedArrowID = -1;
  bool Sound = false;

  // The controls, looked up by their registered names.
  platform::Canvas& Canvas1() const;
  platform::TextArea& TextArea1() const;
  platform::ListBox& ListBox1() const;
  CustomToolbar1& CustomToolbar11() const;
  Vurn_Splitter& Vurn_Splitter1() const;
  platform::Separator& Separator1() const;

  // Handlers of the controls' events.
  void Canvas1_Paint(platform::Canvas& sender, platform::Graphics& g,
                     const std::vector<QRect>& areas);
  bool Canvas1_MouseDown(platform::Canvas& sender, int x, int y);
  void Canvas1_MouseDrag(platform::Canvas& sender, int x, int y);
  void Canvas1_MouseUp(platform::Canvas& sender, int x, int y);
  void Canvas1_Opening(platform::Canvas& sender);
  void ListBox1_Opening(platform::ListBox& sender);
  bool ListBox1_PaintCellBackground(platform::ListBox& sender, platform::Graphics& g, int row,
                                    int column);
  bool ListBox1_PaintCellText(platform::ListBox& sender, platform::Graphics& g, int row, int column,
                              int x, int y);
  void ListBox1_SelectionChanged(platform::ListBox& sender);
  bool ListBox1_MouseDown(platform::ListBox& sender, int x, int y);
  void CustomToolbar11_Pressed(CustomToolbar1& sender, platform::ToolItem& item);
  void Vurn_Splitter1_Opening(Vurn_Splitter& sender);

  QString lolFake();

  void BerechnungInTextarea1();
  void ClearArrows();
  platform::Color DarkerColor(platform::Color c, double factor);
  void DrawArrow(platform::Graphics& g, double x1, double y1, double x2, double y2,
                 double arrowLength, double arrowWidth);
  void DrawDashedRectangle(platform::Graphics& g, double x1, double y1, double x2, double y2,
                           std::int64_t padX, std::int64_t padY);
  void RemoveLastArrow();
  double SnapToGrid(double v);
  void UpdateListboxWithArrows();

  // Phases of the canvas paint pass that have files of their own.
  void PaintWatermark(platform::Graphics& g);
  void PaintResultant(platform::Graphics& g, double ox, double oy, double ex, double ey);

 protected:
  void Layout() override;
  void CreateControls() override;
  void Event_Opening() override;

 private:
  void _CreateControls0();
  template <typename T>
  T& Find(const char* name) const;
};

namespace zorbanil {
// The main window's single implicit instance, created and opened on the first call.
::Window1& Window1();
// The implicit instance if there is one, without creating it.
::Window1* ExistingWindow1();
}  // namespace zorbanil

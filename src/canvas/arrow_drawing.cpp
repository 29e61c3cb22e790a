// Drawing a force arrow and the drag preview's dashed box. Neither saves the context's state:
// the settings made here stay in force for the caller, who relies on them.
#include "canvas/canvas_geometry.h"
#include "mainwindow/window1.h"
#include "platform/graphics.h"
#include "platform/text.h"

void Window1::DrawArrow(platform::Graphics& g, double x1, double y1, double x2, double y2,
                        double arrowLength, double arrowWidth) {
  g.AntiAliased = true;
  g.AntiAliasMode = 2;
  g.LineCap = 2;
  const canvas::ArrowShape s =
      canvas::ArrowGeometry(x1, y1, x2, y2, g.PenSize, arrowLength, arrowWidth);
  g.DrawLine(s.shaftFrom.x(), s.shaftFrom.y(), s.shaftTo.x(), s.shaftTo.y());

  // The head is filled, not stroked, so a dash pattern set by the caller leaves it whole.
  platform::GraphicsPath head;
  head.MoveToPoint(s.tip.x(), s.tip.y());
  head.AddLineToPoint(s.a.x(), s.a.y());
  head.AddLineToPoint(s.b.x(), s.b.y());
  head.AddLineToPoint(s.tip.x(), s.tip.y());
  g.FillPath(head, false);
}

void Window1::DrawDashedRectangle(platform::Graphics& g, double x1, double y1, double x2, double y2,
                                  std::int64_t padX, std::int64_t padY) {
  g.LineDash = {6.0, 3.0};
  g.DrawingColor = platform::RGB(128, 128, 128);
  g.PenSize = 1.5;
  g.AntiAliased = true;
  const canvas::DashedBox box = canvas::DashedBoxGeometry(x1, y1, x2, y2, padX, padY, GRID_SIZE);
  g.DrawRectangle(box.left, box.top, box.width, box.height);
  g.LineDash.clear();

  g.FontSize = 18;
  g.Bold = true;

  const QString textX = platform::Str(box.cellsX);
  g.DrawingColor = box.cellsX < 0 ? platform::RGB(255, 0, 0) : platform::RGB(0, 0, 0);
  const double tw = g.TextWidth(textX);
  g.DrawText(textX, box.left + box.width * 0.5 - tw * 0.5, box.top - 20, 0, false);

  const QString textY = platform::Str(box.cellsY);
  g.DrawingColor = box.cellsY < 0 ? platform::RGB(255, 0, 0) : platform::RGB(0, 0, 0);
  const double th = g.TextHeight();
  g.DrawText(textY, box.left + box.width + 10, box.top + box.height * 0.5 + th * 0.5, 0, false);

  g.DrawingColor = platform::RGB(0, 0, 0);
}

// The canvas paint pass. Every pass paints the whole diagram afresh from the window's fields, in
// fixed phases that hand the graphics settings on from one to the next.
#include "canvas/canvas_geometry.h"
#include "mainwindow/window1.h"
#include "platform/canvas.h"
#include "platform/graphics.h"
#include "platform/text.h"

void Window1::Canvas1_Paint(platform::Canvas& sender, platform::Graphics& g,
                            const std::vector<QRect>&) {
  // Drawing settings and the white background.
  g.AntiAliased = true;
  g.AntiAliasMode = 2;
  g.LineCap = 2;
  g.DrawingColor = platform::RGB(255, 255, 255);
  {
    const platform::Canvas& canvas = Canvas1();
    g.FillRectangle(0, 0, canvas.Width(), canvas.Height());
  }

  PaintWatermark(g);

  // Grid, in canvas pixels, following the pan offset.
  const int step = static_cast<int>(GRID_SIZE);
  const int W = sender.Width();
  const int H = sender.Height();
  g.DrawingColor = platform::RGB(173, 216, 230);
  const int x0 = canvas::GridStart(OffsetX, step);
  const int y0 = canvas::GridStart(OffsetY, step);
  for (int x = x0; x <= W; x += step) g.DrawLine(x, 0, x, H);
  for (int y = y0; y <= H; y += step) g.DrawLine(0, y, W, y);

  // The hint stays at the top left however far the view is panned.
  const QString hint = platform::EndOfLine +
                       QStringLiteral(" Linksklick: Ziehen um Pfeil zu erstellen") +
                       platform::EndOfLine + QStringLiteral(" Rechtsklick: Ziehen zum verschieben");
  g.DrawingColor = platform::RGB(128, 128, 128);
  g.TextSize = 13;
  g.Bold = false;
  g.DrawText(hint, 10, 10, 0, false);

  // From here on, world coordinates.
  g.Translate(OffsetX, OffsetY);

  // Arrows with their start dots; the chain origin is arrow 0's start, the last tip the newest
  // arrow's end.
  g.DrawingColor = platform::RGB(0, 0, 0);
  g.PenSize = 1.5;
  double ox = 0, oy = 0, ex = 0, ey = 0;
  if (arrows && arrows->Count() > 0) {
    for (const auto& [id, record] : *arrows) {
      if (id == SelectedArrowID) {
        g.DrawingColor = platform::RGB(235, 119, 17);
        g.PenSize = 3;
      } else {
        g.DrawingColor = platform::RGB(0, 0, 0);
        g.PenSize = 2;
      }
      g.FillOval(record.startX - 2.5, record.startY - 2.5, 5, 5);
      DrawArrow(g, record.startX, record.startY, record.endX, record.endY,
                static_cast<double>(record.arrowLength), static_cast<double>(record.arrowWidth));
      if (id == 0) {
        ox = record.startX;
        oy = record.startY;
      }
      ex = record.endX;
      ey = record.endY;
    }
  }

  // Axes through the chain origin.
  g.DrawingColor = platform::RGB(128, 128, 128);
  g.PenSize = 1;
  g.DrawLine(-20000, oy, static_cast<double>(std::int64_t{W} + 20000), oy);
  g.DrawLine(ox, -20000, ox, static_cast<double>(std::int64_t{H} + 20000));

  if (arrows && arrows->Count() >= 2) PaintResultant(g, ox, oy, ex, ey);

  // The drag preview lies on top of everything.
  if (isDrawing) {
    DrawDashedRectangle(g, arrowStartX, arrowStartY, arrowEndX, arrowEndY, 0, 0);
    DrawArrow(g, arrowStartX, arrowStartY, arrowEndX, arrowEndY, 17, 1);
  }
}

#include "analysis/arrow_list.h"

#include <cmath>

#include "mainwindow/window1.h"
#include "platform/canvas.h"
#include "platform/dictionary.h"
#include "platform/graphics.h"
#include "platform/list_box.h"
#include "platform/text.h"

using platform::RGB;

ArrowDirection DirectionOf(const ArrowRecord& arrow, double pi, double gridSize) {
  const double dx = arrow.endX - arrow.startX;
  const double dy = arrow.endY - arrow.startY;
  // Screen y grows downward, so -dy counts up as positive. 180 / pi is formed first.
  double angle = std::atan2(-dy, dx) * (180.0 / pi);
  // Strictly below: the negative zero of an arrow pointing right stays as it is.
  if (angle < 0) angle = angle + 360;
  const double length = std::sqrt(dx * dx + dy * dy) / gridSize;  // as exact in every build
  return {angle, length};
}

void WriteArrowRowCells(std::int64_t id, const ArrowRecord& arrow, double pi, double gridSize,
                        std::array<QString, 3>& cells) {
  const ArrowDirection d = DirectionOf(arrow, pi, gridSize);
  static const QString pattern = QStringLiteral("###0.00");
  for (QString& cell : cells) cell.resize(0);  // keeps the room for the next row
  platform::AppendStr(cells[0], id);
  platform::AppendFormat(cells[1], d.angle, pattern);
  cells[1] += u"°";
  platform::AppendFormat(cells[2], d.length, pattern);
}

QStringList ArrowRowCells(std::int64_t id, const ArrowRecord& arrow, double pi, double gridSize) {
  std::array<QString, 3> cells;
  WriteArrowRowCells(id, arrow, pi, gridSize, cells);
  return {cells[0], cells[1], cells[2]};
}

platform::Color Darker(platform::Color c, double factor) {
  const double k = 1 - factor;
  return RGB(static_cast<int>(c.Red * k), static_cast<int>(c.Green * k),
             static_cast<int>(c.Blue * k), 0);
}

platform::Color Window1::DarkerColor(platform::Color c, double factor) { return Darker(c, factor); }

void Window1::ListBox1_Opening(platform::ListBox& sender) {
  platform::ListBox& list = ListBox1();
  list.SetColumnCount(3);
  list.SetHeaderAt(0, QStringLiteral("Pfeil Nr."));
  list.SetHeaderAt(1, QStringLiteral("Winkel (°)"));
  list.SetHeaderAt(2, QStringLiteral("Länge in Blöcken"));
  sender.SetDefaultRowHeight(30);
}

void Window1::UpdateListboxWithArrows() {
  platform::ListBox& list = ListBox1();
  list.RemoveAllRows();
  if (!arrows || arrows->Count() == 0) return;
  // Ascending ids, so a row's index is its arrow's id.
  std::array<QString, 3> cells;
  for (const auto& [id, record] : *arrows) {
    WriteArrowRowCells(id, record, PI, GRID_SIZE, cells);
    list.AddRow({cells[0], cells[1], cells[2]});
  }
}

bool Window1::ListBox1_PaintCellBackground(platform::ListBox& sender, platform::Graphics& g,
                                           int row, int column) {
  // Stripe.
  g.DrawingColor = row % 2 == 1 ? RGB(255, 255, 255) : RGB(234, 242, 248);
  g.FillRectangle(0, 0, g.Width(), g.Height());

  // Lines at the top and bottom of even rows.
  if (row % 2 == 0) {
    g.DrawingColor = DarkerColor(RGB(245, 248, 255), 0.2);
    g.DrawLine(0, 0, g.Width(), 0);
    g.DrawLine(0, g.Height() - 1, g.Width(), g.Height() - 1);
  }

  // The selected row covers stripe and lines.
  if (row == sender.SelectedRowIndex()) {
    g.DrawingColor = RGB(235, 119, 17);
    g.FillRectangle(0, 0, g.Width(), g.Height());
  }

  // The box behind the angle and the length, on top of everything else.
  if ((column == 1 || column == 2) && row < sender.RowCount() && column < sender.ColumnCount()) {
    try {
      const platform::Color fill = RGB(255, 255, 204);
      const platform::Color border = DarkerColor(fill, 0.4);
      g.DrawingColor = fill;
      g.FillRoundRectangle(2, 2, g.Width() - 4, g.Height() - 4, 10, 10);
      g.DrawingColor = border;
      g.DrawRoundRectangle(2, 2, g.Width() - 4, g.Height() - 4, 10, 10);
    } catch (const platform::OutOfBoundsException&) {
      // An index out of range only ends the box; the cell keeps its background.
    }
  }
  return true;
}

bool Window1::ListBox1_PaintCellText(platform::ListBox& sender, platform::Graphics& g, int row,
                                     int column, int /*x*/, int /*y*/) {
  if (column == 1 || column == 2) {
    g.DrawingColor = RGB(0, 0, 0);
    const QString text = sender.CellTextAt(row, column);
    const double left = g.Width() - g.TextWidth(text) - 5;
    g.DrawText(text, left, g.TextHeight() * 0.5 + g.Height() * 0.5 - 2);
    return true;
  }
  if (column == 0) {
    g.DrawingColor = DarkerColor(platform::ColorFromTag(sender.RowTagAt(row)), 0.5);
    g.Bold = true;
    const QString text = sender.CellTextAt(row, 0);
    g.DrawText(text, 5, g.TextHeight() * 0.5 + g.Height() * 0.5 - 2);
    return true;
  }
  return false;
}

void Window1::ListBox1_SelectionChanged(platform::ListBox& sender) {
  SelectedArrowID = sender.SelectedRowIndex();
  Canvas1().Refresh(false);
}

bool Window1::ListBox1_MouseDown(platform::ListBox& /*sender*/, int /*x*/, int y) {
  return y < ListBox1().HeaderHeight();
}

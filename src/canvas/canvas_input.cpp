// The canvas's mouse input: right-button drags pan the view, other drags draw chained arrows
// snapped to the grid.
#include "canvas/canvas_geometry.h"
#include "mainwindow/resource_accessors.h"
#include "mainwindow/window1.h"
#include "platform/canvas.h"

void Window1::Canvas1_Opening(platform::Canvas&) { arrows = std::make_shared<ArrowCollection>(); }

double Window1::SnapToGrid(double v) { return canvas::SnapToGrid(v, GRID_SIZE); }

bool Window1::Canvas1_MouseDown(platform::Canvas& sender, int x, int y) {
  if (sender.IsContextualClick()) {
    isPanning = true;
    LastMouseX = x;
    LastMouseY = y;
    return true;
  }
  // Every arrow after the first starts at the last one's tip, wherever the press was.
  const std::int64_t count = arrows ? arrows->Count() : 0;
  if (count >= 1 && arrows->HasKey(count - 1)) {
    const ArrowRecord& last = arrows->Value(count - 1);
    arrowStartX = last.endX;
    arrowStartY = last.endY;
  } else {
    arrowStartX = canvas::SnappedWorld(x, OffsetX, GRID_SIZE);
    arrowStartY = canvas::SnappedWorld(y, OffsetY, GRID_SIZE);
  }
  isDrawing = true;
  return true;
}

void Window1::Canvas1_MouseDrag(platform::Canvas& sender, int x, int y) {
  if (isPanning) {
    OffsetX = (x - LastMouseX) + OffsetX;
    OffsetY = (y - LastMouseY) + OffsetY;
    LastMouseX = x;
    LastMouseY = y;
    sender.Refresh(false);
  } else if (isDrawing) {
    arrowEndX = canvas::SnappedWorld(x, OffsetX, GRID_SIZE);
    arrowEndY = canvas::SnappedWorld(y, OffsetY, GRID_SIZE);
    sender.Refresh(false);
  }
}

void Window1::Canvas1_MouseUp(platform::Canvas& sender, int x, int y) {
  if (isPanning) isPanning = false;
  if (!isDrawing) return;
  if (sender.IsReleaseLost()) {
    // The user let go somewhere else (a menu opened, the window went away): where is unknown, and
    // a stray arrow would move the start of every later one. The preview goes, nothing is added.
    isDrawing = false;
    sender.Refresh(false);
    return;
  }

  arrowEndX = canvas::SnappedWorld(x, OffsetX, GRID_SIZE);
  arrowEndY = canvas::SnappedWorld(y, OffsetY, GRID_SIZE);
  isDrawing = false;
  if (arrowStartX == arrowEndX && arrowStartY == arrowEndY) return;

  if (!arrows) arrows = std::make_shared<ArrowCollection>();
  ArrowRecord record;
  record.startX = arrowStartX;
  record.startY = arrowStartY;
  record.endX = arrowEndX;
  record.endY = arrowEndY;
  record.arrowLength = 17;
  record.arrowWidth = 1;
  record.cellsX = static_cast<std::int64_t>((arrowEndX - arrowStartX) / GRID_SIZE);
  record.cellsY = static_cast<std::int64_t>((arrowStartY - arrowEndY) / GRID_SIZE);
  arrows->SetValue(arrowID, record);
  arrowID = arrowID + 1;

  sender.Refresh(false);
  BerechnungInTextarea1();
  UpdateListboxWithArrows();
  if (Sound) PlayCopyOf(drop());
}

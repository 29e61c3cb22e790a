/*
 * Paints each cell by moving the painter to the cell's corner, clipping to the cell and setting
 * the option's font, then offers the background and then the text to the list's handlers. A
 * handler that is unset or answers false leaves that part to the plain painting, which uses the
 * selection's colours.
 */
#include "platform/list_box_delegate.h"

#include <QPainter>

#include "platform/dispatch.h"
#include "platform/graphics.h"
#include "platform/list_box.h"

namespace platform {

ListBoxDelegate::ListBoxDelegate(ListBox& list) : QStyledItemDelegate(&list), list_(list) {}

void ListBoxDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
  const QRect cell = option.rect;
  const int row = index.row();
  const int column = index.column();
  // The translation, clip and font are undone at the end, so they never reach the next cell.
  painter->save();
  painter->translate(cell.topLeft());
  painter->setClipRect(QRect(0, 0, cell.width(), cell.height()));
  painter->setFont(option.font);
  {
    // The graphics object lives in the inner block so it is gone before the painter is restored.
    PainterGraphics g(*painter, cell.width(), cell.height(), &layouts_);
    const bool selected = option.state & QStyle::State_Selected;
    const bool background =
        list_.PaintCellBackground &&
        GuardedAnswer([&] { return list_.PaintCellBackground(list_, g, row, column); }, true);
    if (!background) {
      g.DrawingColor = selected ? RGB(48, 140, 198) : RGB(255, 255, 255);
      g.FillRectangle(0, 0, cell.width(), cell.height());
    }
    const int textX = 4;
    // For a text height of 14 in a cell 20 high: 7 + 10 - 2 = 15.
    const int textY = static_cast<int>(g.TextHeight() * 0.5 + cell.height() * 0.5 - 2);
    const bool text =
        list_.PaintCellText &&
        GuardedAnswer([&] { return list_.PaintCellText(list_, g, row, column, textX, textY); },
                      true);
    if (!text) {
      g.DrawingColor = selected ? RGB(255, 255, 255) : RGB(0, 0, 0);
      g.DrawText(index.data().toString(), textX, textY);
    }
  }
  painter->restore();
}

}  // namespace platform

#pragma once

#include <QStyledItemDelegate>

#include "platform/text_layout_cache.h"

namespace platform {

class ListBox;

// Hands each cell to the list's paint handlers with a context whose (0, 0) is the cell's corner;
// what a handler leaves undone is painted plainly.
class ListBoxDelegate : public QStyledItemDelegate {
 public:
  explicit ListBoxDelegate(ListBox& list);

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;

 private:
  ListBox& list_;
  mutable TextLayoutCache layouts_;  // paint() is const
};

}  // namespace platform

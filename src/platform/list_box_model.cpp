/*
 * Keeps all cells in one string, with the end offset of each cell and the running cell count at
 * the end of each row. The view sees only the published rows. EndRow schedules one zero-delay
 * Publish for a batch of rows, and Publish then tells the view with a reset or with inserted rows.
 */
#include "platform/list_box_model.h"

#include <QTimer>
#include <algorithm>

namespace platform {

int ListBoxModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : published_;
}

int ListBoxModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : columns_;
}

QVariant ListBoxModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid()) return {};
  // A row may hold fewer cells than there are columns; the missing cells read as empty strings.
  return index.column() < CellCount(index.row()) ? Cell(index.row(), index.column()) : QString();
}

std::size_t ListBoxModel::FirstCell(int row) const {
  // With rowEnd_ = {2, 5}, row 1 starts at cell 2 and has 5 - 2 = 3 cells.
  return row == 0 ? 0 : rowEnd_[static_cast<std::size_t>(row) - 1];
}

int ListBoxModel::CellCount(int row) const {
  return static_cast<int>(rowEnd_[static_cast<std::size_t>(row)] - FirstCell(row));
}

QString ListBoxModel::Cell(int row, int cell) const {
  const std::size_t k = FirstCell(row) + static_cast<std::size_t>(cell);
  // With cellEnd_ = {3, 7}, cell 1 is the 4 characters of text_ from offset 3.
  const qsizetype start = k == 0 ? 0 : cellEnd_[k - 1];
  return text_.mid(start, cellEnd_[k] - start);
}

QVariant ListBoxModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  return section < headers_.size() ? headers_[section] : QString();
}

void ListBoxModel::SetColumns(int count) {
  count = std::max(0, count);
  // A new column count resets the whole model; an unchanged one leaves the view alone.
  if (count == columns_) return;
  beginResetModel();
  columns_ = count;
  while (headers_.size() < count) headers_.append(QString());
  endResetModel();
}

QString ListBoxModel::Header(int column) const {
  return column < headers_.size() ? headers_[column] : QString();
}

void ListBoxModel::SetHeader(int column, const QString& text) {
  while (headers_.size() <= column) headers_.append(QString());
  headers_[column] = text;
  emit headerDataChanged(Qt::Horizontal, column, column);
}

void ListBoxModel::Clear() {
  beginResetModel();
  text_.resize(0);  // keeps its room for the rows that follow
  cellEnd_.clear();
  rowEnd_.clear();
  // With nothing published, the next Publish takes the reset path.
  published_ = 0;
  endResetModel();
}

void ListBoxModel::Append(std::initializer_list<QStringView> cells) {
  for (QStringView cell : cells) AppendCell(cell);
  EndRow();
}

void ListBoxModel::Append(const QStringList& cells) {
  for (const QString& cell : cells) AppendCell(cell);
  EndRow();
}

void ListBoxModel::EndRow() {
  rowEnd_.push_back(cellEnd_.size());
  // Only one timer is pending at a time, so all rows appended before the event loop runs again are
  // published together.
  if (!publishPending_) {
    publishPending_ = true;
    QTimer::singleShot(0, this, [this] { Publish(); });
  }
}

void ListBoxModel::Publish() {
  publishPending_ = false;
  const int total = Rows();
  // Also catches the timer firing after a direct Publish has already shown every row.
  if (total <= published_) return;
  // A list refilled from empty is shown anew in one reset, which the view takes faster than
  // as inserted rows.
  if (published_ == 0) {
    beginResetModel();
    published_ = total;
    endResetModel();
    return;
  }
  // With 10 rows shown and 15 held, rows 10 to 14 are inserted.
  beginInsertRows({}, published_, total - 1);
  published_ = total;
  endInsertRows();
}

}  // namespace platform

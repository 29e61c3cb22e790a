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
  const QStringList& row = rows_[static_cast<std::size_t>(index.row())];
  return index.column() < row.size() ? row[index.column()] : QString();
}

QVariant ListBoxModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  return section < headers_.size() ? headers_[section] : QString();
}

void ListBoxModel::SetColumns(int count) {
  count = std::max(0, count);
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
  rows_.clear();
  published_ = 0;
  endResetModel();
}

void ListBoxModel::Append(const QStringList& cells) {
  rows_.push_back(cells);
  if (!publishPending_) {
    publishPending_ = true;
    QTimer::singleShot(0, this, [this] { Publish(); });
  }
}

void ListBoxModel::Publish() {
  publishPending_ = false;
  const int total = static_cast<int>(rows_.size());
  if (total <= published_) return;
  beginInsertRows({}, published_, total - 1);
  published_ = total;
  endInsertRows();
}

}  // namespace platform

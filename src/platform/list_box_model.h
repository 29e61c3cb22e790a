#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <vector>

namespace platform {

// The rows of a list box as plain texts. Rows added in one go reach the view together on the
// next event turn, so that rebuilding thousands of rows costs one view update.
class ListBoxModel : public QAbstractTableModel {
 public:
  explicit ListBoxModel(QObject* parent) : QAbstractTableModel(parent) {}

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  void SetColumns(int count);
  int Columns() const { return columns_; }
  QString Header(int column) const;
  void SetHeader(int column, const QString& text);

  void Clear();
  void Append(const QStringList& cells);
  // Shows the rows added since the last publication in the view now.
  void Publish();
  int Rows() const { return static_cast<int>(rows_.size()); }
  const QStringList& Row(int row) const { return rows_[static_cast<std::size_t>(row)]; }

 private:
  int columns_ = 1;
  QStringList headers_{QString()};
  std::vector<QStringList> rows_;
  int published_ = 0;
  bool publishPending_ = false;
};

}  // namespace platform

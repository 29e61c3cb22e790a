#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <QStringView>
#include <initializer_list>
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
  void Append(std::initializer_list<QStringView> cells);
  void Append(const QStringList& cells);
  // Shows the rows added since the last publication in the view now.
  void Publish();
  int Rows() const { return static_cast<int>(rowEnd_.size()); }
  int CellCount(int row) const;
  QString Cell(int row, int cell) const;

 private:
  void AppendCell(QStringView text) {
    text_ += text;
    cellEnd_.push_back(text_.size());
  }
  void EndRow();
  // Where a row's cells begin among all cells.
  std::size_t FirstCell(int row) const;

  int columns_ = 1;
  QStringList headers_{QString()};
  // The rows' cells, one after the other in one string, so that thousands of rows cost no more
  // than a few allocations; the view asks only for the cells it shows.
  QString text_;
  std::vector<qsizetype> cellEnd_;   // where each cell ends in text_
  std::vector<std::size_t> rowEnd_;  // how many cells there are up to the end of each row
  int published_ = 0;
  bool publishPending_ = false;
};

}  // namespace platform

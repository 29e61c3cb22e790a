#pragma once

#include <QStringList>
#include <QStringView>
#include <QTableView>
#include <QVariant>
#include <functional>
#include <initializer_list>

#include "platform/color.h"
#include "platform/control.h"
#include "platform/graphics.h"

namespace platform {

class ListBoxModel;

// A multi-column list. Rows are plain texts held by the list's own model, which publishes rows
// added in one go to the view, so that rebuilding thousands of rows costs one view update.
class ListBox : public QTableView, public Control {
 public:
  explicit ListBox(QWidget* parent = nullptr);
  ~ListBox() override;

  std::function<void(ListBox&)> Opening;
  std::function<bool(ListBox&, Graphics&, int row, int column)> PaintCellBackground;
  std::function<bool(ListBox&, Graphics&, int row, int column, int x, int y)> PaintCellText;
  std::function<void(ListBox&)> SelectionChanged;
  std::function<bool(ListBox&, int x, int y)> MouseDown;

  int ColumnCount() const;
  void SetColumnCount(int count);
  QString HeaderAt(int column) const;
  void SetHeaderAt(int column, const QString& text);
  int DefaultRowHeight() const { return defaultRowHeight_; }
  void SetDefaultRowHeight(int height);  // -1: the standard height

  void RemoveAllRows();
  void AddRow(const QStringList& cells);
  // The same for cells at hand as views, which are copied into the list.
  void AddRow(std::initializer_list<QStringView> cells);
  int RowCount() const;
  QString CellTextAt(int row, int column) const;  // OutOfBoundsException outside the rows
  QVariant RowTagAt(int row) const;               // the rows carry no tags: an empty value
  int SelectedRowIndex() const;                   // -1 for none
  void SetSelectedRowIndex(int row);
  // The list box's y below which a press lies in the header row.
  int HeaderHeight() const;

  void RaiseOpening() override;
  // Shows rows added since the last update in the view now, instead of on the next event turn.
  void PublishRows();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void ReportSelection();

  ListBoxModel* model_;
  int defaultRowHeight_ = -1;
  int reportedSelection_ = -1;
};

// Turns an absent row tag, or any tag that is not a colour, into black.
Color ColorFromTag(const QVariant& tag);

}  // namespace platform

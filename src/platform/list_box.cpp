/*
 * Shows rows of text cells in a table view where one whole row at a time can be selected, with no
 * editing, grid or horizontal scrolling, and with columns stretched to the width. Columns, headers
 * and rows are kept by the owned model, and the accessors here forward to it. The Opening,
 * MouseDown and SelectionChanged callbacks run through Guarded or GuardedAnswer, so an exception
 * in one is reported and Qt never sees it. A selection change, whether from the view or from
 * RemoveAllRows, reaches SelectionChanged only when the selected index differs from the one last
 * reported.
 */
#include "platform/list_box.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>

#include "platform/dispatch.h"
#include "platform/exceptions.h"
#include "platform/list_box_delegate.h"
#include "platform/list_box_model.h"

namespace platform {

ListBox::ListBox(QWidget* parent)
    : QTableView(parent), Control(static_cast<QWidget&>(*this)), model_(new ListBoxModel(this)) {
  setModel(model_);
  setItemDelegate(new ListBoxDelegate(*this));
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Tab moves the focus on to the next control, as in every other control, instead of walking
  // the cells (and with them the selected row).
  setTabKeyNavigation(false);
  setShowGrid(false);
  setWordWrap(false);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  verticalHeader()->hide();
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  horizontalHeader()->setSectionsClickable(false);
  horizontalHeader()->setHighlightSections(false);
  viewport()->installEventFilter(this);
  horizontalHeader()->installEventFilter(this);
  connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this] { ReportSelection(); });
}

ListBox::~ListBox() = default;

int ListBox::ColumnCount() const { return model_->Columns(); }
void ListBox::SetColumnCount(int count) { model_->SetColumns(count); }
QString ListBox::HeaderAt(int column) const { return model_->Header(column); }
void ListBox::SetHeaderAt(int column, const QString& text) { model_->SetHeader(column, text); }

void ListBox::SetDefaultRowHeight(int height) {
  defaultRowHeight_ = height;
  // A positive height also caps the minimum section size at 10, so a height of 24 gives a minimum
  // of 10 and a height of 6 a minimum of 6, which lets rows be that short. Zero or less returns
  // both sizes to the header's defaults.
  verticalHeader()->setMinimumSectionSize(height > 0 ? std::min(height, 10) : -1);
  if (height > 0)
    verticalHeader()->setDefaultSectionSize(height);
  else
    verticalHeader()->resetDefaultSectionSize();
}

void ListBox::RemoveAllRows() {
  model_->Clear();
  // A model reset drops the selection silently; the list's user still hears of it.
  ReportSelection();
}

void ListBox::AddRow(const QStringList& cells) { model_->Append(cells); }
void ListBox::AddRow(std::initializer_list<QStringView> cells) { model_->Append(cells); }
void ListBox::PublishRows() { model_->Publish(); }
int ListBox::RowCount() const { return model_->Rows(); }

QString ListBox::CellTextAt(int row, int column) const {
  if (row < 0 || row >= model_->Rows() || column < 0 || column >= model_->Columns())
    throw OutOfBoundsException("ListBox: cell out of range");
  // A row may hold fewer cells than there are columns; a column inside the range but past that
  // row's cells reads as empty text.
  return column < model_->CellCount(row) ? model_->Cell(row, column) : QString();
}

QVariant ListBox::RowTagAt(int row) const {
  if (row < 0 || row >= model_->Rows()) throw OutOfBoundsException("ListBox: row out of range");
  return {};
}

int ListBox::SelectedRowIndex() const {
  const QModelIndexList rows = selectionModel()->selectedRows();
  // Gives -1 when nothing is selected. With single selection, at most one row is listed.
  return rows.isEmpty() ? -1 : rows.first().row();
}

void ListBox::SetSelectedRowIndex(int row) {
  PublishRows();
  // An index outside the rows, -1 included, clears the selection.
  if (row < 0 || row >= model_->rowCount())
    clearSelection();
  else
    selectRow(row);
}

int ListBox::HeaderHeight() const {
  const QHeaderView* header = horizontalHeader();
  if (header->isHidden()) return 0;
  // Gives the header's bottom edge in the list's own coordinates, so any frame above the header is
  // counted too.
  return header->mapTo(this, QPoint(0, header->height())).y();
}

void ListBox::RaiseOpening() {
  if (Opening) Guarded([&] { Opening(*this); });
}

bool ListBox::eventFilter(QObject* watched, QEvent* event) {
  // Presses on the rows area or the header go to MouseDown in list coordinates. An answer of true
  // swallows the press, so the view does not act on it. A handler that throws counts as false.
  if (event->type() == QEvent::MouseButtonPress && MouseDown &&
      (watched == viewport() || watched == horizontalHeader())) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint p = static_cast<QWidget*>(watched)->mapTo(this, mouse->position().toPoint());
    if (GuardedAnswer([&] { return MouseDown(*this, p.x(), p.y()); }, false)) return true;
  }
  return QTableView::eventFilter(watched, event);
}

// Keys as in a list box: Home and End go to the first and last row rather than across the
// columns, and Up or Down with nothing selected select the first row, not the one after the
// current cell the view keeps without a selection.
void ListBox::keyPressEvent(QKeyEvent* event) {
  PublishRows();
  const int rows = model_->rowCount();
  int row = -1;
  switch (event->key()) {
    case Qt::Key_Home:
      row = 0;
      break;
    case Qt::Key_End:
      row = rows - 1;
      break;
    case Qt::Key_Up:
    case Qt::Key_Down:
      if (SelectedRowIndex() < 0) row = 0;
      break;
    default:
      break;
  }
  // Any other key, and every key in an empty list, keeps the table view's own behaviour. For
  // example, End in a list of 5 rows selects row 4.
  if (rows == 0 || row < 0) {
    QTableView::keyPressEvent(event);
    return;
  }
  selectRow(row);
  event->accept();
}

void ListBox::ReportSelection() {
  const int now = SelectedRowIndex();
  // Repeated signals for the same index stay silent, such as -1 after clearing a list that already
  // had nothing selected.
  if (now == reportedSelection_) return;
  reportedSelection_ = now;
  if (SelectionChanged) Guarded([&] { SelectionChanged(*this); });
}

Color ColorFromTag(const QVariant& tag) {
  if (tag.canConvert<QColor>()) {
    const QColor c = tag.value<QColor>();
    // The alpha is stored inverted: an opaque QColor (alpha 255) gives a Color alpha of 0, and a
    // fully transparent one gives 255. A tag without a valid colour gives black.
    if (c.isValid()) return RGB(c.red(), c.green(), c.blue(), 255 - c.alpha());
  }
  return RGB(0, 0, 0);
}

}  // namespace platform

/*
 * Implements the window controls. Control keeps its bounds as given and moves its locked edges by
 * each change of the content size. Canvas and ContainerControl follow one pressed button until its
 * release. ListBox shows rows of plain text from a model that holds every row but reveals new ones
 * to the view in one insertion, on the next event turn or when PublishRows is called. A delegate
 * paints each cell through the list's handlers, or in plain default colours when they decline.
 * TextArea rebuilds only the lines from the first difference onward, and Separator draws a
 * horizontal rule.
 */
#include "platform/controls.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "platform/dictionary.h"
#include "platform/dispatch.h"

namespace platform {

namespace {

// QRegion splits into non-overlapping rectangles, and each one is copied in turn.
std::vector<QRect> Areas(const QPaintEvent* event) {
  std::vector<QRect> areas;
  for (const QRect& r : event->region()) areas.push_back(r);
  return areas;
}

// Rounds toward minus infinity rather than zero, so -0.5 becomes -1 and a point left of the widget
// stays negative.
int Floor(double v) { return static_cast<int>(std::floor(v)); }

}  // namespace

// ---- Control

void Control::SetBounds(int left, int top, int width, int height) {
  bounds_ = {left, top, width, height};
  // Anchors to the parent's current size so that a later FollowContentSize measures only what
  // changes from now on; without a parent the anchor is left as it was.
  if (widget_.parentWidget()) anchorContent_ = widget_.parentWidget()->size();
  Apply(bounds_);
}

void Control::FollowContentSize(QSize content) {
  // A default QSize is invalid, so the first call anchors to the given size and moves nothing.
  if (!anchorContent_.isValid()) anchorContent_ = content;
  // For example, content growing from 400 to 450 wide gives dw 50: with both horizontal locks the
  // width grows by 50, and with LockRight alone the left edge moves by 50.
  const int dw = content.width() - anchorContent_.width();
  const int dh = content.height() - anchorContent_.height();
  // Unclamped, so shrinking the window below a control's size and growing it back restores it.
  if (LockRight) (LockLeft ? bounds_.width : bounds_.left) += dw;
  // Likewise vertically: content going from 300 to 280 high moves a control locked only at the
  // bottom up by 20.
  if (LockBottom) (LockTop ? bounds_.height : bounds_.top) += dh;
  anchorContent_ = content;
  Apply(bounds_);
}

void Control::Apply(const Bounds& b) {
  // Only the widget sees the clamped size; bounds_ keeps the negative value.
  widget_.setGeometry(b.left, b.top, std::max(0, b.width), std::max(0, b.height));
}

// ---- Canvas

Canvas::Canvas(QWidget* parent) : QWidget(parent), Control(static_cast<QWidget&>(*this)) {
  // Qt then skips erasing before paintEvent, so Paint must cover every area it is given, or the
  // old pixels stay.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::NoFocus);
  // Without tracking, moves arrive only while a button is down.
  setMouseTracking(false);
}

void Canvas::Refresh(bool immediately) {
  if (immediately)
    repaint();
  else
    update();
}

void Canvas::RaiseOpening() {
  if (Opening) Guarded([&] { Opening(*this); });
}

void Canvas::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  PainterGraphics g(painter, width(), height());
  if (Paint) Guarded([&] { Paint(*this, g, Areas(event)); });
}

void Canvas::mousePressEvent(QMouseEvent* event) {
  if (button_ != Qt::NoButton) return;  // a second button during a drag
  // The button is recorded before MouseDown runs, so IsContextualClick is already true inside the
  // handler for a right press.
  button_ = event->button();
  contextual_ = button_ == Qt::RightButton;
  const QPointF p = event->position();
  const bool taken =
      MouseDown &&
      GuardedAnswer([&] { return MouseDown(*this, Floor(p.x()), Floor(p.y())); }, false);
  // A press with no handler, or one the handler declines, is forgotten, so its moves and release
  // are ignored and the next press is taken.
  if (!taken) {
    button_ = Qt::NoButton;
    contextual_ = false;
  }
}

void Canvas::mouseMoveEvent(QMouseEvent* event) {
  // A move is reported only while the followed button is still in the event's held buttons.
  if (button_ == Qt::NoButton || !(event->buttons() & button_)) return;
  const QPointF p = event->position();
  if (MouseDrag) Guarded([&] { MouseDrag(*this, Floor(p.x()), Floor(p.y())); });
}

void Canvas::mouseReleaseEvent(QMouseEvent* event) {
  // The button is cleared before MouseUp, while contextual_ stays set until the handler returns.
  if (button_ == Qt::NoButton || event->button() != button_) return;
  button_ = Qt::NoButton;
  const QPointF p = event->position();
  if (MouseUp) Guarded([&] { MouseUp(*this, Floor(p.x()), Floor(p.y())); });
  contextual_ = false;
}

// ---- ListBox

class ListBoxModel : public QAbstractTableModel {
 public:
  // The list box is the parent, so Qt deletes the model along with it.
  explicit ListBoxModel(QObject* parent) : QAbstractTableModel(parent) {}

  int rowCount(const QModelIndex& parent = {}) const override {
    // The view sees only published rows, which lag behind rows_ until Publish runs.
    return parent.isValid() ? 0 : published_;
  }
  int columnCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : columns_;
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (role != Qt::DisplayRole || !index.isValid()) return {};
    // A row with fewer cells than columns shows empty text in the missing ones.
    const QStringList& row = rows_[static_cast<std::size_t>(index.row())];
    return index.column() < row.size() ? row[index.column()] : QString();
  }
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    return section < headers_.size() ? headers_[section] : QString();
  }

  void SetColumns(int count) {
    // A negative count becomes 0, and an unchanged count avoids a reset. headers_ grows but never
    // shrinks, so it always has at least columns_ entries, and dropped header texts return if the
    // count grows back.
    count = std::max(0, count);
    if (count == columns_) return;
    beginResetModel();
    columns_ = count;
    while (headers_.size() < count) headers_.append(QString());
    endResetModel();
  }
  int Columns() const { return columns_; }
  QString Header(int column) const {
    return column < headers_.size() ? headers_[column] : QString();
  }
  void SetHeader(int column, const QString& text) {
    while (headers_.size() <= column) headers_.append(QString());
    headers_[column] = text;
    emit headerDataChanged(Qt::Horizontal, column, column);
  }

  void Clear() {
    // A publish already scheduled still fires, but it finds total not above published_ and
    // returns.
    beginResetModel();
    rows_.clear();
    published_ = 0;
    endResetModel();
  }
  void Append(const QStringList& cells) {
    rows_.push_back(cells);
    // Only the first append after a publish schedules the timer, so 5000 appends in one go cause a
    // single insertion of rows 0 to 4999.
    if (!publishPending_) {
      publishPending_ = true;
      // With this model as the context object, the timer's call is dropped if the model is
      // destroyed first.
      QTimer::singleShot(0, this, [this] { Publish(); });
    }
  }
  void Publish() {
    // The flag is cleared first, so rows appended after this call schedule another publish.
    publishPending_ = false;
    const int total = static_cast<int>(rows_.size());
    if (total <= published_) return;
    // For example, with 3 rows published and 7 held, the view is told of rows 3 to 6.
    beginInsertRows({}, published_, total - 1);
    published_ = total;
    endInsertRows();
  }
  int Rows() const { return static_cast<int>(rows_.size()); }
  const QStringList& Row(int row) const { return rows_[static_cast<std::size_t>(row)]; }

 private:
  int columns_ = 1;
  QStringList headers_{QString()};
  std::vector<QStringList> rows_;
  // Never more than rows_.size(); Clear brings both back to zero.
  int published_ = 0;
  bool publishPending_ = false;
};

// Hands each cell to the list's paint handlers with a context whose (0, 0) is the cell's corner.
class ListBoxDelegate : public QStyledItemDelegate {
 public:
  // Parenting the delegate to the list ties its lifetime to the list's.
  explicit ListBoxDelegate(ListBox& list) : QStyledItemDelegate(&list), list_(list) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    const QRect cell = option.rect;
    const int row = index.row();
    const int column = index.column();
    painter->save();
    // Translating and clipping gives the handlers coordinates from the cell's corner and keeps
    // their drawing inside the cell; save and restore undo both.
    painter->translate(cell.topLeft());
    painter->setClipRect(QRect(0, 0, cell.width(), cell.height()));
    painter->setFont(option.font);
    {
      PainterGraphics g(painter[0], cell.width(), cell.height());
      const bool selected = option.state & QStyle::State_Selected;
      // A handler returns true when it painted the background itself; otherwise the cell is filled
      // blue when selected and white when not.
      const bool background =
          list_.PaintCellBackground &&
          GuardedAnswer([&] { return list_.PaintCellBackground(list_, g, row, column); }, true);
      if (!background) {
        g.DrawingColor = selected ? RGB(48, 140, 198) : RGB(255, 255, 255);
        g.FillRectangle(0, 0, cell.width(), cell.height());
      }
      const int textX = 4;
      // The y is centred on the cell and truncated: with a text height of 14 and a cell 20 high,
      // it is 7 + 10 - 2 = 15.
      const int textY = static_cast<int>(g.TextHeight() * 0.5 + cell.height() * 0.5 - 2);
      const bool text =
          list_.PaintCellText &&
          GuardedAnswer([&] { return list_.PaintCellText(list_, g, row, column, textX, textY); },
                        true);
      if (!text) {
        g.DrawingColor = selected ? RGB(255, 255, 255) : RGB(0, 0, 0);
        // The default text is the model's display string for the cell.
        g.DrawText(index.data().toString(), textX, textY);
      }
    }
    painter->restore();
  }

 private:
  ListBox& list_;
};

ListBox::ListBox(QWidget* parent)
    : QTableView(parent), Control(static_cast<QWidget&>(*this)), model_(new ListBoxModel(this)) {
  setModel(model_);
  setItemDelegate(new ListBoxDelegate(*this));
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  // No trigger opens an editor, so the cells stay read-only.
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
  // Columns stretch to share the width, and horizontal scrolling is off, so every column always
  // fits.
  horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  horizontalHeader()->setSectionsClickable(false);
  horizontalHeader()->setHighlightSections(false);
  // These filters let MouseDown see presses on the cells and the header before the table view acts
  // on them.
  viewport()->installEventFilter(this);
  horizontalHeader()->installEventFilter(this);
  // Selection changes made by the user or by code both reach ReportSelection.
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
  // The minimum section size is lowered to at most 10 so that small heights are accepted: a height
  // of 8 gives a minimum of 8, and 24 gives 10. A height of 0 or less returns to the header's
  // default size.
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

// The row counts at once for RowCount and CellTextAt, but the view shows it only after publishing.
void ListBox::AddRow(const QStringList& cells) { model_->Append(cells); }
void ListBox::PublishRows() { model_->Publish(); }
int ListBox::RowCount() const { return model_->Rows(); }

QString ListBox::CellTextAt(int row, int column) const {
  // Rows are checked against all held rows, including unpublished ones; a column within range but
  // past the row's own cells reads as empty.
  if (row < 0 || row >= model_->Rows() || column < 0 || column >= model_->Columns())
    throw OutOfBoundsException("ListBox: cell out of range");
  const QStringList& cells = model_->Row(row);
  return column < cells.size() ? cells[column] : QString();
}

QVariant ListBox::RowTagAt(int row) const {
  // Only the index is checked; every valid row gives an empty value.
  if (row < 0 || row >= model_->Rows()) throw OutOfBoundsException("ListBox: row out of range");
  return {};
}

int ListBox::SelectedRowIndex() const {
  // Rows are selected whole and one at a time, so the first selected row is the only one.
  const QModelIndexList rows = selectionModel()->selectedRows();
  return rows.isEmpty() ? -1 : rows.first().row();
}

void ListBox::SetSelectedRowIndex(int row) {
  // Publishing first lets a row just added be selected; any index outside the published rows, -1
  // included, clears the selection.
  PublishRows();
  if (row < 0 || row >= model_->rowCount())
    clearSelection();
  else
    selectRow(row);
}

int ListBox::HeaderHeight() const {
  const QHeaderView* header = horizontalHeader();
  if (header->isHidden()) return 0;
  // The header's bottom edge is mapped into list coordinates, so it includes any frame above the
  // header.
  return header->mapTo(this, QPoint(0, header->height())).y();
}

void ListBox::RaiseOpening() {
  if (Opening) Guarded([&] { Opening(*this); });
}

bool ListBox::eventFilter(QObject* watched, QEvent* event) {
  // Answering true consumes the press, so the view neither selects nor moves the current cell for
  // it.
  if (event->type() == QEvent::MouseButtonPress && MouseDown &&
      (watched == viewport() || watched == horizontalHeader())) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    // The point is mapped from the widget that was pressed, so cell and header presses share list
    // coordinates, the same ones HeaderHeight uses.
    const QPoint p = static_cast<QWidget*>(watched)->mapTo(this, mouse->position().toPoint());
    if (GuardedAnswer([&] { return MouseDown(*this, p.x(), p.y()); }, false)) return true;
  }
  return QTableView::eventFilter(watched, event);
}

void ListBox::ReportSelection() {
  const int now = SelectedRowIndex();
  // Only a real change of index is reported; clearing a list with nothing selected goes from -1 to
  // -1 and raises nothing.
  if (now == reportedSelection_) return;
  reportedSelection_ = now;
  if (SelectionChanged) Guarded([&] { SelectionChanged(*this); });
}

Color ColorFromTag(const QVariant& tag) {
  if (tag.canConvert<QColor>()) {
    const QColor c = tag.value<QColor>();
    // QColor opacity is turned back into this Color's transparency, so a QColor alpha of 255 gives
    // Alpha 0.
    if (c.isValid()) return RGB(c.red(), c.green(), c.blue(), 255 - c.alpha());
  }
  return RGB(0, 0, 0);
}

// ---- TextArea

TextArea::TextArea(QWidget* parent)
    : QPlainTextEdit(parent), Control(static_cast<QWidget&>(*this)) {
  // The vertical bar is always shown, so the text width does not change as the text grows past one
  // screen.
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void TextArea::SetText(const QString& text) {
  // The revision differs after typing or any other edit, and refreshing shown_ makes the
  // comparison use what is really there.
  if (document()->revision() != shownRevision_) shown_ = toPlainText();  // changed elsewhere
  qsizetype common = 0;
  const qsizetype limit = std::min(shown_.size(), text.size());
  while (common < limit && shown_[common] == text[common]) ++common;
  // Replace from the start of the line where the texts part, so no line is joined or split
  // inside the document's own blocks.
  while (common > 0 && text[common - 1] != QLatin1Char('\n')) --common;
  // A difference in the first line replaces everything; setPlainText also clears the undo history.
  if (common == 0) {
    setPlainText(text);
  } else {
    QTextCursor cursor(document());
    cursor.setPosition(static_cast<int>(common));
    // The selection from common to the end is what insertText replaces.
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor.insertText(text.mid(common));
  }
  shown_ = text;
  // The revision is recorded after this method's own edit, so the next call sees no outside
  // change.
  shownRevision_ = document()->revision();
}

void TextArea::SetBackgroundColor(Color color) {
  QPalette p = palette();
  p.setColor(QPalette::Base, color.ToQColor());
  setPalette(p);
  // The hidden selection copies Base and Text, so it must be recomputed whenever they change.
  ApplySelectionColors();
}

void TextArea::SetTextColor(Color color) {
  QPalette p = palette();
  p.setColor(QPalette::Text, color.ToQColor());
  setPalette(p);
  ApplySelectionColors();
}

void TextArea::SetHideSelection(bool hide) {
  hideSelection_ = hide;
  ApplySelectionColors();
}

// Without the focus the text control paints its selection in the palette's inactive colours;
// making those the plain text colours hides the selection until the focus comes back.
void TextArea::ApplySelectionColors() {
  QPalette p = palette();
  // The application palette for this widget supplies the inactive colours again when hiding is
  // turned off.
  const QPalette standard = QApplication::palette(this);
  for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText}) {
    const QPalette::ColorRole plain = role == QPalette::Highlight ? QPalette::Base : QPalette::Text;
    p.setBrush(QPalette::Inactive, role,
               hideSelection_ ? p.brush(QPalette::Inactive, plain)
                              : standard.brush(QPalette::Inactive, role));
  }
  setPalette(p);
}

// ---- Separator

Separator::Separator(QWidget* parent) : QFrame(parent), Control(static_cast<QWidget&>(*this)) {
  // A sunken horizontal line gives the rule its look.
  setFrameShape(QFrame::HLine);
  setFrameShadow(QFrame::Sunken);
}

// ---- ContainerControl

ContainerControl::ContainerControl(QWidget* parent)
    : QWidget(parent), Control(static_cast<QWidget&>(*this)) {
  setFocusPolicy(Qt::NoFocus);
}

void ContainerControl::SetMouseCursor(Cursor cursor) {
  cursor_ = cursor;
  switch (cursor) {
    case Cursor::Standard:
      unsetCursor();
      break;
    case Cursor::ArrowEastWest:
      setCursor(Qt::SizeHorCursor);
      break;
    case Cursor::ArrowNorthSouth:
      setCursor(Qt::SizeVerCursor);
      break;
  }
}

void ContainerControl::Refresh(bool immediately) {
  if (immediately)
    repaint();
  else
    update();
}

// By default the control declines presses and ignores the rest.
bool ContainerControl::Event_MouseDown(int, int) { return false; }
void ContainerControl::Event_MouseDrag(int, int) {}
void ContainerControl::Event_MouseEnter() {}
void ContainerControl::Event_MouseExit() {}
void ContainerControl::Event_Paint(Graphics&, const std::vector<QRect>&) {}

void ContainerControl::RaiseOpening() {
  if (Opening) Guarded([&] { Opening(*this); });
}

void ContainerControl::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  // The fill comes first so that Event_Paint draws over it.
  if (HasBackgroundColor) painter.fillRect(rect(), BackgroundColor.ToQColor());
  PainterGraphics g(painter, width(), height());
  Guarded([&] { Event_Paint(g, Areas(event)); });
}

void ContainerControl::mousePressEvent(QMouseEvent* event) {
  // While one button is followed, any other press is ignored.
  if (button_ != Qt::NoButton) return;
  const QPointF p = event->position();
  // The button is followed only when Event_MouseDown answers true.
  if (GuardedAnswer([&] { return Event_MouseDown(Floor(p.x()), Floor(p.y())); }, false))
    button_ = event->button();
}

void ContainerControl::mouseMoveEvent(QMouseEvent* event) {
  if (button_ == Qt::NoButton || !(event->buttons() & button_)) return;
  // The position is mapped when the event arrives, so it is in this control's own coordinates
  // even after an earlier step has moved the control.
  const QPointF p = event->position();
  Guarded([&] { Event_MouseDrag(Floor(p.x()), Floor(p.y())); });
}

void ContainerControl::mouseReleaseEvent(QMouseEvent* event) {
  // A release of the followed button clears it; a release always names a real button, so it never
  // matches NoButton.
  if (event->button() == button_) button_ = Qt::NoButton;
}

// Enter and exit are passed on whether or not a button is followed.
void ContainerControl::enterEvent(QEnterEvent*) {
  Guarded([&] { Event_MouseEnter(); });
}
void ContainerControl::leaveEvent(QEvent*) {
  Guarded([&] { Event_MouseExit(); });
}

}  // namespace platform

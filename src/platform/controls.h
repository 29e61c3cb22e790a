#pragma once

#include <QFrame>
#include <QPlainTextEdit>
#include <QTableView>
#include <QWidget>
#include <functional>
#include <vector>

#include "platform/color.h"
#include "platform/graphics.h"

namespace platform {

class ListBoxModel;

// What every control placed on a window has: a place, a size and edge locks. A locked edge keeps
// its distance from the same edge of the window's content area when that area is resized.
class Control {
 public:
  explicit Control(QWidget& widget) : widget_(widget) {}
  virtual ~Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  QWidget& Widget() const { return widget_; }

  int Left() const { return widget_.x(); }
  int Top() const { return widget_.y(); }
  int Width() const { return widget_.width(); }
  int Height() const { return widget_.height(); }
  void SetLeft(int left) { SetBounds(left, bounds_.top, bounds_.width, bounds_.height); }
  void SetTop(int top) { SetBounds(bounds_.left, top, bounds_.width, bounds_.height); }
  // A negative size shows as an empty control.
  void SetWidth(int width) { SetBounds(bounds_.left, bounds_.top, width, bounds_.height); }
  void SetHeight(int height) { SetBounds(bounds_.left, bounds_.top, bounds_.width, height); }
  void SetBounds(int left, int top, int width, int height);

  bool LockLeft = false, LockTop = false, LockRight = false, LockBottom = false;

  // Called by the window: the control's Opening event, and the content area's new size.
  virtual void RaiseOpening() {}
  void FollowContentSize(QSize content);

 private:
  struct Bounds {
    int left = 0, top = 0, width = 0, height = 0;
  };
  void Apply(const Bounds& b);

  QWidget& widget_;
  Bounds bounds_;        // as last set or moved by the locks, before any clamping
  QSize anchorContent_;  // the content size bounds_ belongs to
};

// A drawing surface. It reports the press of one button, its drags and the release of that same
// button; other buttons pressed meanwhile are ignored.
class Canvas : public QWidget, public Control {
 public:
  explicit Canvas(QWidget* parent = nullptr);

  std::function<void(Canvas&, Graphics&, const std::vector<QRect>&)> Paint;
  std::function<bool(Canvas&, int, int)> MouseDown;
  std::function<void(Canvas&, int, int)> MouseDrag;
  std::function<void(Canvas&, int, int)> MouseUp;
  std::function<void(Canvas&)> Opening;

  // True while the press being handled (or dragged) is the right button's.
  bool IsContextualClick() const { return contextual_; }
  void Refresh(bool immediately = true);
  void RaiseOpening() override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  Qt::MouseButton button_ = Qt::NoButton;
  bool contextual_ = false;
};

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

 private:
  friend class ListBoxDelegate;
  void ReportSelection();

  ListBoxModel* model_;
  int defaultRowHeight_ = -1;
  int reportedSelection_ = -1;
};

// Turns an absent row tag, or any tag that is not a colour, into black.
Color ColorFromTag(const QVariant& tag);

class TextArea : public QPlainTextEdit, public Control {
 public:
  explicit TextArea(QWidget* parent = nullptr);

  QString Text() const { return toPlainText(); }
  // Replaces the whole text. Only the part that differs from the text shown is rebuilt, so a long
  // text that changes at its end is replaced quickly.
  void SetText(const QString& text);
  void SetBackgroundColor(Color color);
  void SetTextColor(Color color);
  // Whether a selection shows only while the text area has the focus.
  bool HideSelection() const { return hideSelection_; }
  void SetHideSelection(bool hide);

 private:
  void ApplySelectionColors();

  bool hideSelection_ = false;
  QString shown_;  // the text last set, to find what changed
  int shownRevision_ = -1;
};

class Separator : public QFrame, public Control {
 public:
  explicit Separator(QWidget* parent = nullptr);
};

// A control that a class extends: it paints and handles the mouse itself, through the Event_
// operations, and its user handles its Opening event.
class ContainerControl : public QWidget, public Control {
 public:
  enum class Cursor { Standard, ArrowEastWest, ArrowNorthSouth };

  explicit ContainerControl(QWidget* parent = nullptr);

  std::function<void(ContainerControl&)> Opening;

  Cursor MouseCursor() const { return cursor_; }
  void SetMouseCursor(Cursor cursor);
  void Refresh(bool immediately = true);
  Color BackgroundColor = RGB(255, 255, 255);
  bool HasBackgroundColor = false;

  virtual bool Event_MouseDown(int x, int y);
  virtual void Event_MouseDrag(int x, int y);
  virtual void Event_MouseEnter();
  virtual void Event_MouseExit();
  virtual void Event_Paint(Graphics& g, const std::vector<QRect>& areas);

  void RaiseOpening() override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  Cursor cursor_ = Cursor::Standard;
  Qt::MouseButton button_ = Qt::NoButton;
};

}  // namespace platform

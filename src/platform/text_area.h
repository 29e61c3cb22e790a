#pragma once

#include <QPlainTextEdit>

#include "platform/color.h"
#include "platform/control.h"

namespace platform {

// A multi-line text area whose whole text is replaced at once.
class TextArea : public QPlainTextEdit, public Control {
 public:
  explicit TextArea(QWidget* parent = nullptr);
  ~TextArea() override;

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
  void FocusMoved(QWidget* now);
  void ApplySelectionColors();

  bool hideSelection_ = false;
  // Whether the text area holds the focus as the user sees it: the menu bar and an open menu
  // take Qt's focus, not the user's.
  bool focused_ = false;
  QMetaObject::Connection focusWatch_;
  QString shown_;  // the text last set, to find what changed
  int shownRevision_ = -1;
};

}  // namespace platform

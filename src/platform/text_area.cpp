#include "platform/text_area.h"

#include <QApplication>
#include <QMenuBar>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <cstring>

namespace platform {

TextArea::TextArea(QWidget* parent)
    : QPlainTextEdit(parent), Control(static_cast<QWidget&>(*this)) {
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  focusWatch_ = connect(qApp, &QApplication::focusChanged, this,
                        [this](QWidget*, QWidget* now) { FocusMoved(now); });
  // The text is the program's, replaced whole: there is nothing for the user to undo, and a
  // history would keep every replaced line for good.
  document()->setUndoRedoEnabled(false);
}

// Going away clears the focus, and the news must not reach a text area that is no longer one.
TextArea::~TextArea() { disconnect(focusWatch_); }

void TextArea::SetText(const QString& text) {
  if (document()->revision() != shownRevision_) shown_ = toPlainText();  // changed elsewhere
  // How far the texts agree: whole blocks compared at once, then the characters of the first
  // block that differs.
  qsizetype common = 0;
  const qsizetype limit = std::min(shown_.size(), text.size());
  constexpr qsizetype kBlock = 256;
  while (common + kBlock <= limit &&
         std::memcmp(shown_.constData() + common, text.constData() + common,
                     kBlock * sizeof(QChar)) == 0)
    common += kBlock;
  while (common < limit && shown_[common] == text[common]) ++common;
  // Replace from the start of the line where the texts part, so no line is joined or split
  // inside the document's own blocks.
  while (common > 0 && text[common - 1] != QLatin1Char('\n')) --common;
  if (common == 0) {
    setPlainText(text);
  } else {
    QTextCursor cursor(document());
    cursor.setPosition(static_cast<int>(common));
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor.insertText(text.mid(common));
  }
  shown_ = text;
  shownRevision_ = document()->revision();
}

void TextArea::SetBackgroundColor(Color color) {
  QPalette p = palette();
  p.setColor(QPalette::Base, color.ToQColor());
  setPalette(p);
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

// The focus as the user sees it changes with Qt's, except that a menu leaves it where it was: the
// user picks Copy seeing what it copies.
void TextArea::FocusMoved(QWidget* now) {
  if (now && (qobject_cast<QMenuBar*>(now) || now->window()->windowType() == Qt::Popup)) return;
  if (focused_ == (now == this)) return;
  focused_ = now == this;
  if (hideSelection_) ApplySelectionColors();
}

// Without Qt's focus, also while a menu is open, the text control paints its selection in the
// palette's inactive colours. Hiding the selection makes those the plain text colours while the
// text area lacks the focus; while a menu has only taken Qt's focus they are the active ones.
void TextArea::ApplySelectionColors() {
  QPalette p = palette();
  const QPalette standard = QApplication::palette(this);
  for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText}) {
    const QPalette::ColorRole plain = role == QPalette::Highlight ? QPalette::Base : QPalette::Text;
    QBrush brush = standard.brush(QPalette::Inactive, role);
    if (hideSelection_)
      brush =
          focused_ ? standard.brush(QPalette::Active, role) : p.brush(QPalette::Inactive, plain);
    p.setBrush(QPalette::Inactive, role, brush);
  }
  setPalette(p);
}

}  // namespace platform

#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QWidget;

// What a test does to a modal dialog; it must close the dialog.
using DialogAnswer = std::function<void(QWidget& dialog)>;

// Presses the button with this caption; a dialog without one fails the test and is closed.
DialogAnswer PressButton(const QString& caption);
// Presses Escape on the dialog.
void PressEscape(QWidget& dialog);

// Answers each modal dialog that opens while it lives and notes what the first one showed. Made
// before the action that opens a dialog; a dialog nobody expected is answered too, so a test never
// hangs in one, and Seen() tells whether one came. An answer that leaves its dialog open fails the
// test, and the dialog is closed.
class NextDialog {
 public:
  explicit NextDialog(DialogAnswer answer);
  ~NextDialog();
  NextDialog(const NextDialog&) = delete;
  NextDialog& operator=(const NextDialog&) = delete;

  int Seen() const;
  const QString& Text() const;
  const QString& Explanation() const;
  const QStringList& Captions() const;

 private:
  class Watcher;
  std::unique_ptr<Watcher> watcher_;
};

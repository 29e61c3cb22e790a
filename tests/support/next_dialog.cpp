/*
 * Lets a test answer modal dialogs without hanging. A Watcher filters events for the whole
 * application. When a modal window is shown, it queues the answer for the next turn of the event
 * loop, by which time the dialog's own loop is running. The first dialog answered has its text,
 * informative text and button captions noted for NextDialog's getters. An answer that leaves its
 * dialog visible fails the test, and the dialog is then closed.
 */
#include "support/next_dialog.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace {

// Rejecting a QDialog ends its exec loop with a result, and any other window is just closed.
void Close(QWidget& dialog) {
  if (auto* d = qobject_cast<QDialog*>(&dialog))
    d->reject();
  else
    dialog.close();
}

}  // namespace

DialogAnswer PressButton(const QString& caption) {
  return [caption](QWidget& dialog) {
    QStringList captions;
    // A match clicks and returns at once, so the captions are gathered only for the failure
    // message.
    for (QAbstractButton* b : dialog.findChildren<QAbstractButton*>()) {
      if (b->text() == caption) {
        b->click();
        return;
      }
      captions << b->text();
    }
    ADD_FAILURE() << "no button " << caption.toStdString() << " on the dialog, only "
                  << captions.join(QStringLiteral(", ")).toStdString();
    Close(dialog);
  };
}

void PressEscape(QWidget& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); }

// Sees a modal window being shown and answers it once the dialog's own event loop runs: a dialog
// closed before that loop starts would leave the loop waiting for ever.
class NextDialog::Watcher : public QObject {
 public:
  explicit Watcher(DialogAnswer answer) : answer_(std::move(answer)) {
    qApp->installEventFilter(this);
  }
  ~Watcher() override { qApp->removeEventFilter(this); }

  int seen = 0;
  QString text, explanation;
  QStringList captions;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
      auto* widget = static_cast<QWidget*>(watched);
      if (widget->isWindow() && widget->isModal()) {
        // The QPointer lets the queued call skip a dialog that was destroyed before it ran, and
        // one already hidden by then is also left alone.
        QTimer::singleShot(0, this, [this, dialog = QPointer<QWidget>(widget)] {
          if (dialog && dialog->isVisible()) Answer(*dialog);
        });
      }
    }
    // Returning false lets the Show event still reach the dialog.
    return false;
  }

 private:
  void Answer(QWidget& dialog) {
    // seen counts every dialog answered, but only the first one is noted.
    if (seen++ == 0) Note(dialog);
    // The answer may delete the dialog, so its visibility afterwards is read through a guard.
    QPointer<QWidget> guard(&dialog);
    answer_(dialog);
    if (guard && guard->isVisible()) {
      ADD_FAILURE() << "the answer left the dialog open";
      Close(*guard);
    }
  }

  void Note(QWidget& dialog) {
    if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
      text = box->text();
      explanation = box->informativeText();
      for (QAbstractButton* b : box->buttons()) captions << b->text();
    } else {
      // A dialog that is not a message box offers no text to read, only the captions of its
      // buttons in child order.
      for (QAbstractButton* b : dialog.findChildren<QAbstractButton*>()) captions << b->text();
    }
  }

  DialogAnswer answer_;
};

NextDialog::NextDialog(DialogAnswer answer)
    : watcher_(std::make_unique<Watcher>(std::move(answer))) {}
NextDialog::~NextDialog() = default;

int NextDialog::Seen() const { return watcher_->seen; }
const QString& NextDialog::Text() const { return watcher_->text; }
const QString& NextDialog::Explanation() const { return watcher_->explanation; }
const QStringList& NextDialog::Captions() const { return watcher_->captions; }

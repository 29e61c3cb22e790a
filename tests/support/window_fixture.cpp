#include "support/window_fixture.h"

#include <QAbstractButton>
#include <QDialog>
#include <QTest>
#include <QTimer>

void WindowTest::SetUp() {
  window_ = std::make_unique<Window1>();
  window_->Construct();
  window_->Open();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
}

void WindowTest::TearDown() { window_.reset(); }

void WindowTest::AddArrow(double sx, double sy, double ex, double ey) {
  Window1& w = W();
  if (!w.arrows) w.arrows = std::make_shared<ArrowCollection>();
  ArrowRecord r;
  r.startX = sx;
  r.startY = sy;
  r.endX = ex;
  r.endY = ey;
  r.cellsX = static_cast<std::int64_t>((ex - sx) / w.GRID_SIZE);
  r.cellsY = static_cast<std::int64_t>((sy - ey) / w.GRID_SIZE);
  w.arrows->SetValue(w.arrowID, r);
  ++w.arrowID;
}

namespace {

void WhenDialogOpens(std::function<void(QWidget*)> act, int attempts = 200, int delay = 0) {
  QTimer::singleShot(delay, [act, attempts] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal) {
      act(modal);
    } else if (attempts > 0) {
      WhenDialogOpens(act, attempts - 1, 10);
    }
  });
}

}  // namespace

void AnswerNextDialog(const QString& buttonCaption) {
  WhenDialogOpens([buttonCaption](QWidget* modal) {
    for (QAbstractButton* b : modal->findChildren<QAbstractButton*>()) {
      if (b->text() == buttonCaption) {
        b->click();
        return;
      }
    }
    ADD_FAILURE() << "no button " << buttonCaption.toStdString() << " on the dialog";
    if (auto* d = qobject_cast<QDialog*>(modal)) d->reject();
  });
}

void DismissNextDialog() {
  WhenDialogOpens([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
}

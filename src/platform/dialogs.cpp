#include "platform/dialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace platform {

MessageDialog::MessageDialog() {
  ActionButton.Caption = QStringLiteral("OK");
  CancelButton.Caption = QStringLiteral("Abbrechen");
  CancelButton.Visible = false;
}

const MessageDialogButton* MessageDialog::ShowModal() {
  QMessageBox box(QApplication::activeWindow());
  box.setWindowTitle(QStringLiteral("Zorbanil"));
  box.setIcon(QMessageBox::Question);
  box.setText(Message);
  box.setInformativeText(Explanation);
  QPushButton* action = box.addButton(ActionButton.Caption, QMessageBox::AcceptRole);
  QPushButton* cancel = nullptr;
  if (CancelButton.Visible) {
    cancel = box.addButton(CancelButton.Caption, QMessageBox::RejectRole);
    box.setEscapeButton(cancel);
  }
  box.setDefaultButton(action);
  box.exec();
  if (box.clickedButton() == action) return &ActionButton;
  return &CancelButton;
}

void MessageBox(const QString& text) {
  QMessageBox box(QApplication::activeWindow());
  box.setWindowTitle(QStringLiteral("Zorbanil"));
  box.setText(text);
  box.addButton(QMessageBox::Ok);
  box.exec();
}

}  // namespace platform

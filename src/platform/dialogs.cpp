#include "platform/dialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "platform/window.h"

namespace platform {

namespace {
Window* ProgramWindow() {
  if (auto* active = dynamic_cast<Window*>(QApplication::activeWindow())) return active;
  Window* any = nullptr;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    auto* window = dynamic_cast<Window*>(top);
    if (window && window->isVisible()) return window;
    if (window && !any) any = window;
  }
  return any;
}
}  // namespace

// Dialogs belong to the program's window: transient for it, above it, minimised and restored
// with it, and opened over it, whichever window happens to be active (if any). A modal box over a
// minimised window would leave the user with neither, so the window comes back first.
QWidget* ParentForDialog() {
  Window* parent = ProgramWindow();
  if (parent && parent->isMinimized()) parent->Restore();
  return parent;
}

MessageDialog::MessageDialog() {
  ActionButton.Caption = QStringLiteral("OK");
  CancelButton.Caption = QStringLiteral("Cancel");
  CancelButton.Visible = false;
}

const MessageDialogButton* MessageDialog::ShowModal() {
  QMessageBox box(ParentForDialog());
  box.setWindowTitle(QGuiApplication::applicationDisplayName());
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
  QMessageBox box(ParentForDialog());
  box.setWindowTitle(QGuiApplication::applicationDisplayName());
  box.setText(text);
  box.addButton(QMessageBox::Ok);
  box.exec();
}

}  // namespace platform

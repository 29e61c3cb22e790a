#pragma once

#include <QString>

class QWidget;

namespace platform {

// The window a dialog opens over: the active program window, else the first one there is,
// brought back first if it was minimised.
QWidget* ParentForDialog();

class MessageDialogButton {
 public:
  QString Caption;
  bool Visible = true;
};

// A modal question: message, explanation, an action button and a cancel button. ShowModal
// returns the button that closed it; closing it any other way counts as the cancel button.
class MessageDialog {
 public:
  MessageDialog();

  QString Message;
  QString Explanation;
  MessageDialogButton ActionButton;
  MessageDialogButton CancelButton;

  const MessageDialogButton* ShowModal();
};

// A plain message with an OK button, shown modally.
void MessageBox(const QString& text);

}  // namespace platform

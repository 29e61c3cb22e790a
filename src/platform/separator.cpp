/*
 * Builds a Control that draws as a sunken horizontal frame line.
 */
#include "platform/separator.h"

namespace platform {

Separator::Separator(QWidget* parent) : QFrame(parent), Control(static_cast<QWidget&>(*this)) {
  setFrameShape(QFrame::HLine);
  setFrameShadow(QFrame::Sunken);
}

}  // namespace platform

#pragma once

#include <QFrame>

#include "platform/control.h"

namespace platform {

// A thin horizontal line.
class Separator : public QFrame, public Control {
 public:
  explicit Separator(QWidget* parent = nullptr);
};

}  // namespace platform

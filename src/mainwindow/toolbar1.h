#pragma once

#include <memory>

#include "platform/toolbar.h"

// The window's toolbar with its four buttons, built by the constructor.
class Toolbar1 : public platform::Toolbar {
 public:
  Toolbar1();

  std::shared_ptr<platform::ToolItem> ToolItemClear;
  std::shared_ptr<platform::ToolItem> ToolItemRemove;
  std::shared_ptr<platform::ToolItem> ToolItemSound;
  std::shared_ptr<platform::ToolItem> ToolItemDelete;
};

class CustomToolbar1 : public Toolbar1 {};

/*
 * Declares a toolbar button whose caption, icon, enabled flag and tooltip are carried by a QAction
 * it owns, together with the toolbar that shows such buttons. The caller and the toolbar's list
 * share each item, and a press reaches Pressed with both the toolbar and the item.
 */
#pragma once

#include <QToolBar>
#include <functional>
#include <memory>
#include <vector>

#include "platform/resources.h"

class QAction;

namespace platform {

// A toolbar button: name, caption, icon, style, enabled flag and tooltip.
class ToolItem {
 public:
  ToolItem();
  ~ToolItem();
  // Copying is deleted because each item owns exactly one QAction.
  ToolItem(const ToolItem&) = delete;
  ToolItem& operator=(const ToolItem&) = delete;

  QString Name;
  const QString& Caption() const { return caption_; }
  void SetCaption(const QString& caption);
  std::shared_ptr<Picture> Icon() const { return icon_; }
  void SetIcon(std::shared_ptr<Picture> icon);
  int ButtonStyle = 0;
  bool Enabled() const;
  void SetEnabled(bool enabled);
  const QString& Tooltip() const { return tooltip_; }
  void SetTooltip(const QString& tooltip);

  // Gives a non-const reference from a const method, because the action is held through a pointer;
  // the toolbar adds it and connects to it.
  QAction& Action() const { return *action_; }

 private:
  std::unique_ptr<QAction> action_;
  std::shared_ptr<Picture> icon_;
  QString caption_;
  QString tooltip_;
};

// The window's toolbar; captions stand under the icons. It reports the pressed button.
class Toolbar : public QToolBar {
 public:
  explicit Toolbar(QWidget* parent = nullptr);

  void AddButton(const std::shared_ptr<ToolItem>& item);
  const std::vector<std::shared_ptr<ToolItem>>& Buttons() const { return buttons_; }

  // Called with the toolbar and the pressed item.
  std::function<void(Toolbar&, ToolItem&)> Pressed;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::vector<std::shared_ptr<ToolItem>> buttons_;
};

}  // namespace platform

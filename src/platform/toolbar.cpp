/*
 * Keeps each toolbar button's state in a QAction that its ToolItem owns, and shows those actions
 * as buttons with the caption under the icon. AddButton stores the shared item in the toolbar's
 * list, watches its button's events and turns the action's trigger into a call of Pressed. The
 * event filter then keeps tooltips from showing for items whose tooltip text is empty.
 */
#include "platform/toolbar.h"

#include <QAction>
#include <QEvent>
#include <QPixmap>

#include "platform/dispatch.h"

namespace platform {

ToolItem::ToolItem() : action_(std::make_unique<QAction>()) {}
ToolItem::~ToolItem() = default;

// Captions are shown as they are: "&" is no access-key marker here.
void ToolItem::SetCaption(const QString& caption) {
  caption_ = caption;
  QString shown = caption;
  // Doubling each "&" keeps Qt from reading it as an access-key marker, so "A&B" shows as typed;
  // the icon text is given the caption unchanged.
  action_->setText(shown.replace(QLatin1Char('&'), QLatin1String("&&")));
  action_->setIconText(caption);
}
void ToolItem::SetIcon(std::shared_ptr<Picture> icon) {
  icon_ = std::move(icon);
  action_->setIcon(icon_ ? QIcon(QPixmap::fromImage(*icon_)) : QIcon());
}
bool ToolItem::Enabled() const { return action_->isEnabled(); }
void ToolItem::SetEnabled(bool enabled) { action_->setEnabled(enabled); }
void ToolItem::SetTooltip(const QString& tooltip) {
  tooltip_ = tooltip;
  action_->setToolTip(tooltip);
}

Toolbar::Toolbar(QWidget* parent) : QToolBar(parent) {
  setMovable(false);
  setFloatable(false);
  setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  setIconSize(QSize(32, 32));
}

void Toolbar::AddButton(const std::shared_ptr<ToolItem>& item) {
  buttons_.push_back(item);
  addAction(&item->Action());
  // The lambda holds the raw pointer; buttons_ keeps a shared owner of the item.
  ToolItem* raw = item.get();
  // widgetForAction finds the button only after addAction has made it, so this must follow that
  // call.
  if (QWidget* button = widgetForAction(&item->Action())) button->installEventFilter(this);
  connect(&item->Action(), &QAction::triggered, this, [this, raw] {
    // With Pressed unset, a press does nothing.
    if (Pressed) Guarded([&] { Pressed(*this, *raw); });
  });
}

}  // namespace platform

namespace platform {

// Qt shows a button's caption as its tooltip when it has none; an empty tooltip shows nothing.
bool Toolbar::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    // Returning true drops the ToolTip event for a button whose item has an empty tooltip; all
    // other events go on to QToolBar.
    for (const auto& item : buttons_)
      if (widgetForAction(&item->Action()) == watched && item->Tooltip().isEmpty()) return true;
  }
  return QToolBar::eventFilter(watched, event);
}

}  // namespace platform

/*
 * Gives menu items named after editing commands the matching behaviour on a QPlainTextEdit,
 * QTextEdit or QLineEdit. The menu bar watches focus changes to remember the last text control,
 * because opening a menu takes the focus away. When a menu is about to show, its auto-enabled
 * editing children are enabled from the target's state. A triggered item runs its command only if
 * it still applies, and a quit item quits the application.
 */
#include "platform/menus.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

namespace platform {

namespace {

// None stands for any item whose name is not an editing command.
enum class EditCommand { None, Undo, Cut, Copy, Paste, Clear, SelectAll };

EditCommand CommandFor(const QString& name) {
  if (name == QLatin1String("EditUndo")) return EditCommand::Undo;
  if (name == QLatin1String("EditCut")) return EditCommand::Cut;
  if (name == QLatin1String("EditCopy")) return EditCommand::Copy;
  if (name == QLatin1String("EditPaste")) return EditCommand::Paste;
  if (name == QLatin1String("EditClear")) return EditCommand::Clear;
  if (name == QLatin1String("EditSelectAll")) return EditCommand::SelectAll;
  return EditCommand::None;
}

bool IsTextWidget(QWidget* w) {
  return qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w) ||
         qobject_cast<QLineEdit*>(w);
}

struct TextState {
  // These defaults stand for a widget of none of the three types, for which no editing command
  // applies.
  bool readOnly = true, hasSelection = false, hasText = false, canUndo = false;
};

TextState StateOf(QWidget* w) {
  TextState s;
  if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
    s.readOnly = plain->isReadOnly();
    s.hasSelection = plain->textCursor().hasSelection();
    s.hasText = !plain->document()->isEmpty();
    // Undo is offered only on an editable control.
    s.canUndo = !s.readOnly && plain->document()->isUndoAvailable();
  } else if (auto* rich = qobject_cast<QTextEdit*>(w)) {
    s.readOnly = rich->isReadOnly();
    s.hasSelection = rich->textCursor().hasSelection();
    s.hasText = !rich->document()->isEmpty();
    s.canUndo = !s.readOnly && rich->document()->isUndoAvailable();
  } else if (auto* line = qobject_cast<QLineEdit*>(w)) {
    s.readOnly = line->isReadOnly();
    s.hasSelection = line->hasSelectedText();
    s.hasText = !line->text().isEmpty();
    s.canUndo = !s.readOnly && line->isUndoAvailable();
  }
  return s;
}

bool Applies(EditCommand command, QWidget* w) {
  if (!w) return false;
  const TextState s = StateOf(w);
  // The clipboard is read on every call, whichever command is asked about.
  const bool clipboardHasText =
      QApplication::clipboard() && !QApplication::clipboard()->text().isEmpty();
  switch (command) {
    case EditCommand::Undo:
      return s.canUndo;
    case EditCommand::Cut:
      return !s.readOnly && s.hasSelection;
    case EditCommand::Copy:
      return s.hasSelection;
    case EditCommand::Paste:
      return !s.readOnly && clipboardHasText;
    case EditCommand::Clear:
      return !s.readOnly && s.hasSelection;
    case EditCommand::SelectAll:
      return s.hasText;
    case EditCommand::None:
      // None always applies, though the enabling pass skips such items.
      return true;
  }
  return false;
}

template <typename T>
void Run(EditCommand command, T* edit) {
  switch (command) {
    case EditCommand::Undo:
      edit->undo();
      break;
    case EditCommand::Cut:
      edit->cut();
      break;
    case EditCommand::Copy:
      edit->copy();
      break;
    case EditCommand::Paste:
      edit->paste();
      break;
    case EditCommand::SelectAll:
      edit->selectAll();
      break;
    case EditCommand::Clear:
      // A line edit removes its selection with del(); the text edits remove it through their
      // cursor.
      if constexpr (std::is_same_v<T, QLineEdit>)
        edit->del();
      else
        edit->textCursor().removeSelectedText();
      break;
    case EditCommand::None:
      break;
  }
}

void RunEditCommand(EditCommand command, QWidget* w) {
  // A shortcut can trigger an item without its menu being shown, so whether the command applies is
  // checked again here.
  if (!Applies(command, w)) return;
  if (auto* plain = qobject_cast<QPlainTextEdit*>(w))
    Run(command, plain);
  else if (auto* rich = qobject_cast<QTextEdit*>(w))
    Run(command, rich);
  else if (auto* line = qobject_cast<QLineEdit*>(w))
    Run(command, line);
}

}  // namespace

MenuItem::MenuItem(Kind kind, QObject* parent)
    : QObject(parent), kind_(kind), action_(new QAction(this)) {
  if (kind_ == Kind::Quit) action_->setMenuRole(QAction::QuitRole);
  connect(action_, &QAction::triggered, this, [this] { Trigger(); });
}

void MenuItem::SetCaption(const QString& caption) {
  caption_ = caption;
  // A separator shows no text, while a submenu's title still takes the caption.
  const bool separator = caption == QLatin1String("-");
  action_->setSeparator(separator);
  action_->setText(separator ? QString() : caption);
  if (menu_) menu_->setTitle(caption);
}

void MenuItem::SetShortcut(const QString& shortcut) {
  shortcut_ = shortcut;
  hasShortcut_ = true;
  // The shortcut text is parsed in the portable form, such as "Ctrl+C".
  action_->setShortcut(QKeySequence(shortcut, QKeySequence::PortableText));
  // The text controls handle these keys themselves; the item's shortcut stays out of their way.
  action_->setShortcutContext(Qt::WidgetShortcut);
}

bool MenuItem::Visible() const { return action_->isVisible(); }
void MenuItem::SetVisible(bool visible) { action_->setVisible(visible); }

void MenuItem::EnsureMenu() {
  if (!menu_) {
    // The popup has no parent; it is deleted after the item is destroyed, through the connection
    // below.
    menu_ = new QMenu();
    menu_->setTitle(caption_);
    action_->setMenu(menu_);
    connect(this, &QObject::destroyed, menu_, &QObject::deleteLater);
    // The enabling is refreshed each time the popup opens, so it matches the current target.
    connect(menu_, &QMenu::aboutToShow, this, [this] { UpdateEditEnabling(); });
  }
}

void MenuItem::AddMenu(MenuItem* child) {
  EnsureMenu();
  // Reparenting lets the child's TextTarget walk up to the menu bar, and ties the child's lifetime
  // to this item.
  child->setParent(this);
  children_.push_back(child);
  menu_->addAction(&child->Action());
}

// The text control the editing items act on: the one the menu bar saw focused last, or without
// a menu bar the focused one.
QWidget* MenuItem::TextTarget() const {
  // The nearest menu bar among the item's ancestors decides.
  for (QObject* o = parent(); o; o = o->parent())
    if (auto* bar = dynamic_cast<MenuBar*>(o)) return bar->TextTarget();
  QWidget* focus = QApplication::focusWidget();
  return IsTextWidget(focus) ? focus : nullptr;
}

void MenuItem::UpdateEditEnabling() {
  QWidget* target = TextTarget();
  for (MenuItem* child : children_) {
    const EditCommand command = CommandFor(child->Name());
    // Items with AutoEnabled off keep whatever enabling they were given.
    if (child->AutoEnabled() && command != EditCommand::None)
      child->Action().setEnabled(Applies(command, target));
  }
}

void MenuItem::Trigger() {
  if (kind_ == Kind::Quit) {
    QApplication::quit();
    return;
  }
  const EditCommand command = CommandFor(Name());
  // With no target, Applies rejects the command and nothing runs.
  if (command != EditCommand::None) RunEditCommand(command, TextTarget());
}

// Opening a menu takes the focus from the text control; the bar remembers which one it was.
MenuBar::MenuBar(QWidget* parent) : QMenuBar(parent) {
  // Focus moving to a menu or the bar keeps the remembered control; focus on any other widget that
  // is not a text control clears it.
  focusWatch_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    if (now && !qobject_cast<QMenu*>(now) && !qobject_cast<QMenuBar*>(now))
      lastText_ = IsTextWidget(now) ? now : nullptr;
  });
}

// Going away may clear the focus; the news must not reach a bar that is half gone.
MenuBar::~MenuBar() { disconnect(focusWatch_); }

QWidget* MenuBar::TextTarget() {
  QWidget* focus = QApplication::focusWidget();
  // The currently focused text control takes precedence over the remembered one.
  if (IsTextWidget(focus)) lastText_ = focus;
  // Being a QPointer, the remembered control reads as null once it is deleted.
  return lastText_;
}

void MenuBar::AddMenu(MenuItem* menu) {
  menu->setParent(this);
  // A menu in the bar is made a popup even while it has no items.
  menu->EnsureMenu();
  menus_.push_back(menu);
  addAction(&menu->Action());
}

MenuItem* MenuBar::Child(const QString& name) const {
  // Only the bar's top-level menus are searched; the first with that name is returned.
  for (MenuItem* m : menus_)
    if (m->Name() == name) return m;
  return nullptr;
}

}  // namespace platform

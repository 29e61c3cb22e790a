#pragma once

#include <QMenuBar>
#include <QPointer>
#include <QString>

class QAction;
class QMenu;

namespace platform {

// A menu or a menu item. A caption of "-" makes a separator; a quit item ends the program.
// Items named EditUndo, EditCut, EditCopy, EditPaste, EditClear and EditSelectAll get the
// standard editing behaviour on the focused text control, and are enabled only where it applies.
class MenuItem : public QObject {
 public:
  enum class Kind { Item, Quit };
  explicit MenuItem(Kind kind = Kind::Item, QObject* parent = nullptr);

  QString Name() const { return objectName(); }
  void SetName(const QString& name) { setObjectName(name); }
  QString Caption() const { return caption_; }
  void SetCaption(const QString& caption);
  QString Shortcut() const { return shortcut_; }
  void SetShortcut(const QString& shortcut);
  bool HasShortcut() const { return hasShortcut_; }
  bool AutoEnabled() const { return autoEnabled_; }
  void SetAutoEnabled(bool on) { autoEnabled_ = on; }
  bool Visible() const;
  void SetVisible(bool visible);
  Kind ItemKind() const { return kind_; }

  void AddMenu(MenuItem* child);
  int Count() const { return static_cast<int>(children_.size()); }
  MenuItem* ItemAt(int index) const { return children_.at(static_cast<std::size_t>(index)); }

  // Makes the item a menu, even an empty one.
  void EnsureMenu();

  QAction& Action() const { return *action_; }
  // The popup that shows the children; created with the first child.
  QMenu* Menu() const { return menu_; }

 private:
  QWidget* TextTarget() const;
  void UpdateEditEnabling();
  void Trigger();

  Kind kind_;
  QAction* action_;
  QMenu* menu_ = nullptr;
  QString caption_;
  QString shortcut_;
  bool hasShortcut_ = false;
  bool autoEnabled_ = true;
  std::vector<MenuItem*> children_;
};

class MenuBar : public QMenuBar {
 public:
  explicit MenuBar(QWidget* parent = nullptr);
  ~MenuBar() override;

  void AddMenu(MenuItem* menu);
  int Count() const { return static_cast<int>(menus_.size()); }
  MenuItem* MenuAt(int index) const { return menus_.at(static_cast<std::size_t>(index)); }
  MenuItem* Child(const QString& name) const;

  // The text control that the editing items act on.
  QWidget* TextTarget();

 private:
  std::vector<MenuItem*> menus_;
  QPointer<QWidget> lastText_;
  QMetaObject::Connection focusWatch_;
};

}  // namespace platform

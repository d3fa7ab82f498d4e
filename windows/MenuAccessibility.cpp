// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/MenuAccessibility.h"
#include "view/SpokenCaption.h"
#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStyle>

namespace {

// Answers Qt's accessibility queries about single menu entries, which are QActions and not
// widgets. Qt calls MenuFactory with a class name and an object; OwnerOf finds the menu or menu
// bar that shows the action, and the pair becomes a MenuItemAccessible. That object caches
// nothing: captions, state and geometry are read from the action and its owner at each query. Both
// are watched through QPointer, since either can be destroyed while a screen reader still holds
// the interface. InstallMenuAccessibility has to run before the items are queried.
class MenuItemAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    MenuItemAccessible(QAction *action, QWidget *owner) : action_(action), owner_(owner) { }

    bool isValid() const override { return action_ && owner_; }
    QObject *object() const override { return action_; }

    // The cast matters because the result is a void pointer: the action interface is the second
    // base, so its address differs from that of this object.
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }

    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(owner_); }
    // An item that opens a menu has that menu as its one child.
    int childCount() const override { return action_ && action_->menu() ? 1 : 0; }
    QAccessibleInterface *child(int index) const override
    {
        return index == 0 && childCount() == 1 ? QAccessible::queryAccessibleInterface(action_->menu()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // Compares the underlying objects, not the interface pointers; -1 is Qt's answer for
        // something that is no child.
        return child && childCount() == 1 && child->object() == action_->menu() ? 0 : -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        QAccessibleInterface *menu = child(0);
        return menu && menu->rect().contains(x, y) ? menu : nullptr;
    }
    QAccessibleInterface *focusChild() const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        if (!action_)
            return {};
        const std::string caption = action_->text().toStdString();
        switch (t) {
        case QAccessible::Name: return QString::fromStdString(SpokenCaption(caption));
        case QAccessible::Accelerator: {
            // A shortcut set on the action wins; the letter marked in the caption is used only
            // when there is none.
            if (!action_->shortcut().isEmpty())
                return action_->shortcut().toString(QKeySequence::NativeText);
            const QString letter = QString::fromStdString(CaptionHotKey(caption));
            return letter.isEmpty() ? QString() : QKeySequence(Qt::ALT).toString(QKeySequence::NativeText) + letter;
        }
        default: return {};
        }
    }
    void setText(QAccessible::Text, const QString &) override { }

    QRect rect() const override
    {
        if (!isValid())
            return {};
        // actionGeometry counts from the owner's corner, while accessibility wants screen
        // coordinates: an item at (60, 0) in a bar whose corner is at (100, 50) on the screen
        // gives (160, 50).
        if (auto *bar = qobject_cast<QMenuBar *>(owner_))
            return bar->actionGeometry(action_).translated(bar->mapToGlobal(QPoint(0, 0)));
        if (auto *menu = qobject_cast<QMenu *>(owner_))
            return menu->actionGeometry(action_).translated(menu->mapToGlobal(QPoint(0, 0)));
        return {};
    }

    QAccessible::Role role() const override
    {
        return action_ && action_->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid())
            return s;
        // An item of a closed menu counts as invisible even though its action is visible.
        s.invisible = !owner_->isVisible() || !action_->isVisible();
        if (auto *menu = qobject_cast<QMenu *>(owner_))
            s.focused = menu->activeAction() == action_;
        else if (auto *bar = qobject_cast<QMenuBar *>(owner_))
            s.focused = bar->activeAction() == action_;
        s.hotTracked = owner_->style()->styleHint(QStyle::SH_Menu_MouseTracking);
        // A separator is reported as disabled whatever its action says, and actionNames offers
        // nothing for it.
        s.disabled = action_->isSeparator() || !action_->isEnabled();
        s.checkable = action_->isCheckable();
        s.checked = action_->isChecked();
        s.hasPopup = action_->menu() != nullptr;
        return s;
    }

    QStringList actionNames() const override
    {
        if (!action_ || action_->isSeparator())
            return {};
        // An item offers one action: opening its menu if it has one, otherwise the press. doAction
        // compares against the same two names.
        return {action_->menu() ? showMenuAction() : pressAction()};
    }
    void doAction(const QString &name) override
    {
        if (!isValid() || !action_->isEnabled())
            return;
        if (name == pressAction()) {
            action_->trigger();
        } else if (name == showMenuAction() && action_->menu()) {
            // Showing the menu works as a toggle: an open menu is hidden, a closed one is reached
            // by making its item the active one of the bar or menu that holds it.
            if (action_->menu()->isVisible())
                action_->menu()->hide();
            else if (auto *bar = qobject_cast<QMenuBar *>(owner_))
                bar->setActiveAction(action_);
            else if (auto *menu = qobject_cast<QMenu *>(owner_))
                menu->setActiveAction(action_);
        }
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QPointer<QAction> action_;
    QPointer<QWidget> owner_;
};

// The menu or menu bar that shows the item.
QWidget *OwnerOf(QAction *action)
{
    // An action can be attached to several objects; the first menu or menu bar in the list is
    // taken and other widgets are passed over.
    for (QObject *o : action->associatedObjects())
        if (qobject_cast<QMenu *>(o) || qobject_cast<QMenuBar *>(o))
            return static_cast<QWidget *>(o);
    return nullptr;
}

QAccessibleInterface *MenuFactory(const QString &key, QObject *object)
{
    // Qt offers factories the object's class name and then those of its base classes, so
    // subclasses of QAction arrive here too. Null leaves the object to the other factories.
    if (key != QLatin1String("QAction"))
        return nullptr;
    auto *action = qobject_cast<QAction *>(object);
    QWidget *owner = action ? OwnerOf(action) : nullptr;
    // Qt takes ownership of the interface returned. An action in no menu or menu bar gets none
    // from here.
    return owner ? new MenuItemAccessible(action, owner) : nullptr;
}

} // namespace

void InstallMenuAccessibility()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(MenuFactory);
}

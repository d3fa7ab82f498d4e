// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/TableAccessibility.h"
#include "language/Translated.h"
#include "table/CardSprite.h"
#include "table/FaceImage.h"
#include "table/ScaledTable.h"
#include "view/SlotDescription.h"
#include <QAccessible>
#include <QAccessibleWidget>

namespace {

// Answers Qt's accessibility layer for the table: the factory makes an interface for a card, the
// face or the table, and the card's interface reads its answers from the Spoken record its sprite
// holds. RefreshSpokenTable fills name, description and selection in that record from the board,
// while SpeakFocusedCard alone sets the focus flag. Both store first and send events afterwards,
// and only while accessibility is active, so a reader that starts later still finds current texts.
class CardAccessible final : public QAccessibleWidget {
public:
    explicit CardAccessible(CardSprite *card) : QAccessibleWidget(card, QAccessible::Button) { }

    CardSprite *Card() const { return static_cast<CardSprite *>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name: return Card()->SpokenText().name;
        case QAccessible::Description: return Card()->SpokenText().description;
        default: return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.focusable = true;
        s.selectable = true;
        s.selected = Card()->SpokenText().selected;
        // The keyboard focus belongs to the parent table, not to the sprite, so Qt's own answer is
        // replaced: the card counts as focused when its record says so and the table has the
        // focus.
        s.focused = Card()->SpokenText().focused && Card()->parentWidget() && Card()->parentWidget()->hasFocus();
        return s;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &actionName) override
    {
        // A reader can still hold the interface of a card that has since been hidden; a press on
        // that card does nothing.
        if (actionName == pressAction() && Card()->isVisible())
            Card()->Press();
    }
    QStringList keyBindingsForAction(const QString &actionName) const override
    {
        return actionName == pressAction() ? QStringList{QStringLiteral("Space")} : QStringList();
    }
};

// The table: its focused child is the card the keyboard's focus rests on.
class TableAccessible final : public QAccessibleWidget {
public:
    explicit TableAccessible(QWidget *table) : QAccessibleWidget(table, QAccessible::Pane) { }

    QAccessibleInterface *focusChild() const override
    {
        // The focus flag stays set while a card is hidden, hence the visibility test. When no card
        // qualifies, Qt's usual answer stands.
        for (auto *card : widget()->findChildren<CardSprite *>(Qt::FindDirectChildrenOnly))
            if (card->SpokenText().focused && card->isVisible())
                return QAccessible::queryAccessibleInterface(card);
        return QAccessibleWidget::focusChild();
    }
};

// Qt calls this with a class name, the object's own class first and then its base classes. Null
// means the name is not handled here. The interface returned passes into Qt's keeping, so nothing
// here deletes it.
QAccessibleInterface *TableFactory(const QString &key, QObject *object)
{
    if (key == QLatin1String("CardSprite"))
        if (auto *card = qobject_cast<CardSprite *>(object))
            return new CardAccessible(card);
    if (key == QLatin1String("FaceImage"))
        if (auto *face = qobject_cast<FaceImage *>(object))
            return new QAccessibleWidget(face, QAccessible::Graphic);
    if (key == QLatin1String("ScaledTable"))
        if (auto *table = qobject_cast<ScaledTable *>(object))
            return new TableAccessible(table);
    return nullptr;
}

void Send(QObject *object, QAccessible::Event type)
{
    QAccessibleEvent event(object, type);
    QAccessible::updateAccessibility(&event);
}

void SendSelected(QObject *object)
{
    // The event carries which states flipped, not their new values. A reader asks state() for
    // those, so the sprite's record must be up to date before this is sent.
    QAccessible::State changed;
    changed.selected = true;
    QAccessibleStateChangeEvent event(object, changed);
    QAccessible::updateAccessibility(&event);
}

} // namespace

void InstallTableAccessibility()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(TableFactory);
}

void RefreshSpokenTable(const BoardState &board, const std::function<CardSprite *(int)> &sprite, FaceImage *face)
{
    const bool active = QAccessible::isActive();
    for (int s = 1; s <= SlotCount; ++s) {
        CardSprite *card = sprite(s);
        if (!card)
            continue;
        // Starting from a copy keeps the focused flag as it is, and a change of focus alone never
        // shows up as a difference here.
        CardSprite::Spoken now = card->SpokenText();
        now.name = Translated(SlotName(board, s));
        now.description = Translated(SlotDescription(board, s));
        now.selected = SlotSelected(board, s);
        const CardSprite::Spoken before = card->SpokenText();
        if (now == before)
            continue;
        // Stored before any event goes out, because a reader may ask for the new text while it
        // handles the event. It is stored without a reader too.
        card->SetSpokenText(now);
        if (!active)
            continue;
        if (now.name != before.name)
            Send(card, QAccessible::NameChanged);
        if (now.description != before.description)
            Send(card, QAccessible::DescriptionChanged);
        if (now.selected != before.selected)
            SendSelected(card);
    }
    if (face) {
        const QString description = Translated(FaceDescription(face->PictureId()));
        // Qt sends the description event itself from this setter, so no Send is needed for the
        // face.
        if (face->accessibleDescription() != description)
            face->setAccessibleDescription(description);
    }
}

void SpeakFocusedCard(CardSprite *previous, CardSprite *now, bool tableHasFocus)
{
    // A null previous clears nothing. TableKeyboard uses that to announce again a card that is
    // already marked.
    if (previous && previous != now) {
        CardSprite::Spoken spoken = previous->SpokenText();
        spoken.focused = false;
        previous->SetSpokenText(spoken);
    }
    if (!now)
        return;
    CardSprite::Spoken spoken = now->SpokenText();
    spoken.focused = true;
    now->SetSpokenText(spoken);
    // The mark is set even when the table lacks the focus; the event then waits until the table
    // gains it.
    if (tableHasFocus && QAccessible::isActive())
        Send(now, QAccessible::Focus);
}

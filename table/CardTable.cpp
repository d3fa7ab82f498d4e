#include "table/CardTable.h"
#include "table/CardSprite.h"
#include "table/FaceImage.h"
#include "table/ScaledTable.h"
#include "table/TableAccessibility.h"
#include "table/TableKeyboard.h"
#include <QCoreApplication>
#include <QTimer>

CardTable::CardTable(const BoardState &board, TableHost &host, Clock &clock) : board_(board), host_(host), clock_(clock)
{
}

void CardTable::Build(ScaledTable *area, std::function<void(int slot, bool byMouse)> pressed)
{
    area_ = area;
    pressed_ = std::move(pressed);
    template_ = new CardSprite(area_);
    template_->setObjectName(QStringLiteral("Image_0"));
    area_->Place(template_, QRect(53, 310, CardPixelWidth, CardPixelHeight));
    template_->hide();

    face_ = new FaceImage(area_);
    face_->setObjectName(QStringLiteral("tete"));
    face_->setAccessibleName(QCoreApplication::translate("CardTable", "Visage"));
    area_->Place(face_, QRect(83, 416, 32, 32));

    // Space or Enter on the focused card is a click on it, through the same handler.
    keyboard_ = new TableKeyboard(
        area_, board_, [this](int slot) { return Sprite(slot); }, [this](int slot) { pressed_(slot, false); });
}

void CardTable::CreateCardSprites(BoardState &board)
{
    board.SpriteCount = 0;
    for (int i = 0; i < SlotCount; ++i) {
        board.SpriteCount = board.SpriteCount + 1;
        auto *sprite = new CardSprite(area_);
        area_->Place(sprite, area_->DesignGeometry(template_));
        sprite->setObjectName(QStringLiteral("Image_%1").arg(board.SpriteCount));
        // A click with the mouse takes the keyboard's focus there, and hides its ring.
        QObject::connect(sprite, &CardSprite::clicked, area_, [this](CardSprite *s) {
            keyboard_->MouseClicked(s->Tag());
            pressed_(s->Tag(), true);
        });
        sprite->CopyPictureFrom(*template_);
        sprite->SetTag(board.SpriteCount);
        sprite->raise();
        ShowSlot(board, *this, board.SpriteCount, true);
    }
    keyboard_->RaiseRing();
    ScheduleRefresh();
}

void CardTable::FreeCardSprites()
{
    for (int n = board_.SpriteCount; n >= 1; --n)
        delete area_->findChild<CardSprite *>(QStringLiteral("Image_%1").arg(n), Qt::FindDirectChildrenOnly);
}

CardSprite *CardTable::Sprite(int slot) const
{
    if (!IsSlot(slot) || slot > board_.SpriteCount || !area_)
        return nullptr;
    return area_->findChild<CardSprite *>(QStringLiteral("Image_%1").arg(slot), Qt::FindDirectChildrenOnly);
}

bool CardTable::SpriteVisible(int slot) const
{
    const CardSprite *s = Sprite(slot);
    return s && !s->isHidden();
}

void CardTable::ShowSprite(int slot, bool visible)
{
    Q_ASSERT(IsSlot(slot));
    if (CardSprite *s = Sprite(slot))
        s->setVisible(visible);
    ScheduleRefresh();
}

void CardTable::PlaceSprite(int slot, int left, int top, int width, int height)
{
    Q_ASSERT(IsSlot(slot));
    if (CardSprite *s = Sprite(slot))
        area_->Place(s, QRect(left, top, width, height));
}

void CardTable::BringToFront(int slot)
{
    Q_ASSERT(IsSlot(slot));
    if (CardSprite *s = Sprite(slot))
        s->raise();
    keyboard_->RaiseRing();
}

void CardTable::LoadCardPicture(int slot, CardCode code)
{
    Q_ASSERT(IsSlot(slot));
    ::LoadCardPicture(Sprite(slot), code);
    ScheduleRefresh();
}

void CardTable::DrawCard(int slot, CardCode code)
{
    Q_ASSERT(IsSlot(slot));
    ::DrawCard(Sprite(slot), code);
    ScheduleRefresh();
}

void CardTable::DrawCardInverted(int slot, CardCode code)
{
    Q_ASSERT(IsSlot(slot));
    ::DrawCardInverted(Sprite(slot), code);
    ScheduleRefresh();
}

void CardTable::FlashCard(int slot, CardCode code)
{
    Q_ASSERT(IsSlot(slot));
    CardSprite *s = Sprite(slot);
    if (!s)
        return;
    s->DrawCardInverted(code);
    s->repaint();
    clock_.Wait(100);
    s->DrawCard(code);
    s->repaint();
    clock_.Wait(100);
}

// Every change of the board ends in the face (deals, pairs, undo, reset, restored and
// opened games) or, for the winning pair, in the won notice: the host follows both.
void CardTable::SetFace(int picture)
{
    face_->SetPicture(picture);
    host_.BoardSettled();
    ScheduleRefresh();
}

void CardTable::ShowNotice(const QString &text)
{
    host_.BoardSettled();
    ScheduleRefresh();
    host_.ShowNotice(text);
}

void CardTable::EndLongOperation()
{
    host_.EndLongOperation();
    ScheduleRefresh();
}

void CardTable::ScheduleRefresh()
{
    if (refreshPending_ || !area_)
        return;
    refreshPending_ = true;
    QTimer::singleShot(0, area_, [this] { Refresh(); });
}

void CardTable::Retranslate()
{
    if (!area_)
        return;
    face_->setAccessibleName(QCoreApplication::translate("CardTable", "Visage"));
    Refresh();
}

void CardTable::Refresh()
{
    refreshPending_ = false;
    RefreshSpokenTable(
        board_, [this](int slot) { return Sprite(slot); }, face_);
    keyboard_->Refresh();
}

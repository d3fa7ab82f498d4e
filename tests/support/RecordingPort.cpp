#include "support/RecordingPort.h"

static bool InRange(int slot) { return slot >= 0 && slot <= SlotCount; }

void RecordingPort::ShowSprite(int slot, bool v) { calls << QStringLiteral("show %1 %2").arg(slot).arg(v ? 1 : 0); }

void RecordingPort::PlaceSprite(int slot, int left, int top, int width, int height)
{
    calls << QStringLiteral("place %1 %2 %3 %4 %5").arg(slot).arg(left).arg(top).arg(width).arg(height);
}

void RecordingPort::BringToFront(int slot) { calls << QStringLiteral("front %1").arg(slot); }

void RecordingPort::LoadCardPicture(int slot, CardCode code)
{
    calls << QStringLiteral("load %1 %2").arg(slot).arg(code);
    if (InRange(slot)) {
        picture[slot] = code;
        inverted[slot] = false;
    }
}

void RecordingPort::DrawCard(int slot, CardCode code)
{
    calls << QStringLiteral("draw %1 %2").arg(slot).arg(code);
    if (InRange(slot)) {
        picture[slot] = code;
        inverted[slot] = false;
    }
}

void RecordingPort::DrawCardInverted(int slot, CardCode code)
{
    calls << QStringLiteral("inverted %1 %2").arg(slot).arg(code);
    if (InRange(slot)) {
        picture[slot] = code;
        inverted[slot] = true;
    }
}

void RecordingPort::FlashCard(int slot, CardCode code)
{
    calls << QStringLiteral("flash %1 %2").arg(slot).arg(code);
    if (InRange(slot)) {
        picture[slot] = code;
        inverted[slot] = false;
    }
}

void RecordingPort::SetFace(int pic)
{
    calls << QStringLiteral("face %1").arg(pic);
    face = pic;
}

void RecordingPort::PlaySoundIfEnabled(SoundId id) { calls << QStringLiteral("sound %1").arg(static_cast<int>(id)); }

void RecordingPort::ShowNotice(const QString &text)
{
    calls << QStringLiteral("notice ") + text;
    if (onNotice)
        onNotice(text);
}

void RecordingPort::BeginLongOperation() { calls << QStringLiteral("begin"); }
void RecordingPort::EndLongOperation() { calls << QStringLiteral("end"); }
void RecordingPort::ShowSolutionWindow() { calls << QStringLiteral("solution"); }
void RecordingPort::SetSolutionWindowEnabled(bool enabled)
{
    calls << QStringLiteral("solution-enabled %1").arg(enabled ? 1 : 0);
}
void RecordingPort::FocusTable() { calls << QStringLiteral("focus"); }

void RecordingPort::PumpMessages()
{
    calls << QStringLiteral("pump");
    if (onPump)
        onPump();
}

QStringList RecordingPort::Only(const QStringList &prefixes) const
{
    QStringList out;
    for (const QString &c : calls)
        for (const QString &p : prefixes)
            if (c == p || c.startsWith(p + QLatin1Char(' '))) {
                out << c;
                break;
            }
    return out;
}

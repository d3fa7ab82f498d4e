// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Exports the table's pictures for the browser, from the game's own painting code:
// every deck in one SVG document, and the modern looks' colours for the page's style.
//   export_web_cards <folder> [--reference <folder>]
// <folder>/cards.svg holds a <symbol> a picture, named <deck>_<id>: the cards 1..52,
// the spent reserve cell 400, the happy and sad faces 1001 and 1002 and, for the modern
// decks, the card back 0; the game's name for the About box, "title"; the pips of a
// won game's burst, "burst-<look>_<suit>". Decks:
// classique (the game's own pictures), moderne and sombre, these two also in four
// colours ("-4"), each with its English letters too ("-en": J, Q, K on the court
// cards). The pictures are vectors, sharp at any size; their text is in outlines.
// <folder>/looks.css holds the modern looks' colours of the buttons, the menu bar, the
// menus and the dialogs, as CSS variables.
// --reference writes a few of the same pictures as PNG at twice their size, painted as
// the desktop paints them, for the page's test that the two look alike.
#include "art/CardArt.h"
#include "art/IndexLetters.h"
#include "art/LookColours.h"
#include "art/ModernCardArt.h"
#include "art/PictureSet.h"
#include "cards/Ucartes.h"
#include "tools/SvgSheet.h"
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <optional>

namespace {

struct Deck {
    QString name;
    std::optional<ModernDeck> modern; // none: the classic pictures
};

QList<Deck> Decks()
{
    QList<Deck> decks{{QStringLiteral("classique"), std::nullopt}};
    for (const bool dark : {false, true})
        for (const bool four : {false, true})
            decks.append({QString::fromLatin1(dark ? "sombre" : "moderne") + (four ? QStringLiteral("-4") : QString()),
                          ModernDeck{dark, four}});
    return decks;
}

QList<int> PicturesOf(const Deck &deck)
{
    QList<int> ids;
    for (int id = 1; id <= 52; ++id)
        ids.append(id);
    ids << SpentReserveCard << HappyFacePicture << SadFacePicture;
    if (deck.modern)
        ids << 0; // the card back
    return ids;
}

QString SymbolId(const Deck &deck, IndexLetters letters, int id)
{
    return deck.name + (letters == IndexLetters::English ? QStringLiteral("-en") : QString()) + QLatin1Char('_')
        + QString::number(id);
}

bool Paint(QPainter &painter, const Deck &deck, IndexLetters letters, int id)
{
    if (!deck.modern)
        return PaintPictureOn(painter, id, letters);
    ModernDeck modern = *deck.modern;
    modern.letters = letters;
    return PaintModernPictureOn(painter, id, modern);
}

QSize SizeOf(int id) { return id == 0 ? QSize(CardPixelWidth, CardPixelHeight) : PictureSize(id); }

// The desktop's own picture at twice its size: what the vector copy must look like.
bool WriteReferences(const QString &folder)
{
    if (!QDir().mkpath(folder))
        return false;
    for (const Deck &deck : Decks())
        for (const IndexLetters letters : {IndexLetters::French, IndexLetters::English})
            for (const int id : {1, 10, 12, 13, 23, 37, 52, int(SpentReserveCard), int(HappyFacePicture)}) {
                const qreal ratio = 2.0;
                QImage image(SizeOf(id) * ratio, QImage::Format_ARGB32_Premultiplied);
                image.fill(Qt::transparent);
                QPainter painter(&image);
                painter.scale(ratio, ratio);
                painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                                       | QPainter::SmoothPixmapTransform);
                Paint(painter, deck, letters, id);
                painter.end();
                if (!image.save(folder + QLatin1Char('/') + SymbolId(deck, letters, id) + QStringLiteral(".png")))
                    return false;
            }
    return true;
}

// A colour with its opacity, as CSS writes it.
QString CssColour(const QColor &c)
{
    return QStringLiteral("rgb(%1 %2 %3 / %4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alphaF(), 0, 'f', 3);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2 && !(argc == 4 && QByteArray(argv[2]) == "--reference")) {
        std::fprintf(stderr, "usage: export_web_cards <folder> [--reference <folder>]\n");
        return 2;
    }
    // Painting needs no screen, only the fonts.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[1]);
    SvgSheet sheet;
    // Deck after deck, each English card just after its French one: the court cards begin
    // alike, and the rest are the same pictures.
    for (const Deck &deck : Decks())
        for (const int id : PicturesOf(deck))
            for (const IndexLetters letters : {IndexLetters::French, IndexLetters::English})
                sheet.Add(
                    SymbolId(deck, letters, id), SizeOf(id), [&](QPainter &p) { return Paint(p, deck, letters, id); },
                    letters == IndexLetters::English ? SymbolId(deck, IndexLetters::French, id) : QString());
    // The pips of a won game's burst over a modern table, in the look's inks, as the
    // desktop's motion paints them: burst-<look>_<suit 0..3>, one unit tall.
    for (const bool dark : {false, true}) {
        const LookColours &c = ModernLookColours(dark);
        const QColor inks[4] = {c.selectedOutline, c.refusedOutline, c.cardFace, c.selectedOutline.lighter(130)};
        for (int suit = 0; suit < 4; ++suit)
            sheet.Add(QStringLiteral("burst-%1_%2").arg(QLatin1String(dark ? "sombre" : "moderne")).arg(suit),
                      QSize(1, 1), [&](QPainter &p) {
                          p.setPen(Qt::NoPen);
                          p.setBrush(inks[suit]);
                          p.translate(0.5, 0.5);
                          p.drawPath(CardArt::SuitShape(CardArt::Suit(suit)));
                          return true;
                      });
    }
    sheet.Add(QStringLiteral("title"), PictureSize(TitlePicture),
              [](QPainter &p) { return PaintPictureOn(p, TitlePicture); });
    for (const QString &problem : sheet.Problems())
        std::fprintf(stderr, "export_web_cards: %s\n", qPrintable(problem));
    if (!sheet.Problems().isEmpty())
        return 1;
    QFile cards(folder + QStringLiteral("/cards.svg"));
    if (!cards.open(QIODevice::WriteOnly) || cards.write(sheet.Document()) < 0) {
        std::fprintf(stderr, "export_web_cards: cannot write %s\n", qPrintable(cards.fileName()));
        return 1;
    }
    cards.close();
    if (argc == 4 && !WriteReferences(QString::fromLocal8Bit(argv[3]))) {
        std::fprintf(stderr, "export_web_cards: cannot write the reference pictures\n");
        return 1;
    }
    // The modern looks' buttons, menu bar, menus and dialogs, as the desktop dresses them,
    // for the page's style sheet (build-site.sh puts it at the end of style.css).
    QFile chrome(folder + QStringLiteral("/looks.css"));
    if (!chrome.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "export_web_cards: cannot write %s\n", qPrintable(chrome.fileName()));
        return 1;
    }
    QString css = QStringLiteral("/* The modern looks' chrome, in the desktop's colours (export_web_cards). */\n");
    for (const bool dark : {false, true}) {
        const LookColours &c = ModernLookColours(dark);
        css += QStringLiteral("body[data-look=\"%1\"] { --button-fill: %2; --button-hover: %3; --button-pressed: %4;"
                              " --button-border: %5; --button-text: %6; --button-disabled-text: %7; --button-focus: %8;"
                              " --menu-bar: %9;")
                   .arg(QLatin1String(dark ? "sombre" : "moderne"), CssColour(c.buttonFill), CssColour(c.buttonHover),
                        CssColour(c.buttonPressed), CssColour(c.buttonBorder), CssColour(c.buttonText),
                        CssColour(c.buttonDisabledText), CssColour(c.selectedOutline), CssColour(c.menuBar));
        css += QStringLiteral(" --menu-bar-text: %1; --menu-bar-highlight: %2;")
                   .arg(CssColour(c.menuBarText), CssColour(c.menuBarHighlight));
        // The menus and the dialogs: the look's window colours.
        css += QStringLiteral(" --window: %1; --window-text: %2; --base: %3; --text: %4; --highlight: %5;"
                              " --highlighted-text: %6; --disabled-text: %7; --mid: %8; --window-button: %9;")
                   .arg(CssColour(c.window), CssColour(c.windowText), CssColour(c.base), CssColour(c.text),
                        CssColour(c.highlight), CssColour(c.highlightedText), CssColour(c.disabledText),
                        CssColour(c.mid), CssColour(c.button));
        css += QStringLiteral(" --window-button-text: %1; }\n").arg(CssColour(c.buttonTextInWindow));
    }
    chrome.write(css.toUtf8());
    return 0;
}

// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts in French whatever the locale: the file dialogs the game opens
// and Qt's standard buttons, from Qt's catalogue; another language can replace it.
#include "language/QtTranslations.h"
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The texts of a file dialog as the game makes it: Qt's own, not the desktop's.
struct DialogTexts {
    QString accept, cancel, fileName, lookIn;
};

// Builds a dialog that is never shown and reads the captions off its child widgets, found by the
// object names Qt gives them. Those children belong to Qt's own dialog, hence DontUseNativeDialog.
// If a name is not found the result is all empty strings, so the caller's comparisons fail instead
// of a null pointer being followed.
DialogTexts TextsOf(QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(nullptr, QStringLiteral("Ouvrir"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(mode);
    auto *box = dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    auto *fileName = dialog.findChild<QLabel *>(QStringLiteral("fileNameLabel"));
    auto *lookIn = dialog.findChild<QLabel *>(QStringLiteral("lookInLabel"));
    if (!box || !fileName || !lookIn)
        return {};
    // The accepting button depends on the mode: AcceptOpen gives the dialog an Open button,
    // AcceptSave a Save button, and button() returns null for one the box does not hold.
    const QPushButton *accept =
        box->button(mode == QFileDialog::AcceptOpen ? QDialogButtonBox::Open : QDialogButtonBox::Save);
    const QPushButton *cancel = box->button(QDialogButtonBox::Cancel);
    return {accept ? accept->text() : QString(), cancel ? cancel->text() : QString(), fileName->text(), lookIn->text()};
}

QString StandardText(QDialogButtonBox::StandardButton which)
{
    QDialogButtonBox box(which);
    // The caption is copied out before the box, which owns the button, is destroyed.
    return box.button(which)->text();
}

} // namespace

// cleanup() puts back only the default locale, so each test installs the French catalogue itself
// rather than count on what an earlier one left.
class TestQtTranslations : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void frenchWhateverTheLocale_data();
    void frenchWhateverTheLocale();
    void noCatalogueLeavesTheOneInstalled();
    void anotherLanguageReplacesIt();
};

void TestQtTranslations::frenchWhateverTheLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("C") << QLocale::c();
    QTest::newRow("English, United States") << QLocale(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("English, United Kingdom") << QLocale(QLocale::English, QLocale::UnitedKingdom);
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany);
    QTest::newRow("French") << QLocale(QLocale::French, QLocale::France);
}

void TestQtTranslations::frenchWhateverTheLocale()
{
    QFETCH(QLocale, locale);
    // Set before the install and before any widget is built, so that texts following the default
    // locale would show: the German row must still give "Annuler", not "Abbrechen".
    QLocale::setDefault(locale);
    QVERIFY(InstallQtTranslations(*qApp, QStringLiteral("fr")));
    const DialogTexts open = TextsOf(QFileDialog::AcceptOpen);
    QCOMPARE(open.accept, QStringLiteral("&Ouvrir"));
    QCOMPARE(open.cancel, QStringLiteral("Annuler"));
    QVERIFY2(open.fileName.contains(QStringLiteral("Nom de fichier")), qPrintable(open.fileName));
    QVERIFY2(open.lookIn.contains(QStringLiteral("dans")), qPrintable(open.lookIn));
    QCOMPARE(TextsOf(QFileDialog::AcceptSave).accept, QStringLiteral("&Enregistrer"));
    QCOMPARE(StandardText(QDialogButtonBox::Yes), QStringLiteral("&Oui"));
    QCOMPARE(StandardText(QDialogButtonBox::No), QStringLiteral("&Non"));
    QCOMPARE(StandardText(QDialogButtonBox::Close), QStringLiteral("Fermer"));
}

void TestQtTranslations::noCatalogueLeavesTheOneInstalled()
{
    QVERIFY(InstallQtTranslations(*qApp, QStringLiteral("fr")));
    QTemporaryDir empty;
    QVERIFY(empty.isValid());
    // A valid but empty directory holds no catalogue, so the install must return false, as it must
    // for the language "xx". Neither failure may take away the French texts installed above, which
    // the last line checks.
    QVERIFY(!InstallQtTranslations(*qApp, QStringLiteral("fr"), empty.path()));
    QVERIFY(!InstallQtTranslations(*qApp, QStringLiteral("xx")));
    QCOMPARE(StandardText(QDialogButtonBox::Cancel), QStringLiteral("Annuler"));
}

// The player's choice of language, later: the one installed before gives way.
void TestQtTranslations::anotherLanguageReplacesIt()
{
    QVERIFY(InstallQtTranslations(*qApp, QStringLiteral("fr")));
    // German, then French again: the second switch shows that a language replaced once can come
    // back.
    QVERIFY(InstallQtTranslations(*qApp, QStringLiteral("de")));
    QCOMPARE(StandardText(QDialogButtonBox::Cancel), QStringLiteral("Abbrechen"));
    QVERIFY(InstallQtTranslations(*qApp, QStringLiteral("fr")));
    QCOMPARE(StandardText(QDialogButtonBox::Cancel), QStringLiteral("Annuler"));
}

QTEST_MAIN(TestQtTranslations)
#include "tst_qt_translations.moc"

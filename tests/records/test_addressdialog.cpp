/*
 * Tests the internet-shortcut dialog on its own: its captions in both languages, its fixed
 * geometry, the radio buttons that swap the address prefix, and what commandChosen carries. Five
 * of the eight tests create the dialog on the heap behind a QPointer, because OK, cancel, Return
 * and the close box close it and schedule its deletion. flushDeletes then turns the pointer null.
 * Tests that keep the dialog on the stack switch WA_DeleteOnClose off. The signal carries the
 * editor's internet target, read at OK time, and then "[INTERNET]" followed by the field text
 * unchanged.
 */
#include "addressdialog.h"
#include "recordstesting.h"

#include <editorstate.h>
#include <twips.h>
#include <uitexts.h>

#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace recordstesting;

// The internet shortcut dialog on its own: its texts, prefixes, what OK hands
// over and that it is gone once closed.
class TestForm4 : public QObject {
    Q_OBJECT

private slots:
    void loadsWithWebAddressInBothLanguages_data();
    void loadsWithWebAddressInBothLanguages();
    void controlsStandAtTheirDesignedPlaces();
    void okWithoutEditingGivesTheBareWebPrefix();
    void choosingAKindReplacesTheTypedAddress();
    void blanksAroundTheAddressAreKept();
    void targetIsTheOneAtOkTime();
    void cancelAndCloseBoxHandNothingOver();
    void enterConfirmsTheAddress();
};

void TestForm4::enterConfirmsTheAddress() {
    EditorState state;
    const UiTexts texts(u"EN");
    // Created on the heap because Return acts as OK, which closes the dialog and schedules its
    // deletion.
    QPointer<AddressDialog> dialog = new AddressDialog(state, texts);
    dialog->show();
    QSignalSpy chosen(dialog.data(), &AddressDialog::commandChosen);
    setText(dialog, u"Text1"_s, u"http://example.org"_s);
    // Return in the line edit confirms the dialog. The spy sees exactly one emission, carrying the
    // typed address behind the prefix.
    QTest::keyClick(control<QLineEdit>(dialog, u"Text1"_s), Qt::Key_Return);
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.first().at(1).toString(), u"[INTERNET]http://example.org"_s);
    // Runs the scheduled deletion so the dialog does not outlive the EditorState it reads at OK
    // time.
    flushDeletes();
}

void TestForm4::loadsWithWebAddressInBothLanguages_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("webCaption");
    QTest::addColumn<QString>("cancelCaption");
    QTest::addColumn<QString>("title");
    // Each row pairs a language code with the captions and title expected for it. FTP, E-MAIL and
    // OK are checked as literals because both languages share them.
    QTest::newRow("IT") << u"IT"_s << u"INDIRIZZO WEB (http)"_s << u"Cancella"_s
                        << u"INERNET SHORTCUT"_s;
    QTest::newRow("EN") << u"EN"_s << u"Web Address (http)"_s << u"Cancel"_s
                        << u"INTERNET SHORTCUT"_s;
}

void TestForm4::loadsWithWebAddressInBothLanguages() {
    QFETCH(QString, language);
    QFETCH(QString, webCaption);
    QFETCH(QString, cancelCaption);
    QFETCH(QString, title);
    EditorState state;
    const UiTexts texts(language);
    AddressDialog dialog(state, texts);
    // The dialog lives on the stack, so deletion on close is turned off to keep a close from
    // deleting a stack object.
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);

    QCOMPARE(dialog.objectName(), u"Form4"_s);
    QCOMPARE(dialog.windowTitle(), title);
    // Not modal, so the editor behind it stays usable while it is open.
    QVERIFY(!dialog.isModal());
    QCOMPARE(control<QLabel>(&dialog, u"Label1"_s)->text(), texts.text(u"txtInternetHint"));
    QVERIFY(control<QLabel>(&dialog, u"Label1"_s)->alignment() & Qt::AlignHCenter);
    QCOMPARE(control<QRadioButton>(&dialog, u"Option1"_s)->text(), webCaption);
    QCOMPARE(control<QRadioButton>(&dialog, u"Option2"_s)->text(), u"FTP"_s);
    QCOMPARE(control<QRadioButton>(&dialog, u"Option3"_s)->text(), u"E-MAIL"_s);
    QCOMPARE(control<QPushButton>(&dialog, u"Command1"_s)->text(), u"OK"_s);
    QCOMPARE(control<QPushButton>(&dialog, u"Command2"_s)->text(), cancelCaption);
    // The web kind starts checked and the field holds only its prefix, so OK without typing hands
    // over that bare prefix.
    QVERIFY(control<QRadioButton>(&dialog, u"Option1"_s)->isChecked());
    QCOMPARE(text(&dialog, u"Text1"_s), u"http://"_s);
}

void TestForm4::controlsStandAtTheirDesignedPlaces() {
    EditorState state;
    const UiTexts texts(u"IT");
    AddressDialog dialog(state, texts);
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    // Designed places are given in twips and converted with the ratio for the dialog's own screen,
    // so the expected rectangles follow that display's density.
    const qreal ratio = twips::perPixel(dialog.screen());
    const auto px = [ratio](int value) { return twips::toPixels(value, ratio); };
    QCOMPARE(field(&dialog, u"Text1"_s)->geometry(), QRect(px(120), px(960), px(3975), px(375)));
    QCOMPARE(control<QWidget>(&dialog, u"Option3"_s)->geometry(),
             QRect(px(2280), px(600), px(855), px(255)));
    QCOMPARE(control<QWidget>(&dialog, u"Command2"_s)->geometry(),
             QRect(px(2640), px(1440), px(1455), px(375)));
    // A fixed dialog border: the author cannot resize it.
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
}

void TestForm4::okWithoutEditingGivesTheBareWebPrefix() {
    EditorState state;
    // Set before construction. targetIsTheOneAtOkTime shows that a later change still wins.
    state.internetTarget = u"Text13"_s;
    const UiTexts texts(u"IT");
    QPointer<AddressDialog> dialog = new AddressDialog(state, texts);
    dialog->show();
    QSignalSpy chosen(dialog.data(), &AddressDialog::commandChosen);
    QVERIFY(click(dialog, u"Command1"_s));
    QCOMPARE(chosen.count(), 1);
    // First argument is the target control's name, second the command text.
    QCOMPARE(chosen.first().at(0).toString(), u"Text13"_s);
    QCOMPARE(chosen.first().at(1).toString(), u"[INTERNET]http://"_s);
    // OK hides the dialog at once, while the deletion itself waits for flushDeletes.
    QVERIFY(!dialog->isVisible());
    flushDeletes();
    // A null pointer here proves that the dialog deletes itself on close by default.
    QVERIFY(dialog.isNull());
}

void TestForm4::choosingAKindReplacesTheTypedAddress() {
    EditorState state;
    const UiTexts texts(u"EN");
    AddressDialog dialog(state, texts);
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    dialog.show();
    setText(&dialog, u"Text1"_s, u"http://www.example.com/page"_s);
    // Choosing another kind throws away whatever was typed, even a full address, and leaves only
    // that kind's prefix.
    control<QRadioButton>(&dialog, u"Option2"_s)->click();
    QCOMPARE(text(&dialog, u"Text1"_s), u"ftp://"_s);
    setText(&dialog, u"Text1"_s, u"ftp://files.example.com"_s);
    control<QRadioButton>(&dialog, u"Option3"_s)->click();
    QCOMPARE(text(&dialog, u"Text1"_s), u"mailto:"_s);
    control<QRadioButton>(&dialog, u"Option1"_s)->click();
    QCOMPARE(text(&dialog, u"Text1"_s), u"http://"_s);

    // Clicking the kind already chosen keeps the typed address.
    setText(&dialog, u"Text1"_s, u"http://www.example.com"_s);
    control<QRadioButton>(&dialog, u"Option1"_s)->click();
    QCOMPARE(text(&dialog, u"Text1"_s), u"http://www.example.com"_s);
    // The arrow keys choose another kind as a click does.
    dialog.activateWindow();
    // Key events reach only a focused widget in an active window, so the test waits for activation
    // before using the arrow keys.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    control<QRadioButton>(&dialog, u"Option1"_s)->setFocus();
    QVERIFY(control<QRadioButton>(&dialog, u"Option1"_s)->hasFocus());
    // The test accepts either non-web prefix below. It checks only that the kind changed and that
    // the field followed it.
    QTest::keyClick(control<QRadioButton>(&dialog, u"Option1"_s), Qt::Key_Right);
    QVERIFY(!control<QRadioButton>(&dialog, u"Option1"_s)->isChecked());
    QVERIFY(text(&dialog, u"Text1"_s) == u"mailto:"_s || text(&dialog, u"Text1"_s) == u"ftp://"_s);
}

void TestForm4::blanksAroundTheAddressAreKept() {
    // The static text builder prepends "[INTERNET]" and does not trim, so blanks before and after
    // the address survive.
    QCOMPARE(AddressDialog::commandFor(u" mailto:me@example.com "_s),
             u"[INTERNET] mailto:me@example.com "_s);
    EditorState state;
    const UiTexts texts(u"IT");
    // Never shown: clicking OK still emits on a hidden dialog.
    QPointer<AddressDialog> dialog = new AddressDialog(state, texts);
    QSignalSpy chosen(dialog.data(), &AddressDialog::commandChosen);
    setText(dialog, u"Text1"_s, u"  ftp://x  "_s);
    click(dialog, u"Command1"_s);
    QCOMPARE(chosen.first().at(1).toString(), u"[INTERNET]  ftp://x  "_s);
    flushDeletes();
}

void TestForm4::targetIsTheOneAtOkTime() {
    EditorState state;
    state.internetTarget = u"Text13"_s;
    const UiTexts texts(u"IT");
    QPointer<AddressDialog> dialog = new AddressDialog(state, texts);
    QSignalSpy chosen(dialog.data(), &AddressDialog::commandChosen);
    // Changed after construction but before OK. The emitted target follows the state at click
    // time, so the dialog reads it then rather than copying it when built.
    state.internetTarget = u"Text16"_s;
    click(dialog, u"Command1"_s);
    QCOMPARE(chosen.first().at(0).toString(), u"Text16"_s);
    flushDeletes();
}

void TestForm4::cancelAndCloseBoxHandNothingOver() {
    EditorState state;
    const UiTexts texts(u"IT");
    QPointer<AddressDialog> cancelled = new AddressDialog(state, texts);
    cancelled->show();
    QSignalSpy cancelSpy(cancelled.data(), &AddressDialog::commandChosen);
    // Cancel closes and deletes the dialog without emitting anything.
    QVERIFY(click(cancelled, u"Command2"_s));
    flushDeletes();
    QVERIFY(cancelled.isNull());
    QCOMPARE(cancelSpy.count(), 0);

    QPointer<AddressDialog> closed = new AddressDialog(state, texts);
    closed->show();
    QSignalSpy closeSpy(closed.data(), &AddressDialog::commandChosen);
    // The close-box path: close() also deletes the dialog without emitting anything.
    closed->close();
    flushDeletes();
    QVERIFY(closed.isNull());
    QCOMPARE(closeSpy.count(), 0);
}

QTEST_MAIN(TestForm4)
#include "test_addressdialog.moc"

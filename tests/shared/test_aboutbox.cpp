/*
 * Checks the two about windows that AboutBox opens: showMenuAbout fills labels from the
 * application name, a fixed version, the given text and the credit, while showEditorAbout shows a
 * description and two buttons instead. Every link goes to the desktop object passed in;
 * RecordingDesktop logs an "open <link>" entry per call, so the tests read that log and nothing is
 * opened. Asking again for the same owner returns the window already open, and closing it destroys
 * it, so the next request builds a new one. The last test checks measureFrame's menu bar and frame
 * heights against a real QMainWindow.
 */
#include "aboutbox.h"
#include "clickablelabel.h"
#include "framemeasure.h"
#include "recordingdesktop.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

// Both about windows: their texts, their links, and one window per owner.
class TestAboutBox : public QObject {
    Q_OBJECT

private slots:
    // The window title and lblTitle below are expected to carry this name, as "About menu" and
    // "menu".
    void initTestCase() { QCoreApplication::setApplicationName(u"menu"_s); }

    void menuAboutShowsTextCreditTitleAndVersion();
    void emptyAboutTextStillShowsCredit();
    void menuLinksGoThroughTheShell();
    void editorAboutHasButtonsAndNoAboutText();
    void secondRequestShowsTheSameWindow();
    void closedWindowIsCreatedAgain();

    void frameHeightCoversTheMenuBar();
};

namespace {

// Returns a marker naming the label when it is absent, so a missing child shows up in the QCOMPARE
// message instead of a crash on a null pointer.
QString labelText(QWidget* box, const QString& name) {
    auto* label = box->findChild<QLabel*>(name);
    return label ? label->text() : u"<missing %1>"_s.arg(name);
}

} // namespace

void TestAboutBox::menuAboutShowsTextCreditTitleAndVersion() {
    QWidget owner;
    RecordingDesktop desktop;
    AboutBox* box = AboutBox::showMenuAbout(&owner, desktop, u"Disc of 2026"_s, u"Credit line"_s);
    QVERIFY(box->isVisible());
    QVERIFY(!box->isModal());
    QCOMPARE(box->objectName(), u"frmAbout"_s);
    QCOMPARE(box->windowTitle(), u"About menu"_s);
    QCOMPARE(labelText(box, u"lblTitle"_s), u"menu"_s);
    QCOMPARE(labelText(box, u"lblVersion"_s), u"Version 1.3.0"_s);
    QCOMPARE(labelText(box, u"Label2"_s), u"Disc of 2026"_s);
    QCOMPARE(labelText(box, u"Label3"_s), u"Credit line"_s);
    QCOMPARE(labelText(box, u"Label15"_s), u"E-mail"_s);
    QCOMPARE(labelText(box, u"Label28"_s), u"Web Page "_s);
    QCOMPARE(box->findChild<QPushButton*>(u"cmdOK"_s)->text(), u"OK"_s);
    // Label2 lives in its frame.
    QCOMPARE(box->findChild<QLabel*>(u"Label2"_s)->parentWidget()->objectName(), u"Frame1"_s);
    box->close();
}

void TestAboutBox::emptyAboutTextStillShowsCredit() {
    QWidget owner;
    RecordingDesktop desktop;
    AboutBox* box = AboutBox::showMenuAbout(&owner, desktop, QString(), u"Credit"_s);
    QCOMPARE(labelText(box, u"Label2"_s), QString());
    QCOMPARE(labelText(box, u"Label3"_s), u"Credit"_s);
    // isVisibleTo(box) checks that the label is not hidden within the box, whatever the box's own
    // state.
    QVERIFY(box->findChild<QLabel*>(u"Label3"_s)->isVisibleTo(box));
    box->close();
}

void TestAboutBox::menuLinksGoThroughTheShell() {
    QWidget owner;
    RecordingDesktop desktop;
    AboutBox* box = AboutBox::showMenuAbout(&owner, desktop, u"x"_s, u"y"_s);
    // Three left clicks give one log entry each, in click order: the e-mail label opens the mail
    // link, and both the web label and the icon open the web link.
    QTest::mouseClick(box->findChild<ClickableLabel*>(u"Label15"_s), Qt::LeftButton);
    QTest::mouseClick(box->findChild<ClickableLabel*>(u"Label28"_s), Qt::LeftButton);
    QTest::mouseClick(box->findChild<ClickableLabel*>(u"picIcon"_s), Qt::LeftButton);
    const QString mail = AboutBox::mailLink(AboutBox::Kind::Menu);
    QVERIFY(mail.startsWith(u"mailto:"_s));
    QVERIFY(mail.contains(u", "_s));
    QVERIFY(mail.endsWith(u"?subject=e-mail da menu.exe"_s));
    QCOMPARE(desktop.log(), QStringList({u"open "_s + mail, u"open "_s + AboutBox::webLink(),
                                         u"open "_s + AboutBox::webLink()}));
    // A right click is no click on a link.
    desktop.clear();
    QTest::mouseClick(box->findChild<ClickableLabel*>(u"Label15"_s), Qt::RightButton);
    QVERIFY(desktop.calls().isEmpty());
    box->close();
}

void TestAboutBox::editorAboutHasButtonsAndNoAboutText() {
    QWidget owner;
    RecordingDesktop desktop;
    // The editor kind has no Label2 or Label3; its links sit on the Command1 and Command2 buttons,
    // and its mail subject differs from the menu kind's.
    AboutBox* box = AboutBox::showEditorAbout(&owner, desktop);
    QVERIFY(!box->findChild<QLabel*>(u"Label2"_s));
    QVERIFY(!box->findChild<QLabel*>(u"Label3"_s));
    QCOMPARE(labelText(box, u"lblVersion"_s), u"Version 1.3.0"_s);
    const auto* description = box->findChild<QLabel*>(u"lblDescription"_s);
    QVERIFY(description);
    QVERIFY(!description->text().isEmpty());
    auto* mail = box->findChild<QPushButton*>(u"Command1"_s);
    auto* web = box->findChild<QPushButton*>(u"Command2"_s);
    QCOMPARE(mail->text(), u"E-mail"_s);
    QCOMPARE(web->text(), u"Web-Page"_s);
    QTest::mouseClick(mail, Qt::LeftButton);
    QTest::mouseClick(web, Qt::LeftButton);
    QVERIFY(AboutBox::mailLink(AboutBox::Kind::Editor).endsWith(u"?subject=e-mail da menusmith"_s));
    QCOMPARE(desktop.log(), QStringList({u"open "_s + AboutBox::mailLink(AboutBox::Kind::Editor),
                                         u"open "_s + AboutBox::webLink()}));
    box->close();
}

void TestAboutBox::secondRequestShowsTheSameWindow() {
    QWidget owner;
    RecordingDesktop desktop;
    AboutBox* first = AboutBox::showMenuAbout(&owner, desktop, u"a"_s, u"b"_s);
    AboutBox* second = AboutBox::showMenuAbout(&owner, desktop, u"changed"_s, u"b"_s);
    QCOMPARE(first, second);
    // The box is a child of the owner, so counting the owner's AboutBox children shows that no
    // second window was made.
    QCOMPARE(owner.findChildren<AboutBox*>().size(), 1);
    first->close();
}

void TestAboutBox::closedWindowIsCreatedAgain() {
    QWidget owner;
    RecordingDesktop desktop;
    QPointer<AboutBox> first = AboutBox::showMenuAbout(&owner, desktop, u"a"_s, u"b"_s);
    QTest::mouseClick(first->findChild<QPushButton*>(u"cmdOK"_s), Qt::LeftButton);
    // QTRY_VERIFY keeps processing events while it waits, so a destruction that happens after the
    // click returns is still seen.
    QTRY_VERIFY(first.isNull()); // destroyed once closed
    AboutBox* again = AboutBox::showMenuAbout(&owner, desktop, u"new text"_s, u"b"_s);
    // Unlike the reused window, the rebuilt one shows the text of this request.
    QCOMPARE(labelText(again, u"Label2"_s), u"new text"_s);
    again->close();
}

void TestAboutBox::frameHeightCoversTheMenuBar() {
    QMainWindow reference;
    // A real main window with one menu gives the platform's menu bar height to compare against.
    reference.menuBar()->addMenu(u"About"_s);
    reference.show();
    const FrameMeasure measure = measureFrame(u"Form2"_s);
    QVERIFY(measure.menuBarHeight > 0);
    QCOMPARE(measure.menuBarHeight, reference.menuBar()->height());
    QVERIFY(measure.frameHeight >= measure.menuBarHeight);
    // The frame height does not depend on the form's name: Form5 must get the same value as Form2.
    QCOMPARE(measureFrameHeight(u"Form5"_s), measure.frameHeight);
    // The measuring window is gone again.
    for (QWidget* window : QApplication::topLevelWidgets())
        QVERIFY(window->objectName() != u"Form2"_s || !window->isVisible());
}

QTEST_MAIN(TestAboutBox)
#include "test_aboutbox.moc"

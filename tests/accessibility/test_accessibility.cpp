/*
 * Checks the menu's and editor's windows for screen-reader and keyboard use. It checks that every
 * control Tab reaches has an accessible name, that Tab order follows the eye, that Enter and
 * Escape act, and that cut captions show as tool tips. It also checks that windows fit a small
 * screen at double scale and that a designer larger than the screen scrolls. tabChain walks the
 * focus chain and underlies unnamed, names and outOfOrder; unnamed and outOfOrder return lists of
 * problems that must come back empty.
 */
#include "aboutbox.h"
#include "accessiblenames.h"
#include "addressdialog.h"
#include "captiontips.h"
#include "checkwindow.h"
#include "databasepanel.h"
#include "designerfixture.h"
#include "designerwindow.h"
#include "editorfixture.h"
#include "formfixture.h"
#include "layoutdesigner.h"
#include "listsearch.h"
#include "menuface.h"
#include "modificatorwindow.h"
#include "recordeditor.h"
#include "scriptedprompts.h"
#include "textcatalog.h"
#include "unzipwindow.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

using namespace Qt::StringLiterals;

class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    // Switched on once, before any test, so the accessible interfaces that unnamed queries for
    // descriptions exist.
    void initTestCase() { QAccessible::setActive(true); }
    // Runs after every test, so each test starts in the temporary folder whatever the one before
    // changed.
    void cleanup() { QDir::setCurrent(QDir::tempPath()); }
    void everyControlHasAName();
    void menuTabOrder();
    void menuSearchBoxNamedAndReached_data();
    void menuSearchBoxNamedAndReached();
    void editorTabOrderFollowsTheEye();
    void enterOrDoubleClickInstalls();
    void escapeCancelsTheModificator();
    void cutCaptionsShowInFull();
    void editorWindowsFitAtDoubleScale();
    void designerLargerThanTheScreenScrolls();
};

namespace {

// The controls of window that Tab can reach, in the order it reaches them.
QList<QWidget*> tabChain(QWidget* window) {
    QList<QWidget*> chain;
    QWidget* widget = window;
    // The focus chain is circular: the walk starts after window and stops on coming back to it. It
    // skips controls of other windows, controls hidden themselves, and controls that take no
    // focus.
    do {
        widget = widget->nextInFocusChain();
        if (widget != window && widget->window() == window && !widget->isHidden() &&
            accessibility::takesFocus(widget))
            chain.append(widget);
    } while (widget != window);
    return chain;
}

// "Class objectName" of every control Tab can reach that a screen reader
// cannot name. Controls of hidden panels count; hidden holders do not.
QStringList unnamed(QWidget* window) {
    const QList<QWidget*> chain = tabChain(window);
    // An empty chain is itself a failure, so a window Tab cannot move in never passes.
    if (chain.isEmpty())
        return {u"Tab reaches no control"_s};
    QStringList missing;
    for (QWidget* widget : chain) {
        if (accessibility::nameOf(widget).isEmpty())
            missing << QString::fromLatin1(widget->metaObject()->className()) + u' ' +
                           widget->objectName();
        // A button showing only an icon needs an accessible description as well as a name.
        const auto* button = qobject_cast<QAbstractButton*>(widget);
        if (button && button->text().isEmpty() && !button->icon().isNull() &&
            QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description).isEmpty())
            missing << u"no description: "_s + widget->objectName();
    }
    return missing;
}

QStringList names(const QList<QWidget*>& widgets) {
    QStringList result;
    for (const QWidget* widget : widgets)
        result << widget->objectName();
    return result;
}

// Each control after the one before: lower down, or on the same row to its right.
QStringList outOfOrder(QWidget* window, QWidget* container) {
    QStringList wrong;
    QRect last;
    int reached = 0;
    for (QWidget* widget : tabChain(window)) {
        if (!container->isAncestorOf(widget) || !widget->isVisible())
            continue;
        // Positions are mapped to window coordinates so controls in different holders compare.
        const QRect at(widget->mapTo(window, QPoint()), widget->size());
        // below allows 2 pixels of overlap; right needs the top above the last bottom and a left
        // further right. Example: take the last control spanning y 10 to 30 from x 10. A control
        // at top 29 counts as below. One at top 15 and left 120 counts as to its right. One at top
        // 15 and left 5 is out of order.
        const bool below = at.top() >= last.bottom() - 2;
        const bool right = at.top() < last.bottom() && at.left() > last.left();
        // A null rect marks the start, so the first control reached is never out of order.
        if (!last.isNull() && !below && !right)
            wrong << widget->objectName();
        last = at;
        ++reached;
    }
    // A container with no visible control in the chain fails rather than passing empty.
    if (reached == 0)
        wrong << u"Tab reaches no control in "_s + container->objectName();
    return wrong;
}

// A project with one application, opened in the editor.
void openProject(EditorFixture& f) {
    // Writes the sample configuration as the disc's config.ini and opens that file in the editor
    // window; both steps must succeed.
    ConfigFile config = designertest::sampleConfig();
    const ConfigWriteResult written = writeConfig(config, u"NO"_s, f.discFile(u"config.ini"_s));
    QVERIFY(written.ok);
    QVERIFY(f.window->openProjectFile(f.discFile(u"config.ini"_s)));
}

// Header lines of a disc configuration that defines the Games category the tests' apps name.
const QStringList kDiscWithCategories{u"[CATE]SI"_s, u"[CATG]Games"_s, u"[TITL]Disc"_s};

} // namespace

void TestAccessibility::everyControlHasAName() {
    // The whole check runs in Italian and in English, each with fresh fixtures.
    for (const QString& language : {u"IT"_s, u"EN"_s}) {
        FormFixture menu;
        menu.disc.writeConfig(kDiscWithCategories +
                              DiscKit::appLines({.name = u"Demo"_s, .category = u"Games"_s}));
        // load gives nothing on success, so any error message shows in the comparison.
        QCOMPARE(menu.load(language), std::nullopt);
        // Joined into one string so a failing comparison prints every unnamed control.
        QCOMPARE(unnamed(menu.form.get()).join(u", "), QString());
        QCOMPARE(unnamed(AboutBox::showMenuAbout(menu.form.get(), menu.desktop, u"About"_s,
                                                 u"Credit"_s)),
                 QStringList());

        ScriptedPrompts prompts;
        UnzipWindow unzip(UnzipWindow::unzTexts(language), prompts);
        unzip.openFor(u"demo.zip"_s, u"/tmp/demo"_s); // loading sets the captions
        QCOMPARE(unnamed(&unzip).join(u", "), QString());

        EditorFixture editor(language);
        openProject(editor);
        QCOMPARE(unnamed(editor.window.get()).join(u", "), QString());
        QCOMPARE(unnamed(AboutBox::showEditorAbout(editor.window.get(), editor.desktop)),
                 QStringList());
        AddressDialog internet(editor.window->state(), editor.window->texts());
        QCOMPARE(unnamed(&internet).join(u", "), QString());
        // The designer is opened after the editor's own checks; both its window and its
        // modificator must name every control.
        editor.window->openDesigner();
        LayoutDesigner* designer = editor.window->designer();
        QVERIFY(designer->isOpen());
        QCOMPARE(unnamed(designer->designerWindow()).join(u", "), QString());
        QCOMPARE(unnamed(designer->modificator()).join(u", "), QString());
    }
}

void TestAccessibility::menuTabOrder() {
    FormFixture f;
    f.disc.writeConfig(kDiscWithCategories);
    QCOMPARE(f.load(), std::nullopt);
    // The menu's order, top to bottom and left to right; the text panel comes last.
    QCOMPARE(names(tabChain(f.form.get())),
             (QStringList{u"Combo1"_s, u"List2"_s, u"Command1"_s, u"Command2"_s, u"Command4"_s,
                          u"Text1"_s}));
    // The text panel is read, not written, and Tab leaves it.
    QVERIFY(f.form->face()->textPanel()->isReadOnly());
    QVERIFY(f.form->face()->textPanel()->tabChangesFocus());
}

void TestAccessibility::menuSearchBoxNamedAndReached_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("Italian") << u"IT"_s;
    QTest::newRow("English") << u"EN"_s;
}

void TestAccessibility::menuSearchBoxNamedAndReached() {
    QFETCH(QString, language);
    FormFixture f;
    QStringList lines = kDiscWithCategories;
    // Thirty apps in Games give the list rows to search.
    for (int i = 0; i < 30; ++i)
        lines += DiscKit::appLines({.name = u"App %1"_s.arg(i), .category = u"Games"_s});
    f.disc.writeConfig(lines);
    QCOMPARE(f.load(language), std::nullopt);
    f.form->show();
    // The window is made active and waited for, so Ctrl+F reaches the list.
    QApplication::setActiveWindow(f.form.get());
    QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
    QTest::keyClick(f.form->face()->appList(), Qt::Key_F, Qt::ControlModifier);
    QLineEdit* box = f.form->search()->box();
    QVERIFY(f.form->search()->isOpen());
    // Once open, the search box is in the chain and must be named too.
    QCOMPARE(unnamed(f.form.get()).join(u", "), QString());
    const TextCatalog& texts = TextCatalog::forLanguage(language);
    // Name, description and placeholder each come from the chosen language's catalog.
    QCOMPARE(accessibility::nameOf(box), texts.text("search.name"));
    QCOMPARE(box->accessibleDescription(), texts.text("search.description"));
    QCOMPARE(box->placeholderText(), texts.text("search.placeholder"));
    // Over the list, the box comes before it.
    QCOMPARE(names(tabChain(f.form.get())),
             (QStringList{u"Combo1"_s, u"SearchBox"_s, u"List2"_s, u"Command1"_s, u"Command2"_s,
                          u"Command4"_s, u"Text1"_s}));
}

void TestAccessibility::editorTabOrderFollowsTheEye() {
    EditorFixture f;
    openProject(f);
    EditorWindow* window = f.window.get();
    window->show();
    // Each panel is shown in turn; processEvents lets visibility and geometry settle before
    // positions are compared.
    for (EditorWindow::Panel panel :
         {EditorWindow::Panel::File, EditorWindow::Panel::Text, EditorWindow::Panel::Icons}) {
        window->selectPanel(panel);
        QCoreApplication::processEvents();
        int frames = 0;
        for (QWidget* frame : window->findChildren<QGroupBox*>()) {
            // Only visible group boxes placed straight in Form2Client are checked; frames makes
            // sure at least one was.
            if (frame->isVisible() && frame->parentWidget()->objectName() == u"Form2Client") {
                QCOMPARE(outOfOrder(window, frame).join(u", "), QString());
                ++frames;
            }
        }
        QVERIFY2(frames > 0, "no panel shown");
    }
    window->selectPanel(EditorWindow::Panel::Database);
    // The Command5 click must bring up the record editor, whose controls are checked in the same
    // way.
    QTest::mouseClick(f.child<QPushButton>(u"Command5"_s), Qt::LeftButton);
    RecordEditor* editor = window->databasePanel()->recordEditor();
    QVERIFY(editor->isVisible());
    QCOMPARE(outOfOrder(window, editor).join(u", "), QString());

    AddressDialog internet(window->state(), window->texts());
    internet.show();
    // The dialog is both the window and the container, so all its controls are checked.
    QCOMPARE(outOfOrder(&internet, &internet).join(u", "), QString());

    window->openDesigner();
    ModificatorWindow* modificator = window->designer()->modificator();
    modificator->show();
    QCoreApplication::processEvents();
    QCOMPARE(outOfOrder(modificator, modificator).join(u", "), QString());
}

void TestAccessibility::enterOrDoubleClickInstalls() {
    FormFixture f;
    f.disc.writeConfig(DiscKit::appLines({.name = u"Ready"_s, .installCommand = u"setup"_s}) +
                       DiscKit::appLines({.name = u"Nothing"_s}));
    QCOMPARE(f.load(), std::nullopt);
    f.form->show();
    QListWidget* list = f.form->face()->appList();
    list->setCurrentRow(0);
    // Enter on an app with an install command records exactly one program start.
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(f.desktop.calls().size(), 1);
    QCOMPARE(f.desktop.calls().at(0).action, RecordingDesktop::Action::StartProgram);

    const QPoint row = list->visualItemRect(list->item(0)).center();
    // After a click and a double click the count goes from 1 to 2: one more start, not one per
    // click.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row);
    QCOMPARE(f.desktop.calls().size(), 2);

    // Without an install command the install button is off, and so is Enter.
    list->setCurrentRow(1);
    // Row 1 has no install command, so Enter records nothing.
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(f.desktop.calls().size(), 2);
}

void TestAccessibility::escapeCancelsTheModificator() {
    EditorFixture f;
    openProject(f);
    f.window->openDesigner();
    LayoutDesigner* designer = f.window->designer();
    QVERIFY(designer->isOpen());
    QSignalSpy closed(designer, &LayoutDesigner::closed);
    // Escape must close the designer once, through its closed signal, and leave layoutApply false.
    QTest::keyClick(designer->modificator(), Qt::Key_Escape);
    QCOMPARE(closed.size(), 1);
    QVERIFY(!designer->isOpen());
    QVERIFY(!f.window->state().layoutApply);
}

void TestAccessibility::cutCaptionsShowInFull() {
    QWidget window;
    auto* button = new QPushButton(u"A caption much too long for its button"_s, &window);
    auto* label = new QLabel(u"A label much too long for its place"_s, &window);
    auto* fits = new QLabel(u"Fits"_s, &window);
    auto* wrapped = new QLabel(u"Words that wrap onto many lines in a narrow label"_s, &window);
    wrapped->setWordWrap(true);
    // The button and first label get 40 pixels, too narrow for their captions. "Fits" gets 200
    // pixels. The wrapped label's 60 by 30 pixels are too little for its lines. cutCaption gives
    // the whole text when cut and nothing when it fits.
    button->setGeometry(0, 0, 40, 24);
    label->setGeometry(0, 30, 40, 20);
    fits->setGeometry(0, 60, 200, 20);
    wrapped->setGeometry(0, 90, 60, 30);
    QCOMPARE(captiontips::cutCaption(button), button->text());
    QCOMPARE(captiontips::cutCaption(label), label->text());
    QCOMPARE(captiontips::cutCaption(fits), QString());
    QCOMPARE(captiontips::cutCaption(wrapped), wrapped->text());
    // Widened to 400 pixels, the wrapped label's text fits, so nothing is cut.
    wrapped->resize(400, 30);
    QCOMPARE(captiontips::cutCaption(wrapped), QString());

    captiontips::showCutCaptions(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // A tool tip event is sent by hand at a point on the button; QTRY_COMPARE waits until the tip
    // shows the whole caption.
    QHelpEvent hover(QEvent::ToolTip, QPoint(5, 5), button->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(button, &hover);
    QTRY_COMPARE(QToolTip::text(), button->text());
}

void TestAccessibility::editorWindowsFitAtDoubleScale() {
    // A 1366 x 768 screen at 200 % leaves 683 x 384 points, less a frame and a panel.
    const QSize room(683 - 16, 384 - 64);
    EditorFixture f;
    openProject(f);
    f.window->openDesigner();
    AddressDialog internet(f.window->state(), f.window->texts());
    CheckWindow check(f.window->texts());
    for (QWidget* window : std::initializer_list<QWidget*>{
             f.window.get(), f.window->designer()->modificator(), &internet, &check}) {
        // The least size is the larger of the hint and any minimum set, in each direction.
        const QSize least = window->minimumSizeHint().expandedTo(window->minimumSize());
        QVERIFY2(least.width() <= room.width() && least.height() <= room.height(),
                 qPrintable(window->objectName() + u' ' + QString::number(least.width()) + u'x' +
                            QString::number(least.height())));
    }
}

void TestAccessibility::designerLargerThanTheScreenScrolls() {
    EditorFixture f;
    openProject(f);
    f.window->openDesigner();
    DesignerWindow* designer = f.window->designer()->designerWindow();
    const QRect area = designer->screen()->availableGeometry();
    const qreal perPixel = designer->twipsPerPixel();
    // Asks for a window 50 pixels from the area's right edge and 40 from its bottom, 300 pixels
    // wider and 200 taller than the area, all in twips.
    const WindowTwips wanted{(area.right() - 50) * perPixel, (area.bottom() - 40) * perPixel,
                             (area.width() + 300) * perPixel, (area.height() + 200) * perPixel};
    QVERIFY(designer->setWindowTwips(wanted));
    designer->show();
    QVERIFY(QTest::qWaitForWindowExposed(designer));

    // The shown window is kept inside the available area, while the face keeps the design's width
    // less the frame. For example, an area 1920 wide with an 8-pixel frame gives a face 2212 wide.
    QVERIFY(area.contains(designer->frameGeometry()));
    MenuFace* face = designer->face();
    const int frame = designer->frameGeometry().width() - designer->width();
    QCOMPARE(face->width(), area.width() + 300 - frame);
    auto* scroller = designer->findChild<QScrollArea*>(u"designerScroller"_s);
    QVERIFY(scroller);
    // Each scroll bar can move exactly as far as the face overflows the viewport.
    QCOMPARE(scroller->horizontalScrollBar()->maximum(),
             face->width() - scroller->viewport()->width());
    QCOMPARE(scroller->verticalScrollBar()->maximum(),
             face->height() - scroller->viewport()->height());
    // What the file keeps is the design, not what the screen could show.
    QCOMPARE(designer->windowTwips().width, wanted.width);
    QCOMPARE(designer->windowTwips().left, wanted.left);

    // Stretched by the author, the window is the design again and scrolls no more.
    designer->resize(400, 300);
    // After the resize the face fills the scroller, leaving nothing to scroll.
    QCOMPARE(face->size(), scroller->size());
    QCOMPARE(scroller->horizontalScrollBar()->maximum(), 0);
}

// QTEST_MAIN supplies a main that makes the QApplication the widgets need and runs every slot.
QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"

// The editor on a real X server, with its keyboard pressed through XTest: the
// title the window system shows marks unsaved changes until Ctrl+S, and
// Ctrl+Z brings back a deleted record. Runs on the private server that
// xvfb-run starts for it; anywhere else it skips, rather than typing into
// somebody's desktop.
#include "editorfixture.h"
#include <serverinput.h>
#include <servertitle.h>
#include <xvfbtestmain.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

// Two records, First and Second, so deleting one brings the count to 1 and undoing brings it back
// to 2.
const QByteArray project = "[TITL]Disc\r\n"
                           "[NOME]First\r\n[DESC]d\r\n[IMGN]NO\r\n[INSC]NO\r\n[COMM]NO\r\n"
                           "[ESAM]NO\r\n[EXTN]NO\r\n[EXTR]NO\r\n[CATN]n/a\r\n"
                           "[NOME]Second\r\n[DESC]d\r\n[IMGN]NO\r\n[INSC]NO\r\n[COMM]NO\r\n"
                           "[ESAM]NO\r\n[EXTN]NO\r\n[EXTR]NO\r\n[CATN]n/a\r\n";

// sync sends the XTest events to the server, and the short wait lets Qt receive and handle them
// before the checks read anything.
void settle(ServerInput& keyboard) {
    keyboard.sync();
    QTest::qWait(50);
}

} // namespace

class TestEditorXvfb : public QObject {
    Q_OBJECT

private slots:
    void titleMarkerAndUndoWithTheRealKeyboard() {
        ServerInput keyboard;
        // Without XTest no key can be pressed, so the test skips instead of failing.
        if (!keyboard.isUsable())
            QSKIP("the X server has no XTest extension to press its keys");
        EditorFixture f(u"EN"_s);
        EditorFixture::writeFile(f.discFile(u"config.ini"_s), project);
        f.openThroughDialog(f.discFile(u"config.ini"_s));
        EditorWindow& window = *f.window;
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // The title is read back from the X server rather than from Qt, so the checks see what the
        // window system shows.
        const auto title = [&window] { return serverWindowTitle(window.winId()); };
        QTRY_COMPARE(title(), u"disc — Menusmith"_s);

        window.selectPanel(EditorWindow::Panel::Text);
        auto* titleBox = f.child<QLineEdit>(u"Text1"_s);
        titleBox->setFocus();
        QTRY_VERIFY(titleBox->hasFocus());
        // end(false) puts the cursor after "Disc" with no selection, so the typed x is appended to
        // give "Discx".
        titleBox->end(false);
        keyboard.type(u"x"_s);
        settle(keyboard);
        QTRY_COMPARE(titleBox->text(), u"Discx"_s);
        QTRY_COMPARE(title(), u"disc* — Menusmith"_s);

        // Ctrl+S is expected to ask about overwriting, answered Ok. After that, the marker goes
        // away and the file holds the new title.
        f.prompts.expectMessageBox(Prompts::Answer::Ok, u"overwrite"_s);
        keyboard.pressControl('s');
        settle(keyboard);
        QTRY_COMPARE(title(), u"disc — Menusmith"_s);
        QVERIFY(EditorFixture::readFile(f.discFile(u"config.ini"_s)).contains("[TITL]Discx\r\n"));

        window.selectPanel(EditorWindow::Panel::Database);
        auto* names = f.child<QListWidget>(u"List2"_s);
        names->setFocus();
        names->setCurrentRow(0);
        // setCurrentRow does not emit itemClicked, so the click is emitted by hand for the window
        // to react as it would to a mouse click on row 0.
        emit names->itemClicked(names->item(0));
        // Command6 removes the selected record, leaving one in the list and marking the project
        // unsaved.
        f.child<QPushButton>(u"Command6"_s)->click();
        QCOMPARE(names->count(), 1);
        QTRY_COMPARE(title(), u"disc* — Menusmith"_s);
        // Ctrl+Z puts First back at row 0 in both the list and the project. The marker goes
        // because the project matches the saved file again.
        keyboard.pressControl('z');
        settle(keyboard);
        QTRY_COMPARE(names->count(), 2);
        QCOMPARE(names->item(0)->text(), u"First"_s);
        QCOMPARE(window.project().records().at(0).name, u"First"_s);
        QTRY_COMPARE(title(), u"disc — Menusmith"_s);
    }
};

int main(int argc, char** argv) {
    return runOnPrivateXServer<TestEditorXvfb>(argc, argv);
}

#include "test_menusmith_xvfb.moc"

// The editor's one undo history: every kind of change made through the
// windows is one step that Undo takes back and Redo makes again, named in the
// Edit menu; the title marks unsaved changes and a save says so.
#include "editorfixture.h"

#include "designerwindow.h"
#include "layoutdesigner.h"
#include "modificatorwindow.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>

using namespace Qt::StringLiterals;

namespace {

// Two records, one in each of two categories, with every other record line set to NO, so each kind
// in change() has a first and second record and two categories to act on.
const QByteArray project = "[TITL]Disc\r\n[CATE]SI\r\n[CATG]Games\r\n[CATG]Tools\r\n"
                           "[NOME]First\r\n[DESC]d\r\n[IMGN]NO\r\n[INSC]NO\r\n[COMM]NO\r\n"
                           "[ESAM]NO\r\n[EXTN]NO\r\n[EXTR]NO\r\n[CATN]Games\r\n"
                           "[NOME]Second\r\n[DESC]d\r\n[IMGN]NO\r\n[INSC]NO\r\n[COMM]NO\r\n"
                           "[ESAM]NO\r\n[EXTN]NO\r\n[EXTR]NO\r\n[CATN]Tools\r\n";

void openProject(EditorFixture& f) {
    EditorFixture::writeFile(f.discFile(u"config.ini"_s), project);
    f.openThroughDialog(f.discFile(u"config.ini"_s));
}

// setCurrentRow does not emit itemClicked, so the signal is emitted by hand to reach whatever
// reacts to a click on the row.
void selectRow(EditorFixture& f, const QString& list, int row) {
    auto* names = f.child<QListWidget>(list);
    names->setCurrentRow(row);
    emit names->itemClicked(names->item(row));
}

void click(EditorFixture& f, const QString& name) {
    QPushButton* button = f.child<QPushButton>(name);
    // Fails with the object name when no button by that name exists, instead of calling click on a
    // null pointer.
    QVERIFY2(button, qPrintable(name));
    button->click();
}

// One change of each kind, made as the author makes it.
void change(EditorFixture& f, const QString& kind) {
    // Each branch must produce exactly one history step, because everyChangeIsOneStep undoes once
    // and expects the opened content back. An unknown kind changes nothing, which that test would
    // catch, since it requires the content or the layout to differ.
    if (kind == u"title") {
        f.child<QLineEdit>(u"Text1"_s)->setText(u"Other"_s);
    } else if (kind == u"record added") {
        // Opening the form, typing the name and confirming must together count as one step.
        click(f, u"Command5"_s);
        f.child<QLineEdit>(u"Text9"_s)->setText(u"Third"_s);
        click(f, u"Command7"_s);
    } else if (kind == u"record changed") {
        // Row 1 is Second, the record the expected undo text names.
        selectRow(f, u"List2"_s, 1);
        click(f, u"Command4"_s);
        f.child<QLineEdit>(u"Text10"_s)->setText(u"new description"_s);
        click(f, u"Command7"_s);
    } else if (kind == u"record deleted") {
        // Row 0 is First; undo must bring it back as the first of two records.
        selectRow(f, u"List2"_s, 0);
        click(f, u"Command6"_s);
    } else if (kind == u"record moved") {
        selectRow(f, u"List2"_s, 0);
        click(f, u"Command9"_s);
    } else if (kind == u"category added") {
        click(f, u"Command28"_s);
        f.child<QLineEdit>(u"Text20"_s)->setText(u"Music"_s);
        click(f, u"Command30"_s);
    } else if (kind == u"category renamed") {
        // Row 0 of List1 is Games; the scripted input box answers Arcade, so the undo text names
        // both the old and the new name.
        f.child<QListWidget>(u"List1"_s)->setCurrentRow(0);
        f.prompts.expectInputBox(u"Arcade"_s);
        click(f, u"RenameCategory"_s);
    } else if (kind == u"category removed") {
        // Row 1 is Tools, the category the undo text names.
        f.child<QListWidget>(u"List1"_s)->setCurrentRow(1);
        click(f, u"Command29"_s);
    } else if (kind == u"picture") {
        // The scripted open dialog picks icon.ico from the disc folder; only the start of this
        // undo text is fixed, since its end names the field.
        f.prompts.expectOpenFile(f.discFile(u"icon.ico"_s));
        click(f, u"Command15"_s);
    } else if (kind == u"layout") {
        LayoutDesigner* designer = f.window->designer();
        // The designer acts on the object that selectedObject names, so the logo is chosen before
        // opening. Command1 then Command9 on the modificator must form one layout step, while
        // Command10 in aCancelledDesignerVisitLeavesTheHistory leaves none.
        f.window->state().selectedObject = layoutObject(LayoutObjectId::Logo).objectName;
        f.window->openDesigner();
        designer->modificator()->findChild<QPushButton*>(u"Command1"_s)->click();
        designer->modificator()->findChild<QPushButton*>(u"Command9"_s)->click();
    }
}

} // namespace

class TestHistory : public QObject {
    Q_OBJECT

private slots:
    void everyChangeIsOneStep_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("undoText"); // what the Edit menu's Undo names
        QTest::newRow("text") << u"title"_s << u"Annulla: modifica di Titolo"_s;
        QTest::newRow("record added")
            << u"record added"_s << u"Annulla: aggiunta di un'applicazione"_s;
        QTest::newRow("record changed")
            << u"record changed"_s << u"Annulla: modifica dell'applicazione \"Second\""_s;
        QTest::newRow("record deleted")
            << u"record deleted"_s << u"Annulla: eliminazione dell'applicazione \"First\""_s;
        QTest::newRow("record moved")
            << u"record moved"_s << u"Annulla: spostamento dell'applicazione \"First\""_s;
        QTest::newRow("category added")
            << u"category added"_s << u"Annulla: aggiunta della categoria \"Music\""_s;
        QTest::newRow("category renamed")
            << u"category renamed"_s
            << u"Annulla: rinomina della categoria \"Games\" in \"Arcade\""_s;
        QTest::newRow("category removed")
            << u"category removed"_s << u"Annulla: rimozione della categoria \"Tools\""_s;
        QTest::newRow("picture") << u"picture"_s << u"Annulla: modifica di "_s;
        QTest::newRow("layout") << u"layout"_s << u"Annulla: modifica del layout"_s;
    }
    void everyChangeIsOneStep() {
        QFETCH(QString, kind);
        QFETCH(QString, undoText);
        EditorFixture f;
        openProject(f);
        // Snapshots of the content and layout text as opened, so a single undo can be checked to
        // restore both exactly.
        const ConfigFile opened = f.window->project().content();
        const QString layout = f.window->project().layoutText();
        QAction* undo = f.window->findChild<QAction*>(u"mnuUndo"_s);
        QAction* redo = f.window->findChild<QAction*>(u"mnuRedo"_s);
        QVERIFY(!undo->isEnabled());
        QCOMPARE(undo->shortcut(), QKeySequence(u"Ctrl+Z"_s));
        QCOMPARE(redo->shortcut(), QKeySequence(u"Ctrl+Shift+Z"_s));

        change(f, kind);
        const ConfigFile changed = f.window->project().content();
        const QString changedLayout = f.window->project().layoutText();
        // Either the config content or the layout text must differ, since the layout kind changes
        // only the latter.
        QVERIFY(changed != opened || changedLayout != layout);
        QVERIFY(f.window->project().isModified());
        // Compared with startsWith, because the picture text carries a field name after the listed
        // start.
        QVERIFY(undo->text().startsWith(undoText));

        undo->trigger();
        QCOMPARE(f.window->project().content(), opened);
        QCOMPARE(f.window->project().layoutText(), layout);
        // Undoing the only step returns to the state as opened, so the project must read as
        // unmodified again.
        QVERIFY(!f.window->project().isModified());
        redo->trigger();
        QCOMPARE(f.window->project().content(), changed);
        QCOMPARE(f.window->project().layoutText(), changedLayout);
    }

    void aCancelledDesignerVisitLeavesTheHistory() {
        EditorFixture f;
        openProject(f);
        // The step count before the visit; a visit ended with Command10 must leave it and the
        // modified flag unchanged.
        const int steps = f.window->history().stack().count();
        LayoutDesigner* designer = f.window->designer();
        f.window->state().selectedObject = layoutObject(LayoutObjectId::Logo).objectName;
        f.window->openDesigner();
        designer->modificator()->findChild<QPushButton*>(u"Command1"_s)->click();
        designer->modificator()->findChild<QPushButton*>(u"Command10"_s)->click();
        QCOMPARE(f.window->history().stack().count(), steps);
        QVERIFY(!f.window->project().isModified());
    }

    void aDeletionSaysHowToGetItBack() {
        EditorFixture f(u"EN"_s);
        openProject(f);
        change(f, u"record deleted"_s);
        // After a deletion the status bar names the deleted record and the undo shortcut, and a
        // category removal mentions the same shortcut.
        QCOMPARE(f.window->statusBar()->currentMessage(),
                 u"Deleted the application \"First\" — Ctrl+Z brings it back"_s);
        change(f, u"category removed"_s);
        QVERIFY(f.window->statusBar()->currentMessage().contains(u"Ctrl+Z"_s));
    }

    void theTitleMarksUnsavedChangesAndASaveSaysSo() {
        EditorFixture f(u"EN"_s);
        openProject(f);
        // The [*] in the title is where Qt shows the window-modified mark, so the title text stays
        // the same and isWindowModified carries the unsaved state.
        QCOMPARE(f.window->windowTitle(), u"disc[*] — Menusmith"_s);
        QVERIFY(!f.window->isWindowModified());
        change(f, u"title"_s);
        QVERIFY(f.window->isWindowModified());
        f.prompts.expectMessageBox(Prompts::Answer::Ok, u"overwrite"_s);
        f.window->saveProject();
        QVERIFY(!f.window->isWindowModified());
        // The status bar gives the saved path with native separators.
        QCOMPARE(f.window->statusBar()->currentMessage(),
                 u"Saved "_s + QDir::toNativeSeparators(f.discFile(u"config.ini"_s)));
        // Undone after the save: unsaved again, and back once redone.
        f.window->history().stack().undo();
        // Modified means the history differs from the step that was saved, not just that something
        // changed after opening.
        QVERIFY(f.window->isWindowModified());
        f.window->history().stack().redo();
        QVERIFY(!f.window->isWindowModified());
    }
};

QTEST_MAIN(TestHistory)
#include "test_menusmith_history.moc"

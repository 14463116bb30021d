// The Database panel's record list for many applications, in the editor
// window: the filter, moves among the records shown, sorting, files dropped
// from the file manager and a folder imported, each an undoable step.
#include "databasepanel.h"
#include "editorfixture.h"
#include "importlistmodel.h"
#include "recordlisttools.h"
#include "recordstesting.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QUrl>

using namespace Qt::StringLiterals;
using namespace recordstesting;

namespace {

// Builds a record whose description and install command derive from its name. For example, "Tool
// C" gets "Tool C description" and "Tool C.exe", which is why the filter "C.EXE" finds only Tool
// C.
AppEntry app(const QString& name, const QString& category = u"n/a"_s) {
    AppEntry record;
    record.name = name;
    record.description = name + u" description"_s;
    record.installCommand = name + u".exe"_s;
    record.category = category;
    return record;
}

} // namespace

// init builds a fresh editor fixture for every test and cleanup destroys it, so no undo history or
// filter carries over between tests.
class TestRecordListPanel : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void filterShowsTheMatchingRecords_data();
    void filterShowsTheMatchingRecords();
    void draggedRecordKeepsItsPlaceAmongThoseShown_data();
    void draggedRecordKeepsItsPlaceAmongThoseShown();
    void upAndDownPassTheHiddenRecords();
    void sortByNameIsOneStepThatFollowsTheRecord();
    void droppedFilesBecomeRecordsInOneStep();
    void folderImportAddsTheTickedRowsInOneStep();
    void folderImportWithNothingToAddChangesNothing();

private:
    QListWidget* list() const { return m_fixture->child<QListWidget>(u"List2"_s); }
    // Returns every record name in project order, hidden or not.
    QStringList names() const {
        QStringList all;
        for (const AppEntry& record : project().records())
            all.append(record.name);
        return all;
    }
    // Returns the texts of the list rows not hidden, in row order. The filter hides rows rather
    // than removing them, so row numbers keep matching project indices.
    QStringList shown() const {
        QStringList all;
        for (int row = 0; row < list()->count(); ++row) {
            if (!list()->isRowHidden(row))
                all.append(list()->item(row)->text());
        }
        return all;
    }
    Project& project() const { return m_fixture->window->project(); }
    QUndoStack& stack() const { return m_fixture->window->history().stack(); }
    RecordListTools* tools() const { return m_fixture->window->recordListTools(); }
    void setFilter(const QString& text) { tools()->filterBox()->setText(text); }
    // A point in the upper (before the row) or lower half of a row.
    QPoint at(int row, bool upper) const {
        // The point lies 4 pixels in from the row's left edge and 1 pixel inside its top or bottom
        // edge.
        const QRect rect = list()->visualItemRect(list()->item(row));
        return upper ? rect.topLeft() + QPoint(4, 1) : rect.bottomLeft() + QPoint(4, -1);
    }
    // drop() takes ownership of dropped and sends it to the list's viewport as a drag enter and
    // then a drop, both of which must be accepted. The drop must end as a copy. Events are
    // processed afterwards so that work the drop posts has run before the checks.
    void drop(QMimeData* dropped, QPoint point) {
        const std::unique_ptr<QMimeData> mime(dropped);
        const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
        QDragEnterEvent enter(point, actions, mime.get(), Qt::LeftButton, {});
        QCoreApplication::sendEvent(list()->viewport(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent event(point, actions, mime.get(), Qt::LeftButton, {});
        QCoreApplication::sendEvent(list()->viewport(), &event);
        QVERIFY(event.isAccepted());
        QCOMPARE(event.dropAction(), Qt::CopyAction); // never the view's own move
        QCoreApplication::processEvents();
    }

    std::unique_ptr<EditorFixture> m_fixture;
};

void TestRecordListPanel::init() {
    // The project file is config.ini in the disc folder. The five records alternate Tool and Game,
    // with Tools at rows 0, 2 and 4. The window is shown at a fixed size so that rows have
    // geometry for visualItemRect.
    m_fixture = std::make_unique<EditorFixture>(u"EN"_s);
    project().setFile(m_fixture->discFile(u"config.ini"_s));
    setRecords(project(), {app(u"Tool A"_s), app(u"Game B"_s), app(u"Tool C"_s), app(u"Game D"_s),
                           app(u"Tool E"_s)});
    m_fixture->window->resize(900, 700);
    m_fixture->window->show();
    m_fixture->window->selectPanel(EditorWindow::Panel::Database);
}

void TestRecordListPanel::cleanup() {
    m_fixture.reset();
}

void TestRecordListPanel::filterShowsTheMatchingRecords_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("shown");
    // Expected rows for each filter: an empty filter shows all five.
    QTest::newRow("none") << QString()
                          << QStringList{u"Tool A"_s, u"Game B"_s, u"Tool C"_s, u"Game D"_s,
                                         u"Tool E"_s};
    QTest::newRow("name") << u"game"_s << QStringList{u"Game B"_s, u"Game D"_s};
    QTest::newRow("command") << u"C.EXE"_s << QStringList{u"Tool C"_s};
    QTest::newRow("nothing") << u"zzz"_s << QStringList{};
}

void TestRecordListPanel::filterShowsTheMatchingRecords() {
    QFETCH(QString, filter);
    QFETCH(QStringList, shown);
    // Tool A is made current before filtering; afterwards the current record stays 0 only if Tool
    // A is still shown, and becomes -1 otherwise.
    m_fixture->window->databasePanel()->showRecord(0);
    setFilter(filter);
    QCOMPARE(this->shown(), shown);
    // Delete and the moves must not act on a record the filter hides.
    QCOMPARE(m_fixture->window->state().currentRecord, shown.contains(u"Tool A"_s) ? 0 : -1);
    // A record changed, added or undone is judged again.
    const bool gamesShown = filter.isEmpty() || filter == u"game"_s;
    // Renaming record 0 to "Game A" and inserting "Game Z" are two undo steps. Each new name must
    // be shown only under the empty filter or "game". Undoing both must give back exactly the rows
    // first shown.
    m_fixture->window->history().setRecord(0, app(u"Game A"_s));
    m_fixture->window->history().insertRecord(0, app(u"Game Z"_s));
    QCOMPARE(this->shown().contains(u"Game A"_s), gamesShown);
    QCOMPARE(this->shown().contains(u"Game Z"_s), gamesShown);
    stack().undo();
    stack().undo();
    QCOMPARE(this->shown(), shown);
}

void TestRecordListPanel::draggedRecordKeepsItsPlaceAmongThoseShown_data() {
    // from and onto are project rows, and onto -1 means below the last row shown. In the first
    // row, Tool E (4) dropped on the upper half of Tool C (2) lands just before Tool C.
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("onto");
    QTest::addColumn<bool>("upper");
    QTest::addColumn<QStringList>("order");
    // "tool" shows rows 0, 2 and 4.
    QTest::newRow("up, before a shown record")
        << 4 << 2 << true
        << QStringList{u"Tool A"_s, u"Game B"_s, u"Tool E"_s, u"Tool C"_s, u"Game D"_s};
    // Tool A (0) dropped on the lower half of Tool C lands right after Tool C, before the hidden
    // Game D.
    QTest::newRow("down, after a shown record")
        << 0 << 2 << false
        << QStringList{u"Game B"_s, u"Tool C"_s, u"Tool A"_s, u"Game D"_s, u"Tool E"_s};
    // Dropped below Tool E, the last row shown, the record goes to the end of the whole list.
    QTest::newRow("below the last one shown")
        << 0 << -1 << false
        << QStringList{u"Game B"_s, u"Tool C"_s, u"Game D"_s, u"Tool E"_s, u"Tool A"_s};
}

void TestRecordListPanel::draggedRecordKeepsItsPlaceAmongThoseShown() {
    QFETCH(int, from);
    QFETCH(int, onto);
    QFETCH(bool, upper);
    const QStringList before = names();
    setFilter(u"tool"_s);
    // For onto -1, the point is one row height below the lower edge of row 4, in the empty space
    // under the list.
    const QPoint point =
        onto >= 0 ? at(onto, upper) : at(4, false) + QPoint(0, list()->sizeHintForRow(0));
    const std::unique_ptr<QMimeData> dragged(
        list()->model()->mimeData({list()->model()->index(from, 0)}));
    // The same rows dragged from another program's list are none of ours.
    QDragEnterEvent foreign(point, Qt::MoveAction, dragged.get(), Qt::LeftButton, {});
    // A drag enter built by hand with the list's own mime data must still be refused by the
    // viewport.
    QCoreApplication::sendEvent(list()->viewport(), &foreign);
    QVERIFY(!foreign.isAccepted());
    // The tools' drop is called directly. Afterwards the filter must still show three rows, the
    // move must be one undo step, and undoing it must restore the original order.
    QVERIFY(tools()->drop(*dragged, point, true));
    QTEST(names(), "order");
    QCOMPARE(shown().size(), 3);
    QCOMPARE(stack().count(), 1);
    stack().undo();
    QCOMPARE(names(), before);
}

void TestRecordListPanel::upAndDownPassTheHiddenRecords() {
    setFilter(u"tool"_s);
    // With "tool" shown, Tool C (2) is current. Command8 moves it above Tool A, past the hidden
    // Game B, to index 0, and the current record follows it.
    m_fixture->window->databasePanel()->showRecord(2);
    click(m_fixture->window.get(), u"Command8"_s);
    QCOMPARE(names(),
             (QStringList{u"Tool C"_s, u"Tool A"_s, u"Game B"_s, u"Game D"_s, u"Tool E"_s}));
    QCOMPARE(m_fixture->window->state().currentRecord, 0);
    // The two Command9 presses each pass one shown record and the hidden ones between. Tool C goes
    // from first to last: A, B, D, E, C.
    click(m_fixture->window.get(), u"Command9"_s);
    click(m_fixture->window.get(), u"Command9"_s);
    QCOMPARE(shown(), (QStringList{u"Tool A"_s, u"Tool E"_s, u"Tool C"_s}));
    QCOMPARE(names(),
             (QStringList{u"Tool A"_s, u"Game B"_s, u"Game D"_s, u"Tool E"_s, u"Tool C"_s}));
}

void TestRecordListPanel::sortByNameIsOneStepThatFollowsTheRecord() {
    // The names "c", "A", "b" with "b" current: sorting ignores case, giving A, b, c. Tool "b"
    // moves to index 1, the current record follows it, and Text9 shows its name.
    setRecords(project(), {app(u"c"_s), app(u"A"_s), app(u"b"_s)});
    m_fixture->window->databasePanel()->showRecord(2);
    click(m_fixture->window.get(), u"CommandSortRecords"_s);
    QCOMPARE(names(), (QStringList{u"A"_s, u"b"_s, u"c"_s}));
    QCOMPARE(entries(list()), names());
    QCOMPARE(m_fixture->window->state().currentRecord, 1);
    QCOMPARE(text(m_fixture->window.get(), u"Text9"_s), u"b"_s);
    QCOMPARE(stack().count(), 1);
    QCOMPARE(stack().undoText(), u"sorting the applications by name"_s);
    stack().undo();
    QCOMPARE(names(), (QStringList{u"c"_s, u"A"_s, u"b"_s}));
    QCOMPARE(m_fixture->window->state().currentRecord, 2);
    // Already in order: no step.
    stack().redo();
    // After the redo the list is already sorted, so sorting again must push no new step and the
    // count stays 1.
    click(m_fixture->window.get(), u"CommandSortRecords"_s);
    QCOMPARE(stack().count(), 1);
}

void TestRecordListPanel::droppedFilesBecomeRecordsInOneStep() {
    EditorFixture& f = *m_fixture;
    // X is in Tools and Y in Games, with Y current. The drop lands on the upper half of Y. Two
    // items come from outside the project (setup.exe and the folder Pack); read.txt is already
    // inside it, under docs.
    setCategories(project(), true, {u"Tools"_s, u"Games"_s});
    setRecords(project(), {app(u"X"_s, u"Tools"_s), app(u"Y"_s, u"Games"_s)});
    const QString out = f.root.path() + u"/out/"_s;
    QDir().mkpath(out + u"Pack"_s);
    QDir().mkpath(f.discFile(u"docs"_s));
    EditorFixture::writeFile(out + u"setup.exe"_s, "MZ");
    EditorFixture::writeFile(out + u"Pack/a.zip"_s, "PK");
    EditorFixture::writeFile(out + u"Pack/b.pdf"_s, "%PDF");
    EditorFixture::writeFile(f.discFile(u"docs/read.txt"_s), "text");
    f.window->databasePanel()->showRecord(1);

    // Only one question is asked for the whole drop: the subfolder for outside files, proposed as
    // "programs" and answered "imported".
    f.prompts.expectInputBox(u"imported"_s);
    auto* mime = new QMimeData;
    mime->setUrls({QUrl::fromLocalFile(out + u"setup.exe"_s), QUrl::fromLocalFile(out + u"Pack"_s),
                   QUrl::fromLocalFile(f.discFile(u"docs/read.txt"_s))});
    drop(mime, at(1, true));

    QCOMPARE(f.prompts.asked().size(), 1);
    QCOMPARE(f.prompts.asked().first().defaultText, u"programs"_s);
    // The new records are inserted before Y, in drop order, with the folder's files in name order.
    // Each takes the category Games, that of Y, the record selected and dropped onto.
    QCOMPARE(names(), (QStringList{u"X"_s, u"setup"_s, u"a"_s, u"b"_s, u"read"_s, u"Y"_s}));
    QStringList commands;
    for (const AppEntry& record : project().records().mid(1, 4)) {
        commands.append(record.installCommand + u' ' + record.folder);
        QCOMPARE(record.category, u"Games"_s);
    }
    QCOMPARE(commands, (QStringList{u"setup.exe imported\\"_s, u"[UNZIP] a.zip imported\\Pack\\"_s,
                                    u"[ASS]b.pdf imported\\Pack\\"_s, u"[ASS]read.txt docs\\"_s}));
    QVERIFY(QFileInfo::exists(f.discFile(u"imported/Pack/a.zip"_s)));
    // The current record stays at index 1, now the first record added.
    QCOMPARE(f.window->state().currentRecord, 1);
    QCOMPARE(stack().count(), 1);
    stack().undo();
    QCOMPARE(names(), (QStringList{u"X"_s, u"Y"_s}));
    stack().redo();
    // After redo, the list rows must again match the project's records.
    QCOMPARE(entries(list()), names());
}

void TestRecordListPanel::folderImportAddsTheTickedRowsInOneStep() {
    EditorFixture& f = *m_fixture;
    // The setups folder holds a program in each of the Office and Games subfolders and a document
    // at its top. The review callback stands in for the review dialog: it records each listed row
    // and then edits the list.
    setCategories(project(), true, {u"Tools"_s});
    const QString folder = f.discFile(u"setups/"_s);
    QDir().mkpath(folder + u"Office"_s);
    QDir().mkpath(folder + u"Games"_s);
    EditorFixture::writeFile(folder + u"Office/setup.exe"_s, "MZ");
    EditorFixture::writeFile(folder + u"Games/doom.exe"_s, "MZ");
    EditorFixture::writeFile(folder + u"readme.pdf"_s, "%PDF");
    QStringList listed;
    tools()->folderImport().setReview([&listed](ImportListModel& model) {
        for (int row = 0; row < model.rowCount(); ++row)
            listed.append(model.index(row, ImportListModel::FileColumn).data().toString() + u'|' +
                          model.index(row, ImportListModel::CategoryColumn).data().toString() +
                          (model.isTicked(row) ? u"|ticked"_s : u""_s));
        // The callback renames row 1, unticks doom.exe, ticks readme.pdf and returns true to
        // accept the list.
        model.setData(model.index(1, ImportListModel::NameColumn), u"Office Suite"_s);
        model.setTicked(0, false);
        model.setTicked(2, true);
        return true;
    });
    f.prompts.expectFolder(folder);
    f.window->findChild<QAction*>(u"mnuImportFolder"_s)->trigger();

    QCOMPARE(f.prompts.asked().first().title, u"Choose the folder to import"_s);
    // Rows are listed in path order with native separators. Files in a subfolder take its name as
    // their category and start ticked. The top-level readme.pdf gets Tools, the only category, and
    // starts unticked.
    QCOMPARE(listed,
             (QStringList{QDir::toNativeSeparators(u"Games/doom.exe"_s) + u"|Games|ticked"_s,
                          QDir::toNativeSeparators(u"Office/setup.exe"_s) + u"|Office|ticked"_s,
                          u"readme.pdf|Tools"_s}));
    // Only the ticked rows are appended, after the existing five, in list order. Office's folder
    // is relative to the project. The new category Office is added after Tools, and undoing the
    // single step removes both records and that category.
    QCOMPARE(names(), (QStringList{u"Tool A"_s, u"Game B"_s, u"Tool C"_s, u"Game D"_s, u"Tool E"_s,
                                   u"Office Suite"_s, u"readme"_s}));
    QCOMPARE(project().records().at(5).folder, u"setups\\Office\\"_s);
    QCOMPARE(project().records().at(5).category, u"Office"_s);
    QCOMPARE(project().categories(), (QStringList{u"Tools"_s, u"Office"_s}));
    QCOMPARE(stack().count(), 1);
    QCOMPARE(stack().undoText(), u"importing 2 applications"_s);
    stack().undo();
    QCOMPARE(names().size(), 5);
    QCOMPARE(project().categories(), QStringList{u"Tools"_s});
}

void TestRecordListPanel::folderImportWithNothingToAddChangesNothing() {
    EditorFixture& f = *m_fixture;
    FolderImport& import = tools()->folderImport();
    const QString folder = f.discFile(u"setups/"_s);
    // An empty folder is told with a "holds no files" message and imports nothing.
    QDir().mkpath(folder);
    f.prompts.expectMessageBox(Prompts::Answer::Ok, u"holds no files"_s);
    QCOMPARE(import.importFolder(folder), 0);

    EditorFixture::writeFile(folder + u"setup.exe"_s, "MZ");
    import.setReview([](ImportListModel&) { return false;
});
// A review returning false cancels the import and adds nothing.
QCOMPARE(import.importFolder(folder), 0);
    import.setReview([](ImportListModel& model) {
        model.setAllTicked(false);
    return true;
    });
    // A review that unticks every row also adds nothing. None of the three attempts may leave an
    // undo step.
    QCOMPARE(import.importFolder(folder), 0);
    QCOMPARE(stack().count(), 0);
    }

    QTEST_MAIN(TestRecordListPanel)
#include "test_panel.moc"

/*
 * Builds a project through the categories and database panels the way the editor's window does,
 * saves it with writeConfig, checks raw CRLF lines in config.ini and reads it back with
 * readConfig. The Editor helper places both panels over one Project and ProjectHistory and turns
 * panel actions into short calls, while project() copies the model into a ConfigFile for the
 * writer. Each test checks the model after editing and then what the written file holds, including
 * how categories that are switched off or removed are written.
 */
#include "addressdialog.h"
#include "categoriespanel.h"
#include "databasepanel.h"
#include "recordeditor.h"
#include "recordstesting.h"
#include "scriptedprompts.h"

#include <configreader.h>
#include <configwriter.h>
#include <editorstate.h>
#include <projecthistory.h>
#include <uitexts.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace recordstesting;

// A disc built in the two panels as an author would, written with the
// project's writer and read back: what the menu will find in config.ini.
class TestRoundTrip : public QObject {
    Q_OBJECT

private slots:
    void threeApplicationsWithCategoriesSurviveSaveAndOpen();
    void categoriesOffWriteNoCategoryLines();
    void removedCategoryStaysWithItsApplications();

private:
    struct Editor;
};

// The two panels on one project, as the editor's main window has them.
struct TestRoundTrip::Editor {
    // Members are built in declaration order: history needs model and texts, and both panels need
    // history, so this order must stay.
    EditorState state;
    UiTexts texts{u"IT"};
    ScriptedPrompts prompts;
    Project model;
    ProjectHistory history{model, texts};
    CategoriesPanel categories{history, texts, prompts};
    DatabasePanel records{history, state, texts, prompts};

    // The project file sets the folder that picked paths are made relative to.
    explicit Editor(const QString& projectFolder) {
        model.setFile(projectFolder + u"config.ini"_s);
        categories.show();
        records.resize(700, 500);
        records.show();
    }

    void addCategory(const QString& name) {
        // Command28 starts a new category, Text20 takes its name and Command30 confirms it.
        click(&categories, u"Command28"_s);
        setText(&categories, u"Text20"_s, name);
        click(&categories, u"Command30"_s);
    }

    // Add after the current record, fill the typed fields, choose the category.
    void addApplication(const QString& name, const QString& installCaption, int categoryIndex) {
        // The record's category is chosen by drop-down index, which follows the drop-down's own
        // order and not the model's.
        click(&records, u"Command5"_s);
        setText(&records, u"Text9"_s, name);
        setText(&records, u"Text10"_s, name + u": a description"_s);
        setText(&records, u"Text12"_s, installCaption);
        control<QComboBox>(&records, u"Combo1"_s)->setCurrentIndex(categoryIndex);
    }

    ConfigFile project() const {
        ConfigFile config;
        config.title = u"Disc"_s;
        // The title is fixed; categories and records are taken from the model as they stand.
        config.categoriesEnabled = model.categoriesEnabled();
        config.categories = model.categories();
        config.apps = model.records();
        return config;
    }
};

void TestRoundTrip::threeApplicationsWithCategoriesSurviveSaveAndOpen() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString project = dir.path() + u"/"_s;
    Editor editor(project);
    // Starts with categories off and none defined, then Check1 switches them on.
    setCategories(editor.model, false, {});
    control<QCheckBox>(&editor.categories, u"Check1"_s)->click();
    editor.addCategory(u"Giochi"_s);
    editor.addCategory(u"Utility"_s);
    editor.addCategory(u"Office"_s);
    // Removing and moving: the drop-down follows the removal only.
    control<QListWidget>(&editor.categories, u"List1"_s)->setCurrentRow(2);
    click(&editor.categories, u"Command29"_s);
    control<QListWidget>(&editor.categories, u"List1"_s)->setCurrentRow(1);
    click(&editor.categories, u"Command33"_s);
    QCOMPARE(editor.model.categories(), (QStringList{u"Utility"_s, u"Giochi"_s}));
    QCOMPARE(entries(control<QComboBox>(&editor.records, u"Combo1"_s)),
             (QStringList{u"Giochi"_s, u"Utility"_s}));

    // Five answers consumed in click order: install zip, picture, install program, extra document
    // and install document.
    editor.prompts.expectOpenFile(project + u"games/tetris.zip"_s)
        .expectOpenFile(project + u"shots/tetris.bmp"_s)
        .expectOpenFile(project + u"tools/edit.exe"_s)
        .expectOpenFile(project + u"tools/edit.txt"_s)
        .expectOpenFile(project + u"manual.pdf"_s);

    // Index 0 in the drop-down is Giochi, so Tetris gets that category despite the model order.
    editor.addApplication(u"Tetris"_s, u"INSTALLA"_s, 0);
    click(&editor.records, u"Command23"_s);
    click(&editor.records, u"Command12"_s);
    click(&editor.records, u"Command20"_s);
    QVERIFY(editor.records.recordEditor()->internetDialog());
    setText(editor.records.recordEditor()->internetDialog(), u"Text1"_s,
            u"http://www.example.com/tetris"_s);
    // Retargets the open dialog to the extra command before accepting, so the address goes to
    // Text16 and the install zip stays.
    click(&editor.records, u"Command21"_s);
    click(editor.records.recordEditor()->internetDialog(), u"Command1"_s);
    flushDeletes();
    click(&editor.records, u"Command7"_s);

    editor.addApplication(u"Editor"_s, u"SETUP"_s, 1);
    click(&editor.records, u"Command11"_s);
    // Text15 is typed by hand; the expected record shows it stored as the extra caption LEGGIMI.
    setText(&editor.records, u"Text15"_s, u"LEGGIMI"_s);
    click(&editor.records, u"Command27"_s);
    click(&editor.records, u"Command7"_s);

    // The third goes before the others and has no category.
    control<QListWidget>(&editor.records, u"List2"_s)->setCurrentRow(0);
    click(&editor.records, u"Command8"_s);
    // With no current record, adding puts Manual at position 0, as the expected order shows.
    editor.state.currentRecord = -1;
    // Index 2 is past the two drop-down entries, and Manual is stored with category n/a.
    editor.addApplication(u"Manual"_s, u"LEGGI"_s, 2);
    click(&editor.records, u"Command26"_s);
    click(&editor.records, u"Command7"_s);

    // Unset fields are stored as "NO"; the manual in the project root gets "NO" as its folder,
    // like an install zip there.
    const QList<AppEntry> expected{
        {u"Manual"_s, u"Manual: a description"_s, u"NO"_s, u"LEGGI"_s, u"[ASS]manual.pdf"_s,
         u"NO"_s, u"NO"_s, u"NO"_s, u"n/a"_s},
        {u"Tetris"_s, u"Tetris: a description"_s, u"shots\\tetris.bmp"_s, u"INSTALLA"_s,
         u"[UNZIP] tetris.zip"_s, u"games\\"_s, u"NO"_s,
         u"[INTERNET]http://www.example.com/tetris"_s, u"Giochi"_s},
        {u"Editor"_s, u"Editor: a description"_s, u"NO"_s, u"SETUP"_s, u"edit.exe"_s, u"tools\\"_s,
         u"LEGGIMI"_s, u"[ASS]tools\\edit.txt"_s, u"Utility"_s},
    };
    QCOMPARE(editor.model.records(), expected);

    const QString path = project + u"config.ini"_s;
    const ConfigWriteResult written = writeConfig(editor.project(), u"NO"_s, path);
    QVERIFY2(written.ok, qPrintable(written.errorMessage));

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Category lines follow the model order, Utility before Giochi, not the drop-down order.
    QVERIFY(bytes.contains("[CATE]SI\r\n[CATG]Utility\r\n[CATG]Giochi\r\n"));
    // The install command's line is followed by its folder on the next line.
    QVERIFY(bytes.contains("[COMM][UNZIP] tetris.zip\r\n[ESAM]games\\\r\n"));
    QVERIFY(bytes.contains("[EXTR][INTERNET]http://www.example.com/tetris\r\n"));
    QVERIFY(bytes.contains("[CATN]Giochi\r\n"));

    const ConfigReadResult read = readConfig(path);
    QVERIFY2(read.config, qPrintable(read.errorMessage));
    QVERIFY(read.config->categoriesEnabled);
    QCOMPARE(read.config->categories, (QStringList{u"Utility"_s, u"Giochi"_s}));
    QCOMPARE(read.config->apps, expected);

    // Opened again in a fresh editor: the same names, choices and records.
    Editor reopened(project);
    // A fresh editor is loaded from what was read, not from the first editor's model.
    reopened.model.setContent(*read.config, u"NO"_s);
    QCOMPARE(entries(control<QListWidget>(&reopened.records, u"List2"_s)),
             (QStringList{u"Manual"_s, u"Tetris"_s, u"Editor"_s}));
    // After loading, the drop-down follows the file's order, so Editor's index maps to Utility.
    QCOMPARE(entries(control<QComboBox>(&reopened.records, u"Combo1"_s)),
             (QStringList{u"Utility"_s, u"Giochi"_s}));
    control<QListWidget>(&reopened.records, u"List2"_s)->setCurrentRow(2);
    QCOMPARE(control<QComboBox>(&reopened.records, u"Combo1"_s)->currentText(), u"Utility"_s);
    QCOMPARE(text(&reopened.records, u"Text16"_s), u"[ASS]tools\\edit.txt"_s);
    QCOMPARE(reopened.model.records(), expected);
}

void TestRoundTrip::categoriesOffWriteNoCategoryLines() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    Editor editor(dir.path() + u"/"_s);
    // Categories start on with one name, and Check1 switches them off.
    setCategories(editor.model, true, {u"Giochi"_s});
    control<QCheckBox>(&editor.categories, u"Check1"_s)->click();
    click(&editor.records, u"Command5"_s);
    setText(&editor.records, u"Text9"_s, u"Solo"_s);
    click(&editor.records, u"Command7"_s);
    // With categories off a new record gets n/a instead of a name.
    QCOMPARE(editor.model.records().first().category, u"n/a"_s);

    const QString path = dir.path() + u"/config.ini"_s;
    QVERIFY(writeConfig(editor.project(), u"NO"_s, path).ok);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // None of the three category tags is written while categories are off, though the record
    // itself is.
    QVERIFY(!bytes.contains("[CATE]"));
    QVERIFY(!bytes.contains("[CATG]"));
    QVERIFY(!bytes.contains("[CATN]"));
    QVERIFY(bytes.contains("[NOME]Solo\r\n"));
}

void TestRoundTrip::removedCategoryStaysWithItsApplications() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    Editor editor(dir.path() + u"/"_s);
    setCategories(editor.model, true, {u"Giochi"_s, u"Utility"_s});
    // Index 0 picks Giochi, the first category in both model and drop-down here.
    editor.addApplication(u"Tetris"_s, u"INSTALLA"_s, 0);
    click(&editor.records, u"Command7"_s);
    QCOMPARE(editor.model.records().first().category, u"Giochi"_s);

    control<QListWidget>(&editor.categories, u"List1"_s)->setCurrentRow(0);
    // Removes Giochi from the list while Tetris still uses it.
    click(&editor.categories, u"Command29"_s);
    // The record's removed category stays in view after the choices.
    QCOMPARE(entries(control<QComboBox>(&editor.records, u"Combo1"_s)),
             (QStringList{u"Utility"_s, u"Giochi"_s}));
    // Edited again without touching the drop-down: the name stays.
    click(&editor.records, u"Command4"_s);
    setText(&editor.records, u"Text15"_s, u"LEGGIMI"_s);
    click(&editor.records, u"Command7"_s);
    // Saving without touching the drop-down keeps the removed name rather than changing it.
    QCOMPARE(editor.model.records().first().category, u"Giochi"_s);

    const QString path = dir.path() + u"/config.ini"_s;
    QVERIFY(writeConfig(editor.project(), u"NO"_s, path).ok);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.contains("[CATE]SI\r\n[CATG]Utility\r\n"));
    // Giochi is no longer a listed category, yet the record's own category line still names it.
    QVERIFY(!bytes.contains("[CATG]Giochi"));
    QVERIFY(bytes.contains("[EXTN]LEGGIMI\r\n"));
    QVERIFY(bytes.contains("[CATN]Giochi\r\n"));
}

QTEST_MAIN(TestRoundTrip)
#include "test_roundtrip.moc"

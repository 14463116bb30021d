// The record form's commands for one system: shown for the record and
// stored by OK (left empty when not typed, which the file writes as "NO").
#include "databasepanel.h"
#include "recordstesting.h"
#include "scriptedprompts.h"

#include <editorstate.h>
#include <projecthistory.h>
#include <uitexts.h>

#include <QLabel>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace recordstesting;

class TestSystemFields : public QObject {
    Q_OBJECT

private slots:
    // Builds the panel on an empty project with English texts and scripted prompts; the records
    // are set only after the panel exists, and row 0 must still be there to select, so the list
    // follows records put into the project later.
    void theFormShowsAndStoresThem() {
        EditorState state;
        const UiTexts texts(u"EN");
        ScriptedPrompts prompts;
        Project project;
        ProjectHistory history(project, texts);
        DatabasePanel panel(history, state, texts, prompts);
        panel.resize(700, 600);
        panel.show();
        AppEntry tool{u"Tool"_s, u"d"_s,    u"NO"_s, u"Install"_s, u"setup.exe"_s,
                      u"NO"_s,   u"More"_s, u"NO"_s, u"n/a"_s};
        tool.installCommandLinux = u"sh install.sh"_s;
        setRecords(project, {tool});
        // Selecting row 0 is what loads the record into the text fields read below.
        control<QListWidget>(&panel, u"List2"_s)->setCurrentRow(0);
        QCOMPARE(text(&panel, u"TextInstallLinux"_s), u"sh install.sh"_s);
        QCOMPARE(text(&panel, u"TextInstallWindows"_s), QString());
        QCOMPARE(control<QLabel>(&panel, u"LabelExtraWindows"_s)->text(), u"Program for Windows"_s);

        // Command4 is pressed before editing and Command7 after; the stored record must differ
        // from the original only in the two edited fields, with the cleared Linux command stored
        // as an empty string.
        QVERIFY(click(&panel, u"Command4"_s));
        setText(&panel, u"TextExtraWindows"_s, u"[ASS]more.pdf"_s);
        setText(&panel, u"TextInstallLinux"_s, QString());
        QVERIFY(click(&panel, u"Command7"_s));
        AppEntry expected = tool;
        expected.installCommandLinux.clear();
        expected.extraCommandWindows = u"[ASS]more.pdf"_s;
        QCOMPARE(project.records().at(0), expected);
    }
};

QTEST_MAIN(TestSystemFields)
#include "test_systemfields.moc"

// "Check disc" in the Project menu: the saved file is checked, the findings
// are listed, and a double-click opens what holds the finding.
#include "checkwindow.h"
#include "databasepanel.h"
#include "editorfixture.h"
#include "layoutdesigner.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

using namespace Qt::StringLiterals;

namespace {

// Two applications: First names no image, and Second names gone.bmp, which is never written.
// Checking therefore gives exactly one missing-file finding, on record 1.
const QByteArray kProject = "[TITL]Checked\r\n"
                            "[NOME]First\r\n[DESC]\r\n[IMGN]NO\r\n[INSC]NO\r\n[COMM]NO\r\n"
                            "[ESAM]NO\r\n[EXTN]NO\r\n[EXTR]NO\r\n"
                            "[NOME]Second\r\n[DESC]\r\n[IMGN]gone.bmp\r\n[INSC]NO\r\n[COMM]NO\r\n"
                            "[ESAM]NO\r\n[EXTN]NO\r\n[EXTR]NO\r\n";

// Opens the project and saves it once, as the author would have.
void openSaved(EditorFixture& f) {
    EditorFixture::writeFile(f.discFile(u"config.ini"_s), kProject);
    QVERIFY(f.window->openProjectFile(f.discFile(u"config.ini"_s)));
    // Saving shows a message, so its Ok is queued before saveProject runs.
    f.prompts.expectMessageBox(Prompts::Answer::Ok);
    f.window->saveProject();
}

void triggerCheck(EditorFixture& f) {
    // If the Project menu lacks the CheckDisc action, QVERIFY fails the test and returns from this
    // helper before trigger is reached.
    QAction* item = f.window->findChild<QAction*>(u"CheckDisc"_s);
    QVERIFY(item);
    item->trigger();
}

} // namespace

class TestMenusmithCheck : public QObject {
    Q_OBJECT

private slots:
    void findingsOpenTheirRecord() {
        EditorFixture f(u"EN"_s);
        openSaved(f);
        QCOMPARE(f.window->findChild<QAction*>(u"CheckDisc"_s)->text(), u"Check disc"_s);
        triggerCheck(f);
        CheckWindow* report = f.window->checkWindow();
        QVERIFY(report && report->isVisible());
        // Only the missing gone.bmp is reported, with an English message.
        const QList<Finding>& findings = report->findings();
        QCOMPARE(findings.size(), 1);
        QCOMPARE(findings.first().code, u"missing-file"_s);
        QVERIFY(findings.first().message.contains(u"is not on the disc"));
        auto* list = report->findChild<QTableWidget*>(u"ListFindings"_s);
        QCOMPARE(list->rowCount(), 1);

        // Emitting cellDoubleClicked runs the same handler a double-click does. It must switch to
        // the Database panel, select record 1 and open its form, with gone.bmp in the image field.
        emit list->cellDoubleClicked(0, 0);
        QCOMPARE(f.window->currentPanel(), EditorWindow::Panel::Database);
        QCOMPARE(f.window->state().currentRecord, 1);
        QVERIFY(f.window->databasePanel()->isEditing());
        QCOMPARE(f.child<QLineEdit>(u"Text11"_s)->text(), u"gone.bmp"_s);

        // The record being edited stays open until the author is done with it.
        Finding title;
        // A finding on the title setting with no record. While a record is being edited, showing
        // it changes nothing.
        title.field = FindingField::setting(ConfigTag::Title);
        f.window->showFinding(title);
        QCOMPARE(f.window->currentPanel(), EditorWindow::Panel::Database);
        QVERIFY(f.window->databasePanel()->isEditing());
        // Command99 closes the record form; after that, the same finding switches to the Text
        // panel.
        f.child<QPushButton>(u"Command99"_s)->click();
        f.window->showFinding(title);
        QCOMPARE(f.window->currentPanel(), EditorWindow::Panel::Text);
    }

    void eachFieldIsNamedAndOpensItsPlace_data() {
        QTest::addColumn<FindingField>("field");
        // The columns are the field, its raw tag or control name as the tooltip shows it, its
        // record (-1 for none), the readable name shown in column 2, and where showFinding goes.
        QTest::addColumn<QString>("text"); // as the reports write it
        QTest::addColumn<int>("appIndex");
        QTest::addColumn<QString>("words");
        QTest::addColumn<QString>("opens"); // a panel, or the designer
        QTest::newRow("install command")
            << FindingField::setting(ConfigTag::AppInstallCommand) << u"[COMM]"_s << 0
            << u"Install command"_s << u"Database"_s;
        QTest::newRow("icon") << FindingField::setting(ConfigTag::WindowIcon) << u"[ICON]"_s << -1
                              << u"Window icon"_s << u"Icons"_s;
        QTest::newRow("category list") << FindingField::setting(ConfigTag::Category) << u"[CATG]"_s
                                       << -1 << u"Category list"_s << u"Categories"_s;
        QTest::newRow("menu language") << FindingField::setting(ConfigTag::Language) << u"[LING]"_s
                                       << -1 << u"Menu language"_s << u"Text"_s;
        QTest::newRow("control") << FindingField::control(LayoutObjectId::InstallButton)
                                 << u"Command1"_s << -1 << u"Push-button 1"_s << u"designer"_s;
        QTest::newRow("window") << FindingField::control(LayoutObjectId::Window) << u"Form1"_s << -1
                                << u"Main window"_s << u"designer"_s;
        QTest::newRow("layout tag")
            << FindingField::layoutLine({LayoutObjectId::Logo, LayoutProperty::Width})
            << u"[PI9W]"_s << -1 << u"Logo Image"_s << u"designer"_s;
        QTest::newRow("background")
            << FindingField::layoutLine({LayoutObjectId::Background, LayoutProperty::Picture})
            << u"[BKGR]"_s << -1 << u"Background picture"_s << u"designer"_s;
        QTest::newRow("line") << FindingField::line(12) << u"line 12"_s << -1 << u"Line 12"_s
                              << u"File"_s;
        QTest::newRow("fixed picture") << FindingField::fixedPicture(FixedPicture::Splash)
                                       << u"splash.bmp"_s << -1 << u"Splash picture"_s << u"File"_s;
        // An empty field has no name and no tooltip, and it falls back to the File panel.
        QTest::newRow("the whole disc")
            << FindingField() << QString() << -1 << QString() << u"File"_s;
    }
    void eachFieldIsNamedAndOpensItsPlace() {
        QFETCH(FindingField, field);
        QFETCH(QString, text);
        QFETCH(int, appIndex);
        QFETCH(QString, words);
        QFETCH(QString, opens);
        EditorFixture f(u"EN"_s);
        openSaved(f);
        // Starting on Categories means that every row going elsewhere must really move away from
        // the current panel.
        f.window->selectPanel(EditorWindow::Panel::Categories);
        Finding finding;
        finding.field = field;
        finding.appIndex = appIndex;
        finding.message = u"why"_s;
        CheckWindow report(f.window->texts());
        // Column 2 shows the field's readable name, and its tooltip the raw form; the second
        // argument of setFindings is left empty.
        report.setFindings({finding}, {});
        const QTableWidgetItem* cell =
            report.findChild<QTableWidget*>(u"ListFindings"_s)->item(0, 2);
        QCOMPARE(cell->text(), words);
        QCOMPARE(cell->toolTip(), text);

        f.window->showFinding(finding);
        const bool designer = opens == u"designer";
        QCOMPARE(f.window->designer()->isOpen(), designer);
        if (!designer) {
            const QStringList panels{u"File"_s, u"Text"_s, u"Icons"_s, u"Database"_s,
                                     u"Categories"_s};
            QCOMPARE(int(f.window->currentPanel()), panels.indexOf(opens));
        }
        // Only a finding tied to a record, appIndex 0 here, opens the record form.
        QCOMPARE(f.window->databasePanel()->isEditing(), appIndex >= 0);
    }

    void reasonIsShownWhole() {
        EditorFixture f(u"EN"_s);
        Finding finding;
        finding.field = FindingField::setting(ConfigTag::AppInstallCommand);
        // The six repeats make a reason of 276 characters, far wider than the findings column of a
        // 500-pixel window.
        finding.message = QString(u"a reason far longer than the column is wide, "_s).repeated(6);
        CheckWindow report(f.window->texts());
        report.setFindings({finding}, {});
        report.resize(500, 300);
        report.show();
        QVERIFY(QTest::qWaitForWindowExposed(&report));
        auto* list = report.findChild<QTableWidget*>(u"ListFindings"_s);
        const QRect cell = list->visualItemRect(list->item(0, 3));
        const int width = list->columnWidth(3);
        // The height the message needs when wrapped at column 3's width must fit inside the row's
        // cell, so the row must have grown to show the whole reason without cutting it.
        const QRect needed = list->fontMetrics().boundingRect(QRect(0, 0, width, 10000),
                                                              Qt::TextWordWrap, finding.message);
        QVERIFY2(needed.width() <= width && needed.height() <= cell.height(),
                 qPrintable(QString::number(needed.height()) + u" > "_s +
                            QString::number(cell.height())));
    }

    void unsavedChangesAreSavedFirst() {
        EditorFixture f;
        openSaved(f);
        f.child<QLineEdit>(u"Text1"_s)->setText(u"Changed"_s);

        // Unlike the test run, No here stops the check, and no report window is made.
        f.prompts.expectMessageBox(Prompts::Answer::No, u"Salvare prima?"_s);
        triggerCheck(f);
        QVERIFY(!f.window->checkWindow());

        // Yes is the author's word to save: no second question about overwriting.
        f.prompts.expectMessageBox(Prompts::Answer::Yes, u"Salvare prima?"_s);
        triggerCheck(f);
        QVERIFY(f.window->checkWindow() && f.window->checkWindow()->isVisible());
        QVERIFY(EditorFixture::readFile(f.discFile(u"config.ini"_s)).contains("[TITL]Changed"));
        QVERIFY(f.window->checkWindow()->findings().first().message.contains(u"non esiste"));
    }
};

QTEST_MAIN(TestMenusmithCheck)
#include "test_menusmith_check.moc"

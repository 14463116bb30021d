// The small functions of the disc check that the fault discs do not pin down.
#include "checkreport.h"
#include "checktexts.h"
#include "disccheck.h"
#include "layoutchecks.h"
#include "linechecks.h"
#include "recordchecks.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Qt Test runs each private slot as one test; a slot with a _data twin runs once per row the twin
// adds, with QFETCH reading that row's columns.
class TestCheckerUnits : public QObject {
    Q_OBJECT

private slots:
    void lookAlikeTags_data();
    void lookAlikeTags();
    void encoding_data();
    void encoding();
    void layoutLinesApplyInOrder();
    void negativeSizeIsCheckedAsTheMenuShowsIt_data();
    void negativeSizeIsCheckedAsTheMenuShowsIt();
    void exitStatus();
    void jsonReport();
    void textReportInTheProgramsLanguage();
};

// Each row gives a line and the tag text lookAlikeTag must report, empty where it must report
// none; near misses (letter case, blanks, an extra letter) are set against exact tags and untagged
// lines.
void TestCheckerUnits::lookAlikeTags_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("lookAlike"); // empty: none
    QTest::newRow("letter case") << u"[Titl]Demo"_s << u"[Titl]"_s;
    QTest::newRow("blank inside") << u"[NOME ]Tool"_s << u"[NOME ]"_s;
    QTest::newRow("blank before") << u" [DESC]Text"_s << u"[DESC]"_s;
    QTest::newRow("longer word") << u"[TITLE]Demo"_s << u"[TITLE]"_s;
    // A lower-case spelling of a layout tag is caught too, so layout tags are compared as well as
    // settings.
    QTest::newRow("layout tag") << u"[co1t]12"_s << u"[co1t]"_s;
    QTest::newRow("second picture tag") << u"[IC1A]x.bmp"_s << u"[IC1A]"_s;
    // [IC1a] is a real tag and [IC1A] above differs only in the case of its last letter, so the
    // comparison is case-sensitive letter by letter.
    QTest::newRow("a real tag") << u"[IC1a]x.bmp"_s << QString();
    QTest::newRow("a command for one system") << u"[comw]setup.exe"_s << u"[comw]"_s;
    QTest::newRow("a real one") << u"[EXTL]./more"_s << QString();
    // An application header has no bracket at the start, so it is no candidate.
    QTest::newRow("header") << u"============= APPLICAZIONE 1 ============="_s << QString();
    // Bracketed text that resembles no tag gives nothing, so a leading bracket alone is not enough
    // to report.
    QTest::newRow("other bracket") << u"[see below]"_s << QString();
    QTest::newRow("continued text") << u"and more text"_s << QString();
}

void TestCheckerUnits::lookAlikeTags() {
    QFETCH(QString, line);
    QFETCH(QString, lookAlike);
    // value_or turns "no look-alike", an empty optional, into the empty string the rows use for
    // none.
    QCOMPARE(lookAlikeTag(line).value_or(QString()), lookAlike);
}

// Rows pair a value with the finding code encodingProblem gives against Windows-1252, empty where
// the value fits.
void TestCheckerUnits::encoding_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("code"); // empty: fine
    QTest::newRow("accents of the code page") << u"Perché è così"_s << QString();
    // The euro sign has a Windows-1252 byte, so it fits even though it lies outside Latin-1.
    QTest::newRow("euro sign") << u"10 €"_s << QString();
    // A tab fits while U+0001 below is reported, so control characters are not all treated alike.
    QTest::newRow("tab") << u"a\tb"_s << QString();
    QTest::newRow("outside the code page") << u"日本"_s << u"unencodable-value"_s;
    QTest::newRow("control character") << u"a\u0001b"_s << u"unencodable-value"_s;
    // Text that spells UTF-8 bytes read as Windows-1252 gets its own code, even though every
    // character in it fits the page.
    QTest::newRow("UTF-8 read as Windows-1252") << u"PerchÃ©"_s << u"utf8-value"_s;
}

void TestCheckerUnits::encoding() {
    QFETCH(QString, value);
    QFETCH(QString, code);
    const auto problem = encodingProblem(value, CodePage::Windows1252);
    // No problem compares as an empty code, which matches the rows that expect none.
    QCOMPARE(problem ? problem->code : QString(), code);
}

// Layout lines apply in file order: a later line for the same key replaces an earlier one, but a
// value that does not convert leaves the earlier value in place, so the top stays 40 and the width
// ends at 640.
void TestCheckerUnits::layoutLinesApplyInOrder() {
    LayoutSettings layout;
    const LayoutKey listTop{LayoutObjectId::AppList, LayoutProperty::Top};
    layout.lines = {{listTop, u"40"_s},
                    {listTop, u"abc"_s}, // does not convert: 40 stays
                    {{LayoutObjectId::Window, LayoutProperty::Width}, u"800"_s},
                    {{LayoutObjectId::Window, LayoutProperty::Width}, u"640"_s}};
    const MenuLayout geometry = menuGeometry(layout);
    QCOMPARE(geometry.geometry(LayoutObjectId::AppList).top, 40.0);
    // No line sets the list height or the window height; 173 and 620 are what menuGeometry gives
    // them here.
    QCOMPARE(geometry.geometry(LayoutObjectId::AppList).height, 173.0);
    QCOMPARE(geometry.values().windowWidth, 640.0);
    QCOMPARE(geometry.values().windowHeight, 620.0);
}

// Each row sets a negative size and names the finding only that negative number would cause; since
// the menu keeps its designed size instead, the check must measure that size and never report the
// code.
void TestCheckerUnits::negativeSizeIsCheckedAsTheMenuShowsIt_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("code"); // what the size the menu keeps does not give
    QTest::newRow("window width") << QByteArray("[FO1W]-300") << u"window-too-small"_s;
    QTest::newRow("window height") << QByteArray("[FO1H]-40") << u"window-too-small"_s;
    QTest::newRow("text panel width") << QByteArray("[TX1W]-5") << u"long-description"_s;
}

void TestCheckerUnits::negativeSizeIsCheckedAsTheMenuShowsIt() {
    QFETCH(QByteArray, line);
    QFETCH(QString, code);
    // The menu refuses a size below zero and keeps the designed one.
    QTemporaryDir disc;
    // A name and a 60-character description make an application for the long-description rule to
    // measure; the layout line follows, every line ending in CR LF as a written file does.
    const QByteArray bytes = "[NOME]Tool\r\n[DESC]" + QByteArray(60, 'x') + "\r\n" + line + "\r\n";
    // Every finding is checked, not just the first, and the message of one that carries the code
    // is printed.
    for (const Finding& finding : checkConfigBytes(disc.path(), bytes))
        QVERIFY2(finding.code != code, qPrintable(finding.message));
}

// From the rows: no findings or Info only give 0, a Warning gives 1, and a Warning with an Error
// gives 3.
void TestCheckerUnits::exitStatus() {
    // Only the severity is set; every other field keeps its default.
    const auto finding = [](Finding::Severity severity) {
        Finding f;
        f.severity = severity;
        return f;
    };
    using S = Finding::Severity;
    QCOMPARE(checkExitStatus({}), 0);
    QCOMPARE(checkExitStatus({finding(S::Info)}), 0);
    QCOMPARE(checkExitStatus({finding(S::Info), finding(S::Warning)}), 1);
    QCOMPARE(checkExitStatus({finding(S::Warning), finding(S::Error)}), 3);
}

void TestCheckerUnits::jsonReport() {
    // Fields in order: severity, code, zero-based application index, application name, field,
    // path, message, all read back below under their JSON keys.
    Finding inApp{Finding::Severity::Warning,
                  u"linux-only"_s,
                  2,
                  u"Tool"_s,
                  FindingField::setting(ConfigTag::AppInstallCommand),
                  u"run.sh"_s,
                  u"run.sh only runs on Linux"_s};
    // An index of -1 with no application name marks a finding about the general settings, not an
    // application.
    Finding general{Finding::Severity::Error,
                    u"window-too-small"_s,
                    -1,
                    {},
                    FindingField::control(LayoutObjectId::Window),
                    {},
                    u"small"_s};
    // The report is one JSON array with one object per finding, in input order.
    const QJsonArray array = QJsonDocument::fromJson(formatJsonReport({inApp, general})).array();
    QCOMPARE(array.size(), 2);
    const QJsonObject first = array.at(0).toObject();
    QCOMPARE(first.value(u"severity").toString(), u"warning"_s);
    QCOMPARE(first.value(u"code").toString(), u"linux-only"_s);
    QCOMPARE(first.value(u"appIndex").toInt(), 2);
    QCOMPARE(first.value(u"appName").toString(), u"Tool"_s);
    // A setting field is written as its tag text, here [COMM].
    QCOMPARE(first.value(u"field").toString(), u"[COMM]"_s);
    QCOMPARE(first.value(u"path").toString(), u"run.sh"_s);
    QCOMPARE(first.value(u"message").toString(), inApp.message);
    // An application index of -1 is written as null, not as a number.
    QVERIFY(array.at(1).toObject().value(u"appIndex").isNull());
}

// The report takes its words from the CheckTexts language: in Italian the severity and application
// label are Italian, and application index 0 is printed as application 1.
void TestCheckerUnits::textReportInTheProgramsLanguage() {
    // The message comes from the same Italian table, with the path filled into its placeholder.
    const Finding f{Finding::Severity::Error,
                    u"missing-file"_s,
                    0,
                    u"Tool"_s,
                    FindingField::setting(ConfigTag::AppPicture),
                    u"a.bmp"_s,
                    CheckTexts(u"IT").text(u"missing-file").arg(u"a.bmp")};
    const QString italian = formatTextReport({f}, CheckTexts(u"IT"));
    // The line reads: severity, the code in brackets, application number and quoted name, the
    // field tag, then the message.
    QVERIFY2(italian.contains(u"ERRORE [missing-file] applicazione 1 \"Tool\" [IMGN]: a.bmp non "
                              u"esiste sul disco"),
             qPrintable(italian));
    // An empty list still gives a report, an English one beginning "No problems".
    QVERIFY(formatTextReport({}, CheckTexts(u"EN")).startsWith(u"No problems"));
    // The language code matches in either letter case, and an unknown code does not count as
    // English.
    QVERIFY(CheckTexts(u"en").isEnglish());
    QVERIFY(!CheckTexts(u"XX").isEnglish());
}

// Runs the slots without a GUI application; the moc include supplies the Q_OBJECT code for a class
// defined in a .cpp file.
QTEST_GUILESS_MAIN(TestCheckerUnits)
#include "test_checker_units.moc"

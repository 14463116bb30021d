// The built programs answer --help, --version and --check on the terminal,
// with no display: no DISPLAY, no WAYLAND_DISPLAY, no QT_QPA_PLATFORM.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Result of one child process. status stays -1 when the program did not finish normally in time,
// so any test that compares it with 0, 1, 2 or 3 then fails instead of passing on empty output.
struct Run {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// Starts the program with only the variables in environment plus the few copied below, so no
// display variable reaches it unless the caller puts one in; a default-constructed environment is
// empty.
Run run(const QString& program, const QStringList& arguments,
        QProcessEnvironment environment = {}) {
    // Names missing from the test's own environment are not copied, so they stay unset in the
    // child.
    const QProcessEnvironment inherited = QProcessEnvironment::systemEnvironment();
    // Only what a bare terminal has, and the sanitizers' settings of the test.
    for (const QString& name :
         {u"PATH"_s, u"HOME"_s, u"ASAN_OPTIONS"_s, u"LSAN_OPTIONS"_s, u"UBSAN_OPTIONS"_s}) {
        if (inherited.contains(name))
            environment.insert(name, inherited.value(name));
    }
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    Run result;
    // Waits up to 60000 ms; a timeout or a crash returns the default Run, with status -1 and no
    // output.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return result;
    result.status = process.exitCode();
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

// Gathers the "code" field of each element of a top-level JSON array. Output that does not parse,
// or is not an array, gives an empty set, and repeated codes collapse to one.
QSet<QString> codesOf(const QByteArray& json) {
    QSet<QString> codes;
    for (const QJsonValue& finding : QJsonDocument::fromJson(json).array())
        codes.insert(finding.toObject().value(u"code").toString());
    return codes;
}

} // namespace

class TestCheckerCli : public QObject {
    Q_OBJECT

private slots:
    void answersWithoutDisplay_data();
    void answersWithoutDisplay();
    void demoDiscHasOnlyItsWarnings_data();
    void demoDiscHasOnlyItsWarnings();
    void errorsAndMistakes();
    void windowSystemOptionsStillWork();
};

void TestCheckerCli::answersWithoutDisplay_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("says");
    // The empty literals around the macro join with it into one u"" literal, so _s can turn it
    // into a QString; help must mention --check and version must name the program.
    QTest::newRow("menu --help") << u"" MENU_PROGRAM ""_s << u"--help"_s << u"--check"_s;
    QTest::newRow("menu --version") << u"" MENU_PROGRAM ""_s << u"--version"_s << u"menu "_s;
    QTest::newRow("menusmith --help") << u"" MENUSMITH_PROGRAM ""_s << u"--help"_s << u"--check"_s;
    QTest::newRow("menusmith --version")
        << u"" MENUSMITH_PROGRAM ""_s << u"--version"_s << u"menusmith "_s;
}

void TestCheckerCli::answersWithoutDisplay() {
    QFETCH(QString, program);
    QFETCH(QString, option);
    QFETCH(QString, says);
    // No environment is passed, so the program sees no DISPLAY, WAYLAND_DISPLAY or
    // QT_QPA_PLATFORM.
    const Run result = run(program, {option});
    QVERIFY2(result.status == 0, result.err.constData());
    QVERIFY2(QString::fromLocal8Bit(result.out).contains(says), result.out.constData());
}

void TestCheckerCli::demoDiscHasOnlyItsWarnings_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("systems");
    // The rows give the systems in lower case, in upper case and as a comma list, and expect the
    // same result from each.
    QTest::newRow("menu, Linux") << u"" MENU_PROGRAM ""_s << u"linux"_s;
    QTest::newRow("menusmith, Linux") << u"" MENUSMITH_PROGRAM ""_s << u"LINUX"_s;
    QTest::newRow("menusmith, both") << u"" MENUSMITH_PROGRAM ""_s << u"windows,linux"_s;
}

void TestCheckerCli::demoDiscHasOnlyItsWarnings() {
    QFETCH(QString, program);
    QFETCH(QString, systems);
    const Run result = run(program, {u"--check"_s, u"--format"_s, u"json"_s, u"--systems"_s,
                                     systems, u"" DEMO_DISC_DIR ""_s});
    // A disc whose only findings are warnings is expected to exit with status 1.
    QVERIFY2(result.status == 1, result.out.constData());
    // "Disk usage" needs the system's sh, "Not categorised" shows what n/a
    // does, and on Windows the shell script of "Hello program" cannot run.
    QSet<QString> expected{u"system-command"_s, u"uncategorised"_s};
    if (systems.contains(u"windows"))
        expected.insert(u"linux-only"_s);
    // Sets are compared, so the order and any repeats of codes in the JSON do not matter.
    QCOMPARE(codesOf(result.out), expected);
}

void TestCheckerCli::errorsAndMistakes() {
    QTemporaryDir empty;
    // An empty folder has no configuration: status 3, and the text output carries the code in
    // brackets.
    const Run missing = run(u"" MENU_PROGRAM ""_s, {u"--check"_s, empty.path()});
    QCOMPARE(missing.status, 3);
    QVERIFY(missing.out.contains("[unreadable-config]"));

    const Run badFormat =
        run(u"" MENUSMITH_PROGRAM ""_s, {u"--check"_s, u"--format"_s, u"xml"_s, empty.path()});
    QCOMPARE(badFormat.status, 2);
    QVERIFY(!badFormat.err.isEmpty());
    // No folder is given here; status 2 is expected from the bad option alone.
    QCOMPARE(run(u"" MENU_PROGRAM ""_s, {u"--check"_s, u"--target"_s, u"floppy"_s}).status, 2);
    QCOMPARE(run(u"" MENU_PROGRAM ""_s, {u"--check"_s, u"--systems"_s, u"dos"_s}).status, 2);
}

// Qt's own options are taken out by QApplication: with them, the command line
// is read again once the window system is there.
void TestCheckerCli::windowSystemOptionsStillWork() {
    QProcessEnvironment offscreen;
    // The offscreen platform lets QApplication start with no display, so -reverse can be taken out
    // before --version is read.
    offscreen.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    for (const QString& program : {u"" MENU_PROGRAM ""_s, u"" MENUSMITH_PROGRAM ""_s}) {
        const Run result = run(program, {u"-reverse"_s, u"--version"_s}, offscreen);
        QVERIFY2(result.status == 0, result.err.constData());
        QVERIFY(result.out.contains("1."));
    }
}

// The test process itself needs no window system.
QTEST_GUILESS_MAIN(TestCheckerCli)
#include "test_checker_cli.moc"

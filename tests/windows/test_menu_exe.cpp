// menu.exe as a disc carries it, started under Wine: --version, --help and
// --check answer on the terminal as the Linux menu does, exit statuses
// included. The disc check's report on the demo disc is the one the Linux
// menu prints (tests/checker/demo-disc-report.txt, which test_checker_cli
// holds the Linux menu to), but for the findings that depend on the system
// the check runs on: Windows keeps no execute bits, so the shell script that
// is a Linux-only note there is a missing execute bit here.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

struct Run {
    int status = -1;
    QString out;
    QString err;
};

Run run(const QStringList& arguments) {
    QProcess process;
    process.start(u"" MENU_EXE ""_s, arguments);
    Run result;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return result;
    result.status = process.exitCode();
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

// The findings that the system decides. Windows keeps no execute bits, so
// the shell script that the Linux report warns of for Windows also lacks
// its bit there; and it finds paths as written, with no letter-case finding.
const QString kWindowsSeesNoBit =
    u"WARNING [exec-bit] application 1 \"Hello program\" [COMM]: hello.sh needs its execute "
    "bit, which this copy lacks and media such as FAT or ISO 9660 do not keep"_s;
const QString kOnlyOnLinux = u"[case-only-match]"_s;

} // namespace

class TestMenuExe : public QObject {
    Q_OBJECT

private slots:
    void versionAndHelp();
    void demoDiscReportsAsOnLinux();
    void mistakesAndMissingDiscs();
};

void TestMenuExe::versionAndHelp() {
    const Run version = run({u"--version"_s});
    QCOMPARE(version.status, 0);
    QCOMPARE(version.out, u"menu 1.3.0\n"_s);
    const Run help = run({u"--help"_s});
    QCOMPARE(help.status, 0);
    QVERIFY2(help.out.contains(u"--check"_s) && help.out.contains(u"[FOLDER]"_s),
             qPrintable(help.out));
}

void TestMenuExe::demoDiscReportsAsOnLinux() {
    QFile linux(u"" DEMO_DISC_REPORT ""_s);
    QVERIFY(linux.open(QIODevice::ReadOnly));
    QStringList expected;
    int warnings = 0;
    int notes = 0;
    for (const QString& line :
         QString::fromUtf8(linux.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
        if (line.contains(kOnlyOnLinux) || line.contains(u" errors, "_s))
            continue; // the count is made below
        if (line.contains(u"[linux-only] application 1 "_s))
            expected << kWindowsSeesNoBit;
        expected << line;
    }
    for (const QString& line : std::as_const(expected)) {
        warnings += line.startsWith(u"WARNING"_s);
        notes += line.startsWith(u"INFO"_s);
    }
    expected << u"0 errors, %1 warnings, %2 notes"_s.arg(warnings).arg(notes);

    const Run check = run({u"--check"_s, u"--systems"_s, u"linux,windows"_s, u"" DEMO_DISC ""_s});
    QCOMPARE(check.status, 1);
    QCOMPARE(check.out.split(u'\n', Qt::SkipEmptyParts), expected);
}

void TestMenuExe::mistakesAndMissingDiscs() {
    QTemporaryDir empty;
    const Run missing = run({u"--check"_s, empty.path()});
    QCOMPARE(missing.status, 3);
    QVERIFY(missing.out.contains(u"[unreadable-config]"_s));
    QCOMPARE(run({u"--check"_s, u"--target"_s, u"floppy"_s}).status, 2);
    const Run unknown = run({u"--lang"_s, u"XX"_s});
    QCOMPARE(unknown.status, 2);
    QVERIFY(unknown.err.contains(u"Unknown language"_s));
}

QTEST_GUILESS_MAIN(TestMenuExe)
#include "test_menu_exe.moc"

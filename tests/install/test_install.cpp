/*
 * Installs this build once with cmake --install into a temporary DESTDIR under the prefix /usr,
 * the way a package build does, then checks the installed tree. Every file must lie below the
 * prefix, and each expected program, desktop file, icon, manual page and guide must be present.
 * The desktop entry, the metainfo and the man pages must pass their validators without any
 * warning. The installed programs must print the project version and carry no relative search
 * path. The editor built from the installed bin folder must open the installed guide, and
 * helpPagePath must prefer a guide placed beside the program. The run helper starts outside tools
 * and collects their merged output.
 */
#include "editorwindow.h"
#include "helppage.h"
#include "recordingdesktop.h"
#include "scriptedprompts.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// An exit code of -1 marks a process that timed out or crashed, because run returns it in place of
// a real exit code.
struct Run {
    int exitCode = -1;
    QString output; // stdout and stderr together
};

// Merging the channels keeps stdout and stderr in one output, in order. The wait lasts at most 120
// seconds; a timeout or a crash returns -1 with Qt's error text as the output.
Run run(const QString& program, const QStringList& arguments,
        const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return {-1, program + u" did not finish: "_s + process.errorString()};
    return {process.exitCode(), QString::fromLocal8Bit(process.readAll())};
}

} // namespace

// `cmake --install` of this build into a temporary DESTDIR, as a package build
// does it: every file lands below the prefix, the desktop files pass the
// desktop's validators and the installed programs run from there.
class TestInstall : public QObject {
    Q_OBJECT

    QTemporaryDir m_destDir;
    // The prefix as seen inside DESTDIR: cmake writes each file at DESTDIR followed by its /usr
    // path.
    QString m_prefix;

    // Matches regular files only, in every subfolder of DESTDIR, against a wildcard pattern.
    QStringList installed(const QString& pattern) const {
        QStringList files;
        QDirIterator it(m_destDir.path(), {pattern}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files.append(it.next());
        return files;
    }

private slots:
    // Runs once before all tests; if the install fails, the whole run stops with cmake's output.
    void initTestCase() {
        QVERIFY(m_destDir.isValid());
        m_prefix = m_destDir.path() + u"/usr"_s;
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"DESTDIR"_s, m_destDir.path());
        // CMAKE_COMMAND and BUILD_DIR are string macros; putting them between the empty u""
        // literals turns them into UTF-16 literals.
        const Run install =
            run(u"" CMAKE_COMMAND ""_s,
                {u"--install"_s, u"" BUILD_DIR ""_s, u"--prefix"_s, u"/usr"_s}, environment);
        QVERIFY2(install.exitCode == 0, qPrintable(install.output));
    }

    void everyFileLiesBelowThePrefix() {
        const QStringList files = installed(u"*"_s);
        for (const QString& file : files)
            QVERIFY2(file.startsWith(m_prefix + u'/'), qPrintable(file));
        // Each entry is matched as a prefix, so a folder entry passes as soon as any installed
        // file lies below it.
        for (const auto part :
             {u"/bin/menu", u"/bin/menusmith", u"/share/applications/", u"/share/metainfo/",
              u"/share/icons/hicolor/scalable/apps/", u"/share/icons/hicolor/48x48/apps/",
              u"/share/man/man1/menu.1.gz", u"/share/man/man1/menusmith.1.gz",
              u"/share/doc/discmenu/index.htm"}) {
            const QString wanted = m_prefix + QString::fromUtf16(part);
            QVERIFY2(std::any_of(files.cbegin(), files.cend(),
                                 [&](const QString& file) { return file.startsWith(wanted); }),
                     qPrintable(wanted));
        }
    }

    // Each validator must pass its file without a word of complaint.
    void validatorsAcceptTheDesktopFiles_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QStringList>("arguments");
        // Each data row is named after the installed file it checks.
        const auto add = [](const char* file, const QString& tool, const QStringList& arguments) {
            QTest::newRow(file) << QString::fromLatin1(file) << tool << arguments;
        };
        add("share/applications/io.github.discmenu.menusmith.desktop", u"desktop-file-validate"_s,
            {});
        add("share/metainfo/io.github.discmenu.menusmith.metainfo.xml", u"appstreamcli"_s,
            {u"validate"_s, u"--no-net"_s});
        // "-l" makes man read the given file instead of searching its page index; "--warnings"
        // makes it report formatting problems.
        for (const char* page : {"share/man/man1/menu.1.gz", "share/man/man1/menusmith.1.gz"})
            add(page, u"man"_s, {u"--warnings"_s, u"-E"_s, u"UTF-8"_s, u"-l"_s});
    }
    void validatorsAcceptTheDesktopFiles() {
        QFETCH(QString, file);
        QFETCH(QString, tool);
        QFETCH(QStringList, arguments);
        const QString path = m_prefix + u'/' + file;
        QVERIFY2(QFileInfo::exists(path), qPrintable(path));
        arguments.append(path);
        const QString program = QStandardPaths::findExecutable(tool);
        QVERIFY2(!program.isEmpty(),
                 qPrintable(tool + u" is not installed (scripts/install-deps installs it)"_s));
        auto environment = QProcessEnvironment::systemEnvironment();
        // A fixed locale and page width keep the validators' output the same on every machine.
        environment.insert(u"LC_ALL"_s, u"C.UTF-8"_s);
        environment.insert(u"MANWIDTH"_s, u"80"_s);
        environment.insert(u"MAN_KEEP_STDERR"_s, u"1"_s);
        // man writes the page itself on stdout: only its warnings go to stderr.
        QProcess process;
        process.setProcessEnvironment(environment);
        // Only man's stdout is thrown away; for the other tools an empty name keeps stdout
        // captured, because their verdict is printed there.
        process.setStandardOutputFile(tool == u"man" ? QProcess::nullDevice() : QString());
        process.start(program, arguments);
        QVERIFY(process.waitForFinished(120000));
        const QString said = QString::fromLocal8Bit(process.readAllStandardError() +
                                                    process.readAllStandardOutput());
        QVERIFY2(process.exitCode() == 0, qPrintable(said));
        // For appstreamcli, quiet means its success line with no "W:" warning line. For the other
        // tools, it means no output at all.
        const bool quiet =
            tool == u"appstreamcli"
                ? said.contains(u"Validation was successful"_s) && !said.contains(u"W:"_s)
                : said.trimmed().isEmpty();
        QVERIFY2(quiet, qPrintable(said));
    }

    void installedProgramsRun_data() {
        QTest::addColumn<QString>("program");
        QTest::newRow("menu") << u"menu"_s;
        QTest::newRow("menusmith") << u"menusmith"_s;
    }
    void installedProgramsRun() {
        QFETCH(QString, program);
        const Run version = run(m_prefix + u"/bin/"_s + program, {u"--version"_s});
        QCOMPARE(version.exitCode, 0);
        QVERIFY2(version.output.contains(u"" PROJECT_VERSION ""_s), qPrintable(version.output));
    }

    // The check runs as a CMake script with -P. PROGRAMS is a CMake list, hence the semicolon
    // between the two binaries.
    void installedProgramsCarryNoRelativeSearchPath() {
        const QString readelf = QStandardPaths::findExecutable(u"readelf"_s);
        QVERIFY2(!readelf.isEmpty(), "readelf (binutils) is not installed");
        const Run check =
            run(u"" CMAKE_COMMAND ""_s,
                {u"-DREADELF="_s + readelf,
                 u"-DPROGRAMS="_s + m_prefix + u"/bin/menu;"_s + m_prefix + u"/bin/menusmith"_s,
                 u"-P"_s, u"" SOURCE_DIR "/cmake/CheckRunpath.cmake"_s});
        QVERIFY2(check.exitCode == 0, qPrintable(check.output));
    }

    void installedEditorFindsItsGuide() {
        ScriptedPrompts prompts;
        RecordingDesktop desktop;
        // The editor is given the installed bin folder, so it looks for the guide as an installed
        // copy would. RecordingDesktop only logs the request to open it.
        EditorWindow editor(u"EN"_s, prompts, desktop, m_prefix + u"/bin"_s);
        editor.findChild<QPushButton*>(u"Command25"_s)->click();
        const QString guide = m_prefix + u"/share/doc/discmenu/index.htm"_s;
        QVERIFY(QFileInfo::exists(guide));
        QCOMPARE(desktop.log(), QStringList{u"open "_s + guide});
    }

    // A portable copy carries its guide beside it, even below a prefix that
    // holds an installed one.
    void aGuideBesideTheEditorComesFirst() {
        // Both guide files exist, empty. The one under bin/Help must win over the one in
        // share/doc.
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkpath(u"bin/Help"_s));
        QVERIFY(QDir(root.path()).mkpath(u"share/doc/discmenu"_s));
        for (const auto page : {u"/bin/Help/index.htm", u"/share/doc/discmenu/index.htm"}) {
            QFile file(root.path() + QString::fromUtf16(page));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QCOMPARE(helpPagePath(root.path() + u"/bin"_s), root.path() + u"/bin/Help/index.htm"_s);
    }
};

QTEST_MAIN(TestInstall)
#include "test_install.moc"

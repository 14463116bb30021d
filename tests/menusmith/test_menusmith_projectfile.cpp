/*
 * Checks how projectFromBytes reads a config.ini, what writeNewProject writes, and how
 * existingProjectFile finds a file. The parse splits the bytes at a header line into the general
 * settings and a layout text that defaults to "NO". It also pairs category lines with
 * applications, keeps single-byte characters, and decides whether the bytes look like a config at
 * all.
 */
#include "projectfile.h"
#include "uitexts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The header counts only as a line of its own; the same text inside a value is ignored.
const QByteArray header = "============ CONFIG POSIZIONE TESTO =============";

} // namespace

class TestProjectFile : public QObject {
    Q_OBJECT

private slots:
    void layoutTextIsWhatFollowsTheHeader() {
        const QByteArray bytes = "[TITL]x\r\n" + header + "\r\n[CO1T]10\r\n[CO1L]20\r\n\r\n";
        // The layout text runs from the line after the header, keeps its CRLF line ends and loses
        // the trailing empty line.
        QCOMPARE(projectFromBytes(bytes).layoutText, u"[CO1T]10\r\n[CO1L]20\r\n"_s);
    }

    void headerWithNothingAfterItMeansNoLayout() {
        // A header followed by nothing, a header without a line end, and no header at all each
        // give "NO".
        QCOMPARE(projectFromBytes(QByteArray("[TITL]x\r\n" + header + "\r\n")).layoutText, u"NO"_s);
        QCOMPARE(projectFromBytes(QByteArray("[TITL]x\r\n" + header)).layoutText, u"NO"_s);
        QCOMPARE(projectFromBytes("[TITL]x\r\n").layoutText, u"NO"_s);
    }

    void headerTextInsideAValueIsNoHeader() {
        const QByteArray bytes = "[ABOU]" + header + "\r\n[CO1T]5\r\n";
        // No header line: the layout lines of the file are kept as read.
        QCOMPARE(projectFromBytes(bytes).layoutText, u"[CO1T]5"_s);
    }

    void layoutBytesKeepTheirCodePage() {
        const QByteArray bytes = header + "\r\n[BKGR]sfondo\xe8.bmp\r\n\r\n";
        // Byte 0xE8 decodes to U+00E8, one character per byte.
        QCOMPARE(projectFromBytes(bytes).layoutText, u"[BKGR]sfondo\u00e8.bmp\r\n"_s);
    }

    void applicationsAfterTheCategoryLinesHaveNone() {
        const auto project =
            projectFromBytes("[NOME]a\r\n[CATN]\r\n[NOME]b\r\n[NOME]c\r\n[CATN]x\r\n");
        // Category lines are matched to applications by position, wherever they stand: a gets the
        // empty category, b gets "x", and c, with no line left, gets "n/a".
        QCOMPARE(project.config.apps.size(), 3);
        QCOMPARE(project.config.apps[0].category, QString());
        QCOMPARE(project.config.apps[1].category, u"x"_s);
        QCOMPARE(project.config.apps[2].category, u"n/a"_s);
    }

    // The first line of a new file is in the editor's language, and a file
    // made in any language opens as a config.ini.
    void newProjectFile_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("start");
        QTest::newRow("Italian") << u"IT"_s << u"Nuovo file config.ini creato il "_s;
        QTest::newRow("English") << u"EN"_s << u"New config.ini file created on "_s;
    }
    void newProjectFile() {
        QFETCH(QString, language);
        QFETCH(QString, start);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"config.ini"_s);
        const QDate date(2026, 3, 4);
        const QString line = UiTexts(language).text(u"txtNewFileLine");
        QCOMPARE(writeNewProject(path, line, date), FileProblem::None);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The file holds the translated first line, the date in the system's short format, and
        // CRLF, all in one-byte characters.
        QCOMPARE(QString::fromLatin1(bytes),
                 start + QLocale::system().toString(date, QLocale::ShortFormat) + u"\r\n"_s);
        QVERIFY(projectFromBytes(bytes).looksLikeConfig);

        // A missing folder is reported rather than created.
        QCOMPARE(writeNewProject(dir.filePath(u"no/such/config.ini"_s), line, date),
                 FileProblem::FolderNotFound);
    }

    void existingFileInAnyLetterCase() {
        QTemporaryDir dir;
        QFile file(dir.filePath(u"CONFIG.INI"_s));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // A file in another letter case is found and its real name returned; a name that matches
        // nothing comes back as given.
        QCOMPARE(existingProjectFile(dir.filePath(u"config.ini"_s)), dir.filePath(u"CONFIG.INI"_s));
        QCOMPARE(existingProjectFile(dir.filePath(u"other.ini"_s)), dir.filePath(u"other.ini"_s));
    }

    void aFileWithoutAnyTagIsNoConfig() {
        QVERIFY(!projectFromBytes("\x89PNG\r\n\x1a\n").looksLikeConfig);
        QVERIFY(!projectFromBytes("Dear author,\r\nthanks.\r\n").looksLikeConfig);
        // Empty bytes count as a config, and a single tag anywhere is enough.
        QVERIFY(projectFromBytes("").looksLikeConfig);
        QVERIFY(projectFromBytes("x\n[CO1T]5").looksLikeConfig);
    }
};

QTEST_GUILESS_MAIN(TestProjectFile)
#include "test_menusmith_projectfile.moc"

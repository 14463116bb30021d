/*
 * Checks the paths helpers that turn paths stored on Windows into real files on a case-sensitive
 * copy of the disc. resolve joins a stored path to a base folder, treats backslashes as
 * separators, applies "..", and matches each component in any letter case, giving the path as
 * written when a component is missing; lookUp reports which of those happened. findInFolder looks
 * up one name in one folder, and leaves tells whether a stored path reaches outside the disc's
 * folder. Every test builds its files under a fresh temporary folder made by init.
 */
#include "configpath.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

// Paths written on Windows must find the files of a disc copied to a
// case-sensitive file system.
class TestConfigPath : public QObject {
    Q_OBJECT

private slots:
    void init();
    void backslashesAreSeparators();
    void exactPathWins();
    void letterCaseIgnoredAtEveryLevel();
    void trailingBackslashOnFolder();
    void missingComponentGivesPathAsWritten();
    void dotDotGoesUp();
    void dotDotBeforeWrongCase();
    void absolutePathKept();
    void absolutePathWithWrongCase();
    void driveLetterUnchanged();
    void emptyPathIsTheFolder();
    void sameNameInTwoCasesPicksExact();
    void findInFolderExactAndOtherCase();
    void findInFolderMissing();
    void howItWasFound();
    void leavesTheFolder_data();
    void leavesTheFolder();

private:
    QString make(const QString& relative);

    // Replaced in each init, which deletes the previous test's folder along with its files.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_root;
};

void TestConfigPath::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Canonical, so expected paths match the spelling resolve finds on disk even if the temporary
    // path passes through a symbolic link.
    m_root = QDir(m_dir->path()).canonicalPath();
}

// Creates the parent folders and an empty file and returns its absolute path; qFatal is used
// because QVERIFY can only return from a function returning void.
QString TestConfigPath::make(const QString& relative) {
    const QString path = m_root + u'/' + relative;
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot create test file");
    return path;
}

void TestConfigPath::backslashesAreSeparators() {
    const QString file = make(u"apps/demo/readme.txt"_s);
    QCOMPARE(paths::resolve(u"apps\\demo\\readme.txt"_s, m_root), file);
}

void TestConfigPath::exactPathWins() {
    const QString file = make(u"Apps/Setup.exe"_s);
    QCOMPARE(paths::resolve(u"Apps/Setup.exe"_s, m_root), file);
}

void TestConfigPath::letterCaseIgnoredAtEveryLevel() {
    const QString file = make(u"setup/tools/a.exe"_s);
    QCOMPARE(paths::resolve(u"SETUP\\Tools\\A.EXE"_s, m_root), file);
    QCOMPARE(paths::resolve(u"setup\\TOOLS\\a.exe"_s, m_root), file);
    QCOMPARE(paths::resolve(u"setup\\tools\\A.exe"_s, m_root), file);
}

void TestConfigPath::trailingBackslashOnFolder() {
    make(u"apps/demo/x.txt"_s);
    QCOMPARE(paths::resolve(u"APPS\\Demo\\"_s, m_root), m_root + u"/apps/demo");
}

void TestConfigPath::missingComponentGivesPathAsWritten() {
    make(u"apps/demo/x.txt"_s);
    // Once a component is missing the whole path stays as written, even the APPS part that does
    // exist as apps.
    QCOMPARE(paths::resolve(u"APPS\\nothere\\X.TXT"_s, m_root), m_root + u"/APPS/nothere/X.TXT");
    QCOMPARE(paths::resolve(u"apps\\demo\\y.txt"_s, m_root), m_root + u"/apps/demo/y.txt");
}

void TestConfigPath::dotDotGoesUp() {
    const QString file = make(u"pictures/logo.bmp"_s);
    make(u"menu/config.ini"_s);
    QCOMPARE(paths::resolve(u"..\\pictures\\logo.bmp"_s, m_root + u"/menu"), file);
    // x does not exist, yet x\.. still cancels out, so ".." is applied to the text before anything
    // is looked up on disk.
    QCOMPARE(paths::resolve(u"x\\..\\pictures\\logo.bmp"_s, m_root), file);
}

void TestConfigPath::dotDotBeforeWrongCase() {
    const QString file = make(u"pictures/logo.bmp"_s);
    make(u"menu/config.ini"_s);
    QCOMPARE(paths::resolve(u"..\\PICTURES\\Logo.BMP"_s, m_root + u"/menu"), file);
}

void TestConfigPath::absolutePathKept() {
    const QString file = make(u"a/b.txt"_s);
    QCOMPARE(paths::resolve(file, u"/somewhere/else"_s), file);
}

void TestConfigPath::absolutePathWithWrongCase() {
    const QString file = make(u"disc/readme.txt"_s);
    QCOMPARE(paths::resolve(m_root + u"/DISC/README.TXT", u"/somewhere/else"_s), file);
}

void TestConfigPath::driveLetterUnchanged() {
#ifdef Q_OS_WIN
    QSKIP("drive letters are real paths here");
#endif
    // Elsewhere a path with a drive letter is neither joined to the base nor changed;
    // hasDriveLetter accepts a single letter and a colon but not "ab:c".
    QCOMPARE(paths::resolve(u"C:\\Program Files\\x.exe"_s, m_root), u"C:\\Program Files\\x.exe"_s);
    QVERIFY(paths::hasDriveLetter(u"d:"_s));
    QVERIFY(!paths::hasDriveLetter(u"ab:c"_s));
}

void TestConfigPath::emptyPathIsTheFolder() {
    QCOMPARE(paths::resolve(QString(), m_root), m_root);
}

void TestConfigPath::sameNameInTwoCasesPicksExact() {
    make(u"Readme.txt"_s);
    const QString exact = make(u"readme.txt"_s);
    if (!QFileInfo::exists(m_root + u"/Readme.txt") || !QFileInfo::exists(exact))
        QSKIP("file system ignores letter case");
    // The exact spelling wins; for README.TXT neither is exact, and Readme.txt is taken because
    // 'R' precedes 'r' in character codes.
    QCOMPARE(paths::resolve(u"readme.txt"_s, m_root), exact);
    // Neither spelling matches: the first in name order, every time.
    QCOMPARE(paths::resolve(u"README.TXT"_s, m_root), m_root + u"/Readme.txt");
}

void TestConfigPath::findInFolderExactAndOtherCase() {
    const QString splash = make(u"SPLASH.BMP"_s);
    const QString sound = make(u"sound.wav"_s);
    QCOMPARE(paths::findInFolder(m_root, u"splash.bmp"_s), std::optional<QString>(splash));
    QCOMPARE(paths::findInFolder(m_root, u"sound.wav"_s), std::optional<QString>(sound));
}

void TestConfigPath::findInFolderMissing() {
    // A name that merely starts with the one sought does not match, and a missing folder also
    // gives no result.
    make(u"sound.wav.bak"_s);
    QCOMPARE(paths::findInFolder(m_root, u"sound.wav"_s), std::nullopt);
    QCOMPARE(paths::findInFolder(m_root + u"/nothere", u"sound.wav"_s), std::nullopt);
}

void TestConfigPath::howItWasFound() {
    make(u"Apps/setup.sh"_s);
    // Exact, OtherCase and Missing tell whether every component matched as written, some matched
    // only in another case, or one was absent.
    QCOMPARE(int(paths::lookUp(u"Apps\\setup.sh"_s, m_root).match), int(paths::Match::Exact));
    QCOMPARE(int(paths::lookUp(u"apps\\SETUP.sh"_s, m_root).match), int(paths::Match::OtherCase));
    QCOMPARE(int(paths::lookUp(u"apps\\gone.sh"_s, m_root).match), int(paths::Match::Missing));
}

// Whether a path of config.ini can travel with a copy of the disc's folder.
void TestConfigPath::leavesTheFolder_data() {
    // stored is the path as config.ini holds it, and leaves is the expected answer.
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("from"); // below the disc's folder
    QTest::addColumn<bool>("leaves");
    QTest::newRow("below") << u"pictures\\a.bmp"_s << u""_s << false;
    QTest::newRow("down and up again") << u"a\\..\\b.bmp"_s << u""_s << false;
    QTest::newRow("up from a subfolder") << u"..\\b.bmp"_s << u"apps"_s << false;
    // The same ..\b.bmp stays inside when read from apps but leaves from the disc's top, so the
    // answer depends on where the path is read.
    QTest::newRow("above the disc") << u"..\\b.bmp"_s << u""_s << true;
    QTest::newRow("beside the disc") << u"..\\disc2\\b.bmp"_s << u""_s << true;
    QTest::newRow("absolute") << u"/usr/share/b.bmp"_s << u""_s << true;
    QTest::newRow("drive") << u"C:\\Windows\\b.bmp"_s << u""_s << true;
    QTest::newRow("network share") << u"\\\\server\\share\\b.bmp"_s << u""_s << true;
}

void TestConfigPath::leavesTheFolder() {
    QFETCH(QString, stored);
    QFETCH(QString, from);
    QFETCH(bool, leaves);
    const QString disc = m_root + u"/disc";
    // For an empty from, the start folder is the disc's folder with a trailing slash.
    QCOMPARE(paths::leaves(stored, disc + u'/' + from, disc), leaves);
}

QTEST_GUILESS_MAIN(TestConfigPath)
#include "test_configpath.moc"

// A file from outside the project: one question, a copy that never overwrites
// without asking, and the chosen path kept whenever nothing was brought in.
#include "projectimport.h"
#include "scriptedprompts.h"

#include <uitexts.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using Answer = Prompts::Answer;

namespace {

// Owner read, write and execute: writeFile gives these to every file it writes, so the copy test
// can check that the execute bit survives the copy into the project.
constexpr QFile::Permissions kProgram = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

// Parent folders are made first so nested paths such as "Pictures/LOGO.BMP" can be written. A
// failing QVERIFY here records the failure but returns only from this helper.
void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    QVERIFY(file.setPermissions(kProgram));
}

// A missing or locked file yields "<unreadable>" rather than empty bytes, so it can never match
// any expected content.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

} // namespace

class TestImport : public QObject {
    Q_OBJECT

private slots:
    // Qt calls init before every test function, so each test starts with a new temporary folder
    // holding an empty project folder and the outside picture, and earlier copies cannot leak into
    // the next test.
    void init();

    void outsideFileIsCopiedWhereTheAuthorSays_data();
    void outsideFileIsCopiedWhereTheAuthorSays();
    void subfolderMustStayInTheProject_data();
    void subfolderMustStayInTheProject();
    void fileOfTheSameNameIsReplacedOnlyOnYes_data();
    void fileOfTheSameNameIsReplacedOnlyOnYes();
    void nothingToBringInAsksNothing();
    void failedCopySaysWhyAndLosesNothing();
    void lockedFolderKeepsTheAuthorsFile();

private:
    // Paths inside the project folder "proj" of the current temporary folder. With no argument the
    // result is the project folder itself, with a trailing slash.
    QString project(const QString& relative = {}) const {
        return m_dir->path() + u"/proj/"_s + relative;
    }
    // The outside file that every import test brings in. init writes it with the bytes "BM
    // picture".
    QString chosen() const { return m_dir->path() + u"/outside/logo.bmp"_s; }
    // A new ProjectImport for each call, always with the picture kind, so its proposed subfolder
    // is not under test here.
    QString bringIn(ScriptedPrompts& prompts) {
        return ProjectImport(project(), m_texts, prompts).bringIn(chosen(), ImportKind::Picture);
    }

    // Held by pointer so that init can replace it; the old QTemporaryDir removes its folder when
    // it is destroyed.
    std::unique_ptr<QTemporaryDir> m_dir;
    UiTexts m_texts{u"EN"};
};

void TestImport::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir().mkpath(project()));
    writeFile(chosen(), "BM picture");
}

void TestImport::outsideFileIsCopiedWhereTheAuthorSays_data() {
    QTest::addColumn<ImportKind>("kind");
    QTest::addColumn<QString>("proposed");
    QTest::addColumn<QString>("answer"); // what the author leaves in the box
    QTest::addColumn<QString>("landsAt");
    QTest::newRow("as proposed") << ImportKind::Program << u"programs"_s << u"programs"_s
                                 << u"programs/logo.bmp"_s;
    QTest::newRow("backslashes and dots")
        << ImportKind::Archive << u"archives"_s << u" .\\zip\\\\big\\ "_s << u"zip/big/logo.bmp"_s;
    QTest::newRow("empty: the project folder")
        << ImportKind::Document << u"documents"_s << QString() << u"logo.bmp"_s;
}

void TestImport::outsideFileIsCopiedWhereTheAuthorSays() {
    QFETCH(ImportKind, kind);
    QFETCH(QString, proposed);
    QFETCH(QString, answer);
    QFETCH(QString, landsAt);
    ScriptedPrompts prompts;
    prompts.expectInputBox(answer);
    QCOMPARE(ProjectImport(project(), m_texts, prompts).bringIn(chosen(), kind), project(landsAt));
    QCOMPARE(readFile(project(landsAt)), QByteArray("BM picture"));
    // A program keeps its execute bit.
    QCOMPARE(QFileInfo(project(landsAt)).permissions() & kProgram, kProgram);
    // The first question shows the proposed subfolder as its default text, and its message starts
    // with the chosen file's path in native separators.
    const ScriptedPrompts::Asked& asked = prompts.asked().constFirst();
    QCOMPARE(asked.defaultText, proposed);
    QVERIFY(asked.text.startsWith(QDir::toNativeSeparators(chosen()) + u" is outside"_s));
}

// Each row is a subfolder that must be refused: one that climbs out with "..", an absolute path, a
// rooted backslash path, a drive path, and a name with "?".
void TestImport::subfolderMustStayInTheProject_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("parent") << u"a/../../b"_s;
    QTest::newRow("absolute") << m_dir->path();
    QTest::newRow("backslash root") << u"\\pictures"_s;
    QTest::newRow("drive") << u"C:\\pictures"_s;
    QTest::newRow("Windows refuses") << u"pics?"_s;
}

void TestImport::subfolderMustStayInTheProject() {
    QFETCH(QString, typed);
    ScriptedPrompts prompts;
    prompts.expectInputBox(typed)
        .expectMessageBox(Answer::Ok, u"must stay inside the project"_s)
        .expectInputBox(std::nullopt); // cancelled: refused
    // Cancelling the second question keeps the chosen path unchanged.
    QCOMPARE(bringIn(prompts), chosen());
    // Asked again with what was typed, to be mended.
    QCOMPARE(prompts.asked().at(2).defaultText, typed);
    // Nothing was created, neither in the project nor next to it. The listing of the temporary
    // folder catches a copy made at the absolute path of the "absolute" row.
    QVERIFY(QDir(project()).isEmpty());
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList({u"outside"_s, u"proj"_s}));
}

// With an identical file no message box is scripted, so Ok in the answer column stands for "not
// asked".
void TestImport::fileOfTheSameNameIsReplacedOnlyOnYes_data() {
    QTest::addColumn<QByteArray>("there");
    QTest::addColumn<Answer>("answer"); // Ok: not asked
    QTest::addColumn<bool>("taken");
    QTest::newRow("identical: taken without asking")
        << QByteArray("BM picture") << Answer::Ok << true;
    QTest::newRow("different, no") << QByteArray("the author's own") << Answer::No << false;
    QTest::newRow("different, yes") << QByteArray("the author's own") << Answer::Yes << true;
}

void TestImport::fileOfTheSameNameIsReplacedOnlyOnYes() {
    QFETCH(QByteArray, there);
    QFETCH(Answer, answer);
    QFETCH(bool, taken);
    // In another letter case it is the same file on a Windows disc.
    writeFile(project(u"Pictures/LOGO.BMP"_s), there);
    ScriptedPrompts prompts;
    prompts.expectInputBox(u"pictures"_s);
    if (answer != Answer::Ok)
        prompts.expectMessageBox(answer, u"already holds \"Pictures\\LOGO.BMP\""_s);
    // When the file is taken, the returned path uses the case already on disc,
    // "Pictures/LOGO.BMP".
    QCOMPARE(bringIn(prompts), taken ? project(u"Pictures/LOGO.BMP"_s) : chosen());
    if (answer != Answer::Ok)
        QCOMPARE(prompts.asked().last().defaultButton, Answer::No);
    QCOMPARE(readFile(project(u"Pictures/LOGO.BMP"_s)),
             taken ? QByteArray("BM picture") : QByteArray("the author's own"));
    // A single "Pictures" entry: no second, lower-case "pictures" folder was made beside it on a
    // case-sensitive disc.
    QCOMPARE(QDir(project()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList(u"Pictures"_s));
}

// Three cases that must return the given path untouched without asking: a file already in the
// project, a file that does not exist, and an import with no project folder.
void TestImport::nothingToBringInAsksNothing() {
    writeFile(project(u"in/logo.bmp"_s), "inside");
    ScriptedPrompts prompts; // any question fails the test
    ProjectImport import(project(), m_texts, prompts);
    QCOMPARE(import.bringIn(project(u"in/logo.bmp"_s), ImportKind::Picture),
             project(u"in/logo.bmp"_s));
    const QString missing = m_dir->path() + u"/outside/missing.bmp"_s;
    QCOMPARE(import.bringIn(missing, ImportKind::Picture), missing);
    QCOMPARE(ProjectImport(QString(), m_texts, prompts).bringIn(chosen(), ImportKind::Picture),
             chosen());
}

void TestImport::failedCopySaysWhyAndLosesNothing() {
    // A file where the folder should go: the folder cannot be made. A folder
    // where the file should go: it cannot be replaced.
    writeFile(project(u"pictures"_s), "a file");
    QVERIFY(QDir().mkpath(project(u"taken/logo.bmp/inside"_s)));
    ScriptedPrompts prompts;
    prompts.expectInputBox(u"pictures"_s)
        .expectMessageBox(Answer::Ok, u"cannot be made"_s)
        .expectInputBox(u"taken"_s)
        .expectMessageBox(Answer::Yes, u"Replace it?"_s)
        .expectMessageBox(Answer::Ok, u"was not copied into the project. "_s);
    // The first import fails because "pictures" is a file. The second targets "taken/logo.bmp",
    // which is a folder: Yes is answered to replacing it, and the copy then fails with a message.
    QCOMPARE(bringIn(prompts), chosen());
    QCOMPARE(bringIn(prompts), chosen());
    // The final message gives the reason: the target is a folder.
    QVERIFY(prompts.asked().last().text.contains(u"is a folder"));
    QCOMPARE(readFile(project(u"pictures"_s)), QByteArray("a file"));
    QVERIFY(QFileInfo(project(u"taken/logo.bmp/inside"_s)).isDir());
}

void TestImport::lockedFolderKeepsTheAuthorsFile() {
    writeFile(project(u"locked/logo.bmp"_s), "the author's own");
    // Read and execute only, so no file can be created in the folder. For root the folder stays
    // writable, and that case is detected just below.
    QFile::setPermissions(project(u"locked"_s), QFile::ReadOwner | QFile::ExeOwner);
    const bool locked = !QFileInfo(project(u"locked"_s)).isWritable();
    if (locked) {
        ScriptedPrompts prompts;
        prompts.expectInputBox(u"locked"_s)
            .expectMessageBox(Answer::Yes, u"Replace it?"_s)
            .expectMessageBox(Answer::Ok, u"No file may be created in the folder"_s);
        QCOMPARE(bringIn(prompts), chosen());
    }
    // Write permission is restored before any skip, so that the temporary folder and its contents
    // can still be removed.
    QFile::setPermissions(project(u"locked"_s), kProgram);
    if (!locked)
        QSKIP("permissions do not bind this user (root): no folder refuses the copy");
    // The author's file survives the refused copy unchanged.
    QCOMPARE(readFile(project(u"locked/logo.bmp"_s)), QByteArray("the author's own"));
}

QTEST_MAIN(TestImport)
#include "test_import.moc"

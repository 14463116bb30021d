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

void writeFile(const QString& path, const QByteArray& bytes,
               QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
    file.close();
    QVERIFY(file.setPermissions(permissions));
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

} // namespace

class TestImport : public QObject {
    Q_OBJECT

private slots:
    void init();

    void outsideFileIsCopiedWhereTheAuthorSays_data();
    void outsideFileIsCopiedWhereTheAuthorSays();
    void cancellingKeepsTheChosenPath();
    void subfolderMustStayInTheProject_data();
    void subfolderMustStayInTheProject();
    void sameFileAlreadyThereIsTakenWithoutAsking();
    void differentFileIsReplacedOnlyOnYes_data();
    void differentFileIsReplacedOnlyOnYes();
    void nothingToBringInAsksNothing();
    void programKeepsItsExecuteBit();
    void failedCopySaysWhyAndLosesNothing();
    void lockedFolderKeepsTheAuthorsFile();

private:
    QString project(const QString& relative = {}) const {
        return m_dir->path() + u"/proj/"_s + relative;
    }
    QString outside(const QString& name) const { return m_dir->path() + u"/outside/"_s + name; }

    std::unique_ptr<QTemporaryDir> m_dir;
    UiTexts m_texts{u"EN"};
};

void TestImport::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir().mkpath(project()));
    writeFile(outside(u"logo.bmp"_s), "BM picture");
}

void TestImport::outsideFileIsCopiedWhereTheAuthorSays_data() {
    QTest::addColumn<ImportKind>("kind");
    QTest::addColumn<QString>("proposed");
    QTest::addColumn<QString>("answer"); // what the author leaves in the box
    QTest::addColumn<QString>("landsAt");
    QTest::newRow("picture, as proposed")
        << ImportKind::Picture << u"pictures"_s << u"pictures"_s << u"pictures/logo.bmp"_s;
    QTest::newRow("program") << ImportKind::Program << u"programs"_s << u"programs"_s
                             << u"programs/logo.bmp"_s;
    QTest::newRow("document") << ImportKind::Document << u"documents"_s << u"documents"_s
                              << u"documents/logo.bmp"_s;
    QTest::newRow("archive, backslashes and dots")
        << ImportKind::Archive << u"archives"_s << u" .\\zip\\\\big\\ "_s << u"zip/big/logo.bmp"_s;
    QTest::newRow("empty: the project folder")
        << ImportKind::Picture << u"pictures"_s << QString() << u"logo.bmp"_s;
}

void TestImport::outsideFileIsCopiedWhereTheAuthorSays() {
    QFETCH(ImportKind, kind);
    QFETCH(QString, proposed);
    QFETCH(QString, answer);
    QFETCH(QString, landsAt);
    ScriptedPrompts prompts;
    prompts.expectInputBox(answer);
    ProjectImport import(project(), m_texts, prompts);
    QCOMPARE(import.bringIn(outside(u"logo.bmp"_s), kind), project(landsAt));
    QCOMPARE(readFile(project(landsAt)), QByteArray("BM picture"));
    const ScriptedPrompts::Asked& asked = prompts.asked().constFirst();
    QCOMPARE(asked.defaultText, proposed);
    QVERIFY(asked.text.startsWith(QDir::toNativeSeparators(outside(u"logo.bmp"_s))));
    QVERIFY(asked.text.contains(u"would be missing on the disc"));
    QCOMPARE(asked.title, m_texts.text(u"impTitle"));
}

void TestImport::cancellingKeepsTheChosenPath() {
    ScriptedPrompts prompts;
    prompts.expectInputBox(std::nullopt);
    ProjectImport import(project(), m_texts, prompts);
    QCOMPARE(import.bringIn(outside(u"logo.bmp"_s), ImportKind::Picture), outside(u"logo.bmp"_s));
    QVERIFY(QDir(project()).isEmpty());
}

void TestImport::subfolderMustStayInTheProject_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("parent") << u".."_s;
    QTest::newRow("parent inside") << u"a/../../b"_s;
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
        .expectInputBox(std::nullopt);
    ProjectImport import(project(), m_texts, prompts);
    QCOMPARE(import.bringIn(outside(u"logo.bmp"_s), ImportKind::Picture), outside(u"logo.bmp"_s));
    // Asked again with what was typed, to be mended.
    QCOMPARE(prompts.asked().at(2).defaultText, typed);
    QVERIFY(QDir(project()).isEmpty());
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList({u"outside"_s, u"proj"_s}));
}

void TestImport::sameFileAlreadyThereIsTakenWithoutAsking() {
    // Another letter case is the same file on a Windows disc.
    writeFile(project(u"Pictures/LOGO.BMP"_s), "BM picture");
    ScriptedPrompts prompts;
    prompts.expectInputBox(u"pictures"_s);
    ProjectImport import(project(), m_texts, prompts);
    QCOMPARE(import.bringIn(outside(u"logo.bmp"_s), ImportKind::Picture),
             project(u"Pictures/LOGO.BMP"_s));
    QCOMPARE(QDir(project()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList(u"Pictures"_s));
}

void TestImport::differentFileIsReplacedOnlyOnYes_data() {
    QTest::addColumn<Answer>("answer");
    QTest::newRow("no") << Answer::No;
    QTest::newRow("yes") << Answer::Yes;
}

void TestImport::differentFileIsReplacedOnlyOnYes() {
    QFETCH(Answer, answer);
    writeFile(project(u"pictures/logo.bmp"_s), "the author's own");
    ScriptedPrompts prompts;
    prompts.expectInputBox(u"pictures"_s)
        .expectMessageBox(answer, u"The project already holds \"pictures\\logo.bmp\""_s);
    ProjectImport import(project(), m_texts, prompts);
    const QString kept = import.bringIn(outside(u"logo.bmp"_s), ImportKind::Picture);
    QCOMPARE(prompts.asked().last().defaultButton, Answer::No);
    const bool replaced = answer == Answer::Yes;
    QCOMPARE(kept, replaced ? project(u"pictures/logo.bmp"_s) : outside(u"logo.bmp"_s));
    QCOMPARE(readFile(project(u"pictures/logo.bmp"_s)),
             replaced ? QByteArray("BM picture") : QByteArray("the author's own"));
    QCOMPARE(readFile(outside(u"logo.bmp"_s)), QByteArray("BM picture"));
}

void TestImport::nothingToBringInAsksNothing() {
    writeFile(project(u"in/logo.bmp"_s), "inside");
    ScriptedPrompts prompts; // any question fails the test
    ProjectImport import(project(), m_texts, prompts);
    QCOMPARE(import.bringIn(project(u"in/logo.bmp"_s), ImportKind::Picture),
             project(u"in/logo.bmp"_s));
    QCOMPARE(import.bringIn(outside(u"missing.bmp"_s), ImportKind::Picture),
             outside(u"missing.bmp"_s));
    ProjectImport noProject(QString(), m_texts, prompts);
    QCOMPARE(noProject.bringIn(outside(u"logo.bmp"_s), ImportKind::Picture),
             outside(u"logo.bmp"_s));
}

void TestImport::programKeepsItsExecuteBit() {
    const QFile::Permissions program = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    writeFile(outside(u"setup.sh"_s), "#!/bin/sh\n", program);
    ScriptedPrompts prompts;
    prompts.expectInputBox(u"programs"_s);
    ProjectImport import(project(), m_texts, prompts);
    QCOMPARE(import.bringIn(outside(u"setup.sh"_s), ImportKind::Program),
             project(u"programs/setup.sh"_s));
    QVERIFY(QFileInfo(project(u"programs/setup.sh"_s)).permissions().testFlag(QFile::ExeOwner));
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
    ProjectImport import(project(), m_texts, prompts);
    QCOMPARE(import.bringIn(outside(u"logo.bmp"_s), ImportKind::Picture), outside(u"logo.bmp"_s));
    QCOMPARE(import.bringIn(outside(u"logo.bmp"_s), ImportKind::Picture), outside(u"logo.bmp"_s));
    QVERIFY(prompts.asked().last().text.contains(u"is a folder"));
    QCOMPARE(readFile(project(u"pictures"_s)), QByteArray("a file"));
    QVERIFY(QFileInfo(project(u"taken/logo.bmp/inside"_s)).isDir());
}

void TestImport::lockedFolderKeepsTheAuthorsFile() {
    writeFile(project(u"locked/logo.bmp"_s), "the author's own");
    QFile::setPermissions(project(u"locked"_s), QFile::ReadOwner | QFile::ExeOwner);
    const bool locked = !QFileInfo(project(u"locked"_s)).isWritable();
    if (locked) {
        ScriptedPrompts prompts;
        prompts.expectInputBox(u"locked"_s)
            .expectMessageBox(Answer::Yes, u"Replace it?"_s)
            .expectMessageBox(Answer::Ok, u"No file may be created in the folder"_s);
        ProjectImport import(project(), m_texts, prompts);
        QCOMPARE(import.bringIn(outside(u"logo.bmp"_s), ImportKind::Picture),
                 outside(u"logo.bmp"_s));
    }
    QFile::setPermissions(project(u"locked"_s),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (!locked)
        QSKIP("permissions do not bind this user (root): no folder refuses the copy");
    QCOMPARE(readFile(project(u"locked/logo.bmp"_s)), QByteArray("the author's own"));
}

QTEST_MAIN(TestImport)
#include "test_import.moc"

// The Windows side of the menu's seams, run under Wine: what the desktop says
// when a program, document or folder cannot be opened (nothing is started:
// every case fails before a program could run), the start-up sound, the
// language of the system's user interface, and the terminal.
#include "systemdesktop.h"
#include "systemsound.h"
#include "terminal.h"
#include "uilanguage.h"
#include "win32desktop.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <windows.h>

using namespace Qt::StringLiterals;
using Reason = DesktopFailure::Reason;

class TestWin32Seams : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void failuresSayWhy_data();
    void failuresSayWhy();
    void systemErrorsMeanReasons_data();
    void systemErrorsMeanReasons();
    void soundOpensPlaysAndCloses();
    void interfaceLanguageIsWindowsOwn();
    void capturedTextKeepsEveryCharacter();

private:
    QString write(const QString& name, const QByteArray& bytes);

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_previousFolder;
};

void TestWin32Seams::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_previousFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_dir->path()));
}

void TestWin32Seams::cleanup() {
    QDir::setCurrent(m_previousFolder);
    m_dir.reset();
}

QString TestWin32Seams::write(const QString& name, const QByteArray& bytes) {
    QFile file(m_dir->filePath(name));
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write a test file");
    file.write(bytes);
    return file.fileName();
}

// kind: program, document or folder; what is asked for, and the reason and
// file that the menu's message names.
void TestWin32Seams::failuresSayWhy_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("reason");
    QTest::addColumn<QString>("named");
    QTest::newRow("missing program")
        << u"program"_s << u"nothere.exe /quiet"_s << int(Reason::NotFound) << u"nothere.exe"_s;
    QTest::newRow("missing command")
        << u"program"_s << u"sh listfiles.sh --all"_s << int(Reason::NotFound) << u"sh"_s;
    QTest::newRow("text named like a program")
        << u"program"_s << u"fake.exe"_s << int(Reason::NotAProgram) << u"fake.exe"_s;
    QTest::newRow("Linux script") << u"program"_s << u"run.sh"_s << int(Reason::NotAProgram)
                                  << u"run.sh"_s;
    QTest::newRow("missing installer package")
        << u"program"_s << u"setup.msi /qn"_s << int(Reason::NotFound) << u"setup.msi"_s;
    QTest::newRow("missing document")
        << u"document"_s << u"gone.txt"_s << int(Reason::NotFound) << u"gone.txt"_s;
    QTest::newRow("missing folder")
        << u"folder"_s << u"apps\\gone\\"_s << int(Reason::NotFound) << u"apps\\gone"_s;
}

void TestWin32Seams::failuresSayWhy() {
    QFETCH(QString, kind);
    QFETCH(QString, target);
    QFETCH(int, reason);
    QFETCH(QString, named);
    write(u"fake.exe"_s, "not a program");
    write(u"run.sh"_s, "#!/bin/sh\necho hi\n");
    const std::unique_ptr<Desktop> desktop = makeSystemDesktop();
    QVERIFY(dynamic_cast<Win32Desktop*>(desktop.get()));
    bool started = true;
    if (kind == u"program")
        started = desktop->startProgram(target, m_dir->path());
    else if (kind == u"document")
        started = desktop->openDocumentOrAddress(target);
    else
        started = desktop->openFolder(target);
    QVERIFY(!started);
    QCOMPARE(int(desktop->lastFailure().reason), reason);
    // The file as Windows names it: a bare command as written, else its full path.
    const QString file = desktop->lastFailure().file;
    QVERIFY2(file == named || file.endsWith(u'\\' + named), qPrintable(file));
}

void TestWin32Seams::systemErrorsMeanReasons_data() {
    QTest::addColumn<int>("error");
    QTest::addColumn<int>("reason");
    QTest::newRow("path not found") << int(ERROR_PATH_NOT_FOUND) << int(Reason::NotFound);
    // Wine runs a document that nothing opens as a program; Windows says this.
    QTest::newRow("no association") << int(ERROR_NO_ASSOCIATION) << int(Reason::NoApplication);
    QTest::newRow("program of another processor")
        << int(ERROR_EXE_MACHINE_TYPE_MISMATCH) << int(Reason::NotAProgram);
    QTest::newRow("access denied") << int(ERROR_ACCESS_DENIED) << int(Reason::CannotStart);
    QTest::newRow("not enough memory") << int(ERROR_NOT_ENOUGH_MEMORY) << int(Reason::CannotStart);
}

void TestWin32Seams::systemErrorsMeanReasons() {
    QFETCH(int, error);
    QFETCH(int, reason);
    QCOMPARE(int(Win32Desktop::reasonOf(DWORD(error))), reason);
}

// A wave file is read when opened; without a sound device the commands still
// succeed and nothing waits.
void TestWin32Seams::soundOpensPlaysAndCloses() {
    QByteArray wave("RIFF");
    const QByteArray data(800, '\x80');
    const auto le32 = [](quint32 v) { return QByteArray(reinterpret_cast<const char*>(&v), 4); };
    wave += le32(quint32(36 + data.size())) + "WAVEfmt " + le32(16) +
            QByteArray::fromHex("01000100401f0000401f000001000800") + "data" +
            le32(quint32(data.size())) + data;
    write(u"Sound.WAV"_s, wave);
    const std::unique_ptr<Sound> sound = makeSystemSound();
    QCOMPARE(sound->sendCommand(u"open waveaudio!sound.wav alias sound"_s), int(Sound::Ok));
    QCOMPARE(sound->sendCommand(u"play sound"_s), int(Sound::Ok));
    QCOMPARE(sound->sendCommand(u"stop sound"_s), int(Sound::Ok));
    QCOMPARE(sound->sendCommand(u"close sound"_s), int(Sound::Ok));
    QCOMPARE(sound->sendCommand(u"open waveaudio!gone.wav alias sound"_s),
             int(Sound::FileNotFound));
}

// Wine takes the user interface's language from LC_ALL, which the test's
// runner sets to Italian.
void TestWin32Seams::interfaceLanguageIsWindowsOwn() {
    if (qEnvironmentVariable("LC_ALL") != u"it_IT.UTF-8")
        QSKIP("needs LC_ALL=it_IT.UTF-8 from the test's runner");
    QCOMPARE(systemUiLocale().language(), QLocale::Italian);
}

void TestWin32Seams::capturedTextKeepsEveryCharacter() {
    // Output to a file comes out in UTF-8, whatever the ANSI code page.
    const QString out = m_dir->filePath(u"out.txt"_s);
    const HANDLE file = ::CreateFileW(reinterpret_cast<const wchar_t*>(out.utf16()), GENERIC_WRITE,
                                      FILE_SHARE_READ, nullptr, CREATE_ALWAYS, 0, nullptr);
    QVERIFY(file != INVALID_HANDLE_VALUE);
    const HANDLE previous = ::GetStdHandle(STD_OUTPUT_HANDLE);
    ::SetStdHandle(STD_OUTPUT_HANDLE, file);
    terminal::write(terminal::Stream::Output, u"caf\u00e9 \u2013 "_s);
    const int status = terminal::capture(terminal::Stream::Output, [](FILE* stream) {
        std::fputs(QString(u"\u00e8 pronto\n"_s).toLocal8Bit().constData(), stream);
        return 7;
    });
    ::SetStdHandle(STD_OUTPUT_HANDLE, previous);
    ::CloseHandle(file);
    QCOMPARE(status, 7);
    QFile written(out);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(written.readAll()), u"caf\u00e9 \u2013 \u00e8 pronto\n"_s);
}

QTEST_GUILESS_MAIN(TestWin32Seams)
#include "test_win32_seams.moc"

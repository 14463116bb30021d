/*
 * Exercises MciCommand::parse and RecordingSound, which turns MCI command strings into a log of
 * actions instead of sound. The parsing tests check the fields each command yields and the error
 * code for each kind of malformed text. The sound tests send the menu's sequences and compare two
 * logs: the action log, where refused commands leave nothing, and the command log, which keeps
 * every string sent. Each test runs with a fresh temporary folder as the current folder, because
 * files named in open commands are looked up from there.
 */
#include "mcicommand.h"
#include "recordingsound.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <memory>

using namespace Qt::StringLiterals;

// The start-up sound speaks MCI command strings; the menu sends
// "stop", "close", "open ... alias sound", "play" at start and "stop",
// "close" when its main window goes.
class TestSound : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void parsesTheMenusCommands();
    void parsesCaseAndQuotes();
    void aliasDefaultsToTheFile();
    void parseErrors_data();
    void parseErrors();

    void menuStartSequence();
    void closedAliasIsUnknown();
    void duplicateAliasRefused();
    void missingFileIsAnErrorNotANoise();
    void fileFoundInAnyCase();
    void onlyWaveAudioDevices();
    void closeAllClosesEverything();

private:
    void writeWave(const QString& name);

    // Recreated by init for every test, so files written by one test are never seen by the next.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_previousFolder;
};

// Makes a new temporary folder current and remembers the old one in m_previousFolder so that
// cleanup can go back to it.
void TestSound::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_previousFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_dir->path()));
}

// Goes back to the earlier folder before deleting the temporary one, so the process is never left
// inside a removed directory.
void TestSound::cleanup() {
    QDir::setCurrent(m_previousFolder);
    m_dir.reset();
}

// A tenth of a second of 8 kHz 16-bit mono silence.
void TestSound::writeWave(const QString& name) {
    // 800 samples at 8000 per second make the tenth of a second, and at two bytes each they give
    // 1600 data bytes.
    const quint32 samples = 800;
    const quint32 dataSize = samples * 2;
    QByteArray bytes;
    auto u32 = [&bytes](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        bytes.append(b, 4);
    };
    auto u16 = [&bytes](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        bytes.append(b, 2);
    };
    bytes.append("RIFF");
    // The RIFF size counts everything after this field: 36 bytes for the WAVE tag, the format
    // chunk and the data header, plus 1600 data bytes, which makes 1636.
    u32(36 + dataSize);
    bytes.append("WAVEfmt ");
    u32(16);
    u16(1); // PCM
    u16(1);
    u32(8000);
    // Bytes per second and block size follow from the format: 8000 × 2 = 16000, and one 16-bit
    // mono frame is 2 bytes.
    u32(16000);
    u16(2);
    u16(16);
    bytes.append("data");
    u32(dataSize);
    bytes.append(QByteArray(int(dataSize), '\0'));
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

void TestSound::parsesTheMenusCommands() {
    int error = -1;
    const MciCommand open = MciCommand::parse(u"open waveaudio!sound.wav alias sound"_s, &error);
    QCOMPARE(error, 0);
    QCOMPARE(open.verb, MciCommand::Verb::Open);
    QCOMPARE(open.deviceType, u"waveaudio"_s);
    QCOMPARE(open.file, u"sound.wav"_s);
    QCOMPARE(open.alias, u"sound"_s);

    // Play, stop and close take only an alias, and each must come back with its own verb and the
    // alias named.
    for (const auto& [text, verb] : {std::pair{u"play sound"_s, MciCommand::Verb::Play},
                                     std::pair{u"stop sound"_s, MciCommand::Verb::Stop},
                                     std::pair{u"close sound"_s, MciCommand::Verb::Close}}) {
        const MciCommand command = MciCommand::parse(text, &error);
        QCOMPARE(error, 0);
        QCOMPARE(command.verb, verb);
        QCOMPARE(command.alias, u"sound"_s);
    }
}

void TestSound::parsesCaseAndQuotes() {
    int error = -1;
    // Verb, device type, keyword and alias match without regard to case and come back lower-cased,
    // and blanks around words are dropped. The quoted file name keeps its spaces, case and
    // backslash, with the quotes removed.
    const MciCommand open =
        MciCommand::parse(u"  OPEN WaveAudio!\"My Music\\Start Up.wav\"  ALIAS Jingle "_s, &error);
    QCOMPARE(error, 0);
    QCOMPARE(open.deviceType, u"waveaudio"_s);
    QCOMPARE(open.file, u"My Music\\Start Up.wav"_s);
    QCOMPARE(open.alias, u"jingle"_s);
    QCOMPARE(MciCommand::parse(u"Play JINGLE"_s, &error).alias, u"jingle"_s);
}

void TestSound::aliasDefaultsToTheFile() {
    int error = -1;
    // With no alias keyword the alias is the file name, lower-cased like any alias, so Ding.WAV
    // becomes ding.wav.
    QCOMPARE(MciCommand::parse(u"open waveaudio!Ding.WAV"_s, &error).alias, u"ding.wav"_s);
    QCOMPARE(error, 0);
}

void TestSound::parseErrors_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("error");
    // Each row names the code for one kind of malformed text: nothing at all, an unknown verb, a
    // word left out, or an extra keyword the parser does not take.
    QTest::newRow("empty") << QString() << int(Sound::MissingCommandString);
    QTest::newRow("blanks") << u"   "_s << int(Sound::MissingCommandString);
    QTest::newRow("unknown verb") << u"pause sound"_s << int(Sound::UnrecognizedCommand);
    QTest::newRow("play nothing") << u"play"_s << int(Sound::MissingParameter);
    QTest::newRow("open no file") << u"open waveaudio alias sound"_s
                                  << int(Sound::MissingParameter);
    QTest::newRow("open empty file")
        << u"open waveaudio! alias sound"_s << int(Sound::MissingParameter);
    QTest::newRow("alias without name")
        << u"open waveaudio!a.wav alias"_s << int(Sound::MissingParameter);
    QTest::newRow("extra word on open")
        << u"open waveaudio!a.wav type x"_s << int(Sound::UnrecognizedKeyword);
    QTest::newRow("play wait") << u"play sound wait"_s << int(Sound::UnrecognizedKeyword);
}

void TestSound::parseErrors() {
    QFETCH(QString, text);
    QFETCH(int, error);
    int actual = -1;
    // The parser and RecordingSound must agree on the code, and a refused string must leave no
    // action behind.
    MciCommand::parse(text, &actual);
    QCOMPARE(actual, error);
    RecordingSound sound;
    QCOMPARE(sound.sendCommand(text), error);
    QVERIFY(sound.actions().isEmpty());
}

void TestSound::menuStartSequence() {
    writeWave(u"sound.wav"_s);
    RecordingSound sound;
    // Before anything is open the release commands fail, as they do on the
    // platform, and change nothing.
    QCOMPARE(sound.sendCommand(u"stop sound"_s), int(Sound::InvalidDeviceName));
    QCOMPARE(sound.sendCommand(u"close sound"_s), int(Sound::InvalidDeviceName));
    QCOMPARE(sound.sendCommand(u"open waveaudio!sound.wav alias sound"_s), 0);
    QCOMPARE(sound.sendCommand(u"play sound"_s), 0);
    QVERIFY(sound.isPlaying(u"sound"_s));
    // The main window closing.
    QCOMPARE(sound.sendCommand(u"stop sound"_s), 0);
    QCOMPARE(sound.sendCommand(u"close sound"_s), 0);
    QVERIFY(!sound.isOpen(u"sound"_s));

    // The open action records the full path of the file in the current folder, not the text of the
    // command.
    const QString wave = QDir(QDir::currentPath()).filePath(u"sound.wav"_s);
    QCOMPARE(sound.actions(), (QStringList{u"open sound "_s + wave, u"play sound"_s,
                                           u"stop sound"_s, u"close sound"_s}));
    // The command log keeps all six strings, the two refused release commands included, while the
    // action log above holds only four.
    QCOMPARE(sound.commands().size(), 6);
}

void TestSound::closedAliasIsUnknown() {
    writeWave(u"sound.wav"_s);
    RecordingSound sound;
    QCOMPARE(sound.sendCommand(u"open waveaudio!sound.wav alias sound"_s), 0);
    QCOMPARE(sound.sendCommand(u"close sound"_s), 0);
    // Closing drops the alias, so later commands that name it fail as though it had never been
    // opened.
    QCOMPARE(sound.sendCommand(u"play sound"_s), int(Sound::InvalidDeviceName));
    QCOMPARE(sound.sendCommand(u"close sound"_s), int(Sound::InvalidDeviceName));
    // And it can be opened again.
    QCOMPARE(sound.sendCommand(u"open waveaudio!sound.wav alias sound"_s), 0);
}

void TestSound::duplicateAliasRefused() {
    writeWave(u"sound.wav"_s);
    RecordingSound sound;
    QCOMPARE(sound.sendCommand(u"open waveaudio!sound.wav alias sound"_s), 0);
    // Aliases compare without case, so SOUND clashes with sound, and the refused open adds no
    // second action.
    QCOMPARE(sound.sendCommand(u"open waveaudio!sound.wav alias SOUND"_s),
             int(Sound::DuplicateAlias));
    QCOMPARE(sound.actions().size(), 1);
}

void TestSound::missingFileIsAnErrorNotANoise() {
    RecordingSound sound;
    // The missing file is refused at open, so the alias is never registered and play then fails on
    // the name.
    QCOMPARE(sound.sendCommand(u"open waveaudio!sound.wav alias sound"_s),
             int(Sound::FileNotFound));
    QCOMPARE(sound.sendCommand(u"play sound"_s), int(Sound::InvalidDeviceName));
    QVERIFY(sound.actions().isEmpty());
}

void TestSound::fileFoundInAnyCase() {
    writeWave(u"SOUND.WAV"_s);
    QDir().mkdir(u"Media"_s);
    writeWave(u"Media/Jingle.wav"_s);
    RecordingSound sound;
    // Lookup ignores case in both folder and file names and treats the backslash as a folder
    // separator; the actions record the names as they are found on disk.
    QCOMPARE(sound.sendCommand(u"open waveaudio!sound.wav alias sound"_s), 0);
    QCOMPARE(sound.sendCommand(u"open waveaudio!media\\jingle.wav alias j"_s), 0);
    const QDir here(QDir::currentPath());
    QCOMPARE(sound.actions(), (QStringList{u"open sound "_s + here.filePath(u"SOUND.WAV"_s),
                                           u"open j "_s + here.filePath(u"Media/Jingle.wav"_s)}));
}

void TestSound::onlyWaveAudioDevices() {
    writeWave(u"song.mid"_s);
    RecordingSound sound;
    // Only the waveaudio device type is opened; the file here is a valid wave, so the refusal
    // comes from the device name alone.
    QCOMPARE(sound.sendCommand(u"open sequencer!song.mid alias song"_s),
             int(Sound::InvalidDeviceName));
}

void TestSound::closeAllClosesEverything() {
    writeWave(u"a.wav"_s);
    writeWave(u"b.wav"_s);
    RecordingSound sound;
    QCOMPARE(sound.sendCommand(u"open waveaudio!a.wav alias a"_s), 0);
    QCOMPARE(sound.sendCommand(u"open waveaudio!b.wav alias b"_s), 0);
    QCOMPARE(sound.sendCommand(u"close all"_s), 0);
    QVERIFY(!sound.isOpen(u"a"_s));
    QVERIFY(!sound.isOpen(u"b"_s));
    // Unlike close on a named alias, close all succeeds even when nothing is open.
    QCOMPARE(sound.sendCommand(u"close all"_s), 0);
}

QTEST_MAIN(TestSound)
#include "test_sound.moc"

/*
 * Tests readWave, which turns a RIFF/WAVE byte array into a format and whole-frame sample bytes,
 * and WaveSound, which takes MCI-style commands and plays the samples on a background thread
 * through a PcmOutput made by a factory. The helper functions build files chunk by chunk, so each
 * test row can vary one field. RecordingOutput stands in for the sound device: it copies
 * everything the playing thread hands it into a Recording that it shares with the test under a
 * mutex, and it can refuse to open or slow each write down. Each test runs in its own temporary
 * current folder with a fresh Recording.
 */
#include "wavefile.h"
#include "wavesound.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <thread>

using namespace Qt::StringLiterals;
using Sample = WaveFormat::Sample;

Q_DECLARE_METATYPE(WaveFormat)

namespace {

// Only the first bytes of the little-endian value are kept, so a width of 2 gives a 16-bit field,
// and the value must fit that width.
QByteArray le(quint32 value, int bytes) {
    char data[4];
    qToLittleEndian(value, data);
    return QByteArray(data, bytes);
}

// RIFF chunks start on even offsets, so an odd body gets one pad byte that the size field leaves
// out: a 3-byte body gives 8 + 3 + 1 = 12 bytes.
QByteArray chunk(const QByteArray& id, const QByteArray& body) {
    QByteArray bytes = id + le(quint32(body.size()), 4) + body;
    if (body.size() % 2)
        bytes += '\0';
    return bytes;
}

// A blockAlign of 0 means derive it from channels and bits; any other value builds an inconsistent
// header on purpose. The byte rate is rate × blockAlign, for example 44100 × 4 = 176400 for 16-bit
// stereo.
QByteArray fmt(quint16 tag, int channels, int rate, int bits, int blockAlign = 0) {
    if (blockAlign == 0)
        blockAlign = channels * bits / 8;
    return chunk("fmt ", le(tag, 2) + le(quint32(channels), 2) + le(quint32(rate), 4) +
                             le(quint32(rate * blockAlign), 4) + le(quint32(blockAlign), 2) +
                             le(quint32(bits), 2));
}

// The main tag is the extensible marker, and the 22-byte extension ends in the subformat, whose
// first two bytes carry the real tag and whose other 14 are filler, so readWave has to look
// through to the subformat to decide.
QByteArray extensible(quint16 subformat, int channels, int rate, int bits) {
    const int blockAlign = channels * bits / 8;
    return chunk("fmt ", le(0xFFFE, 2) + le(quint32(channels), 2) + le(quint32(rate), 4) +
                             le(quint32(rate * blockAlign), 4) + le(quint32(blockAlign), 2) +
                             le(quint32(bits), 2) + le(22, 2) + le(quint32(bits), 2) + le(3, 4) +
                             le(subformat, 2) + QByteArray(14, 'g'));
}

// The RIFF size counts the WAVE tag as well as the chunks, which is where the extra 4 comes from.
QByteArray riff(const QByteArray& chunks) {
    return "RIFF" + le(quint32(chunks.size() + 4), 4) + "WAVE" + chunks;
}

// What the playing thread handed to the output, shared with the test.
struct Recording {
    QMutex mutex;
    std::optional<WaveFormat> format;
    QByteArray written;
    // Set by drain; playing to the end must set it, and being stopped must not.
    bool drained = false;
    // When false, open reports failure, as a machine with no sound output would.
    bool accepts = true;
    // A pause before each write, so that playback takes real time and a stop can arrive in the
    // middle of it.
    int millisecondsPerWrite = 0;

    // Returns a copy taken under the lock, so the test never reads the buffer while the playing
    // thread appends to it.
    QByteArray bytes() {
        QMutexLocker lock(&mutex);
        return written;
    }
};

class RecordingOutput : public PcmOutput {
public:
    explicit RecordingOutput(std::shared_ptr<Recording> recording)
        : m_recording(std::move(recording)) {}
    bool open(const WaveFormat& format) override {
        QMutexLocker lock(&m_recording->mutex);
        m_recording->format = format;
        return m_recording->accepts;
    }
    bool write(const char* data, qsizetype bytes) override {
        // The sleep comes before the lock is taken, so a slow write never keeps the test from
        // reading what has already arrived.
        std::this_thread::sleep_for(std::chrono::milliseconds(m_recording->millisecondsPerWrite));
        QMutexLocker lock(&m_recording->mutex);
        m_recording->written.append(data, bytes);
        return true;
    }
    void drain() override {
        QMutexLocker lock(&m_recording->mutex);
        m_recording->drained = true;
    }

private:
    std::shared_ptr<Recording> m_recording;
};

} // namespace

class TestWaveSound : public QObject {
    Q_OBJECT

private slots:
    void init() {
        m_folder = std::make_unique<QTemporaryDir>();
        QVERIFY(m_folder->isValid());
        m_previousFolder = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_folder->path()));
        // A fresh Recording for each test, so no written bytes or flags carry over from one test
        // to the next.
        m_recording = std::make_shared<Recording>();
    }
    // Goes back to the earlier folder; the temporary one is deleted when the next init replaces
    // it.
    void cleanup() { QDir::setCurrent(m_previousFolder); }

    void readsUncompressedWaves_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("plays");
        QTest::addColumn<WaveFormat>("format");
        QTest::addColumn<int>("bytes");
        // Twelve data bytes divide evenly by every frame size below except the 8-byte frames of
        // 32-bit stereo, which keep only 8.
        const QByteArray data = chunk("data", QByteArray(12, 'x'));
        QTest::newRow("16-bit stereo") << riff(fmt(1, 2, 44100, 16) + data) << true
                                       << WaveFormat{Sample::Signed16, 2, 44100} << 12;
        QTest::newRow("8-bit mono") << riff(fmt(1, 1, 8000, 8) + data) << true
                                    << WaveFormat{Sample::Unsigned8, 1, 8000} << 12;
        QTest::newRow("24-bit") << riff(fmt(1, 2, 48000, 24) + data) << true
                                << WaveFormat{Sample::Signed24, 2, 48000} << 12;
        QTest::newRow("float") << riff(fmt(3, 1, 22050, 32) + data) << true
                               << WaveFormat{Sample::Float32, 1, 22050} << 12;
        QTest::newRow("extensible PCM") << riff(extensible(1, 2, 44100, 32) + data) << true
                                        << WaveFormat{Sample::Signed32, 2, 44100} << 8;
        QTest::newRow("odd chunk padded before data")
            << riff(chunk("LIST", "abc") + fmt(1, 1, 8000, 16) + data) << true
            << WaveFormat{Sample::Signed16, 1, 8000} << 12;
        // The data chunk claims 4000 bytes but only 7 follow; the reader keeps what is there, cut
        // to whole 4-byte stereo frames, which leaves 4.
        QTest::newRow("data cut short: whole frames")
            << riff(fmt(1, 2, 8000, 16)).append("data" + le(4000, 4) + "0123456") << true
            << WaveFormat{Sample::Signed16, 2, 8000} << 4;
        // Only the first four bytes change, so the rest stays a well-formed file.
        QTest::newRow("not RIFF") << QByteArray("RIFX") + riff(data).mid(4) << false << WaveFormat{}
                                  << 0;
        QTest::newRow("ADPCM") << riff(fmt(2, 1, 8000, 4) + data) << false << WaveFormat{} << 0;
        QTest::newRow("extensible ADPCM")
            << riff(extensible(2, 2, 44100, 16) + data) << false << WaveFormat{} << 0;
        // A block size of 3 does not match 2 channels × 16 bits / 8 = 4.
        QTest::newRow("wrong block size")
            << riff(fmt(1, 2, 8000, 16, 3) + data) << false << WaveFormat{} << 0;
        QTest::newRow("no channels")
            << riff(fmt(1, 0, 8000, 16) + data) << false << WaveFormat{} << 0;
        QTest::newRow("data before format")
            << riff(data + fmt(1, 1, 8000, 16)) << false << WaveFormat{} << 0;
        QTest::newRow("no data") << riff(fmt(1, 1, 8000, 16)) << false << WaveFormat{} << 0;
        // Only 18 of the 24-byte format chunk remain, so its body falls 6 bytes short of the size
        // it claims.
        QTest::newRow("format cut short")
            << riff(fmt(1, 1, 8000, 16).left(18)) << false << WaveFormat{} << 0;
    }
    void readsUncompressedWaves() {
        QFETCH(QByteArray, file);
        QFETCH(bool, plays);
        QFETCH(WaveFormat, format);
        QFETCH(int, bytes);
        const std::optional<Wave> wave = readWave(file);
        QCOMPARE(wave.has_value(), plays);
        if (wave) {
            QVERIFY(wave->format == format);
            QCOMPARE(wave->samples.size(), bytes);
        }
    }

    void playsTheWholeWaveInTheBackground() {
        // One second of 16-bit mono at 8 kHz is 16000 bytes.
        const QByteArray samples(8000 * 2, 's');
        writeFile(riff(fmt(1, 1, 8000, 16) + chunk("data", samples)));
        WaveSound sound(makeOutput());
        QCOMPARE(sound.sendCommand(u"open waveaudio!sound.wav alias sound"_s), 0);
        QCOMPARE(sound.sendCommand(u"play sound"_s), 0);
        // QTRY keeps retrying because the playing thread writes on its own schedule.
        QTRY_COMPARE(m_recording->bytes(), samples);
        QTRY_VERIFY(m_recording->drained);
        QVERIFY(m_recording->format == (WaveFormat{Sample::Signed16, 1, 8000}));
    }

    void stopAndCloseSilenceAtOnce_data() {
        QTest::addColumn<QString>("command");
        QTest::newRow("stop") << u"stop sound"_s;
        QTest::newRow("close") << u"close sound"_s;
        QTest::newRow("close all") << u"close all"_s;
    }
    void stopAndCloseSilenceAtOnce() {
        QFETCH(QString, command);
        // A minute of sound, taken by the output at a twentieth of a second a piece.
        writeFile(riff(fmt(1, 1, 8000, 8) + chunk("data", QByteArray(8000 * 60, 's'))));
        // Each write waits 50 ms, so the 480000-byte sound is still playing when the command is
        // sent.
        m_recording->millisecondsPerWrite = 50;
        WaveSound sound(makeOutput());
        QCOMPARE(sound.sendCommand(u"open waveaudio!sound.wav alias sound"_s), 0);
        QCOMPARE(sound.sendCommand(u"play sound"_s), 0);
        QTRY_VERIFY(!m_recording->bytes().isEmpty());
        QCOMPARE(sound.sendCommand(command), 0);
        const qsizetype heard = m_recording->bytes().size();
        // 150 ms covers three write delays, long enough for any write made after the command to
        // show up.
        QTest::qWait(150);
        QCOMPARE(m_recording->bytes().size(), heard);
        // Less than ten seconds' worth, 80000 bytes, shows the sound was cut short, and a stopped
        // sound must not be drained.
        QVERIFY(heard < 8000 * 10);
        QVERIFY(!m_recording->drained);
    }

    // A file that is no wave, or a system without sound: silence, and every
    // command succeeds as the menu expects.
    void silentWhenNothingCanPlay_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("outputAccepts");
        QTest::newRow("not a wave") << QByteArray("ID3 mp3 frames") << true;
        QTest::newRow("no sound output")
            << riff(fmt(1, 1, 8000, 8) + chunk("data", QByteArray(800, 's'))) << false;
    }
    void silentWhenNothingCanPlay() {
        QFETCH(QByteArray, file);
        QFETCH(bool, outputAccepts);
        writeFile(file);
        // When false, the output refuses to open, as it would with no sound device.
        m_recording->accepts = outputAccepts;
        {
            // The object goes out of scope right after two plays, so its destructor must cope with
            // a playback that may still be running.
            WaveSound sound(makeOutput());
            QCOMPARE(sound.sendCommand(u"open waveaudio!sound.wav alias sound"_s), 0);
            QCOMPARE(sound.sendCommand(u"play sound"_s), 0);
            QCOMPARE(sound.sendCommand(u"play sound"_s), 0);
            // Destroyed while it may still be playing.
        }
        // Neither case writes a single byte, yet every command above returned 0.
        QVERIFY(m_recording->bytes().isEmpty());
    }

private:
    void writeFile(const QByteArray& bytes) {
        QFile file(u"sound.wav"_s);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    PcmOutputFactory makeOutput() {
        // Every output the factory makes shares this test's Recording, because the lambda holds
        // its own reference to it.
        return [recording = m_recording] { return std::make_unique<RecordingOutput>(recording); };
    }

    std::unique_ptr<QTemporaryDir> m_folder;
    QString m_previousFolder;
    std::shared_ptr<Recording> m_recording;
};

QTEST_GUILESS_MAIN(TestWaveSound)
#include "test_wavesound.moc"

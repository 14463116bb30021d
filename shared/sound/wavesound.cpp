/*
 * Plays MCI wave aliases, each through a Player that owns at most one thread. play stops and joins
 * any earlier thread of that alias, then starts run. run reads and parses the file, makes a
 * PcmOutput through the factory, and writes the frames in pieces before draining. The atomic
 * stopping flag is checked before the output is made and before each piece, which is how stop and
 * the Player's destructor end playback before joining. Players sit in a hash by alias as shared
 * pointers.
 */
#include "wavesound.h"

#include <QFile>

#include <atomic>
#include <thread>

// One open alias: its file, and the thread that plays it.
class WaveSound::Player {
public:
    Player(QString path, PcmOutputFactory makeOutput)
        : m_path(std::move(path))
        , m_makeOutput(std::move(makeOutput)) {}
    ~Player() { stop(); }

    void play() {
        stop();
        m_stopping = false;
        // The thread captures this, so the Player must outlive it; the destructor's stop joins the
        // thread before the members go.
        m_thread = std::thread([this] { run(); });
    }

    void stop() {
        m_stopping = true;
        if (m_thread.joinable())
            m_thread.join();
    }

private:
    void run() {
        QFile file(m_path);
        if (!file.open(QIODevice::ReadOnly))
            return;
        const std::optional<Wave> wave = readWave(file.readAll());
        if (!wave || m_stopping)
            return;
        const std::unique_ptr<PcmOutput> output = m_makeOutput();
        // If the output cannot open, the thread ends with nothing played, and the command has
        // still returned Ok.
        if (!output->open(wave->format))
            return;
        // Written in pieces of a twentieth of a second, so that stop is heard at once.
        const qsizetype piece =
            qMax(1, wave->format.rate / 20) * qsizetype(wave->format.bytesPerFrame());
        for (qsizetype at = 0; at < wave->samples.size(); at += piece) {
            if (m_stopping || !output->write(wave->samples.constData() + at,
                                             qMin(piece, wave->samples.size() - at)))
                return;
        }
        // Drained only after every piece was written; a stop or a failed write returns without
        // draining.
        output->drain();
    }

    const QString m_path;
    const PcmOutputFactory m_makeOutput;
    std::atomic<bool> m_stopping = false;
    std::thread m_thread;
};

WaveSound::WaveSound(PcmOutputFactory makeOutput)
    : m_makeOutput(std::move(makeOutput)) {}

WaveSound::~WaveSound() = default;

int WaveSound::openWave(const QString& alias, const QString& path) {
    // Opening an alias again releases its old player, whose destructor stops and joins its thread.
    // Ok is returned even for a missing file, which is read only when the alias plays.
    m_players.insert(alias, std::make_shared<Player>(path, m_makeOutput));
    return Ok;
}

void WaveSound::play(const QString& alias) {
    if (const auto player = m_players.value(alias))
        player->play();
}

void WaveSound::stop(const QString& alias) {
    if (const auto player = m_players.value(alias))
        player->stop();
}

void WaveSound::close(const QString& alias) {
    m_players.remove(alias);
}

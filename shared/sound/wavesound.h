#pragma once

#include "mcisound.h"
#include "pcmoutput.h"

#include <QHash>

#include <memory>

// MCI wave audio played by a thread of its own into a PcmOutput: the file is
// read, and the output opened, only when the sound plays, so the menu's
// window never waits for either. A file that is no wave, or a system without
// sound, stays silent and the commands still succeed, as a menu on a machine
// without sound must go on.
class WaveSound : public MciSound {
public:
    explicit WaveSound(PcmOutputFactory makeOutput);
    ~WaveSound() override;

protected:
    int openWave(const QString& alias, const QString& path) override;
    void play(const QString& alias) override;
    void stop(const QString& alias) override;
    void close(const QString& alias) override;

private:
    class Player;

    PcmOutputFactory m_makeOutput;
    QHash<QString, std::shared_ptr<Player>> m_players;
};

#pragma once

#include "mcisound.h"

#include <QByteArray>
#include <QHash>
#include <QString>

// MCI wave audio on Windows' PlaySoundW: the wave file is read when it is
// opened and played from memory in the background, never waited for. Windows
// plays one such sound at a time: playing one stops another. A machine
// without sound stays silent and the commands still succeed.
class Win32Sound : public MciSound {
public:
    Win32Sound();
    ~Win32Sound() override;

protected:
    int openWave(const QString& alias, const QString& path) override;
    void play(const QString& alias) override;
    void stop(const QString& alias) override;
    void close(const QString& alias) override;

private:
    QHash<QString, QByteArray> m_waves;
    QString m_playing; // the alias whose wave is playing, or empty
};

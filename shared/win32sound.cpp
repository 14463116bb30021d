/*
 * Plays MCI wave aliases with PlaySoundW from the whole file read at open and kept in m_waves by
 * alias. m_playing names the alias last started, so stop and close halt playback only for that
 * alias.
 */
#include "win32sound.h"

#include <QFile>

#include <windows.h>

#include <mmsystem.h>

Win32Sound::Win32Sound() = default;

Win32Sound::~Win32Sound() {
    // The wave in memory must outlive its playing.
    if (!m_playing.isEmpty())
        ::PlaySoundW(nullptr, nullptr, 0);
}

int Win32Sound::openWave(const QString& alias, const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return FileNotFound;
    m_waves.insert(alias, file.readAll());
    return Ok;
}

void Win32Sound::play(const QString& alias) {
    const auto wave = m_waves.constFind(alias);
    if (wave == m_waves.constEnd())
        return;
    // SND_MEMORY makes PlaySoundW take the pointer as the file's bytes, hence the cast.
    // SND_NODEFAULT keeps a wave that cannot play silent instead of sounding the default. A failed
    // call leaves m_playing as it was.
    if (::PlaySoundW(reinterpret_cast<LPCWSTR>(wave->constData()), nullptr,
                     SND_MEMORY | SND_ASYNC | SND_NODEFAULT))
        m_playing = alias;
}

void Win32Sound::stop(const QString& alias) {
    if (m_playing != alias)
        return;
    ::PlaySoundW(nullptr, nullptr, 0);
    m_playing.clear();
}

void Win32Sound::close(const QString& alias) {
    stop(alias);
    m_waves.remove(alias);
}

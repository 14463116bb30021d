#pragma once

#include <QString>
#include <QStringList>

class QSettings;

// The config.ini files opened, made or saved last, newest first, kept in
// settings so that the File menu offers them at the next start.
class RecentProjects {
public:
    static constexpr int maximum = 8;

    // settings is where the list is kept; it must outlive this.
    explicit RecentProjects(QSettings& settings);

    // The files that still exist, newest first.
    QStringList projects() const;
    // path (made absolute) goes first; the oldest beyond the maximum go.
    void add(const QString& path);

private:
    QStringList stored() const;

    QSettings& m_settings;
};

/*
 * Keeps a newest-first list of project files in QSettings under one key, and drops files that no
 * longer exist.
 */
#include "recentprojects.h"

#include <QFileInfo>
#include <QSettings>

using namespace Qt::StringLiterals;

namespace {

const QString listKey = u"recentProjects"_s;

} // namespace

RecentProjects::RecentProjects(QSettings& settings)
    : m_settings(settings) {}

QStringList RecentProjects::stored() const {
    return m_settings.value(listKey).toStringList();
}

QStringList RecentProjects::projects() const {
    QStringList existing;
    for (const QString& path : stored()) {
        if (QFileInfo(path).isFile())
            existing.append(path);
    }
    return existing;
}

void RecentProjects::add(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList list = stored();
    list.removeAll(absolute);
    list.prepend(absolute);
    // A file gone since is dropped rather than keeping a newer one out.
    list.removeIf([](const QString& each) { return !QFileInfo(each).isFile(); });
    while (list.size() > maximum)
        list.removeLast();
    m_settings.setValue(listKey, list);
}

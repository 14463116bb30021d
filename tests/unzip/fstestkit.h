#pragma once

// What the engine's safety tests ask of the file system beyond Qt: trees
// deeper than the longest path, names that are no valid text, links, and a
// limit that makes writes fail as on a full disk. One implementation per
// system (fstestkit_posix.cpp, fstestkit_win32.cpp).

#include <QByteArray>
#include <QList>
#include <QString>

namespace fstest {

// Plain files below dir, walked folder by folder; links are counted apart
// and not followed.
int countFilesBelow(const QString& dir, int& links);

// Empties dir of everything, whatever the names; removes dir/top, however deep.
void removeAllBelow(const QString& dir);
void removeDeepTree(const QString& dir, const QByteArray& top);

// The content of the file that parts name below dir; empty when unreadable.
QByteArray readBelow(const QString& dir, const QList<QByteArray>& parts);

// Makes link a symbolic link to target (a folder or a file) that programs of
// this system see as a link; false with the reason when it cannot.
bool makeSymbolicLink(const QString& target, const QString& link, QString& why);

// While it lives, a write that takes a file beyond bytes fails as on a full
// disk; empty reason() when that could be arranged.
class FileSizeLimit {
public:
    explicit FileSizeLimit(qint64 bytes);
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    ~FileSizeLimit();
    QString reason() const { return m_reason; }

private:
    QString m_reason;
    qint64 m_old = 0;
    bool m_limited = false;
    void (*m_oldHandler)(int) = nullptr;
};

} // namespace fstest

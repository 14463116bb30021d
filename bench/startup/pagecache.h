#pragma once

#include <QString>

// The page cache's view of one file, without root: how much of it is in
// memory, and dropping it so that the next read comes from the medium.
namespace pagecache {

// Bytes of the file that are in memory now; -1 when it cannot be mapped.
qint64 residentBytes(const QString& path);

// Writes what is pending and asks the kernel to forget the file's pages
// (fsync, posix_fadvise(POSIX_FADV_DONTNEED)). False when it could not.
bool evict(const QString& path);

// Why pages in this folder cannot be evicted (it lives in memory), or empty.
QString unevictable(const QString& folder);

// How far the kernel reads ahead of what is asked in files of this folder's
// file system, in KiB; -1 when it cannot tell (/sys/class/bdi).
int readAheadKiB(const QString& folder);

} // namespace pagecache

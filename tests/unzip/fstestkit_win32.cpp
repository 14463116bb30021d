/*
 * Implements the same helpers on Windows. Paths are built with longPath in the "\\?\" form so the
 * wide-character API accepts any depth, and folders are walked with forEachEntry's find handle. A
 * reparse point is treated as a link: countFilesAt counts it without entering it, and removeTree
 * deletes the entry without descending into it. Names that arrive as bytes are read as UTF-8 by
 * wideName. makeSymbolicLink requests an unprivileged link and then checks that the result really
 * shows as a reparse point, removing it when it does not. FileSizeLimit cannot arrange anything
 * here and only sets a reason.
 */
#include "fstestkit.h"

#include <QDir>
#include <QFileInfo>

#include <windows.h>

namespace fstest {

namespace {

// The "\\?\" form, which takes paths of any length.
std::wstring longPath(const QString& path) {
    // The prefix needs an absolute path with backslashes. "C:/tmp/x" becomes "C:\tmp\x" and then
    // "\\?\C:\tmp\x"; the C++ literal "\\\\?\\" stands for \\?\.
    return QString(QStringLiteral("\\\\?\\") + QDir::toNativeSeparators(QDir(path).absolutePath()))
        .toStdWString();
}

std::wstring wideName(const QByteArray& utf8) {
    return QString::fromUtf8(utf8).toStdWString();
}

// Calls visit with the name and attributes of each entry of folder.
template <typename Visit>
void forEachEntry(const std::wstring& folder, Visit visit) {
    WIN32_FIND_DATAW entry{};
    // The "\*" pattern lists every entry, and "." and ".." are dropped before visit is called. A
    // folder that cannot be listed is skipped without a report.
    const HANDLE find = ::FindFirstFileW((folder + L"\\*").c_str(), &entry);
    if (find == INVALID_HANDLE_VALUE) {
        return;
    }
    do {
        const std::wstring name = entry.cFileName;
        if (name != L"." && name != L"..") {
            visit(name, entry.dwFileAttributes);
        }
    } while (::FindNextFileW(find, &entry));
    ::FindClose(find);
}

// Removes path and, when it is a real folder, everything in it; a link is
// removed, never followed.
void removeTree(const std::wstring& path) {
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        return;
    }
    // The read-only attribute is cleared first because DeleteFileW refuses read-only files.
    if (attributes & FILE_ATTRIBUTE_READONLY) {
        ::SetFileAttributesW(path.c_str(), attributes & ~FILE_ATTRIBUTE_READONLY);
    }
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
        ::DeleteFileW(path.c_str());
        return;
    }
    // A folder that is a reparse point is removed as the link itself. Only a real folder is
    // emptied first, so that RemoveDirectoryW then finds it empty.
    if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) {
        forEachEntry(path,
                     [&](const std::wstring& name, DWORD) { removeTree(path + L'\\' + name); });
    }
    ::RemoveDirectoryW(path.c_str());
}

int countFilesAt(const std::wstring& path, int& links) {
    int files = 0;
    forEachEntry(path, [&](const std::wstring& name, DWORD attributes) {
        // The reparse test comes before the folder test because a link to a folder carries both
        // attributes.
        if (attributes & FILE_ATTRIBUTE_REPARSE_POINT) {
            ++links;
        } else if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
            files += countFilesAt(path + L'\\' + name, links);
        } else {
            // Anything that is neither a link nor a folder counts as a file.
            ++files;
        }
    });
    return files;
}

} // namespace

int countFilesBelow(const QString& dir, int& links) {
    return countFilesAt(longPath(dir), links);
}

void removeAllBelow(const QString& dir) {
    const std::wstring path = longPath(dir);
    // dir itself stays in place; only its entries are removed.
    forEachEntry(path, [&](const std::wstring& name, DWORD) { removeTree(path + L'\\' + name); });
}

void removeDeepTree(const QString& dir, const QByteArray& top) {
    removeTree(longPath(dir) + L'\\' + wideName(top));
}

QByteArray readBelow(const QString& dir, const QList<QByteArray>& parts) {
    std::wstring path = longPath(dir);
    // The whole path is joined at once, which the long form allows at any depth.
    for (const QByteArray& part : parts) {
        path += L'\\' + wideName(part);
    }
    const HANDLE file = ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                      OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return {};
    }
    QByteArray content;
    char buffer[4096];
    DWORD read = 0;
    // The loop stops at end of file, when ReadFile reports 0 bytes, or on a failed read.
    while (::ReadFile(file, buffer, sizeof buffer, &read, nullptr) && read > 0) {
        content.append(buffer, read);
    }
    ::CloseHandle(file);
    return content;
}

bool makeSymbolicLink(const QString& target, const QString& link, QString& why) {
    // Without the right to make links, Windows makes them in developer mode.
    constexpr DWORD kUnprivileged = 0x2;
    // The folder flag depends on what target is right now; a target that does not exist gets a
    // file link.
    const DWORD folder = QFileInfo(target).isDir() ? SYMBOLIC_LINK_FLAG_DIRECTORY : 0;
    const std::wstring from = QDir::toNativeSeparators(link).toStdWString();
    if (!::CreateSymbolicLinkW(from.c_str(),
                               QDir::toNativeSeparators(target).toStdWString().c_str(),
                               folder | kUnprivileged)) {
        why = QStringLiteral("Windows refused to make a symbolic link (error %1): it takes "
                             "developer mode or the right to make links")
                  .arg(::GetLastError());
        return false;
    }
    // Creation can succeed without producing a reparse point. Such a link would not test whether
    // links are followed, so it is rejected.
    const DWORD attributes = ::GetFileAttributesW(from.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
        why = QStringLiteral("this system makes symbolic links that Windows programs do not see "
                             "as reparse points (Wine): only a real Windows shows that the "
                             "engine does not follow them");
        ::RemoveDirectoryW(from.c_str());
        ::DeleteFileW(from.c_str());
        return false;
    }
    return true;
}

FileSizeLimit::FileSizeLimit(qint64) {
    // A non-empty reason tells callers that no limit is in force.
    m_reason = QStringLiteral("Windows has no limit on a process's file size that makes writes "
                              "fail as on a full disk");
}

FileSizeLimit::~FileSizeLimit() = default;

} // namespace fstest

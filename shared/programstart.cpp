/*
 * Decides how a program named by a command is started on this system, from the file's name and its
 * first bytes. ProgramFile::inspect gathers the file's facts and head, and programKind sorts it by
 * suffix, "#!" or the ELF magic. ProgramStart::decide then refuses it, starts it as written when
 * it is executable, or puts an interpreter in front: the "#!" line's, "/bin/sh", or the loader
 * that elfLoaderOf reads from the ELF program headers. Every read is bounded by the head, so a
 * short or damaged file falls back to defaults rather than reading past it.
 */
#include "programstart.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtEndian>

#include <optional>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

// Enough for a "#!" line and for an ELF program's headers and loader name.
constexpr qint64 kHeadSize = 4096;

const QString kShell = QStringLiteral("/bin/sh");
const QString kUsualLoader = QStringLiteral("/lib64/ld-linux-x86-64.so.2");

// Compares only the last suffix QFileInfo finds, so "setup.tar.sh" counts as "sh" and a name
// without a dot matches nothing.
bool hasSuffix(const QString& name, std::initializer_list<QStringView> suffixes) {
    const QString suffix = QFileInfo(name).suffix();
    for (QStringView s : suffixes) {
        if (suffix.compare(s, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool isElf(const QByteArray& head) {
    return head.startsWith("\x7f"
                           "ELF");
}

#ifndef Q_OS_WIN
// The interpreter of a "#!" line and its one optional argument, as the
// system reads it; "sh" when the line names none.
QStringList shebang(const QByteArray& head) {
    // Drops the "#!" and keeps the first line only; a head without a newline is used whole, as
    // when the line fills all 4096 bytes.
    QByteArray line = head.mid(2);
    line.truncate(line.indexOf('\n') < 0 ? line.size() : line.indexOf('\n'));
    const QString text = QString::fromLocal8Bit(line).trimmed(); // a CR of DOS line ends too
    // Splits at the first white space only, so the rest stays one argument: "#!/bin/bash -e -x"
    // gives {"/bin/bash", "-e -x"} and "#!/usr/bin/env python3" gives {"/usr/bin/env", "python3"}.
    const qsizetype blank = text.indexOf(QRegularExpression(QStringLiteral("\\s")));
    if (text.isEmpty())
        return {kShell};
    if (blank < 0)
        return {text};
    return {text.left(blank), text.mid(blank).trimmed()};
}
#endif

// An unsigned field of width bytes at offset, in the file's byte order;
// nothing when the head is too short.
std::optional<quint64> field(const QByteArray& head, qint64 offset, int width, bool bigEndian) {
    // The whole field must lie inside head, so callers can hand in offsets read from the file
    // itself; negative offsets are refused too.
    if (offset < 0 || offset + width > head.size())
        return std::nullopt;
    const auto* at = reinterpret_cast<const uchar*>(head.constData() + offset);
    switch (width) {
    case 2:
        return bigEndian ? qFromBigEndian<quint16>(at) : qFromLittleEndian<quint16>(at);
    case 4:
        return bigEndian ? qFromBigEndian<quint32>(at) : qFromLittleEndian<quint32>(at);
    // Every width other than 2 and 4 is read as 8 bytes; callers here pass only 2, 4 or 8.
    default:
        return bigEndian ? qFromBigEndian<quint64>(at) : qFromLittleEndian<quint64>(at);
    }
}

} // namespace

bool isWindowsProgramName(const QString& name) {
    return hasSuffix(name, {u"exe", u"bat", u"cmd", u"com", u"msi"});
}

bool startsThroughShell(const QString& program) {
    return hasSuffix(program, {u"msi"});
}

// Order of checks: a Windows suffix wins over the contents, then "#!", then the ELF magic, and the
// shell suffixes count only when neither is there; "run.sh" starting with "#!" is a Script.
ProgramKind programKind(const QString& name, const QByteArray& head) {
    if (isWindowsProgramName(name))
        return ProgramKind::Windows;
    if (head.startsWith("#!"))
        return ProgramKind::Script;
    if (isElf(head))
        return ProgramKind::Elf;
    if (hasSuffix(name, {u"sh", u"bash", u"ksh", u"zsh", u"csh"}))
        return ProgramKind::ScriptWithoutShebang;
    return ProgramKind::Other;
}

QString elfLoaderOf(const QByteArray& head) {
    constexpr quint64 kInterpreterSegment = 3; // PT_INTERP
    // The class and byte-order bytes at 4 and 5 must be present before they are read.
    if (!isElf(head) || head.size() < 6)
        return kUsualLoader;
    const bool wide = head.at(4) == 2; // ELFCLASS64
    const bool bigEndian = head.at(5) == 2;
    const int word = wide ? 8 : 4;
    // ELF header fields: the program header table's offset, its entry size and its entry count, at
    // their places for 32- or 64-bit files.
    const auto table = field(head, wide ? 32 : 28, word, bigEndian);
    const auto entrySize = field(head, wide ? 54 : 42, 2, bigEndian);
    const auto count = field(head, wide ? 56 : 44, 2, bigEndian);
    // A table starting beyond the head cannot be read, so the usual loader is given.
    if (!table || !entrySize || !count || *table > quint64(head.size()))
        return kUsualLoader;
    for (quint64 i = 0; i < *count; ++i) {
        // Entries are walked by the file's own entry size; a 64-bit table at 64 with 56-byte
        // entries has entry 1 at 64 + 56 = 120.
        const qint64 entry = qint64(*table + i * *entrySize);
        const auto type = field(head, entry, 4, bigEndian);
        // The first entry running past the head ends the search.
        if (!type)
            break;
        if (*type != kInterpreterSegment)
            continue;
        // p_offset and p_filesz of the PT_INTERP entry; the name they describe must lie wholly
        // inside the head.
        const auto offset = field(head, entry + (wide ? 8 : 4), word, bigEndian);
        const auto size = field(head, entry + (wide ? 32 : 16), word, bigEndian);
        if (!offset || !size || *offset > quint64(head.size()) ||
            *size > quint64(head.size()) - *offset)
            break;
        const QByteArray name = head.mid(qsizetype(*offset), qsizetype(*size));
        const qsizetype end = name.indexOf('\0');
        // The name stops at its terminating NUL; one that is not an absolute path is replaced by
        // the usual loader.
        const QString loader = QString::fromLocal8Bit(end < 0 ? name : name.left(end));
        return loader.startsWith(u'/') ? loader : kUsualLoader;
    }
    return kUsualLoader;
}

ProgramFile ProgramFile::inspect(const QString& path) {
    // An empty path gives everything false and no head.
    ProgramFile file;
    if (path.isEmpty())
        return file;
    const QFileInfo info(path);
    file.exists = info.exists();
    file.isFile = info.isFile();
    // Folders and missing paths keep executable false and get no head.
    if (!file.isFile)
        return file;
#ifdef Q_OS_UNIX
    // access() also says no on a medium mounted without execution.
    file.executable = ::access(QFile::encodeName(path).constData(), X_OK) == 0;
#else
    file.executable = info.isExecutable();
#endif
    QFile reader(path);
    // A file that cannot be opened keeps an empty head, which programKind then judges by name
    // alone.
    if (reader.open(QIODevice::ReadOnly))
        file.head = reader.read(kHeadSize);
    return file;
}

ProgramStart ProgramStart::decide(const ProgramCommand& command, const ProgramFile& file) {
    using Reason = DesktopFailure::Reason;
    ProgramStart start;
    start.program = command.program;
    start.arguments = command.arguments;
    start.workingFolder = command.workingFolder;
    // An empty program is refused on every system, before the file is looked at.
    if (command.program.isEmpty()) {
        start.refusal = Reason::NotFound;
        return start;
    }
#ifndef Q_OS_WIN
    const ProgramKind kind = programKind(command.program, file.head);
    // A Windows name is refused first, even when the file is missing; otherwise a missing file is
    // NotFound before a non-file is NotAProgram.
    if (kind == ProgramKind::Windows)
        start.refusal = Reason::WindowsProgram;
    else if (!file.exists)
        start.refusal = Reason::NotFound;
    else if (!file.isFile)
        start.refusal = Reason::NotAProgram;
    // Only a file without execute permission goes on to the interpreter choice below.
    if (start.refusal != Reason::None || file.executable)
        return start;

    // No execute bit: the program's own interpreter reads it.
    QStringList runner;
    switch (kind) {
    case ProgramKind::Script:
        runner = shebang(file.head);
        break;
    case ProgramKind::ScriptWithoutShebang:
        runner = {kShell};
        break;
    case ProgramKind::Elf:
        runner = {elfLoaderOf(file.head)};
        break;
    case ProgramKind::Windows:
    case ProgramKind::Other:
        start.refusal = Reason::NotAProgram;
        return start;
    }
    // The interpreter becomes the program and the disc's program follows the interpreter's own
    // argument: "/media/disc/run.sh a" with "#!/bin/bash -e" becomes "/bin/bash" with {"-e",
    // "/media/disc/run.sh", "a"}.
    start.program = runner.takeFirst();
    start.arguments = runner + QStringList{command.program} + command.arguments;
#else
    // On Windows only the empty-program refusal applies; the file's facts are not used.
    Q_UNUSED(file);
#endif
    return start;
}

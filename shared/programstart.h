#pragma once

#include "desktop.h"
#include "programcommand.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// What a file is, as far as starting it goes, by its name and first bytes.
enum class ProgramKind {
    Other,                // no program this system knows how to start
    Windows,              // ".exe", ".bat", ".cmd", ".com", ".msi": runs on Windows only
    Elf,                  // a program of this system
    Script,               // a file that starts with "#!"
    ScriptWithoutShebang, // a shell script by its name (".sh", ".bash" ...), without "#!"
};

// True for the names of Windows programs (".exe", ".bat" ...), in any case.
bool isWindowsProgramName(const QString& name);

// True for an installer package (".msi", any case): Windows starts it
// through the shell, which hands it to its installer, where every other
// command line goes to the system as it is written.
bool startsThroughShell(const QString& program);

// The kind of the file called name whose first bytes are head.
ProgramKind programKind(const QString& name, const QByteArray& head);

// What the system tells about a program file before it is started.
struct ProgramFile {
    bool exists = false;
    bool isFile = false;
    bool executable = false; // the system would run it as it is
    QByteArray head;         // its first bytes: a "#!" line or an ELF header

    // Reads the file's facts; a missing file gives all false.
    static ProgramFile inspect(const QString& path);
};

// How a command of the disc is started here. A disc copied to a stick or
// burnt to a disc often loses the execute bits: a script then runs through its
// interpreter (its "#!" line, or "sh"), a program through the system's
// dynamic loader. Windows-only programs and files that are no program are
// refused with the reason.
struct ProgramStart {
    DesktopFailure::Reason refusal = DesktopFailure::Reason::None; // None: start it
    QString program;       // what is started: the program, its interpreter or the loader
    QStringList arguments; // including the disc's program when program is not it
    QString workingFolder;

    // command's program must be a path the system can look at (found on the
    // search path already when written as a bare name); on Windows every
    // command is started as it is.
    static ProgramStart decide(const ProgramCommand& command, const ProgramFile& file);
};

// The loader an ELF program asks for (its PT_INTERP), read from the file's
// first bytes; the usual x86-64 loader when they name none.
QString elfLoaderOf(const QByteArray& head);

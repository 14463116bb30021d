/*
 * Opens documents, addresses and folders through the desktop's handlers and starts disc programs
 * as detached processes. Each public call ends in succeed or fail, so m_failure describes the last
 * call: cleared on success, otherwise set to the reason and the path with native separators.
 */
#include "qtdesktop.h"

#include "configpath.h"
#include "programcommand.h"
#include "programstart.h"
#include "shellopen.h"

#include <QDesktopServices>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

bool QtDesktop::openDocumentOrAddress(const QString& target) {
    // An empty target is NotFound, reported with an empty name.
    if (target.isEmpty())
        return fail(DesktopFailure::Reason::NotFound, target);
    // Anything with a URL scheme goes to the desktop as it is, without a file check; TolerantMode
    // lets QUrl correct common slips such as unescaped spaces.
    if (hasUrlScheme(target)) {
        return QDesktopServices::openUrl(QUrl(target, QUrl::TolerantMode))
                   ? succeed()
                   : fail(DesktopFailure::Reason::NoApplication, target);
    }
    // Other targets are paths, taken relative to the current folder, and must exist before a
    // handler is asked.
    const QString path = paths::resolve(target, QDir::currentPath());
    if (!QFileInfo::exists(path))
        return fail(DesktopFailure::Reason::NotFound, path);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path))
               ? succeed()
               : fail(DesktopFailure::Reason::NoApplication, path);
}

bool QtDesktop::startProgram(const QString& commandLine, const QString& workingFolder) {
    ProgramCommand command = ProgramCommand::fromCommandLine(commandLine, workingFolder);
    // A bare name such as "gedit" that the disc lacks is looked for where this
    // system keeps programs: the end user's search path.
    if (!command.written.isEmpty() && command.isBareName() &&
        command.match == paths::Match::Missing) {
        // Only a bare name that matched nothing is searched; one found nowhere keeps its written
        // form for decide to judge.
        const QString found = QStandardPaths::findExecutable(command.program);
        if (!found.isEmpty())
            command.program = found;
    }
    const ProgramStart start = ProgramStart::decide(command, ProgramFile::inspect(command.program));
    // A failure names the parsed program, or the trimmed command line when none was parsed.
    const QString named = command.program.isEmpty() ? commandLine.trimmed() : command.program;
    if (start.refusal != DesktopFailure::Reason::None)
        return fail(start.refusal, named);
    QProcess process;
    process.setProgram(start.program);
    process.setArguments(start.arguments);
    process.setWorkingDirectory(start.workingFolder);
    // startDetached runs the process on its own, so the local QProcess may go when this returns.
    return process.startDetached() ? succeed() : fail(DesktopFailure::Reason::CannotStart, named);
}

bool QtDesktop::openFolder(const QString& folder) {
    const QString resolved = paths::resolve(folder, QDir::currentPath());
    if (!QFileInfo(resolved).isDir())
        return fail(DesktopFailure::Reason::NotFound, resolved);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(resolved))
               ? succeed()
               : fail(DesktopFailure::Reason::NoApplication, resolved);
}

bool QtDesktop::succeed() {
    m_failure = {};
    return true;
}

bool QtDesktop::fail(DesktopFailure::Reason reason, const QString& file) {
    m_failure = {reason, QDir::toNativeSeparators(file)};
    return false;
}

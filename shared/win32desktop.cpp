/*
 * Carries out the desktop seam's requests on Windows. Addresses, documents and folders are
 * checked, then handed to shellOpen, which runs ShellExecuteExW with COM set up for the call and
 * the shell's own error boxes off. startProgram lets ProgramStart decide first. Files that
 * startsThroughShell picks go to the shell with their arguments re-quoted by joinedArguments; any
 * other command line goes whole to CreateProcessW, falling back to the shell when Windows asks for
 * elevation. Every path ends in succeed or fail, which set the failure that lastFailure reports,
 * with Windows errors mapped by reasonOf.
 */
#include "win32desktop.h"

#include "configpath.h"
#include "programcommand.h"
#include "programstart.h"
#include "shellopen.h"

#include <QDir>
#include <QFileInfo>

#include <windows.h>

#include <objbase.h>
#include <shellapi.h>

namespace {

// "ERROR_CANCELLED": the user said no to the question the shell asked (to
// run a program as administrator, say); nothing to report.
constexpr unsigned long kCancelledByUser = 1223;
// "ERROR_ELEVATION_REQUIRED", which mingw's headers lack: the program asks to
// run as administrator.
constexpr unsigned long kElevationRequired = 740;

std::wstring wide(const QString& text) {
    return text.toStdWString();
}

// The arguments as one command line that Windows splits back into the same
// words: blanks and quotes quoted, backslashes before a quote doubled.
QString joinedArguments(const QStringList& arguments) {
    QStringList quoted;
    for (const QString& argument : arguments) {
        // An argument with no blank, tab or quote passes as it is. An empty one goes on to be
        // quoted and becomes a pair of quotes, so it still counts as a word.
        if (!argument.isEmpty() && !argument.contains(u' ') && !argument.contains(u'\t') &&
            !argument.contains(u'"')) {
            quoted << argument;
            continue;
        }
        QString word = QStringLiteral("\"");
        // Backslashes are counted until the next character shows whether they precede a quote.
        // Example: a\"b becomes "a\\\"b", where the one backslash is doubled and one more escapes
        // the quote.
        int backslashes = 0;
        for (const QChar c : argument) {
            if (c == u'\\') {
                ++backslashes;
                continue;
            }
            word += QString(c == u'"' ? backslashes * 2 + 1 : backslashes, u'\\');
            backslashes = 0;
            word += c;
        }
        word += QString(backslashes * 2, u'\\') + u'"';
        quoted << word;
    }
    return quoted.join(u' ');
}

// The shell may ask COM-based handlers; the thread needs COM for the call.
class ComForThisCall {
public:
    // SUCCEEDED also holds for S_FALSE, where COM was already set up on this thread, and that
    // still needs its CoUninitialize. A failure, such as a thread in another apartment model, is
    // not undone.
    ComForThisCall()
        : m_initialised(SUCCEEDED(
              ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE))) {}
    ComForThisCall(const ComForThisCall&) = delete;
    ComForThisCall& operator=(const ComForThisCall&) = delete;
    ~ComForThisCall() {
        if (m_initialised)
            ::CoUninitialize();
    }

private:
    bool m_initialised;
};

} // namespace

// Any error not listed counts as CannotStart.
DesktopFailure::Reason Win32Desktop::reasonOf(unsigned long systemError) {
    using Reason = DesktopFailure::Reason;
    switch (systemError) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_PATHNAME:
        return Reason::NotFound;
    case ERROR_BAD_EXE_FORMAT:
    case ERROR_BAD_FORMAT:
    case ERROR_EXE_MACHINE_TYPE_MISMATCH:
    case ERROR_INVALID_EXE_SIGNATURE:
    case ERROR_EXE_MARKED_INVALID:
    case ERROR_DIRECTORY:
        return Reason::NotAProgram;
    case ERROR_NO_ASSOCIATION:
        return Reason::NoApplication;
    default:
        return Reason::CannotStart;
    }
}

bool Win32Desktop::openDocumentOrAddress(const QString& target) {
    if (target.isEmpty())
        return fail(DesktopFailure::Reason::NotFound, target);
    // An address with a scheme goes to the shell unchecked; anything else is a path, resolved
    // against the current folder, that must exist.
    if (hasUrlScheme(target))
        return shellOpen(target, QString(), QString());
    const QString path = paths::resolve(target, QDir::currentPath());
    if (!QFileInfo::exists(path))
        return fail(DesktopFailure::Reason::NotFound, path);
    return shellOpen(QDir::toNativeSeparators(path), QString(), QString());
}

bool Win32Desktop::startProgram(const QString& commandLine, const QString& workingFolder) {
    const ProgramCommand command = ProgramCommand::fromCommandLine(commandLine, workingFolder);
    const ProgramStart start = ProgramStart::decide(command, ProgramFile::inspect(command.program));
    const QString named = command.program.isEmpty() ? commandLine.trimmed() : command.program;
    // A refusal stops before anything starts, naming the program, or the whole trimmed line when
    // no program was found in it.
    if (start.refusal != DesktopFailure::Reason::None)
        return fail(start.refusal, named);
    const QString folder = QDir::toNativeSeparators(start.workingFolder);
    // The shell starts these files, with the parsed arguments quoted again into one parameter
    // string and the decided working folder.
    if (startsThroughShell(command.program)) {
        if (!QFileInfo::exists(command.program))
            return fail(DesktopFailure::Reason::NotFound, named);
        return shellOpen(QDir::toNativeSeparators(command.program),
                         joinedArguments(command.arguments), folder);
    }

    // The whole trimmed line goes to CreateProcessW, which may write into its buffer, so it is a
    // modifiable wstring; Windows finds the program from the line itself.
    std::wstring line = wide(commandLine.trimmed());
    const std::wstring current = wide(folder);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWNORMAL;
    PROCESS_INFORMATION process{};
    // Both handles are closed at once: the menu does not wait for the program or keep it.
    if (::CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, current.c_str(),
                         &startup, &process)) {
        ::CloseHandle(process.hThread);
        ::CloseHandle(process.hProcess);
        return succeed();
    }
    // Read straight after the failed call, before any other call can change it.
    const unsigned long error = ::GetLastError();
    // A setup program that asks to run as administrator: the shell asks the
    // user, as Explorer does on a double-click.
    if (error == kElevationRequired)
        return shellOpen(QDir::toNativeSeparators(command.program),
                         joinedArguments(command.arguments), folder);
    return fail(reasonOf(error), QDir::toNativeSeparators(named));
}

bool Win32Desktop::openFolder(const QString& folder) {
    const QString resolved = paths::resolve(folder, QDir::currentPath());
    if (!QFileInfo(resolved).isDir())
        return fail(DesktopFailure::Reason::NotFound, resolved);
    return shellOpen(QDir::toNativeSeparators(resolved), QString(), QString());
}

bool Win32Desktop::shellOpen(const QString& file, const QString& parameters,
                             const QString& folder) {
    const ComForThisCall com;
    const std::wstring wideFile = wide(file);
    const std::wstring wideParameters = wide(parameters);
    const std::wstring wideFolder = wide(folder);
    SHELLEXECUTEINFOW info{};
    info.cbSize = sizeof info;
    // SEE_MASK_NOASYNC makes the call finish within this COM scope before returning;
    // SEE_MASK_FLAG_NO_UI keeps the shell from showing messages of its own.
    info.fMask = SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI;
    info.lpFile = wideFile.c_str();
    // Empty parameters or folder are passed as null, not as empty strings.
    info.lpParameters = parameters.isEmpty() ? nullptr : wideParameters.c_str();
    info.lpDirectory = folder.isEmpty() ? nullptr : wideFolder.c_str();
    info.nShow = SW_SHOWNORMAL;
    if (::ShellExecuteExW(&info))
        return succeed();
    const unsigned long error = ::GetLastError();
    // A cancelled prompt counts as success, so lastFailure then reports nothing.
    if (error == kCancelledByUser)
        return succeed();
    return fail(reasonOf(error), file);
}

bool Win32Desktop::succeed() {
    // A success clears whatever failure an earlier call left.
    m_failure = {};
    return true;
}

bool Win32Desktop::fail(DesktopFailure::Reason reason, const QString& file) {
    // The file is kept with native separators, as the user would see it on Windows.
    m_failure = {reason, QDir::toNativeSeparators(file)};
    return false;
}

#include "commandchecks.h"

#include "archivechecks.h"
#include "discpath.h"

#include <configvalues.h>
#include <launchplan.h>
#include <programcommand.h>
#include <programstart.h>

#include <QRegularExpression>

namespace {

const QString kSystemCommand = QStringLiteral("system-command");

// "setup.sh", "install.py", "Tool.AppImage": a name that says it is a file,
// where "python3.11" or "gnome-terminal" read as commands of the system.
bool hasFileSuffix(const QString& name) {
    static const QRegularExpression suffix(QStringLiteral("\\.[A-Za-z][A-Za-z0-9]*$"));
    return suffix.match(name).hasMatch();
}

void reportProgramKind(DiscContext& context, const QString& file, const QString& written,
                       const FindingPlace& place) {
    const ProgramFile facts = ProgramFile::inspect(file);
    // Until a record holds a command for each system, a program for one of
    // them is a note rather than something the author could mend.
    Finding::Severity severity = Finding::Severity::Info;
    QString code;
    switch (programKind(file, facts.head)) {
    case ProgramKind::Other:
        return;
    case ProgramKind::Windows:
        code = QStringLiteral("windows-only");
        break;
    case ProgramKind::Elf:
    case ProgramKind::Script:
        // A program that lost its execute bit fails first for that reason.
        code = facts.executable ? QStringLiteral("linux-only") : QStringLiteral("exec-bit");
        if (!facts.executable)
            severity = Finding::Severity::Warning;
        break;
    case ProgramKind::ScriptWithoutShebang:
        code = QStringLiteral("no-shebang");
        severity = Finding::Severity::Warning;
        break;
    }
    context.report(severity, code, place, written, {written});
}

// A command line, resolved as the menu resolves it when it starts the
// program, but never on this machine's search path: the end user's differs.
// recordFolder is the folder the program starts in as written, and
// folderBroken tells that it is not on the disc (already reported).
void checkProgram(DiscContext& context, const QString& commandLine, const QString& recordFolder,
                  bool folderBroken, const FindingPlace& place) {
    const ProgramCommand command = ProgramCommand::fromCommandLine(
        commandLine,
        programWorkingFolder(folderBroken ? QString() : recordFolder, context.folder()));
    const QString& written = command.written;
    if (written.isEmpty())
        return;
    // An absolute path into the disc names the author's copy of it: below,
    // it leaves the disc.
    if (paths::isAbsolute(written) && !paths::isWithin(command.program, context.folder())) {
        context.report(Finding::Severity::Warning, kSystemCommand, place, written, {written});
        return;
    }
    if (command.isBareName() && command.match == paths::Match::Missing) {
        if (folderBroken)
            return; // the folder's finding says why
        // The program picker stores a file's bare name with its folder.
        const bool namesAFile = hasFileSuffix(written) ||
                                (configvalue::isSet(recordFolder) && command.arguments.isEmpty());
        if (namesAFile)
            context.report(Finding::Severity::Error, QStringLiteral("missing-file"), place, written,
                           {written});
        else
            context.report(Finding::Severity::Warning, kSystemCommand, place, written, {written});
        return;
    }
    if (const auto file =
            command.isBareName()
                ? reportLookup(context, written, {command.program, command.match}, place)
                : checkNamedPath(context, written, command.workingFolder, place))
        reportProgramKind(context, *file, written, place);
}

void checkPlan(DiscContext& context, const LaunchPlan& plan, bool folderBroken,
               const FindingPlace& place) {
    switch (plan.kind) {
    case LaunchPlan::Kind::Address:
        return;
    case LaunchPlan::Kind::Document:
        // Below a folder that is not on the disc, the folder's finding says so once.
        if (!folderBroken)
            checkNamedPath(context, plan.target, context.folder(), place);
        return;
    case LaunchPlan::Kind::Unzip:
        if (!folderBroken)
            checkArchive(context, plan.zipFName, place);
        return;
    case LaunchPlan::Kind::Program:
        checkProgram(context, plan.target, plan.folder, folderBroken, place);
        return;
    }
}

} // namespace

void checkApplicationCommands(DiscContext& context, int index) {
    const AppEntry& app = context.config().apps.at(index);
    bool folderBroken = false;
    if (configvalue::isSet(app.folder))
        folderBroken = !checkNamedPath(context, app.folder, context.folder(),
                                       {index, FindingField::setting(ConfigTag::AppFolder)});
    if (configvalue::isSet(app.installCommand))
        checkPlan(context, planInstall(app.installCommand, app.folder, QString()), folderBroken,
                  {index, FindingField::setting(ConfigTag::AppInstallCommand)});
    // "NO" as the caption disables the extra button, whatever its command.
    if (configvalue::isSet(app.extraCaption) && configvalue::isSet(app.extraCommand))
        checkPlan(context, planExtra(app.extraCommand, QString()), false,
                  {index, FindingField::setting(ConfigTag::AppExtraCommand)});
}

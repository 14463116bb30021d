#include "commandchecks.h"

#include "archivechecks.h"
#include "discpath.h"

#include <configvalues.h>
#include <launchplan.h>
#include <programcommand.h>
#include <programstart.h>
#include <systemcommands.h>

#include <QList>
#include <QRegularExpression>

#include <algorithm>

namespace {

const QString kSystemCommand = QStringLiteral("system-command");

// A program of the disc that a command starts: the file, and the name the
// command gives it.
struct DiscProgram {
    QString file;
    QString written;
};

// "setup.sh", "install.py", "Tool.AppImage": a name that says it is a file,
// where "python3.11" or "gnome-terminal" read as commands of the system.
bool hasFileSuffix(const QString& name) {
    static const QRegularExpression suffix(QStringLiteral("\\.[A-Za-z][A-Za-z0-9]*$"));
    return suffix.match(name).hasMatch();
}

// A command line, resolved as the menu resolves it when it starts the
// program, but never on this machine's search path: the end user's differs.
// recordFolder is the folder the program starts in as written, and
// folderBroken tells that it is not on the disc (already reported). Gives the
// program when the disc holds it.
std::optional<DiscProgram> checkProgram(DiscContext& context, const QString& commandLine,
                                        const QString& recordFolder, bool folderBroken,
                                        const FindingPlace& place) {
    const ProgramCommand command = ProgramCommand::fromCommandLine(
        commandLine,
        programWorkingFolder(folderBroken ? QString() : recordFolder, context.folder()));
    const QString& written = command.written;
    if (written.isEmpty())
        return std::nullopt;
    // An absolute path into the disc names the author's copy of it: below,
    // it leaves the disc.
    if (paths::isAbsolute(written) && !paths::isWithin(command.program, context.folder())) {
        context.report(Finding::Severity::Warning, kSystemCommand, place, written, {written});
        return std::nullopt;
    }
    if (command.isBareName() && command.match == paths::Match::Missing) {
        if (folderBroken)
            return std::nullopt; // the folder's finding says why
        // The program picker stores a file's bare name with its folder.
        const bool namesAFile = hasFileSuffix(written) ||
                                (configvalue::isSet(recordFolder) && command.arguments.isEmpty());
        if (namesAFile)
            context.report(Finding::Severity::Error, QStringLiteral("missing-file"), place, written,
                           {written});
        else
            context.report(Finding::Severity::Warning, kSystemCommand, place, written, {written});
        return std::nullopt;
    }
    const auto file = command.isBareName()
                          ? reportLookup(context, written, {command.program, command.match}, place)
                          : checkNamedPath(context, written, command.workingFolder, place);
    if (!file)
        return std::nullopt;
    return DiscProgram{*file, written};
}

std::optional<DiscProgram> checkPlan(DiscContext& context, const LaunchPlan& plan,
                                     bool folderBroken, const FindingPlace& place) {
    switch (plan.kind) {
    case LaunchPlan::Kind::Address:
        break;
    case LaunchPlan::Kind::Document:
        // Below a folder that is not on the disc, the folder's finding says so once.
        if (!folderBroken)
            checkNamedPath(context, plan.target, context.folder(), place);
        break;
    case LaunchPlan::Kind::Unzip:
        if (!folderBroken)
            checkArchive(context, plan.zipFName, place);
        break;
    case LaunchPlan::Kind::Program:
        return checkProgram(context, plan.target, plan.folder, folderBroken, place);
    }
    return std::nullopt;
}

// What stands in the way of program on system. commandPlace is the command
// that starts it; ownPlace the button's own command for system, which the
// author fills when the program is for the other system.
void reportProgramKind(DiscContext& context, const DiscProgram& program, TargetSystem system,
                       const FindingPlace& commandPlace, const FindingPlace& ownPlace) {
    const ProgramFile facts = ProgramFile::inspect(program.file);
    const ProgramKind kind = programKind(program.file, facts.head);
    const auto warn = [&](const QString& code, const FindingPlace& place) {
        context.report(Finding::Severity::Warning, code, place, program.written, {program.written});
    };
    if (kind == ProgramKind::Other)
        return;
    if (kind == ProgramKind::Windows) {
        if (system == TargetSystem::Linux)
            warn(QStringLiteral("windows-only"), ownPlace);
        return;
    }
    if (system == TargetSystem::Windows)
        warn(QStringLiteral("linux-only"), ownPlace);
    else if (kind == ProgramKind::ScriptWithoutShebang)
        warn(QStringLiteral("no-shebang"), commandPlace);
    else if (!facts.executable)
        warn(QStringLiteral("exec-bit"), commandPlace);
}

// The command button carries out on each system, each field checked once.
void checkButton(DiscContext& context, int index, CommandButton button, DiscSystems systems,
                 bool folderBroken) {
    const AppEntry& app = context.config().apps.at(index);
    struct Checked {
        ConfigTag tag;
        std::optional<DiscProgram> program;
    };
    QList<Checked> checked;
    for (const TargetSystem system : systems.systems()) {
        const ConfigTag tag = commandTagOn(app, button, system);
        const QString& command = *appField(app, tag);
        if (!configvalue::isSet(command))
            continue;
        const FindingPlace place{index, FindingField::setting(tag)};
        auto known = std::find_if(checked.begin(), checked.end(),
                                  [&](const Checked& each) { return each.tag == tag; });
        if (known == checked.end()) {
            const bool install = button == CommandButton::Install;
            const LaunchPlan plan = install ? planInstall(command, app.folder, QString())
                                            : planExtra(command, QString());
            checked.append({tag, checkPlan(context, plan, install && folderBroken, place)});
            known = std::prev(checked.end());
        }
        if (known->program)
            reportProgramKind(context, *known->program, system, place,
                              {index, FindingField::setting(systemCommandTag(button, system))});
    }
}

} // namespace

void checkApplicationCommands(DiscContext& context, int index, DiscSystems systems) {
    const AppEntry& app = context.config().apps.at(index);
    bool folderBroken = false;
    if (configvalue::isSet(app.folder))
        folderBroken = !checkNamedPath(context, app.folder, context.folder(),
                                       {index, FindingField::setting(ConfigTag::AppFolder)});
    checkButton(context, index, CommandButton::Install, systems, folderBroken);
    // "NO" as the caption disables the extra button, whatever its command.
    if (configvalue::isSet(app.extraCaption))
        checkButton(context, index, CommandButton::Extra, systems, false);
}

/*
 * Turns a record's install or extra command into a LaunchPlan by its leading marker, without
 * starting anything. planInstall and planExtra test the same three markers, strip the marker from
 * the target, and otherwise treat the command as a program command line. Only planInstall uses the
 * record's folder: as a prefix for documents and archives, and as the current folder for programs.
 * Archives go through unzipPlan, which also proposes an extraction folder through
 * extractionRootFor.
 */
#include "launchplan.h"

#include "configvalues.h"

#include <QStringList>

namespace {

constexpr QStringView kInternet = u"[INTERNET]";
constexpr QStringView kDocument = u"[ASS]";
constexpr QStringView kUnzip = u"[UNZIP]";

// Only "NO" means no folder; any other folder, empty included, is joined without a separator, so
// "docs\" and "a.pdf" give "docs\a.pdf".
QString prefixed(const QString& folder, const QString& name) {
    return configvalue::isUnset(folder) ? name : folder + name;
}

LaunchPlan unzipPlan(const QString& argument, const QString& folder, const QString& homeFolder) {
    LaunchPlan plan;
    plan.kind = LaunchPlan::Kind::Unzip;
    // Only archive arguments are trimmed; the extraction proposal uses the bare name, without the
    // folder prefix.
    const QString zip = argument.trimmed();
    plan.zipFName = prefixed(folder, zip);
    plan.extractRoot = extractionRootFor(zip, homeFolder);
    return plan;
}

} // namespace

LaunchPlan planInstall(const QString& installCommand, const QString& folder,
                       const QString& homeFolder) {
    LaunchPlan plan;
    // The three markers differ in their second character, so a command matches at most one, and
    // the differing test order in planExtra gives the same result.
    if (installCommand.startsWith(kInternet)) {
        plan.kind = LaunchPlan::Kind::Address;
        plan.target = installCommand.mid(kInternet.size());
    } else if (installCommand.startsWith(kDocument)) {
        plan.kind = LaunchPlan::Kind::Document;
        plan.target = prefixed(folder, installCommand.mid(kDocument.size()));
    } else if (installCommand.startsWith(kUnzip)) {
        plan = unzipPlan(installCommand.mid(kUnzip.size()), folder, homeFolder);
    } else {
        plan.kind = LaunchPlan::Kind::Program;
        plan.target = installCommand;
        plan.folder = folder;
    }
    return plan;
}

LaunchPlan planExtra(const QString& extraCommand, const QString& homeFolder) {
    LaunchPlan plan;
    if (extraCommand.startsWith(kDocument)) {
        plan.kind = LaunchPlan::Kind::Document;
        plan.target = extraCommand.mid(kDocument.size());
    } else if (extraCommand.startsWith(kUnzip)) {
        // An empty folder is not "NO", so prefixed returns the name unchanged.
        plan = unzipPlan(extraCommand.mid(kUnzip.size()), QString(), homeFolder);
    } else if (extraCommand.startsWith(kInternet)) {
        plan.kind = LaunchPlan::Kind::Address;
        plan.target = extraCommand.mid(kInternet.size());
    } else {
        plan.kind = LaunchPlan::Kind::Program;
        plan.target = extraCommand;
    }
    return plan;
}

ExtractionProposal systemExtractionProposal() {
#ifdef Q_OS_WIN
    return ExtractionProposal::BelowDriveC;
#else
    return ExtractionProposal::BelowHomeFolder;
#endif
}

QString extractionRootFor(const QString& zipArgument, const QString& homeFolder,
                          ExtractionProposal proposal) {
    // For example, "tools\setup.zip" gives the stem "tools\setup", which becomes "C:\tools\setup\"
    // or "<home>/tools/setup/". A name of four characters or fewer is taken whole.
    const QString stem = zipArgument.size() > 4 ? zipArgument.chopped(4) : zipArgument;
    if (proposal == ExtractionProposal::BelowDriveC)
        return QStringLiteral("C:\\") + stem + u'\\';
    // The proposal stays below the home folder: "..", "." and empty parts of
    // the archive's path are left out.
    QStringList parts;
    // QString(stem) is a copy, because replace changes its string in place.
    for (const QString& part : QString(stem).replace(u'\\', u'/').split(u'/')) {
        if (!part.isEmpty() && part != u"." && part != u"..")
            parts.append(part);
    }
    QString root = homeFolder;
    if (!root.endsWith(u'/'))
        root += u'/';
    // When every part is dropped (a stem of "..", for example), the proposal is the home folder
    // itself.
    return parts.isEmpty() ? root : root + parts.join(u'/') + u'/';
}

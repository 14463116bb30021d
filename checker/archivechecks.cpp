/*
 * Lists a zip archive with the unzip engine without extracting it, checks each member name against
 * the engine's extraction rules, and turns the result into a disc finding. inspectArchive collects
 * the first refused member through the listing callback and reads the engine's result code.
 * checkArchive finds the stored file, remembers its verdict in the context, and reports it.
 */
#include "archivechecks.h"

#include "discpath.h"

#include <unzengine.h>
#include <unzpaths.h>

#include <string>

ArchiveInspection inspectArchive(const QString& path) {
    ArchiveInspection inspection;
    // The engine takes UTF-8 names on every system.
    const QByteArray fileName = path.toUtf8();
    UnzOptions options;
    options.listOnly = 1;
    options.quietLevel = 2;
    // The engine keeps only this pointer, so fileName must stay alive until the unzip call below
    // returns.
    options.zipFileName = fileName.constData();
    UnzCallbacks callbacks;
    callbacks.listEntry = [&](std::uint64_t, std::uint64_t, std::int32_t, std::int32_t,
                              std::int32_t, std::int32_t, std::int32_t, std::int32_t, char kind,
                              const char* name, const char*, std::uint32_t, std::int32_t) {
        // Only the first refused member is kept; later entries are skipped once one is recorded.
        if (!inspection.refusedMember.isEmpty())
            return;
        // Entries of kind 'l' are checked as links, which the path rules refuse.
        const std::string refusal = unz::extractionPath(name, kind == 'l').refusal;
        if (!refusal.empty()) {
            inspection.refusedMember = QString::fromStdString(unz::printableName(name));
            inspection.refusal = QString::fromStdString(refusal);
        }
    };
    const std::int32_t result = Wiz_SingleEntryUnzip(0, nullptr, 0, nullptr, &options, &callbacks);
    inspection.damaged = result == UnzDamaged;
    // A damaged archive still counts as readable; any result other than UnzOk or UnzDamaged makes
    // it unreadable.
    inspection.readable = result == UnzOk || inspection.damaged;
    return inspection;
}

void checkArchive(DiscContext& context, const QString& storedPath, const FindingPlace& place) {
    // When no file is found for the stored path, there is nothing further to check here.
    const auto file = checkNamedPath(context, storedPath, context.folder(), place);
    if (!file)
        return;
    // The verdict is cached per file, so an archive named by several commands is inspected once
    // but reported for each of them.
    std::optional<DiscContext::Verdict> verdict = context.knownVerdict(*file);
    if (!verdict) {
        const ArchiveInspection inspection = inspectArchive(*file);
        verdict = DiscContext::Verdict{};
        // Precedence is unreadable, then unsafe member, then damaged; a damaged archive with a
        // refused member reports zip-unsafe-member. An empty code means no finding.
        if (!inspection.readable)
            verdict = DiscContext::Verdict{QStringLiteral("zip-unreadable"), {}};
        else if (!inspection.refusedMember.isEmpty())
            verdict = DiscContext::Verdict{QStringLiteral("zip-unsafe-member"),
                                           {inspection.refusedMember, inspection.refusal}};
        else if (inspection.damaged)
            verdict = DiscContext::Verdict{QStringLiteral("zip-damaged"), {}};
        context.rememberVerdict(*file, *verdict);
    }
    if (verdict->code.isEmpty())
        return;
    // What a damaged archive holds still arrives, with an error box the user
    // may wonder about: worth mending before the disc is made, not a failure.
    const auto severity =
        verdict->code == u"zip-damaged" ? Finding::Severity::Warning : Finding::Severity::Error;
    // The message arguments are the stored path, then the verdict's own, such as the member and
    // its refusal.
    context.report(severity, verdict->code, place, storedPath,
                   QStringList{storedPath} + verdict->args);
}

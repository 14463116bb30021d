/*
 * Turns a project folder into a disc folder. publishDisc checks the request and runs the disc
 * check, and it refuses before copying when check errors or a foreign config.ini need consent. It
 * then copies the project, the runtimes (copyRuntimes) and the start-up files, and lists every
 * path written in a PublishManifest. Files that the previous manifest lists but this run did not
 * write are removed, and then the manifest and, when asked, the ISO are written. Each refusal sets
 * the message through refuse, and a Stop at any checkpoint goes through stop.
 */
#include "publisher.h"

#include "disccopy.h"
#include "discfiles.h"
#include "runtimelocation.h"
#include "stalefiles.h"
#include "uitexts.h"
#include "windowsruntime.h"

#include <checkreport.h>
#include <checktexts.h>
#include <configpath.h>
#include <configreader.h>
#include <disccheck.h>
#include <publishmanifest.h>
#include <servedsystems.h>

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

// Cleaned and with native separators, for the paths quoted in messages.
QString native(const QString& path) {
    return QDir::toNativeSeparators(QDir::cleanPath(path));
}

bool hasErrors(const QList<Finding>& findings) {
    return std::any_of(findings.cbegin(), findings.cend(), [](const Finding& finding) {
        return finding.severity == Finding::Severity::Error;
    });
}

// The runtimes of the systems the disc serves, copied into target: the Linux
// runtime into its folder; menu.exe to the root, and the folder that goes
// with it into the runtime's windows/. The paths written, relative to target,
// go into written.
CopyOutcome copyRuntimes(const PublishRequest& request, DiscSystems systems, const QString& target,
                         const std::function<void(int)>& linuxProgress,
                         const std::function<void(int)>& windowsProgress, QStringList* written,
                         const StopAsked& stopAsked) {
    const QDir disc(target);
    // A runtime of an earlier Publish goes whole: no stale library may stay.
    QDir(disc.filePath(discfiles::runtimeFolderName)).removeRecursively();
    if (systems.serves(TargetSystem::Linux)) {
        QStringList files;
        const CopyOutcome copied =
            copyFolder(request.runtimeFolder, disc.filePath(discfiles::runtimeFolderName),
                       linuxProgress, &files, stopAsked);
        // copyFolder names files relative to the runtime folder, so its name is prefixed to make
        // them relative to target.
        for (const QString& file : files)
            written->append(discfiles::runtimeFolderName + u'/' + file);
        if (copied.error || copied.stopped)
            return copied;
    }
    if (!systems.serves(TargetSystem::Windows))
        return {};
    const CopyOutcome menu = copyFile(request.windowsRuntime, disc.filePath(windowsMenuFileName),
                                      windowsProgress, stopAsked);
    if (menu.error || menu.stopped)
        return menu;
    written->append(windowsMenuFileName);
    const QString licences =
        QFileInfo(request.windowsRuntime).dir().filePath(windowsruntime::licencesFolderName);
    // Without that folder beside menu.exe, the Windows runtime is the one file alone.
    if (!QFileInfo(licences).isDir())
        return {};
    QStringList files;
    const CopyOutcome copied = copyFolder(
        licences, disc.filePath(discfiles::windowsFolderName), [](int) {}, &files, stopAsked);
    for (const QString& file : files)
        written->append(discfiles::windowsFolderName + u'/' + file);
    return copied;
}

} // namespace

// A target without a config.ini never counts as other. Otherwise what readConfigBytes returns for
// both files is compared, so a copy equal to the project's own is not other.
bool targetHasOtherConfig(const QString& target, const QString& projectConfig) {
    const auto existing = paths::findInFolder(target, u"config.ini"_s);
    if (!existing)
        return false;
    return readConfigBytes(*existing) != readConfigBytes(projectConfig);
}

QStringList xorrisoArguments(const QString& folder, const QString& isoFile,
                             const QString& volumeName) {
    // -as mkisofs selects xorriso's mkisofs emulation. -iso-level 3 allows files over 4 GiB, -R
    // and -J add Rock Ridge and Joliet names, and -joliet-long allows longer Joliet names. The
    // source folder comes last.
    return {u"-as"_s,          u"mkisofs"_s, u"-iso-level"_s, u"3"_s,  u"-R"_s, u"-J"_s,
            u"-joliet-long"_s, u"-V"_s,      volumeName,      u"-o"_s, isoFile, folder};
}

PublishResult publishDisc(const PublishRequest& request, const UiTexts& texts,
                          const ProgressLine& progress, const IsoWriter& isoWriter,
                          const StopAsked& stopAsked) {
    PublishResult result;
    // refuse sets the message and returns a copy of result as it stands, so findings and
    // needsConsent set so far go with it. A null argument means that the text has no placeholder
    // to fill.
    const auto refuse = [&](const QString& key, const QString& argument = {}) {
        result.message = argument.isNull() ? texts.text(key) : texts.text(key).arg(argument);
        return result;
    };
    // An empty stopAsked counts as never asked.
    const auto stopping = [&] { return stopAsked && stopAsked(); };
    const QString project = QDir::cleanPath(QFileInfo(request.projectFolder).absoluteFilePath());
    const QString target = QDir::cleanPath(QFileInfo(request.targetFolder).absoluteFilePath());
    const auto projectConfig = paths::findInFolder(project, u"config.ini"_s);
    if (!projectConfig)
        return refuse(u"pubNoConfig"_s, native(project));
    // Overlap either way is refused: a target inside the project would be copied into itself, and
    // a project inside the target would be written over.
    if (paths::isWithin(target, project) || paths::isWithin(project, target))
        return refuse(u"pubTargetOverlaps"_s, native(target));
    // This is the same default that findRuntimes applies, for callers that leave systems unset.
    // For example, unset systems with an empty windowsRuntime give Linux only.
    const DiscSystems systems = request.systems.value_or(
        request.windowsRuntime.isEmpty() ? DiscSystems(TargetSystem::Linux) : DiscSystems::both());
    if (systems.serves(TargetSystem::Linux) && !isRuntime(request.runtimeFolder))
        return refuse(u"pubNoRuntime"_s, native(request.runtimeFolder));
    if (systems.serves(TargetSystem::Windows) && !QFileInfo(request.windowsRuntime).isFile())
        return refuse(u"pubNoWindowsRuntime"_s, native(request.windowsRuntime));
    // Both ISO checks come before any copying, so a missing xorriso, or an image that would lie
    // inside the folder it is made from, refuses with the target untouched.
    if (!request.isoFile.isEmpty() && !isoWriter)
        return refuse(u"pubNoXorriso"_s);
    if (!request.isoFile.isEmpty() && paths::isWithin(request.isoFile, target))
        return refuse(u"pubIsoInside"_s, native(request.isoFile));

    progress(texts.text(u"pubSystems"_s).arg(systems.names()));
    DiscCheckOptions options;
    options.language = texts.language();
    options.systems = systems;
    // The check runs for the served systems, and its findings are both returned in the result and
    // printed line by line through progress.
    result.findings = checkDisc(project, options);
    if (!result.findings.isEmpty()) {
        const QString report = formatTextReport(result.findings, CheckTexts(options.language));
        for (const QString& line : report.trimmed().split(u'\n'))
            progress(line);
    }
    const auto stop = [&] {
        result.stopped = true;
        result.needsConsent = false;
        return refuse(u"pubStopped"_s, native(target));
    };
    if (stopping())
        return stop();
    // needsConsent is true only across the two refusals that the request can override: check
    // errors (ignoreCheckErrors) and another config.ini (replaceConfig).
    result.needsConsent = true;
    if (hasErrors(result.findings) && !request.ignoreCheckErrors)
        return refuse(u"pubCheckErrors"_s);
    if (!QDir().mkpath(target))
        return refuse(u"pubCannotMake"_s, native(target));
    if (targetHasOtherConfig(target, *projectConfig) && !request.replaceConfig)
        return refuse(u"pubOtherConfig"_s, native(target));
    result.needsConsent = false;

    const ConfigReadResult config = readConfig(*projectConfig);
    if (!config.config)
        return refuse(u"pubCopyFailed"_s, config.errorMessage);
    // say(key) makes a percent callback for one copy step. key is captured by value because the
    // inner lambda outlives this call of say.
    const auto say = [&](const QString& key) {
        return [&, key](int percent) { progress(texts.text(key).arg(percent)); };
    };
    // What an earlier Publish wrote here, read before this one writes anything.
    const std::optional<PublishManifest> previous = PublishManifest::readFrom(target);
    PublishManifest manifest;
    const CopyOutcome projectCopy =
        copyFolder(project, target, say(u"pubCopyingProject"_s), &manifest.project, stopAsked);
    if (projectCopy.error)
        return refuse(u"pubCopyFailed"_s, *projectCopy.error);
    if (projectCopy.stopped)
        return stop();
    QStringList runtimeFiles;
    const CopyOutcome runtime =
        copyRuntimes(request, systems, target, say(u"pubCopyingRuntime"_s),
                     say(u"pubCopyingWindowsMenu"_s), &runtimeFiles, stopAsked);
    if (runtime.error)
        return refuse(u"pubCopyFailed"_s, *runtime.error);
    if (runtime.stopped)
        return stop();
    QStringList kept;
    // writeDiscFiles appends what it wrote to manifest.own and names in kept the files it left as
    // they were; each kept file is reported.
    if (const auto error = discfiles::writeDiscFiles(target, *config.config, project, systems,
                                                     &manifest.own, &kept))
        return refuse(u"pubCopyFailed"_s, *error);
    for (const QString& name : kept)
        progress(texts.text(u"pubKept"_s).arg(name));

    manifest.own.append(runtimeFiles);
    manifest.own.append(PublishManifest::fileName);
    // A project file that Publish's own replaced is Publish's now, and so is
    // the runtime's folder.
    const QString runtimePrefix = discfiles::runtimeFolderName + u'/';
    // Each path stays in one list only. A project file under the runtime folder, or one that the
    // start-up files overwrote, is counted as Publish's own.
    manifest.project.removeIf([&](const QString& file) {
        return file.startsWith(runtimePrefix) || manifest.own.contains(file);
    });
    if (stopping())
        return stop();
    // Stale files are judged against the manifest built now, before it is written. Without an
    // earlier manifest nothing is removed.
    if (previous)
        removeStaleFiles(target, *previous, manifest);
    // Written last: a Publish cut short leaves the earlier list, whose files
    // are all still Publish's.
    if (const auto error = discfiles::writeFile(QDir(target).filePath(PublishManifest::fileName),
                                                manifest.toText()))
        return refuse(u"pubCopyFailed"_s, *error);

    // The image is made from the finished folder after the manifest was written, so the manifest
    // file is in the image too.
    if (!request.isoFile.isEmpty()) {
        progress(texts.text(u"pubWritingIso"_s).arg(native(request.isoFile)));
        const QString label = discfiles::discLabel(*config.config, project);
        if (const auto error =
                isoWriter(xorrisoArguments(target, request.isoFile, discfiles::volumeName(label))))
            return refuse(u"pubIsoFailed"_s, *error);
    }
    result.published = true;
    result.message = texts.text(u"pubDone"_s).arg(native(target));
    return result;
}

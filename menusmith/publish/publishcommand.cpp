/*
 * Runs a Publish from the command line. findRuntimes settles which systems the disc serves and
 * finds each one's runtime beside the editor, writing both into the request. runPublishCommand
 * then hands that request to publishDisc, with a progress callback that prints to out and an ISO
 * writer that starts xorriso. A missing runtime is reported on err before anything is copied, and
 * the exit status is 0 only when the result says published.
 */
#include "publishcommand.h"

#include "runtimelocation.h"
#include "uitexts.h"
#include "windowsruntime.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {

// The newline is appended and the stream flushed at once, so each line shows as it comes even when
// out is a pipe; the text goes through the local 8-bit encoding.
void print(FILE* stream, const QString& line) {
    std::fputs((line + u'\n').toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

// The list is taken by value so that each place can be rewritten with native separators before the
// places are joined with commas into the message.
QString placesLookedIn(QStringList places) {
    for (QString& place : places)
        place = QDir::toNativeSeparators(place);
    return places.join(u", "_s);
}

} // namespace

// The empty function returned when findExecutable finds no xorriso is what publishDisc tests
// before it refuses an ISO with pubNoXorriso.
IsoWriter xorrisoWriter() {
    const QString program = QStandardPaths::findExecutable(u"xorriso"_s);
    if (program.isEmpty())
        return {};
    // The resolved program path is captured. Each call runs xorriso to the end with no time limit
    // (-1), with its two output channels merged, so that a failure's text holds whatever xorriso
    // wrote on either.
    return [program](const QStringList& arguments) -> std::optional<QString> {
        QProcess xorriso;
        xorriso.setProcessChannelMode(QProcess::MergedChannels);
        xorriso.start(program, arguments);
        if (!xorriso.waitForFinished(-1))
            return xorriso.errorString();
        // A crash or a non-zero exit code returns xorriso's trimmed output as the reason.
        if (xorriso.exitStatus() != QProcess::NormalExit || xorriso.exitCode() != 0)
            return QString::fromLocal8Bit(xorriso.readAll()).trimmed();
        return std::nullopt;
    };
}

std::optional<QString> findRuntimes(PublishRequest& request, const QString& editorFolder,
                                    const UiTexts& texts) {
    const std::optional<QString> windows = windowsruntime::find(editorFolder);
    // With no systems asked for, a menu.exe that was found means both systems, else Linux alone.
    // The choice is stored back in the request so that publishDisc works on the same systems.
    const DiscSystems systems =
        request.systems.value_or(windows ? DiscSystems::both() : DiscSystems(TargetSystem::Linux));
    request.systems = systems;
    if (systems.serves(TargetSystem::Linux)) {
        const std::optional<QString> runtime = findRuntime(editorFolder);
        // Refusing here names every folder that was tried, before publishDisc copies anything.
        if (!runtime)
            return texts.text(u"pubNoRuntime"_s)
                .arg(placesLookedIn(runtimeCandidates(editorFolder)));
        request.runtimeFolder = *runtime;
    }
    if (systems.serves(TargetSystem::Windows)) {
        if (!windows) {
            const QStringList places = windowsruntime::candidates(
                editorFolder, qEnvironmentVariable(windowsruntime::variable));
            return texts.text(u"pubNoWindowsRuntime"_s).arg(placesLookedIn(places));
        }
        request.windowsRuntime = *windows;
    }
    return std::nullopt;
}

int runPublishCommand(PublishRequest request, const QString& language, const QString& editorFolder,
                      FILE* out, FILE* err) {
    const UiTexts texts(language);
    if (const auto missing = findRuntimes(request, editorFolder, texts)) {
        print(err, *missing);
        return 1;
    }
    const PublishResult result = publishDisc(
        request, texts, [out](const QString& line) { print(out, line); }, xorrisoWriter());
    print(result.published ? out : err, result.message);
    if (result.needsConsent)
        print(err, texts.text(u"pubForceHint"_s));
    return result.published ? 0 : 1;
}

/*
 * Runs one pass of the zip engine for the unzip window and turns the engine's callbacks into
 * window updates and questions to the user. UnzRun copies the option values and paths from
 * UnzState into the engine's records and points the callback table at this object's Unz methods.
 * It then makes a single Wiz_SingleEntryUnzip call. During that call, UnzPrint, UnzProgress and
 * UnzService move the bar and let window events through, while UnzReplace and UnzPassword ask the
 * user. After the call, UnzRun appends the summary, and on a failed or stopped pass extra lines,
 * to the view's output text.
 */
#include "unzipsession.h"

#include "configpath.h"
#include "prompts.h"
#include "unzprogress.h"
#include "unzsummary.h"
#include "unzview.h"

#include <QDir>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <exception>

namespace {

// Paths from config.ini are written with "\"; the engine takes "/" and
// UTF-8 names on every system, never the Windows ANSI code page.
QByteArray enginePath(const QString& path) {
    // Only the separator changes: "sub\dir" reaches the engine as "sub/dir".
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return p.toUtf8();
}

// The archive is looked up as the disc's own system would: in any letter
// case, as the menu looks up every file that config.ini names.
QByteArray engineArchivePath(const QString& path) {
    // An empty name stays empty and is not resolved; any other name is resolved against the
    // current directory before conversion.
    return path.isEmpty() ? QByteArray() : enginePath(paths::resolve(path, QDir::currentPath()));
}

// Writes blanks spaces and then a terminator, so field must hold at least blanks + 1 bytes.
void fillBlanks(char* field, std::size_t blanks) {
    std::memset(field, ' ', blanks);
    field[blanks] = '\0';
}

// The 8-bit form of a name list: empty names become null entries.
struct NameListForm {
    // Owns the UTF-8 bytes that list points into, so a NameListForm must outlive every use of its
    // list.
    std::array<QByteArray, UnzNameListSize> storage;
    UnzNameList list;

    explicit NameListForm(const std::array<QString, UnzNameListSize>& names) {
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (!names[i].isEmpty()) {
                storage[i] = names[i].toUtf8();
                list.names[i] = storage[i].constData();
            }
        }
    }
};

} // namespace

UnzipSession::UnzipSession(UnzState& state, const UnzTexts& texts, Prompts& prompts, UnzView& view)
    : state_(state)
    , texts_(texts)
    , prompts_(prompts)
    , view_(view) {}

// Each lambda captures this, so the table is valid only while this session lives; it is refilled
// on every run. The list callback drops all its arguments and only counts the member, and no sound
// callback is given.
void UnzipSession::fillCallbacks() {
    UnzCallbacks& cb = state_.callbacks;
    cb.print = [this](const char* text, std::uint32_t length) { return UnzPrint(text, length); };
    cb.sound = nullptr;
    cb.replace = [this](const char* fileName) { return UnzReplace(fileName); };
    cb.password = [this](char* buffer, std::int32_t size, const char* prompt,
                         const char* fileName) {
        return UnzPassword(buffer, size, prompt, fileName);
    };
    cb.listEntry = [this](std::uint64_t, std::uint64_t, std::int32_t, std::int32_t, std::int32_t,
                          std::int32_t, std::int32_t, std::int32_t, char, const char*, const char*,
                          std::uint32_t, std::int32_t) { UnzListEntry(); };
    cb.service = [this](const char* text, std::uint32_t length) {
        return UnzService(text, length);
    };
    cb.progress = [this](std::uint64_t done, std::uint64_t total, std::uint64_t written) {
        return UnzProgress(done, total, written);
    };
}

std::int32_t UnzipSession::UnzRun() {
    std::int32_t result = 0;
    try {
        UnzOptions& o = state_.options;
        // The order of these pointers is the order of state_.optionValues: value i goes to the
        // field at position i. The static_assert checks only that the counts match, so an option
        // must be added at the same place in both.
        std::int32_t* const fields[] = {
            &o.extractOnlyNewer, &o.spaceToUnderscore, &o.promptToOverwrite, &o.quietLevel,
            &o.writeToStdout,    &o.testArchive,       &o.listOnly,          &o.updateMode,
            &o.showComment,      &o.recreateFolders,   &o.overwriteAll,      &o.translateLineEnds,
            &o.verbose,          &o.caseInsensitive,   &o.restorePrivileges};
        static_assert(std::size(fields) == std::tuple_size_v<decltype(state_.optionValues)>);
        for (std::size_t i = 0; i < std::size(fields); ++i) {
            *fields[i] = std::int32_t{state_.optionValues[i]};
        }
        const QByteArray zipName = engineArchivePath(state_.zipFileName);
        const QByteArray extractDir = enginePath(state_.extractionDirectory);

        fillCallbacks();

        // The record is reset on every run, so nothing from an earlier pass is left in it when
        // UzpVersion2 fills it in.
        state_.version = UnzVersion{};
        state_.version.structLength = sizeof(UnzVersion);
        fillBlanks(state_.version.betaLevel, 9);
        fillBlanks(state_.version.date, 19);
        fillBlanks(state_.version.zlibVersion, 9);
        UzpVersion2(&state_.version);

        const NameListForm include(state_.includeList);
        const NameListForm exclude(state_.excludeList);
        o.zipFileName = zipName.constData();
        o.extractionDirectory = extractDir.constData();
        // Per-pass display state: -1 makes the first percentage always draw, and the bar follows
        // output lines until the engine first reports bytes.
        shownPercent_ = -1;
        byBytes_ = false;
        membersWritten_ = 0;
        result = Wiz_SingleEntryUnzip(state_.includeCount, &include.list, state_.excludeCount,
                                      &exclude.list, &o, &state_.callbacks);
        // The 8-bit forms go away with this scope.
        o.zipFileName = nullptr;
        o.extractionDirectory = nullptr;
    } catch (const std::exception&) {
        // The pass could not run: no error box, no summary.
        state_.options.zipFileName = nullptr;
        state_.options.extractionDirectory = nullptr;
        return UnzBadArguments;
    }

    // A stop the user asked for is no error to be told about.
    const bool stopped = result == UnzCancelled && stopRequested_;
    // In startRun, reportErrors is -1 only for the extraction pass; the listing pass sets 0, so
    // its failures never open a box.
    const bool failed = state_.reportErrors == -1 && result != 0 && !stopped;
    if (failed) {
        reportFailure(result);
    }
    // The CRLF endings match outputText, which gives the view's text back with CRLF line ends.
    QString output =
        view_.outputText() + unzSummaryBlock(texts_, state_.callbacks) + QStringLiteral("\r\n");
    // What the code in the error box means, in the program's language.
    if (failed && !texts_.resultLine(result).isEmpty()) {
        output += texts_.resultLine(result) + QStringLiteral("\r\n");
    }
    // The stopped line only follows a pass that extracts. membersWritten_ holds the last count
    // UnzProgress received, e.g. 3 if the engine had written three members.
    if (stopped && state_.option(unzoption::listOnly) == 0) {
        output += texts_.stoppedLine.arg(membersWritten_) + QStringLiteral("\r\n");
    }
    view_.setOutputText(output);
    return result;
}

void UnzipSession::reportFailure(std::int32_t result) {
    // The window is hidden while the modal box is up. It comes back collapsed, with the progress
    // display hidden and the bar emptied; setting infoCollapsed lets startRun set the Info
    // button's caption to match.
    view_.hideWindow();
    prompts_.messageBox(texts_.errorBefore + QString::number(result) + texts_.errorAfter, QString(),
                        Prompts::Buttons::Ok, Prompts::Icon::None, Prompts::Answer::Ok);
    view_.showWindow();
    view_.setWindowHeight(unzheight::collapsed);
    view_.setProgressShown(false);
    state_.infoCollapsed = true;
    resetBar();
}

void UnzipSession::resetBar() {
    // The bar sits 50 twips inside the frame and is 150 twips narrower and lower than it: a 3135
    // by 255 frame gives 2985 by 105. Width 0 then hides it.
    view_.setBarGeometry(50, 50, view_.barFrameWidth() - 150, view_.barFrameHeight() - 150);
    view_.setBarWidth(0);
    view_.redrawBar();
}

std::int32_t UnzipSession::UnzPrint(const char*, std::uint32_t) {
    // During the listing pass this returns at once, without counting or serving events.
    if (state_.option(unzoption::listOnly) != 0) {
        return 0;
    }
    state_.printCount += 1;
    // Until the engine reports bytes, each printed line counts as one step towards memberTotal,
    // the member count from the listing pass.
    if (!byBytes_) {
        drawPercent(unzProgressPercent(state_.printCount, state_.memberTotal));
    }
    view_.serveEvents();
    return 0;
}

std::int32_t UnzipSession::UnzProgress(std::uint64_t bytesDone, std::uint64_t bytesTotal,
                                       std::uint64_t membersWritten) {
    membersWritten_ = membersWritten;
    // A bytesTotal of 0 leaves the bar alone and keeps the division away from zero. For example,
    // 512 of 2048 bytes gives 25.
    if (state_.option(unzoption::listOnly) == 0 && bytesTotal > 0) {
        byBytes_ = true;
        drawPercent(std::nearbyint(static_cast<double>(bytesDone) * 100.0 /
                                   static_cast<double>(bytesTotal)));
    }
    view_.serveEvents();
    // A nonzero return passes the user's stop on to the engine.
    return stopRequested_ ? 1 : 0;
}

void UnzipSession::drawPercent(double p) {
    // Anything at or above 100 counts as full, and a full bar is drawn once: 100 followed by 101
    // causes a single redraw.
    const bool full = p >= 100;
    if (p == shownPercent_ || (full && shownPercent_ >= 100)) {
        return;
    }
    shownPercent_ = p;
    if (full) {
        view_.setBarWidth(state_.barWidth);
        view_.setPercentText(QStringLiteral("100"));
    } else {
        // The width scales barWidth by p: with barWidth 2985 and p 40, the bar is 1194 twips wide
        // and the label reads 40. The label drops any fraction of p.
        const float width = static_cast<float>(state_.barWidth) / 100.0f * static_cast<float>(p);
        view_.setBarWidth(width);
        view_.setPercentText(QString::number(static_cast<int>(p)));
    }
    view_.redrawBar();
}

std::int32_t UnzipSession::UnzReplace(const char* fileName) {
    // A null name is shown as empty, and at most 256 characters of a name are shown.
    const QString name = QString::fromUtf8(fileName != nullptr ? fileName : "").left(256);
    view_.hideWindow();
    const Prompts::Answer answer = prompts_.messageBox(
        texts_.replacePromptBefore + name + QStringLiteral("?"), texts_.replacePromptTitle,
        Prompts::Buttons::YesNoCancel, Prompts::Icon::None, Prompts::Answer::Yes);
    view_.showWindow();
    // Yes is the default button; any answer other than Yes or No, such as Cancel, maps to
    // UnzReplaceNoAll.
    switch (answer) {
    case Prompts::Answer::Yes:
        return UnzReplaceYes;
    case Prompts::Answer::No:
        return UnzReplaceNo;
    default:
        return UnzReplaceNoAll;
    }
}

std::int32_t UnzipSession::UnzPassword(char* buffer, std::int32_t bufferSize, const char*,
                                       const char*) {
    // Once the user has refused, no further password box appears. The flag lives in UnzState, so
    // it outlasts the window being closed and loaded again.
    if (state_.passwordRefused == 1) {
        return UnzPasswordNone;
    }
    const std::optional<QString> answer =
        prompts_.passwordBox(QStringLiteral("Please Enter The Password!"), QString());
    // Cancelling and entering nothing both count as a refusal.
    if (!answer || answer->isEmpty()) {
        state_.passwordRefused = 1;
        return UnzPasswordNone;
    }
    // A missing buffer gets no password, but this does not set the refusal.
    if (buffer == nullptr || bufferSize <= 0) {
        return UnzPasswordNone;
    }
    const auto size = static_cast<std::size_t>(bufferSize);
    std::memset(buffer, 0, size);
    // An answer longer than the buffer is cut; the last byte stays zero.
    const QByteArray bytes = answer->toLocal8Bit();
    // With bufferSize 8 and a 10-byte answer, 7 bytes are copied and buffer[7] stays zero.
    std::memcpy(buffer, bytes.constData(),
                std::min(static_cast<std::size_t>(bytes.size()), size - 1));
    return UnzPasswordGiven;
}

void UnzipSession::UnzListEntry() {
    // After the listing pass, startRun copies this count into memberTotal when it is above zero.
    state_.memberCount += 1;
}

std::int32_t UnzipSession::UnzService(const char*, std::uint32_t) {
    // Serves events so that Stop can be clicked between engine steps, and returns 1 once a stop is
    // requested.
    view_.serveEvents();
    return stopRequested_ ? 1 : 0;
}

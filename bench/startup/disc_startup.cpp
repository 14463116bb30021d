// What the menu reads from its disc before its window shows, from an empty
// page cache: the demo disc is published (menusmith --publish) into a folder
// on a disk, every file of it is dropped from the page cache, the disc's
// launcher starts the menu, and once the menu says its window is up
// (MENU_PRINT_TITLE) the pages of the disc's files that are in memory are
// counted. Also prints the size of the runtime the disc carries.
//
//   disc_startup MENUSMITH DEMO_DISC [--runtime FOLDER] [--work FOLDER] [--iso]
//
// --runtime puts another gathered runtime on the disc in place of the one
// Publish chose (to compare runtimes); --work names where the disc is
// written (default: the system's temporary folder; it must not be tmpfs).
// The kernel reads ahead of every page a program touches, as far as the
// medium's setting says (printed): a DVD drive 128 KiB, a virtual disk often
// megabytes. --iso starts the menu from an ISO 9660 image of the disc
// mounted with fuseiso, which reads ahead as a DVD drive does, without root.
// Needs a display: `make disc-startup` runs it under xvfb-run.

#include "pagecache.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr double mebibyte = 1024.0 * 1024.0;

QStringList filesBelow(const QString& folder) {
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    return files;
}

qint64 bytesBelow(const QString& folder) {
    qint64 bytes = 0;
    for (const QString& file : filesBelow(folder))
        bytes += QFileInfo(file).size();
    return bytes;
}

bool copyTree(const QString& from, const QString& to) {
    for (const QString& file : filesBelow(from)) {
        const QString copy = to + u'/' + QDir(from).relativeFilePath(file);
        if (!QDir().mkpath(QFileInfo(copy).absolutePath()) || !QFile::copy(file, copy))
            return false;
    }
    return true;
}

// Runs a helper program to its end; its output when it failed.
std::optional<QString> run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (process.waitForFinished(600000) && process.exitStatus() == QProcess::NormalExit &&
        process.exitCode() == 0)
        return std::nullopt;
    return program + u": "_s + process.errorString() + u' ' +
           QString::fromLocal8Bit(process.readAll());
}

int fail(const QString& message) {
    std::fprintf(stderr, "disc_startup: %s\n", qPrintable(message));
    return 1;
}

struct Read {
    QString file;
    qint64 bytes;
};

// Starts the disc's launcher and waits for the menu's window; the time it
// took, or nothing when no window came.
std::optional<qint64> startMenu(QProcess& menu, const QString& disc) {
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"MENU_PRINT_TITLE"_s, u"1"_s);
    environment.remove(u"QT_QPA_PLATFORM"_s);
    menu.setProcessEnvironment(environment);
    menu.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    menu.start(u"sh"_s, {disc + u"/menu.sh"_s});
    QByteArray said;
    const QDeadlineTimer deadline(std::chrono::minutes(2));
    while (!said.contains('\n') && menu.state() != QProcess::NotRunning && !deadline.hasExpired()) {
        menu.waitForReadyRead(100);
        said += menu.readAllStandardOutput();
    }
    if (!said.startsWith("window: "))
        return std::nullopt;
    const qint64 milliseconds = clock.elapsed();
    // Its first frame is painted once the event loop runs.
    QThread::msleep(500);
    return milliseconds;
}

std::vector<Read> residentFiles(const QString& disc) {
    std::vector<Read> reads;
    for (const QString& file : filesBelow(disc)) {
        if (const qint64 bytes = pagecache::residentBytes(file); bytes > 0)
            reads.push_back({QDir(disc).relativeFilePath(file), bytes});
    }
    std::sort(reads.begin(), reads.end(),
              [](const Read& a, const Read& b) { return a.bytes > b.bytes; });
    return reads;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    auto option = [&arguments](const QString& name) {
        const qsizetype at = arguments.indexOf(name);
        if (at < 0 || at + 1 >= arguments.size())
            return QString();
        const QString value = arguments.at(at + 1);
        arguments.remove(at, 2);
        return value;
    };
    QString runtime = option(u"--runtime"_s);
    if (!runtime.isEmpty())
        runtime = QFileInfo(runtime).absoluteFilePath();
    QString work = option(u"--work"_s);
    if (work.isEmpty())
        work = QDir::tempPath();
    const bool iso = arguments.removeAll(u"--iso"_s) > 0;
    if (arguments.size() != 2)
        return fail(u"usage: disc_startup MENUSMITH DEMO_DISC [--runtime FOLDER] "
                    "[--work FOLDER] [--iso]"_s);
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return fail(u"the menu needs a display: run it under xvfb-run"_s);
    if (const QString reason = pagecache::unevictable(work); !reason.isEmpty())
        return fail(reason);

    QTemporaryDir folder(work + u"/disc-startup-XXXXXX"_s);
    if (!folder.isValid())
        return fail(u"no temporary folder in "_s + work);
    const QString published = folder.filePath(u"disc"_s);
    if (const auto failed = run(arguments.at(0), {u"--publish"_s, arguments.at(1), published}))
        return fail(*failed);
    const QString publishedRuntime = published + u"/discmenu-runtime"_s;
    if (!runtime.isEmpty() &&
        (!QDir(publishedRuntime).removeRecursively() || !copyTree(runtime, publishedRuntime)))
        return fail(u"cannot put "_s + runtime + u" on the disc"_s);

    // The disc the menu starts from: the folder, or its image mounted.
    QString disc = published;
    if (iso) {
        const QString image = folder.filePath(u"disc.iso"_s);
        disc = folder.filePath(u"mounted"_s);
        if (const auto failed = run(u"xorriso"_s, {u"-as"_s, u"mkisofs"_s, u"-quiet"_s, u"-R"_s,
                                                   u"-J"_s, u"-o"_s, image, published}))
            return fail(*failed);
        if (!QDir().mkpath(disc))
            return fail(u"cannot make "_s + disc);
        // kernel_cache keeps what was read in the page cache when the file is opened again.
        if (const auto failed = run(u"fuseiso"_s, {image, disc, u"-o"_s, u"kernel_cache"_s}))
            return fail(*failed + u"(fuseiso and fusermount come with Debian's fuseiso)"_s);
    }
    const auto unmount = qScopeGuard([&] {
        if (iso)
            run(u"fusermount"_s, {u"-u"_s, disc});
    });
    const QStringList files = filesBelow(disc);
    for (const QString& file : files) {
        if (!pagecache::evict(file))
            return fail(u"cannot drop "_s + file + u" from the page cache"_s);
    }
    qint64 left = 0;
    for (const QString& file : files)
        left += qMax<qint64>(0, pagecache::residentBytes(file));

    QProcess menu;
    const std::optional<qint64> milliseconds = startMenu(menu, disc);
    const std::vector<Read> reads = residentFiles(disc);
    menu.kill();
    menu.waitForFinished();
    if (!milliseconds)
        return fail(u"the menu showed no window"_s);

    qint64 resident = 0;
    std::printf("Files of the disc in memory once the window showed (%lld ms after the start):\n",
                static_cast<long long>(*milliseconds));
    for (const Read& read : reads) {
        resident += read.bytes;
        std::printf("  %10.2f MiB  %s\n", read.bytes / mebibyte, qPrintable(read.file));
    }
    const qint64 runtimeBytes = bytesBelow(publishedRuntime);
    std::printf("the disc:                        %s, reads ahead %d KiB\n",
                iso ? "ISO 9660 image (fuseiso)" : "folder", pagecache::readAheadKiB(disc));
    std::printf("left in memory after eviction:   %.2f MiB\n", left / mebibyte);
    std::printf("read before the window showed:   %.2f MiB (%lld bytes)\n", resident / mebibyte,
                static_cast<long long>(resident));
    std::printf("runtime on the disc:             %.2f MiB (%lld bytes)\n", runtimeBytes / mebibyte,
                static_cast<long long>(runtimeBytes));
    std::printf("whole disc:                      %.2f MiB\n", bytesBelow(published) / mebibyte);
    return 0;
}

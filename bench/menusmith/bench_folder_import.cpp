// "Import a folder…" on a folder of 200 installers in 20 subfolders that lies
// in the project already (so nothing is copied): the time from the folder
// chosen to the records shown in the Database panel, with the folder's
// subfolders added as categories, all ticked; then its undo and redo.
// Goal: the import under 2 s.
//
//   bench_folder_import [rounds]

#include "databasepanel.h"
#include "folderimport.h"
#include "importlistmodel.h"
#include "recordlisttools.h"

#include <editorstate.h>
#include <project.h>
#include <projecthistory.h>
#include <prompts.h>
#include <uitexts.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// writeInstallers puts installer i into "Vendor NN" with NN = i % 20, so each subfolder gets ten;
// installer 37, for example, becomes "Vendor 17/Setup 037.exe".
constexpr int kInstallers = 200;
constexpr int kSubfolders = 20;
// 200 files of 256 KiB make 50 MiB of installers on disk.
constexpr qsizetype kInstallerSize = 256 * 1024;

// Answers every question with its default; no dialog is ever shown.
class DefaultPrompts : public Prompts {
public:
    // Returns the default answer the caller offers, and the input box returns its preset text, so
    // every question goes on as if confirmed; the file, folder and colour dialogs return nothing,
    // as when cancelled.
    Answer messageBox(const QString&, const QString&, Buttons, Icon, Answer answer) override {
        return answer;
    }
    std::optional<QString> inputBox(const QString&, const QString&, const QString& text) override {
        return text;
    }
    std::optional<QString> openFileDialog(const FileDialogRequest&) override { return {}; }
    std::optional<QString> saveFileDialog(const FileDialogRequest&) override { return {}; }
    std::optional<QString> folderDialog(const FileDialogRequest&) override { return {}; }
    std::optional<QColor> colourDialog(const QColor&, const QList<QColor>&) override { return {}; }
};

bool writeInstallers(const QString& folder) {
    QByteArray bytes(kInstallerSize, 'x');
    // Every file is filled with 'x' except its first two bytes, which are "MZ", the header of a
    // DOS or Windows executable.
    bytes.replace(0, 2, "MZ");
    for (int i = 0; i < kInstallers; ++i) {
        const QString sub =
            folder + QStringLiteral("/Vendor %1").arg(i % kSubfolders, 2, 10, QChar(u'0'));
        QDir().mkpath(sub);
        QFile file(sub + QStringLiteral("/Setup %1.exe").arg(i, 3, 10, QChar(u'0')));
        // Failing to open a file or writing fewer bytes than asked stops at once; main then exits
        // with 1.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return false;
    }
    return true;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    QTemporaryDir dir;
    const QString projectFolder = dir.path() + QStringLiteral("/disc");
    const QString installers = projectFolder + QStringLiteral("/setups");
    if (!writeInstallers(installers)) {
        std::fprintf(stderr, "cannot write the installers in %s\n", qPrintable(dir.path()));
        return 1;
    }

    UiTexts texts(u"EN");
    DefaultPrompts prompts;
    EditorState state;
    Project project;
    project.setFile(projectFolder + QStringLiteral("/config.ini"));
    ProjectHistory history(project, texts);
    QWidget window;
    auto* panel = new DatabasePanel(history, state, texts, prompts, &window);
    auto* tools = new RecordListTools(*panel, history, state, texts, prompts);
    // The review step ticks every entry of the list and returns true, so all 200 installers go
    // forward without a dialog.
    tools->folderImport().setReview([](ImportListModel& list) {
        list.setAllTicked(true);
        return true;
    });
    window.resize(800, 600);
    window.show();

    std::vector<double> imports;
    std::vector<double> undos;
    std::vector<double> redos;
    QElapsedTimer clock;
    // Each round starts from an empty project with categories enabled and a cleared history, so
    // the import adds the 20 categories afresh and undo reverts only this import.
    for (int round = 0; round < rounds; ++round) {
        ConfigFile empty;
        empty.categoriesEnabled = true;
        project.setContent(empty, QStringLiteral("NO"));
        history.clear();
        // Events left over from the reset run before the clock starts, so they are not timed.
        QCoreApplication::processEvents();

        clock.start();
        const int added = tools->folderImport().importFolder(installers);
        // Events run inside the timed span, so the Database panel's refresh counts in the import's
        // figure; undo and redo are timed the same way.
        QCoreApplication::processEvents();
        imports.push_back(clock.nsecsElapsed() / 1e6);
        // Any count other than 200 records and 20 categories means the import went wrong, and the
        // timings would mean nothing.
        if (added != kInstallers || project.categories().size() != kSubfolders) {
            std::fprintf(stderr, "imported %d records, %d categories\n", added,
                         int(project.categories().size()));
            return 1;
        }
        clock.start();
        history.stack().undo();
        QCoreApplication::processEvents();
        undos.push_back(clock.nsecsElapsed() / 1e6);
        clock.start();
        history.stack().redo();
        QCoreApplication::processEvents();
        redos.push_back(clock.nsecsElapsed() / 1e6);
    }
    std::printf("folder import of %d installers (%lld KiB each) in %d subfolders, %d rounds\n",
                kInstallers, static_cast<long long>(kInstallerSize / 1024), kSubfolders, rounds);
    std::printf("  import (list, records, categories, panel): median %.1f ms, max %.1f ms "
                "(goal < 2000 ms)\n",
                median(imports), *std::max_element(imports.begin(), imports.end()));
    std::printf("  undo: median %.1f ms; redo: median %.1f ms\n", median(undos), median(redos));
    // Exits with 0 when the median import is under 2 s, with 2 when it is not, and with 1 for the
    // earlier failures.
    return median(imports) < 2000.0 ? 0 : 2;
}

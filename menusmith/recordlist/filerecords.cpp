/*
 * Turns dropped or chosen files into menu records. filesToImport and filesInFolder gather the
 * files, walking folders recursively and leaving out hidden entries and any config.ini, each with
 * its folder relative to a base. addFileRecords then copies them into the project through
 * ProjectImport and builds an AppEntry for each placed file with recordForFile. It hands these,
 * with any new categories, to the history as one import.
 */
#include "filerecords.h"

#include <configvalues.h>
#include <filedialogs.h>
#include <project.h>
#include <projecthistory.h>
#include <projectimport.h>
#include <recordpickers.h>
#include <unsetvalue.h>

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

bool isLeftOut(const QFileInfo& file) {
    // config.ini is matched in any letter case.
    return file.isHidden() || file.fileName().compare(u"config.ini", Qt::CaseInsensitive) == 0;
}

// The files below folder, with their folders relative to base.
void addFolder(QList<FileToImport>& files, const QString& folder, const QDir& base,
               const UiTexts& texts) {
    QStringList found;
    QDirIterator walk(folder, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        const QFileInfo file = walk.nextFileInfo();
        // Nor what hidden folders hold.
        const QString relative = base.relativeFilePath(file.absoluteFilePath());
        // isLeftOut catches hidden files, but a file inside a hidden folder is not hidden itself.
        // So the relative path is checked for a leading dot or a dot after a slash, as in
        // .git/config or docs/.cache/a.pdf.
        if (!isLeftOut(file) && !relative.startsWith(u'.') && !relative.contains(u"/."))
            found.append(file.absoluteFilePath());
    }
    // A case-insensitive sort on full paths gives one order, however the file system lists
    // entries.
    std::sort(found.begin(), found.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    for (const QString& path : std::as_const(found)) {
        // The folder kept is the file's own folder relative to base, empty for a file directly in
        // base. With base /a and file /a/tools/x.exe it is tools.
        QString relative = base.relativeFilePath(QFileInfo(path).absolutePath());
        if (relative == u".")
            relative.clear();
        files.append({path, relative, recordKindOf(path, texts)});
    }
}

RecordPicker installPickerFor(ImportKind kind) {
    switch (kind) {
    case ImportKind::Program:
        return RecordPicker::InstallProgram;
    case ImportKind::Archive:
        return RecordPicker::InstallZip;
    default:
        return RecordPicker::InstallDocument;
    }
}

// The kind that the copy's subfolder is first proposed for: the one all the
// files share, else programs, what discs mostly carry.
ImportKind sharedKind(const QList<FileRecord>& records) {
    // An empty list falls back to programs, and so do mixed kinds, such as one program and one
    // document.
    const ImportKind first = records.isEmpty() ? ImportKind::Program : records.first().file.kind;
    const bool shared =
        std::all_of(records.cbegin(), records.cend(),
                    [first](const FileRecord& each) { return each.file.kind == first; });
    return shared ? first : ImportKind::Program;
}

} // namespace

QList<FileToImport> filesToImport(const QStringList& paths, const UiTexts& texts) {
    QList<FileToImport> files;
    for (const QString& path : paths) {
        const QFileInfo info(path);
        if (info.isDir())
            addFolder(files, info.absoluteFilePath(), info.absoluteDir(), texts);
        else if (info.isFile() && !isLeftOut(info))
            files.append({info.absoluteFilePath(), QString(), recordKindOf(path, texts)});
    }
    return files;
}

QList<FileToImport> filesInFolder(const QString& folder, const UiTexts& texts) {
    QList<FileToImport> files;
    addFolder(files, folder, QDir(folder), texts);
    return files;
}

QString recordNameOf(const QString& path) {
    return QFileInfo(path).completeBaseName();
}

AppEntry recordForFile(const QString& projectFolder, const QString& path, ImportKind kind) {
    AppEntry record;
    record.name = recordNameOf(path);
    // The optional fields start unset. The picker's fields for the stored path then fill in the
    // install command and the folder, matched by the control names Text13 and Text14.
    record.picture = configvalue::unset;
    record.installCaption = configvalue::unset;
    record.folder = configvalue::unset;
    record.extraCaption = configvalue::unset;
    record.extraCommand = configvalue::unset;
    const QString stored = storedPath(projectFolder, path);
    for (const auto& [control, value] :
         pickedFields(installPickerFor(kind), stored, QFileInfo(path).fileName())) {
        if (control == u"Text13")
            record.installCommand = value;
        else if (control == u"Text14")
            record.folder = unsetvalue::stored(value);
    }
    return record;
}

QString currentCategory(const Project& project, int currentRecord) {
    // Empty when categories are off or there are none. Otherwise it is the current record's
    // category if it is still in the list, else the first category, as for a row out of range.
    if (!project.categoriesEnabled() || project.categories().isEmpty())
        return {};
    if (currentRecord >= 0 && currentRecord < project.records().size()) {
        const QString& category = project.records().at(currentRecord).category;
        if (project.categories().contains(category))
            return category;
    }
    return project.categories().first();
}

int addFileRecords(ProjectHistory& history, const UiTexts& texts, Prompts& prompts, int row,
                   const QList<FileRecord>& records) {
    if (records.isEmpty())
        return 0;
    const Project& project = history.project();
    QList<IncomingFile> incoming;
    incoming.reserve(records.size());
    for (const FileRecord& each : records)
        incoming.append({each.file.path, each.file.folder});
    // The loop reads placed by the same index as records, so it counts on one placed path per
    // record, in the same order.
    const QStringList placed =
        ProjectImport(project.folder(), texts, prompts).bringInAll(incoming, sharedKind(records));
    QList<AppEntry> made;
    made.reserve(records.size());
    QStringList newCategories;
    for (qsizetype i = 0; i < records.size(); ++i) {
        AppEntry record = recordForFile(project.folder(), placed.at(i), records.at(i).file.kind);
        // The name and category chosen for each file replace those that recordForFile derived.
        record.name = records.at(i).name;
        record.category =
            project.categoriesEnabled() ? records.at(i).category : configvalue::noCategory;
        // A category the project lacks is collected once, so the history adds it together with the
        // records.
        if (project.categoriesEnabled() && !record.category.isEmpty() &&
            !project.categories().contains(record.category) &&
            !newCategories.contains(record.category))
            newCategories.append(record.category);
        made.append(record);
    }
    history.importRecords(row, made, newCategories);
    // Returns the number of records added, 0 for an empty list.
    return int(made.size());
}

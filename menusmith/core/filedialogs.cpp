/*
 * Shows the open and save dialogs through Prompts and splits the answer into DialogResults, then
 * turns a chosen absolute path into the form a project stores. A path inside the project folder
 * becomes relative with "\" separators; one outside keeps its absolute form in native separators.
 * All three stored forms rely on below, which compares cleaned paths written with "/".
 */
#include "filedialogs.h"

#include <QDir>

#include <algorithm>
#include <optional>

namespace {

// The results are cleared first, so a cancelled dialog, or an answer of only spaces, leaves
// dialogResult false and every text empty.
bool takeAnswer(DialogResults& results, const std::optional<QString>& answer) {
    results = DialogResults{};
    if (answer && !answer->trimmed().isEmpty())
        setDialogResults(results, *answer);
    return results.dialogResult;
}

QString withFinalSlash(QString folder) {
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

// The part of path below folder, or nothing when path does not lie in it.
std::optional<QString> below(const QString& folder, const QString& path) {
    // Without this check an empty folder would clean to "" and gain a final "/", and every
    // absolute path would then count as below it.
    if (folder.isEmpty() || QDir::isRelativePath(path))
        return std::nullopt;
    const QString base = withFinalSlash(QDir::cleanPath(QDir::fromNativeSeparators(folder)));
    const QString clean = QDir::cleanPath(QDir::fromNativeSeparators(path));
    // The folder itself, with or without its final "/", gives an empty relative part, which
    // callers tell apart from nothing.
    if (withFinalSlash(clean) == base)
        return QString();
    // The base ends with "/", so "/disc/apps2/a.exe" does not count as below "/disc/apps".
    if (!clean.startsWith(base))
        return std::nullopt;
    return clean.mid(base.size());
}

QString backslashed(QString path) {
    return path.replace(u'/', u'\\');
}

} // namespace

void setDialogResults(DialogResults& results, const QString& chosenPath) {
    results.dialogPath = chosenPath.trimmed();
    // The cut falls after the last separator of either kind: "C:\disc\setup.exe" splits into
    // "C:\disc\" and "setup.exe". With no separator, both searches give -1, the cut is 0, the
    // folder is empty and the whole path is the file name.
    const qsizetype cut =
        std::max(results.dialogPath.lastIndexOf(u'/'), results.dialogPath.lastIndexOf(u'\\')) + 1;
    results.dialogFolder = results.dialogPath.left(cut);
    results.dialogFileName = results.dialogPath.mid(cut);
    results.dialogResult = true;
}

bool showOpenDialog(Prompts& prompts, DialogResults& results, const QString& title,
                    const QList<Prompts::FileFilter>& filters, const QString& initialFolder,
                    const QString& defaultExtension) {
    Prompts::FileDialogRequest request;
    request.title = title;
    request.filters = filters;
    request.defaultExtension = defaultExtension;
    request.initialFolder = initialFolder;
    return takeAnswer(results, prompts.openFileDialog(request));
}

bool showSaveDialog(Prompts& prompts, DialogResults& results, const QString& title,
                    const QList<Prompts::FileFilter>& filters, const QString& initialFolder,
                    const QString& suggestedName, const QString& defaultExtension) {
    Prompts::FileDialogRequest request;
    request.title = title;
    request.filters = filters;
    request.defaultExtension = defaultExtension;
    request.initialFolder = initialFolder;
    request.suggestedName = suggestedName;
    return takeAnswer(results, prompts.saveFileDialog(request));
}

QString storedPath(const QString& projectFolder, const QString& absolutePath) {
    // A relative path is taken as relative to the project already and only gets "\" separators.
    if (QDir::isRelativePath(absolutePath))
        return backslashed(absolutePath);
    if (const auto relative = below(projectFolder, absolutePath))
        return backslashed(*relative);
    return QDir::toNativeSeparators(absolutePath);
}

bool liesInFolder(const QString& projectFolder, const QString& path) {
    return QDir::isRelativePath(path) || below(projectFolder, path).has_value();
}

QString storedFolder(const QString& projectFolder, const QString& absoluteFolder) {
    if (absoluteFolder.isEmpty())
        return {};
    if (QDir::isRelativePath(absoluteFolder)) {
        QString folder = backslashed(absoluteFolder);
        if (!folder.endsWith(u'\\'))
            folder += u'\\';
        return folder;
    }
    if (const auto relative = below(projectFolder, absoluteFolder))
        return relative->isEmpty() ? QString() : backslashed(withFinalSlash(*relative));
    // A folder outside the project keeps its absolute form, cleaned and with its final separator
    // in the platform's own form.
    return QDir::toNativeSeparators(withFinalSlash(QDir::cleanPath(absoluteFolder)));
}

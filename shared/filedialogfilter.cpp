/*
 * Decides which files a file dialog lists, in place of the source file-system model's own name
 * filtering. setSourceModel makes that model keep the names its filter rejects as disabled rows,
 * filterAcceptsRow then hides every file that matches() turns down, and flags enables each row
 * that is left. matches() passes folders, an empty pattern list, "*.*" and any whole-name wildcard
 * match without regard to case; off Windows, a lone "*.exe" pattern also passes the system's
 * programs.
 */
#include "filedialogfilter.h"

#include "programstart.h"

#include <QFileInfo>
#include <QFileSystemModel>
#include <QRegularExpression>

namespace {

#ifndef Q_OS_WIN
// The execute bit is enough; failing that, programKind judges the file by its name and the head
// that ProgramFile::inspect reads, and only the two script kinds count as programs.
bool isProgram(const QFileInfo& info) {
    if (info.isExecutable())
        return true;
    const ProgramFile file = ProgramFile::inspect(info.filePath());
    const ProgramKind kind = programKind(info.fileName(), file.head);
    return kind == ProgramKind::Script || kind == ProgramKind::ScriptWithoutShebang;
}
#endif

// The wildcard must cover the whole name in any letter case: "*.TXT" accepts "readme.txt" but not
// "readme.txt.bak".
bool matchesPattern(const QString& name, const QString& pattern) {
    return QRegularExpression::fromWildcard(pattern, Qt::CaseInsensitive).match(name).hasMatch();
}

} // namespace

FileDialogFilter::FileDialogFilter(QObject* parent)
    : QSortFilterProxyModel(parent) {}

void FileDialogFilter::setSourceModel(QAbstractItemModel* model) {
    QSortFilterProxyModel::setSourceModel(model);
    // Every file stays in the dialog's model; filterAcceptsRow decides.
    if (auto* files = qobject_cast<QFileSystemModel*>(model))
        files->setNameFilterDisables(true);
}

Qt::ItemFlags FileDialogFilter::flags(const QModelIndex& index) const {
    // The dialog's model disables the names its own filter rejects; every row
    // shown here has been accepted.
    Qt::ItemFlags result = QSortFilterProxyModel::flags(index);
    if (index.isValid())
        result |= Qt::ItemIsEnabled;
    return result;
}

bool FileDialogFilter::matches(const QString& filePath, const QStringList& patterns) {
    const QFileInfo info(filePath);
    if (patterns.isEmpty() || info.isDir())
        return true;
    const QString name = info.fileName();
    for (const QString& pattern : patterns) {
        if (pattern == u"*.*" || matchesPattern(name, pattern))
            return true;
    }
#ifndef Q_OS_WIN
    // The program rule holds only when "*.exe", in any case, is the sole pattern; with "*.exe" and
    // "*.bat" together, an executable named "setup" is hidden.
    if (patterns.size() == 1 && patterns.first().compare(u"*.exe", Qt::CaseInsensitive) == 0)
        return isProgram(info);
#endif
    return false;
}

bool FileDialogFilter::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
    // Without a file-system model there are no name filters to read, so every row is shown.
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (!files)
        return true;
    const QModelIndex index = files->index(sourceRow, 0, sourceParent);
    if (files->isDir(index))
        return true;
    return matches(files->filePath(index), files->nameFilters());
}

/*
 * A flat table over one Row per file. The constructor proposes each row's name, category and tick.
 * data, setData and flags make the Name column checkable and editable, the Category column
 * editable, and the File column read-only. tickedRecords then collects the edited records of the
 * ticked rows, in order.
 */
#include "importlistmodel.h"

#include <uitexts.h>

#include <QDir>
#include <QFileInfo>

ImportListModel::ImportListModel(const QList<FileToImport>& files, const QString& defaultCategory,
                                 const UiTexts& texts, QObject* parent)
    : QAbstractTableModel(parent)
    , m_texts(texts) {
    m_rows.reserve(files.size());
    for (const FileToImport& file : files) {
        // Takes the first folder of the path: "Tools/a" gives "Tools", and "" gives "", so files
        // at the top get defaultCategory.
        const QString subfolder = file.folder.section(u'/', 0, 0);
        // Anything else, a document, starts unticked.
        const bool ticked = file.kind == ImportKind::Program || file.kind == ImportKind::Archive;
        m_rows.append(
            {{file, recordNameOf(file.path), subfolder.isEmpty() ? defaultCategory : subfolder},
             ticked});
    }
}

int ImportListModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells have no children here.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int ImportListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ImportListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const Row& row = m_rows.at(index.row());
    // Only the Name column carries the tick box.
    if (role == Qt::CheckStateRole && index.column() == NameColumn)
        return row.ticked ? Qt::Checked : Qt::Unchecked;
    // Display and Edit answer the same text, so an editor opens on the current value.
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    switch (index.column()) {
    case NameColumn:
        return row.record.name;
    case CategoryColumn:
        return row.record.category;
    case FileColumn: {
        const QString name = QFileInfo(row.record.file.path).fileName();
        const QString& folder = row.record.file.folder;
        // The folder and the file's name, e.g. "Tools/a" and "x.exe" give "Tools/a/x.exe", shown
        // with the system's separators.
        return QDir::toNativeSeparators(folder.isEmpty() ? name : folder + u'/' + name);
    }
    default:
        return {};
    }
}

bool ImportListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid())
        return false;
    Row& row = m_rows[index.row()];
    if (role == Qt::CheckStateRole && index.column() == NameColumn)
        row.ticked = value.value<Qt::CheckState>() == Qt::Checked;
    else if (role == Qt::EditRole && index.column() == NameColumn)
        row.record.name = value.toString();
    else if (role == Qt::EditRole && index.column() == CategoryColumn)
        row.record.category = value.toString().trimmed();
    else
        return false;
    // Tells the view which role changed, so only that part of the cell is redrawn.
    emit dataChanged(index, index, {role});
    return true;
}

Qt::ItemFlags ImportListModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags result = QAbstractTableModel::flags(index);
    if (index.column() == NameColumn)
        result |= Qt::ItemIsUserCheckable | Qt::ItemIsEditable;
    else if (index.column() == CategoryColumn)
        result |= Qt::ItemIsEditable;
    return result;
}

QVariant ImportListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case NameColumn:
        return m_texts.text(u"impColumnName");
    case CategoryColumn:
        return m_texts.text(u"impColumnCategory");
    case FileColumn:
        return m_texts.text(u"impColumnFile");
    default:
        return {};
    }
}

void ImportListModel::setTicked(int row, bool ticked) {
    // Goes through setData, so a single row's change is signalled like a click.
    setData(index(row, NameColumn), ticked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
}

void ImportListModel::setAllTicked(bool ticked) {
    // Sets every row directly and then signals once for the whole Name column instead of once per
    // row; an empty list signals nothing.
    for (Row& row : m_rows)
        row.ticked = ticked;
    if (!m_rows.isEmpty())
        emit dataChanged(index(0, NameColumn), index(rowCount() - 1, NameColumn),
                         {Qt::CheckStateRole});
}

QList<FileRecord> ImportListModel::tickedRecords() const {
    QList<FileRecord> records;
    for (const Row& row : m_rows) {
        if (row.ticked)
            records.append(row.record);
    }
    return records;
}

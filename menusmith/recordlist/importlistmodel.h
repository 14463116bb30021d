#pragma once

#include "filerecords.h"

#include <QAbstractTableModel>
#include <QList>

class UiTexts;

// The files of a folder to import, one row each, with a tick box and the name
// and category the record will get; the author edits them before they are
// added. Programs and archives start ticked, documents (manuals, pictures,
// the installers' own data files) unticked. A file's first subfolder below
// the imported folder is proposed as its category, defaultCategory for the
// files at the top.
class ImportListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { NameColumn, CategoryColumn, FileColumn, ColumnCount };

    ImportListModel(const QList<FileToImport>& files, const QString& defaultCategory,
                    const UiTexts& texts, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    bool isTicked(int row) const { return m_rows.at(row).ticked; }
    void setTicked(int row, bool ticked);
    void setAllTicked(bool ticked);
    // The records to make: the ticked rows, in order.
    QList<FileRecord> tickedRecords() const;

private:
    struct Row {
        FileRecord record;
        bool ticked = false;
    };
    QList<Row> m_rows;
    const UiTexts& m_texts;
};

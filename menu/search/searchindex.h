#pragma once

#include "apptable.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The applications the menu lists, each with its name and description folded
// once, so that a query is a substring scan per application and word.
class SearchIndex {
public:
    SearchIndex() = default;
    // rows: every application of the table, in file order. With categories
    // on, categories holds the drop-down's names: an application listed
    // under none of them is never shown by the menu and cannot be found.
    SearchIndex(const AppTable::Rows& rows, const std::optional<QStringList>& categories);

    // How many applications a search can find.
    int size() const { return int(m_entries.size()); }

    // The rows, in file order, whose name or description holds every word of
    // query, each folded by foldForSearch; every row that can be found for a
    // query without words.
    QList<int> matches(QStringView query) const;

    // The category row is listed under; empty without categories.
    QString categoryOf(int row) const { return m_categories.value(row); }

private:
    struct Entry {
        int row;
        QString folded; // name, line break, description
    };
    QList<Entry> m_entries;
    QStringList m_categories; // by row
};

/*
 * Builds the search index from the application table and answers queries against it. The
 * constructor folds each row's name, and its description when set, into one text. With categories
 * on, it skips rows under no drop-down category and records the category of each kept row. matches
 * folds the query, splits it into words and keeps the rows whose text holds all of them.
 */
#include "searchindex.h"

#include "configvalues.h"
#include "searchfold.h"

#include <algorithm>

SearchIndex::SearchIndex(const AppTable::Rows& rows, const std::optional<QStringList>& categories) {
    const QStringList& names = rows[AppTable::Name];
    const QStringList& descriptions = rows[AppTable::Description];
    const QStringList& rowCategories = rows[AppTable::Category];
    m_entries.reserve(names.size());
    // Sized to every table row, not only the kept ones, so that categoryOf can index it by table
    // row.
    if (categories)
        m_categories.resize(names.size());
    for (int row = 0; row < names.size(); ++row) {
        if (categories) {
            const QString category = rowCategories.value(row);
            // find_if takes the first drop-down name the row belongs to, so a row under several is
            // labelled with the earliest.
            const auto listed =
                std::find_if(categories->cbegin(), categories->cend(), [&](const QString& name) {
                    return AppTable::belongsTo(category, name);
                });
            if (listed == categories->cend())
                continue;
            m_categories[row] = *listed;
        }
        // "NO" is no description, and must not be found by "no".
        const QString description = descriptions.value(row);
        QString text = foldForSearch(names[row]);
        if (!configvalue::isUnset(description))
            text += u'\n' + foldForSearch(description);
        m_entries.append({row, text});
    }
}

QList<int> SearchIndex::matches(QStringView query) const {
    // A query that folds to nothing has no words, and all_of over no words is true, so every entry
    // matches.
    const QStringList words = foldForSearch(query).split(u' ', Qt::SkipEmptyParts);
    QList<int> rows;
    rows.reserve(m_entries.size());
    for (const Entry& entry : m_entries) {
        const bool found = std::all_of(words.cbegin(), words.cend(), [&](const QString& word) {
            return entry.folded.contains(word);
        });
        if (found)
            rows.append(entry.row);
    }
    return rows;
}

#include "apptable.h"

#include "systemcommands.h"

namespace {

QString at(const QStringList& list, int row) {
    return row >= 0 && row < list.size() ? list[row] : QString();
}

} // namespace

void AppTable::fill(const QList<AppEntry>& apps, TargetSystem system) {
    for (const AppEntry& app : apps) {
        m_visible[Name].append(app.name);
        m_visible[Description].append(app.description);
        m_visible[Picture].append(app.picture);
        m_visible[InstallCaption].append(app.installCaption);
        m_visible[Folder].append(app.folder);
        m_visible[ExtraCaption].append(app.extraCaption);
        m_visible[InstallCommand].append(commandOn(app, CommandButton::Install, system));
        m_visible[ExtraCommand].append(commandOn(app, CommandButton::Extra, system));
        // The categories as read are the master list from the start.
        m_master[Category].append(app.category);
    }
}

void AppTable::copyToMasters() {
    const int rows = visibleCount();
    for (int row = 0; row < rows; ++row) {
        // List1 is still empty here, so this adds empty entries behind the
        // categories already read; the filter counts rows by the names only.
        for (int field = 0; field < kFieldCount; ++field)
            m_master[field].append(at(m_visible[field], row));
    }
}

bool AppTable::belongsTo(QStringView rowCategory, QStringView category) {
    // A name written with a trailing blank in both places must not hide its
    // applications.
    return rowCategory.trimmed() == category;
}

void AppTable::filter(const QString& category) {
    for (QStringList& list : m_visible)
        list.clear();
    const int rows = masterCount();
    for (int row = 0; row < rows; ++row) {
        if (!belongsTo(at(m_master[Category], row), category))
            continue;
        for (int field = 0; field < kFieldCount; ++field)
            m_visible[field].append(at(m_master[field], row));
    }
}

void AppTable::showRows(Rows from, const QList<int>& rows) {
    for (int field = 0; field < kFieldCount; ++field) {
        QStringList& list = m_visible[field];
        list.clear();
        list.reserve(rows.size());
        for (const int row : rows)
            list.append(at(from[field], row));
    }
}

QString AppTable::visible(Field field, int row) const {
    return at(m_visible[field], row);
}

QString AppTable::master(Field field, int row) const {
    return at(m_master[field], row);
}

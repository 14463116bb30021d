/*
 * Project holds the open config.ini's content. Each operation ignores an index outside the list or
 * a value equal to the current one. Otherwise it changes the content and reports through changed,
 * which emits the operation's own signal and then recomputes "modified". "Modified" formats the
 * content as a save would, reads the bytes back, and compares the result with m_saved. m_saved is
 * set on open, on save, on New, and by takeOpenedAsSaved.
 */
#include "project.h"

#include "filedialogs.h"

#include <configvalues.h>
#include <uilanguage.h>

#include <QFileInfo>

#include <algorithm>
#include <utility>

namespace {

bool isGeneralSetting(ConfigTag tag) {
    // The range compare relies on the tags from Title to AboutText being declared one after
    // another in ConfigTag.
    return (tag >= ConfigTag::Title && tag <= ConfigTag::AboutText) || tag == ConfigTag::Language;
}

// True when index names an entry of list (or, with room 1, the place after
// the last one). The windows ask only for entries that exist.
template <typename T>
bool isIndexOf(const QList<T>& list, int index, int room = 0) {
    // With room 1 a list of 3 entries accepts 0 to 3, where 3 inserts at the end. Q_ASSERT stops a
    // debug build on a bad index; in a release build the function only returns false and the
    // caller does nothing.
    const bool valid = index >= 0 && index < list.size() + room;
    Q_ASSERT(valid);
    return valid;
}

// The eight settings that a save writes as "NO" when they are empty.
constexpr ConfigTag firstUnsetToNo = ConfigTag::Title;
constexpr ConfigTag lastUnsetToNo = ConfigTag::AboutText;

} // namespace

// The layout starts as "NO", as for a file without layout lines. m_saved then holds what this
// empty content reads back as, so a new Project starts unmodified.
Project::Project(QObject* parent)
    : QObject(parent)
    , m_layoutText(configvalue::unset) {
    // Nothing to lose yet.
    m_saved = asWritten().value_or(ConfigFile{});
}

void Project::setFile(const QString& path) {
    DialogResults parts;
    // An empty path leaves both parts empty, which is how "no file" is held. The folder part comes
    // from an absolute path that QFileInfo writes with "/", so it ends with "/".
    if (!path.isEmpty())
        setDialogResults(parts, QFileInfo(path).absoluteFilePath());
    if (parts.dialogPath == m_file)
        return;
    m_file = parts.dialogPath;
    m_folder = parts.dialogFolder;
    emit fileChanged(m_file);
}

QString Project::setting(ConfigTag tag) const {
    // A tag outside the general settings gives an empty text and never reaches generalSetting.
    const QString* value = isGeneralSetting(tag) ? generalSetting(m_content, tag) : nullptr;
    return value ? *value : QString();
}

void Project::setSetting(ConfigTag tag, const QString& value) {
    Q_ASSERT(isGeneralSetting(tag));
    // The assert vanishes in release builds, so the check is repeated before the pointer is used.
    QString* setting = isGeneralSetting(tag) ? generalSetting(m_content, tag) : nullptr;
    if (!setting || *setting == value)
        return;
    *setting = value;
    changed(&Project::settingChanged, tag);
}

void Project::setEncoding(CodePage encoding) {
    if (m_content.encoding == encoding)
        return;
    m_content.encoding = encoding;
    changed(&Project::encodingChanged, encoding);
}

void Project::setRecord(int row, const AppEntry& record) {
    if (!isIndexOf(m_content.apps, row) || m_content.apps.at(row) == record)
        return;
    m_content.apps[row] = record;
    changed(&Project::recordChanged, row);
}

void Project::insertRecord(int row, const AppEntry& record) {
    if (!isIndexOf(m_content.apps, row, 1))
        return;
    m_content.apps.insert(row, record);
    changed(&Project::recordInserted, row);
}

void Project::removeRecord(int row) {
    if (!isIndexOf(m_content.apps, row))
        return;
    m_content.apps.removeAt(row);
    changed(&Project::recordRemoved, row);
}

void Project::moveRecord(int from, int to) {
    // Both ends must be existing rows, so a move to the bottom passes the last row, not the size.
    if (!isIndexOf(m_content.apps, from) || !isIndexOf(m_content.apps, to) || from == to)
        return;
    m_content.apps.move(from, to);
    changed(&Project::recordMoved, from, to);
}

void Project::insertRecords(int row, const QList<AppEntry>& records) {
    if (!isIndexOf(m_content.apps, row, 1) || records.isEmpty())
        return;
    // The gap is opened with default records and then overwritten with the imported ones, in their
    // order.
    m_content.apps.insert(row, records.size(), AppEntry{});
    std::copy(records.cbegin(), records.cend(), m_content.apps.begin() + row);
    emit recordsReset();
    changed(&Project::recordsInserted, row, int(records.size()));
}

void Project::removeRecords(int row, int count) {
    // Both the first and the last row of the range must exist. With 5 records, row 3 and count 2
    // end at row 4 and are taken, but count 3 would end at row 5 and is refused. Only recordsReset
    // reports the removal.
    if (count <= 0 || !isIndexOf(m_content.apps, row) ||
        !isIndexOf(m_content.apps, row + count - 1))
        return;
    m_content.apps.remove(row, count);
    changed(&Project::recordsReset);
}

void Project::reorderRecords(const QList<int>& order) {
    const QList<AppEntry>& records = m_content.apps;
    QList<bool> taken(records.size(), false);
    // The size must match first. Then each row must lie in range, and std::exchange returns the
    // mark it replaces, so a row seen twice fails. On 3 records, {2,0,1} passes, while {1,0,1}
    // fails at its second 1.
    const bool permutation =
        order.size() == records.size() && std::all_of(order.cbegin(), order.cend(), [&](int row) {
            return row >= 0 && row < taken.size() && !std::exchange(taken[row], true);
        });
    Q_ASSERT(permutation);
    if (!permutation)
        return;
    // The new list is built from the old one, read through records, and replaces it only once
    // complete.
    QList<AppEntry> reordered;
    reordered.reserve(records.size());
    for (int row : order)
        reordered.append(records.at(row));
    m_content.apps = std::move(reordered);
    emit recordsReset();
    changed(&Project::recordsReordered, order);
}

void Project::setCategoriesEnabled(bool enabled) {
    if (m_content.categoriesEnabled == enabled)
        return;
    m_content.categoriesEnabled = enabled;
    changed(&Project::categoriesEnabledChanged, enabled);
}

void Project::addCategory(const QString& name) {
    // Any name is appended, including an empty one or a repeated one, and the change is always
    // reported.
    m_content.categories.append(name);
    changed(&Project::categoriesChanged);
}

void Project::renameCategory(int index, const QString& name) {
    if (!isIndexOf(m_content.categories, index) || m_content.categories.at(index) == name)
        return;
    m_content.categories[index] = name;
    changed(&Project::categoriesChanged);
}

void Project::removeCategory(int index) {
    if (!isIndexOf(m_content.categories, index))
        return;
    m_content.categories.removeAt(index);
    changed(&Project::categoriesChanged);
}

void Project::moveCategory(int from, int to) {
    const QStringList& names = m_content.categories;
    if (!isIndexOf(names, from) || !isIndexOf(names, to) || from == to)
        return;
    m_content.categories.move(from, to);
    changed(&Project::categoryMoved, from, to);
}

void Project::setLayoutText(const QString& text) {
    if (m_layoutText == text)
        return;
    m_layoutText = text;
    changed(&Project::layoutTextChanged, text);
}

void Project::setContent(const ConfigFile& content, const QString& layoutText) {
    m_content = content;
    m_layoutText = layoutText;
    // Every general setting and the language are announced whether or not they changed, so each
    // view reads the new content afresh. updateModified comes last, once every value is in place.
    for (int t = int(firstUnsetToNo); t <= int(lastUnsetToNo); ++t)
        emit settingChanged(ConfigTag(t));
    emit settingChanged(ConfigTag::Language);
    emit encodingChanged(m_content.encoding);
    // The categories before the records, which are shown with them.
    emit categoriesEnabledChanged(m_content.categoriesEnabled);
    emit categoriesChanged();
    emit recordsReset();
    emit layoutTextChanged(m_layoutText);
    updateModified();
}

void Project::open(const QString& path, const OpenedProject& opened) {
    setFile(path);
    // [LING] as the Text panel offers it: a value written by hand that names
    // neither language keeps the system's.
    ConfigFile content = opened.config;
    // A language that discLanguageCode does not recognise becomes empty. m_saved takes this
    // cleaned content, not the raw file.
    content.language = discLanguageCode(content.language).value_or(QString());
    m_saved = content;
    setContent(content, opened.layoutText);
}

void Project::takeOpenedAsSaved() {
    // If the content cannot be written at the moment, the earlier saved state stays.
    m_saved = asWritten().value_or(m_saved);
    updateModified();
}

void Project::startNew(const QString& path) {
    setFile(path);
    // What the new file reads as: nothing at all.
    m_saved = projectFromBytes(QByteArrayView()).config;
    m_content.codePage.clear();
    if (m_content.encoding != CodePage::Windows1252)
        setEncoding(CodePage::Windows1252);
    else
        updateModified();
}

ConfigFile Project::contentToWrite() const {
    ConfigFile written = m_content;
    for (int t = int(firstUnsetToNo); t <= int(lastUnsetToNo); ++t) {
        QString* setting = generalSetting(written, ConfigTag(t));
        // Only the copy gets "NO"; m_content keeps the empty text, so the panels still show an
        // empty field.
        if (setting->isEmpty())
            *setting = configvalue::unset;
    }
    return written;
}

ConfigWriteResult Project::tryEncoding(CodePage encoding) const {
    ConfigFile config = contentToWrite();
    // Only the copy takes the tried encoding; the project's own encoding is left as it is.
    config.encoding = encoding;
    ConfigWriteResult result;
    formatConfig(config, m_layoutText, &result);
    return result;
}

ConfigWriteResult Project::save() {
    // On failure m_saved and the modified flag stay as they were, and the caller gets the result
    // with its reason.
    const ConfigWriteResult result = writeConfig(contentToWrite(), m_layoutText, m_file);
    if (!result.ok)
        return result;
    // m_saved is the content read back from its formatted bytes, the same form updateModified
    // compares. This way a value that the format changes does not count as a change.
    m_saved = asWritten().value_or(m_saved);
    updateModified();
    return result;
}

std::optional<ConfigFile> Project::asWritten() const {
    ConfigWriteResult result;
    const QByteArray bytes = formatConfig(contentToWrite(), m_layoutText, &result);
    if (!result.ok)
        return std::nullopt;
    return projectFromBytes(bytes).config;
}

void Project::updateModified() {
    const std::optional<ConfigFile> written = asWritten();
    // Content that cannot be formatted counts as modified. The signal fires only when the flag
    // flips, not on every change.
    const bool modified = !written || !(*written == m_saved);
    if (modified == m_modified)
        return;
    m_modified = modified;
    emit modifiedChanged(modified);
}

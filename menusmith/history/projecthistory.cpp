/*
 * Turns each change the editor makes to the project into one step on a QUndoStack. push() runs the
 * step's redo at once, so the change is made by pushing it. Every method first checks its rows or
 * indices and compares against the current value, and returns without a step when nothing would
 * change or an argument is out of range. The steps hold references to the Project, so it must
 * outlive the stack.
 */
#include "projecthistory.h"

#include "historysteps.h"

#include <fieldkeys.h>
#include <project.h>
#include <uitexts.h>

#include <algorithm>

using namespace Qt::StringLiterals;

ProjectHistory::ProjectHistory(Project& project, const UiTexts& texts, QObject* parent)
    : QObject(parent)
    , m_project(project)
    , m_texts(texts) {}

// An out-of-range row gives an empty name, and the step text then names no record.
QString ProjectHistory::recordName(int row) const {
    return row >= 0 && row < m_project.records().size() ? m_project.records().at(row).name
                                                        : QString();
}

QString ProjectHistory::fieldChange(QStringView key) const {
    return m_texts.text(u"hisSetting").arg(m_texts.text(key));
}

// A value equal to the current one pushes nothing, so focus moves or repeated signals add no step.
void ProjectHistory::setSetting(ConfigTag tag, const QString& value) {
    if (m_project.setting(tag) == value)
        return;
    m_stack.push(
        new SettingStep(m_project, tag, fieldChange(fieldKey(tag)), value, m_typingSession));
}

// A new session number stops the next SettingStep from merging into the one before.
void ProjectHistory::endTyping() {
    ++m_typingSession;
}

void ProjectHistory::setEncoding(CodePage encoding) {
    const CodePage before = m_project.encoding();
    if (before == encoding)
        return;
    Project& project = m_project;
    // before is captured now, while the project still has it; the undo call would otherwise read
    // the new encoding.
    m_stack.push(new HistoryStep(
        fieldChange(u"fldCodePage"), [&project, encoding] { project.setEncoding(encoding); },
        [&project, before] { project.setEncoding(before); }));
}

void ProjectHistory::setRecord(int row, const AppEntry& record) {
    // Besides the row bounds, an identical record makes no step.
    if (row < 0 || row >= m_project.records().size() || m_project.records().at(row) == record)
        return;
    const AppEntry before = m_project.records().at(row);
    Project& project = m_project;
    m_stack.push(new HistoryStep(
        m_texts.text(u"hisChangeRecord").arg(record.name),
        [&project, row, record] { project.setRecord(row, record); },
        [&project, row, before] { project.setRecord(row, before); }));
}

void ProjectHistory::insertRecord(int row, const AppEntry& record) {
    // row may equal the record count: the record is appended, and undo removes it from that same
    // row.
    if (row < 0 || row > m_project.records().size())
        return;
    Project& project = m_project;
    m_stack.push(new HistoryStep(
        m_texts.text(u"hisAddRecord"),
        [&project, row, record] { project.insertRecord(row, record); },
        [&project, row] { project.removeRecord(row); }));
}

void ProjectHistory::removeRecord(int row) {
    if (row < 0 || row >= m_project.records().size())
        return;
    // The record is copied whole, so undo can insert it back at its row.
    const AppEntry before = m_project.records().at(row);
    Project& project = m_project;
    m_stack.push(new HistoryStep(
        m_texts.text(u"hisDeleteRecord").arg(before.name),
        [&project, row] { project.removeRecord(row); },
        [&project, row, before] { project.insertRecord(row, before); }));
}

void ProjectHistory::moveRecord(int from, int to) {
    const qsizetype count = m_project.records().size();
    // Both ends must be existing rows; undo is the move from to back to from.
    if (from == to || from < 0 || to < 0 || from >= count || to >= count)
        return;
    Project& project = m_project;
    m_stack.push(new HistoryStep(
        m_texts.text(u"hisMoveRecord").arg(recordName(from)),
        [&project, from, to] { project.moveRecord(from, to); },
        [&project, from, to] { project.moveRecord(to, from); }));
}

void ProjectHistory::importRecords(int row, const QList<AppEntry>& records,
                                   const QStringList& newCategories) {
    // An empty import makes no step, not an empty one in the history.
    if (row < 0 || row > m_project.records().size() || records.isEmpty())
        return;
    Project& project = m_project;
    // The parent does nothing itself; its children do the work, and its text gives the record
    // count.
    auto* step = new HistoryStep(
        m_texts.text(u"hisImportRecords").arg(records.size()), [] {}, [] {});
    // Children run in order and are undone in reverse: the categories first.
    for (const QString& name : newCategories) {
        // Example: with three categories and new ones "A" and "B", redo appends them at 3 and 4;
        // undo removes the records first, then index 4, then index 3, each time the last one.
        new HistoryStep(
            {}, [&project, name] { project.addCategory(name); },
            [&project] { project.removeCategory(int(project.categories().size()) - 1); }, step);
    }
    // The count is taken now, so undo removes exactly the rows that were inserted.
    const int count = int(records.size());
    new HistoryStep(
        {}, [&project, row, records] { project.insertRecords(row, records); },
        [&project, row, count] { project.removeRecords(row, count); }, step);
    m_stack.push(step);
}

void ProjectHistory::sortRecords(const QList<int>& order) {
    // An order of the wrong length, or one already ascending such as the unchanged 0, 1, 2, makes
    // no step.
    if (order.size() != m_project.records().size() || std::is_sorted(order.cbegin(), order.cend()))
        return;
    // What takes it back: each record to the row it came from.
    QList<int> back(order.size(), -1);
    for (int row = 0; row < order.size(); ++row) {
        const int from = order.at(row);
        // An index out of range or used twice means order is no permutation, and no step is
        // pushed. Example: order {2, 0, 1} gives back {1, 2, 0}.
        if (from < 0 || from >= back.size() || back.at(from) != -1)
            return;
        back[from] = row;
    }
    Project& project = m_project;
    m_stack.push(new HistoryStep(
        m_texts.text(u"hisSortRecords"), [&project, order] { project.reorderRecords(order); },
        [&project, back] { project.reorderRecords(back); }));
}

// No-op when already in that state; undo restores the opposite value, which the check guarantees
// was the previous one.
void ProjectHistory::setCategoriesEnabled(bool enabled) {
    if (m_project.categoriesEnabled() == enabled)
        return;
    Project& project = m_project;
    m_stack.push(new HistoryStep(
        fieldChange(u"fldCategoriesOn"),
        [&project, enabled] { project.setCategoriesEnabled(enabled); },
        [&project, enabled] { project.setCategoriesEnabled(!enabled); }));
}

void ProjectHistory::addCategory(const QString& name) {
    Project& project = m_project;
    // The index is the category count before the add, where the new one lands, so undo removes
    // that index.
    const int index = int(m_project.categories().size());
    m_stack.push(new HistoryStep(
        m_texts.text(u"hisAddCategory").arg(name), [&project, name] { project.addCategory(name); },
        [&project, index] { project.removeCategory(index); }));
}

void ProjectHistory::renameCategory(int index, const QString& name) {
    // A name equal to the current one makes no step.
    if (index < 0 || index >= m_project.categories().size() ||
        m_project.categories().at(index) == name)
        return;
    const QString before = m_project.categories().at(index);
    Project& project = m_project;
    auto* step = new HistoryStep(
        m_texts.text(u"hisRenameCategory").arg(before, name),
        [&project, index, name] { project.renameCategory(index, name); },
        [&project, index, before] { project.renameCategory(index, before); });
    // The records filed under the old name follow it, as children of the step.
    const QList<AppEntry>& records = m_project.records();
    // Each record filed under the old name gets a child step; redo renames the category before
    // them, and undo restores the records before the old name comes back.
    for (int row = 0; row < records.size(); ++row) {
        if (records.at(row).category != before)
            continue;
        AppEntry renamed = records.at(row);
        renamed.category = name;
        const AppEntry old = records.at(row);
        new HistoryStep(
            {}, [&project, row, renamed] { project.setRecord(row, renamed); },
            [&project, row, old] { project.setRecord(row, old); }, step);
    }
    m_stack.push(step);
}

void ProjectHistory::removeCategory(int index) {
    if (index < 0 || index >= m_project.categories().size())
        return;
    const QString name = m_project.categories().at(index);
    Project& project = m_project;
    m_stack.push(new HistoryStep(
        m_texts.text(u"hisRemoveCategory").arg(name),
        [&project, index] { project.removeCategory(index); },
        [&project, index, name] {
            // Back in its place: added last, then moved there.
            project.addCategory(name);
            // After the add the category is last, at count - 1; moving it to index puts the rest
            // back in their old order.
            project.moveCategory(int(project.categories().size()) - 1, index);
        }));
}

void ProjectHistory::moveCategory(int from, int to) {
    const qsizetype count = m_project.categories().size();
    if (from == to || from < 0 || to < 0 || from >= count || to >= count)
        return;
    const QString name = m_project.categories().at(from);
    Project& project = m_project;
    m_stack.push(new HistoryStep(
        m_texts.text(u"hisMoveCategory").arg(name),
        [&project, from, to] { project.moveCategory(from, to); },
        [&project, from, to] { project.moveCategory(to, from); }));
}

void ProjectHistory::setLayoutText(const QString& text) {
    const QString before = m_project.layoutText();
    if (before == text)
        return;
    Project& project = m_project;
    m_stack.push(new HistoryStep(
        m_texts.text(u"hisLayout"), [&project, text] { project.setLayoutText(text); },
        [&project, before] { project.setLayoutText(before); }));
}

// A nested begin is ignored, so the inner changes join the outer group and a single endGroup
// closes it.
void ProjectHistory::beginGroup(const QString& text) {
    if (m_groupOpen)
        return;
    m_stack.beginMacro(text);
    m_groupOpen = true;
}

void ProjectHistory::endGroup() {
    if (!m_groupOpen)
        return;
    m_stack.endMacro();
    m_groupOpen = false;
}

void ProjectHistory::clear() {
    // An open group goes with the rest.
    m_stack.clear();
    // Reset so the next beginGroup opens a fresh macro instead of being ignored.
    m_groupOpen = false;
}

#include "databasepanel.h"

#include "recordeditor.h"

#include <configvalues.h>
#include <editorstate.h>
#include <project.h>
#include <projecthistory.h>
#include <uitexts.h>
#include <unsetvalue.h>

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QPushButton* makeButton(const QString& name, const QString& caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    return button;
}

// The fields that are "not set" when empty: the picture, the captions, the
// commands and the folder (a name or description may stay empty).
constexpr QString AppEntry::*unsettableFields[] = {
    &AppEntry::picture, &AppEntry::installCaption, &AppEntry::installCommand,
    &AppEntry::folder,  &AppEntry::extraCaption,   &AppEntry::extraCommand};

AppEntry shownRecord(AppEntry record) {
    for (QString AppEntry::*field : unsettableFields)
        record.*field = unsetvalue::shown(record.*field);
    return record;
}

AppEntry storedRecord(AppEntry record) {
    for (QString AppEntry::*field : unsettableFields)
        record.*field = unsetvalue::stored(record.*field);
    return record;
}

} // namespace

DatabasePanel::DatabasePanel(ProjectHistory& history, EditorState& state, const UiTexts& texts,
                             Prompts& prompts, QWidget* parent)
    : QWidget(parent)
    , m_history(history)
    , m_project(history.project())
    , m_state(state)
    , m_texts(texts) {
    setObjectName(u"ApplicationsPanel"_s);

    auto* listFrame = new QGroupBox(texts.text(u"Frame10"), this);
    listFrame->setObjectName(u"Frame10"_s);
    m_names = new QListWidget(listFrame);
    m_names->setObjectName(u"List2"_s);
    m_names->setSelectionMode(QAbstractItemView::SingleSelection);
    auto* listLayout = new QVBoxLayout(listFrame);
    listLayout->addWidget(m_names);

    auto* editButtons = new QFrame(this);
    editButtons->setObjectName(u"Frame19"_s);
    m_add = makeButton(u"Command5"_s, texts.text(u"Command5"), editButtons);
    m_modify = makeButton(u"Command4"_s, texts.text(u"Command4"), editButtons);
    m_delete = makeButton(u"Command6"_s, texts.text(u"Command6"), editButtons);
    auto* editLayout = new QVBoxLayout(editButtons);
    editLayout->addWidget(m_add);
    editLayout->addWidget(m_modify);
    editLayout->addWidget(m_delete);

    auto* moveButtons = new QFrame(this);
    moveButtons->setObjectName(u"Frame20"_s);
    m_up = makeButton(u"Command8"_s, {}, moveButtons);
    m_up->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    m_down = makeButton(u"Command9"_s, {}, moveButtons);
    m_down->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    auto* moveLayout = new QVBoxLayout(moveButtons);
    moveLayout->addWidget(m_up);
    moveLayout->addWidget(m_down);

    auto* side = new QVBoxLayout;
    side->addWidget(editButtons);
    side->addStretch();
    side->addWidget(moveButtons);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(listFrame, 1);
    layout->addLayout(side);

    // Not in the layout: it lies over the whole panel while a record is edited.
    m_editor = new RecordEditor(m_project, state, texts, prompts, this);
    m_editor->hide();
    // Room for the form it covers the panel with, or its fields would overlap.
    setMinimumSize(m_editor->minimumSizeHint());

    connect(m_names, &QListWidget::currentRowChanged, this, [this](int row) {
        // Only a row that the author selected (click or arrow keys). The list
        // also makes its first row current, unselected, when it gets the focus
        // from the keyboard; taking that as a choice would let Delete remove a
        // record that was never chosen.
        if (row >= 0 && m_names->item(row)->isSelected())
            selectRecord(row);
    });
    connect(m_names, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { selectRecord(m_names->row(item)); });
    connect(m_add, &QPushButton::clicked, this, &DatabasePanel::addRecord);
    connect(m_modify, &QPushButton::clicked, this, &DatabasePanel::modifyRecord);
    connect(m_delete, &QPushButton::clicked, this, &DatabasePanel::deleteRecord);
    connect(m_up, &QPushButton::clicked, this, &DatabasePanel::moveUp);
    connect(m_down, &QPushButton::clicked, this, &DatabasePanel::moveDown);
    connect(m_editor->okButton(), &QPushButton::clicked, this, &DatabasePanel::confirmRecord);
    connect(m_editor->cancelButton(), &QPushButton::clicked, this, &DatabasePanel::cancelRecord);

    const Project& project = m_project;
    connect(&project, &Project::recordsReset, this, &DatabasePanel::showAllRecords);
    connect(&project, &Project::recordInserted, this, &DatabasePanel::showInsertedRecord);
    connect(&project, &Project::recordRemoved, this, &DatabasePanel::showRemovedRecord);
    connect(&project, &Project::recordMoved, this, &DatabasePanel::showMovedRecord);
    connect(&project, &Project::recordChanged, this, &DatabasePanel::showChangedRecord);
    connect(&project, &Project::categoriesChanged, this, &DatabasePanel::showCategoryChoices);
    connect(&project, &Project::categoriesEnabledChanged, this, &DatabasePanel::showCategoriesOn);
    showCategoryChoices();
    showCategoriesOn(project.categoriesEnabled());
    showAllRecords();
}

void DatabasePanel::showAllRecords() {
    // currentRecord keeps its value and the edit fields show that record.
    {
        const QSignalBlocker quiet(m_names);
        m_names->clear();
        for (const AppEntry& record : m_project.records())
            m_names->addItem(record.name);
    }
    selectRow(-1);
    showCurrentRecord();
}

void DatabasePanel::showInsertedRecord(int row) {
    {
        const QSignalBlocker quiet(m_names);
        m_names->insertItem(row, m_project.records().at(row).name);
    }
    // A record brought back by undo is the one the author looks for.
    if (!isEditing()) {
        selectRow(row);
        selectRecord(row);
    }
}

void DatabasePanel::showRemovedRecord(int row) {
    {
        const QSignalBlocker quiet(m_names);
        delete m_names->takeItem(row);
    }
    // currentRecord stays, so the record that moved up is now the one that
    // Modify, Delete and the moves act on; the list shows it selected rather
    // than leaving a next Delete to remove a record nobody sees chosen.
    if (!isEditing()) {
        selectRow(hasCurrentRecord() ? m_state.currentRecord : -1);
        showCurrentRecord();
    }
}

void DatabasePanel::showMovedRecord(int from, int to) {
    {
        const QSignalBlocker quiet(m_names);
        m_names->insertItem(to, m_names->takeItem(from));
    }
    // The current record goes along, whether moved or moved back by undo.
    if (m_state.currentRecord == from && !isEditing()) {
        selectRow(to);
        selectRecord(to);
    }
}

void DatabasePanel::showChangedRecord(int row) {
    if (QListWidgetItem* item = m_names->item(row))
        item->setText(m_project.records().at(row).name);
    // Changed back by undo: Modify must not open on the values undone.
    if (row == m_state.currentRecord && !isEditing())
        showCurrentRecord();
    // The editor's copy of the names must show a renamed record too: Modify
    // opens the editor without refreshing it.
    copyNamesToEditor();
}

void DatabasePanel::showCategoryChoices() {
    m_editor->setCategoryChoices(m_project.categories());
    // The rebuilt drop-down must still show the current record's category, or
    // the next OK would store whatever the rebuild left selected.
    if (m_project.categoriesEnabled() && hasCurrentRecord())
        m_editor->setCategory(m_project.records().at(m_state.currentRecord).category);
}

void DatabasePanel::showCategoriesOn(bool on) {
    m_editor->setCategoriesShown(on);
    if (on && hasCurrentRecord())
        m_editor->setCategory(m_project.records().at(m_state.currentRecord).category);
}

bool DatabasePanel::isEditing() const {
    return !m_editor->isHidden();
}

bool DatabasePanel::hasCurrentRecord() const {
    return m_state.currentRecord >= 0 && m_state.currentRecord < m_project.records().size();
}

int DatabasePanel::selectedRow() const {
    const QList<QListWidgetItem*> selected = m_names->selectedItems();
    return selected.isEmpty() ? -1 : m_names->row(selected.first());
}

void DatabasePanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    m_editor->setGeometry(rect());
}

void DatabasePanel::showRecord(int row) {
    if (isEditing() || row < -1 || row >= m_names->count())
        return;
    if (row < 0)
        selectRow(-1);
    else
        m_names->setCurrentRow(row);
    selectRecord(row);
}

void DatabasePanel::editRecord(int row) {
    if (isEditing() || row < 0 || row >= m_project.records().size())
        return;
    showRecord(row);
    modifyRecord();
}

void DatabasePanel::selectRecord(int row) {
    m_state.currentRecord = row;
    showCurrentRecord();
}

void DatabasePanel::showCurrentRecord() {
    const int current = m_state.currentRecord;
    const AppEntry record = hasCurrentRecord() ? m_project.records().at(current) : AppEntry{};
    m_editor->setFields(shownRecord(record));
    if (current > -1 && m_project.categoriesEnabled())
        m_editor->setCategory(record.category);
    copyNamesToEditor();
    emit currentRecordShown(current);
}

void DatabasePanel::copyNamesToEditor() {
    QStringList names;
    names.reserve(m_project.records().size());
    for (const AppEntry& each : m_project.records())
        names.append(each.name);
    m_editor->setNames(names, selectedRow());
}

void DatabasePanel::selectRow(int row) {
    // Chosen here, not by the author: no record is selected by it.
    const QSignalBlocker quiet(m_names);
    m_names->setCurrentRow(row);
    if (row < 0)
        m_names->clearSelection();
}

void DatabasePanel::setBrowsingEnabled(bool enabled) {
    // Covered by the editor, but still reachable with the keyboard otherwise.
    for (QWidget* control : {static_cast<QWidget*>(m_names), static_cast<QWidget*>(m_add),
                             static_cast<QWidget*>(m_modify), static_cast<QWidget*>(m_delete),
                             static_cast<QWidget*>(m_up), static_cast<QWidget*>(m_down)})
        control->setEnabled(enabled);
}

void DatabasePanel::openEditor() {
    setBrowsingEnabled(false);
    m_editor->setGeometry(rect());
    m_editor->show();
    m_editor->raise();
    emit editingChanged(true);
}

void DatabasePanel::closeEditor() {
    m_editor->hide();
    setBrowsingEnabled(true);
    emit editingChanged(false);
}

void DatabasePanel::addRecord() {
    openEditor();
    // After the current record; when that lies beyond the end (the last record
    // was deleted, or a shorter project was opened) the new one goes last.
    const int position = std::clamp(m_state.currentRecord + 1, 0, int(m_project.records().size()));
    AppEntry added;
    added.category = configvalue::noCategory;
    // Added and filled in: one step, closed with the editor.
    m_history.beginGroup(m_texts.text(u"hisAddRecord"));
    m_history.insertRecord(position, added);
    selectRow(position);
    selectRecord(position);
}

void DatabasePanel::modifyRecord() {
    // Nothing to edit: OK would have no record to store into.
    if (!hasCurrentRecord())
        return;
    showCurrentRecord();
    openEditor();
}

void DatabasePanel::deleteRecord() {
    if (!hasCurrentRecord())
        return;
    const QString name = m_project.records().at(m_state.currentRecord).name;
    m_history.removeRecord(m_state.currentRecord);
    emit statusMessage(m_texts.text(u"stsRecordDeleted").arg(name));
}

void DatabasePanel::moveUp() {
    const int above = hasCurrentRecord() ? shownNeighbour(m_state.currentRecord, -1) : -1;
    if (above < 0)
        return;
    m_history.moveRecord(m_state.currentRecord, above);
    selectRow(above);
    selectRecord(above);
}

void DatabasePanel::moveDown() {
    const int below = hasCurrentRecord() ? shownNeighbour(m_state.currentRecord, 1) : -1;
    if (below < 0)
        return;
    m_history.moveRecord(m_state.currentRecord, below);
    selectRow(below);
    selectRecord(below);
}

int DatabasePanel::shownNeighbour(int row, int step) const {
    for (int next = row + step; next >= 0 && next < m_names->count(); next += step) {
        if (!m_names->isRowHidden(next))
            return next;
    }
    return -1;
}

void DatabasePanel::confirmRecord() {
    closeEditor();
    if (hasCurrentRecord()) {
        AppEntry stored = storedRecord(m_editor->fields());
        stored.category =
            m_project.categoriesEnabled() ? m_editor->category() : configvalue::noCategory;
        m_history.setRecord(m_state.currentRecord, stored);
        // As stored: a field typed as "NO" shows empty, as it reads back.
        showCurrentRecord();
    }
    m_history.endGroup();
}

void DatabasePanel::cancelRecord() {
    closeEditor();
    showCurrentRecord();
    m_history.endGroup();
}

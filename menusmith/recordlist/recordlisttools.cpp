/*
 * Adds a filter box and a sort button above the Database panel's name list and keeps the list in
 * step with the project. The filter hides rows, which applyFilter redoes after each record signal,
 * and the panel is kept off hidden or reordered records. An event filter on the viewport takes the
 * drops: the list's own drag becomes a moveRecord step, and local files become records through a
 * queued addFiles. Everything that changes the project refuses while the panel is editing.
 */
#include "recordlisttools.h"

#include "filerecords.h"
#include "recordfilter.h"
#include "recordorder.h"

#include <databasepanel.h>
#include <editorstate.h>
#include <project.h>
#include <projecthistory.h>
#include <uitexts.h>

#include <QBoxLayout>
#include <QDataStream>
#include <QDropEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

// Only local files count, so links such as http URLs are skipped; an empty answer means the drop
// is refused.
QStringList localFiles(const QMimeData& mime) {
    QStringList paths;
    for (const QUrl& url : mime.urls()) {
        if (url.isLocalFile())
            paths.append(url.toLocalFile());
    }
    return paths;
}

} // namespace

RecordListTools::RecordListTools(DatabasePanel& panel, ProjectHistory& history, EditorState& state,
                                 const UiTexts& texts, Prompts& prompts)
    : QObject(&panel)
    , m_panel(panel)
    , m_history(history)
    , m_project(history.project())
    , m_state(state)
    , m_texts(texts)
    , m_prompts(prompts)
    , m_folderImport(history, state, texts, prompts, &panel)
    , m_names(panel.nameList()) {
    // The new widgets share the list's parent, and they go into its layout at the top only when
    // that layout is a box layout.
    m_filter = new QLineEdit(m_names->parentWidget());
    m_filter->setObjectName(u"TextRecordFilter"_s);
    m_filter->setPlaceholderText(texts.text(u"tipRecordFilter"));
    m_filter->setClearButtonEnabled(true);
    m_filter->setAccessibleName(m_filter->placeholderText());
    m_sort = new QPushButton(texts.text(u"CommandSortRecords"), m_names->parentWidget());
    m_sort->setObjectName(u"CommandSortRecords"_s);
    auto* tools = new QHBoxLayout;
    tools->addWidget(m_filter, 1);
    tools->addWidget(m_sort);
    if (auto* frame = qobject_cast<QBoxLayout*>(m_names->parentWidget()->layout()))
        frame->insertLayout(0, tools);

    // The list's own drag, which the drop below turns into a step of the
    // history rather than letting the view move its rows itself.
    m_names->setDragEnabled(true);
    // The view handles the drag itself, but the drop is taken in eventFilter before the view can
    // move its rows.
    m_names->setDragDropMode(QAbstractItemView::InternalMove);
    m_names->setDropIndicatorShown(true);
    // Kept so eventFilter can recognise the viewport by its pointer alone.
    m_viewport = m_names->viewport();
    m_names->viewport()->setAcceptDrops(true);
    m_names->viewport()->installEventFilter(this);

    // The filter is applied again on every keystroke.
    connect(m_filter, &QLineEdit::textChanged, this, &RecordListTools::applyFilter);
    connect(m_sort, &QPushButton::clicked, this, &RecordListTools::sortByName);
    // Sorting and dropping also check isEditing themselves, so they do not rely on the disabled
    // widgets alone.
    connect(&panel, &DatabasePanel::editingChanged, this, [this](bool editing) {
        m_filter->setEnabled(!editing);
        m_sort->setEnabled(!editing);
    });
    // After the panel, which connected first, has shown the change.
    const Project& project = m_project;
    connect(&project, &Project::recordsReset, this, &RecordListTools::applyFilter);
    connect(&project, &Project::recordInserted, this, &RecordListTools::applyFilter);
    connect(&project, &Project::recordRemoved, this, &RecordListTools::applyFilter);
    connect(&project, &Project::recordMoved, this, &RecordListTools::applyFilter);
    connect(&project, &Project::recordChanged, this, &RecordListTools::applyFilter);
    connect(&project, &Project::recordsInserted, this,
            [this](int first, int) { showInserted(first); });
    connect(&project, &Project::recordsReordered, this, &RecordListTools::followReordered);
}

void RecordListTools::applyFilter() {
    const QString wanted = m_filter->text();
    const QList<AppEntry>& records = m_project.records();
    // Bounded by both counts so that rows the list and the records do not share are left alone.
    for (int row = 0; row < m_names->count() && row < records.size(); ++row)
        m_names->setRowHidden(row, !recordMatches(records.at(row), wanted));
    // Delete and the moves act on the current record: never on one hidden.
    const int current = m_state.currentRecord;
    if (current >= 0 && current < m_names->count() && m_names->isRowHidden(current))
        m_panel.showRecord(-1);
}

void RecordListTools::showInserted(int row) {
    // While a record is being edited, the current record is not switched away from it.
    if (m_panel.isEditing())
        return;
    // The records just made are what the author wants to see.
    if (row < m_names->count() && m_names->isRowHidden(row))
        m_filter->clear();
    m_panel.showRecord(row);
}

void RecordListTools::followReordered(const QList<int>& order) {
    // The order lists the old rows in their new order, so the current record's old row is found
    // there at its new row: with order [2, 0, 1] and record 0 current, it is shown at row 1.
    const int row = int(order.indexOf(m_state.currentRecord));
    if (row >= 0 && !m_panel.isEditing())
        m_panel.showRecord(row);
}

void RecordListTools::sortByName() {
    if (!m_panel.isEditing())
        m_history.sortRecords(orderByName(m_project.records()));
}

int RecordListTools::dropRow(QPointF position) const {
    const QPoint point = position.toPoint();
    const QModelIndex index = m_names->indexAt(point);
    // The upper half of a row drops before it and the lower half after it: at y 60 on row 3 with
    // centre 50, the answer is 4.
    if (index.isValid())
        return point.y() < m_names->visualRect(index).center().y() ? index.row() : index.row() + 1;
    // Below every item, the drop lands after the last visible row: with rows 0 to 5 and rows 4 and
    // 5 hidden, the answer is 4.
    for (int row = m_names->count() - 1; row >= 0; --row) {
        if (!m_names->isRowHidden(row))
            return row + 1;
    }
    // With no visible row, the drop lands after all of them.
    return m_names->count();
}

int RecordListTools::draggedRow(const QMimeData& mime) const {
    const QStringList formats = m_names->model()->mimeTypes();
    if (formats.isEmpty() || !mime.hasFormat(formats.first()))
        return -1;
    // The rows of the dragged items come first, each with its column.
    QDataStream stream(mime.data(formats.first()));
    int row = -1;
    int column = -1;
    stream >> row >> column;
    // A read that failed, or a row past the records, is not taken as the list's own drag.
    return stream.status() == QDataStream::Ok && row < m_project.records().size() ? row : -1;
}

bool RecordListTools::drop(const QMimeData& mime, QPointF position, bool fromList) {
    if (m_panel.isEditing())
        return false;
    const int before = dropRow(position);
    // If the list's own data cannot be read, the drop is treated as a drop of files instead.
    if (const int from = fromList ? draggedRow(mime) : -1; from >= 0) {
        // A drop onto the record's own place is still taken, but it adds no step to the history.
        if (const int to = moveTarget(from, before); to >= 0)
            m_history.moveRecord(from, to);
        return true;
    }
    const QStringList paths = localFiles(mime);
    if (paths.isEmpty())
        return false;
    // Not inside the drop: the copy's question must not keep the file
    // manager waiting for the drop to end.
    QMetaObject::invokeMethod(
        this, [this, paths, before] { addFiles(paths, before); }, Qt::QueuedConnection);
    return true;
}

void RecordListTools::addFiles(const QStringList& paths, int row) {
    if (m_panel.isEditing())
        return;
    // The current record when the call runs, not at the drop, decides the category.
    const QString category = currentCategory(m_project, m_state.currentRecord);
    QList<FileRecord> records;
    for (const FileToImport& file : filesToImport(paths, m_texts))
        records.append({file, recordNameOf(file.path), category});
    // Records may have gone between the drop and this call, so the row is limited to the current
    // count.
    addFileRecords(m_history, m_texts, m_prompts, std::min(row, int(m_project.records().size())),
                   records);
}

bool RecordListTools::eventFilter(QObject* watched, QEvent* event) {
    // Not m_names->viewport(): the list may be half destroyed by now.
    if (watched != m_viewport)
        return false;
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // A drag entering is also a drag move, so one cast serves both events.
        auto* drag = static_cast<QDragMoveEvent*>(event);
        const QMimeData* mime = drag->mimeData();
        if (!mime)
            return false;
        // Another program's list drags rows of its own, not ours.
        if (drag->source() == m_names) {
            // The list's own drag: the view shows where it would land.
            if (event->type() == QEvent::DragMove)
                return false;
            drag->setAccepted(!m_panel.isEditing());
            return true;
        }
        if (m_panel.isEditing() || localFiles(*mime).isEmpty()) {
            drag->ignore();
        } else {
            // Copy tells the file manager that its files stay where they are.
            drag->setDropAction(Qt::CopyAction);
            drag->accept();
        }
        return true;
    }
    case QEvent::Drop: {
        auto* dropped = static_cast<QDropEvent*>(event);
        // A drop without data is not taken.
        const bool taken = dropped->mimeData() && drop(*dropped->mimeData(), dropped->position(),
                                                       dropped->source() == m_names);
        // Never a move: the view would then take the dragged rows out itself.
        dropped->setDropAction(Qt::CopyAction);
        // A drop that was not taken is refused, so the source sees it was not used.
        dropped->setAccepted(taken);
        return true;
    }
    default:
        return false;
    }
}

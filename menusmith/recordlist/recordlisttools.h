#pragma once

#include "folderimport.h"

#include <QList>
#include <QObject>
#include <QPointF>
#include <QStringList>

class DatabasePanel;
class QDropEvent;
class QLineEdit;
class QListWidget;
class QMimeData;
class QPushButton;
class Project;
class ProjectHistory;
class Prompts;
class UiTexts;
struct EditorState;

// What the Database panel's list of records offers for discs with many
// applications: a filter box above it (name, description, command), sorting
// by name, reordering by dragging a record, and files or folders dropped from
// the file manager, each file made a record where it was dropped. The sort,
// a move and a drop are each one step of the project's history; the filter
// only hides rows, so the list's rows stay the project's.
class RecordListTools : public QObject {
    Q_OBJECT

public:
    RecordListTools(DatabasePanel& panel, ProjectHistory& history, EditorState& state,
                    const UiTexts& texts, Prompts& prompts);

    QLineEdit* filterBox() const { return m_filter; }
    FolderImport& folderImport() { return m_folderImport; }

    void sortByName();
    // What a drop at position (in the list's viewport) does with mime, as the
    // drop event does: the list's own drag (fromList) moves the dragged
    // record, local files become records. True when it took the drop.
    bool drop(const QMimeData& mime, QPointF position, bool fromList);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyFilter();
    void showInserted(int row);
    void followReordered(const QList<int>& order);
    // The row before which a drop at position puts what it brings: below the
    // records shown, right after the last of them.
    int dropRow(QPointF position) const;
    // The row a drag of the list's own names started from; -1 for another drag.
    int draggedRow(const QMimeData& mime) const;
    void addFiles(const QStringList& paths, int row);

    DatabasePanel& m_panel;
    ProjectHistory& m_history;
    const Project& m_project;
    EditorState& m_state;
    const UiTexts& m_texts;
    Prompts& m_prompts;
    FolderImport m_folderImport;
    QListWidget* m_names = nullptr; // List2
    QObject* m_viewport = nullptr;  // its viewport, which the drops reach
    QLineEdit* m_filter = nullptr;  // TextRecordFilter
    QPushButton* m_sort = nullptr;  // CommandSortRecords
};

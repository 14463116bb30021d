#pragma once

#include <configfile.h>

#include <QList>
#include <QStringList>
#include <QWidget>

class QListWidget;
class QPushButton;
class Project;
class ProjectHistory;
class Prompts;
class RecordEditor;
class UiTexts;
struct EditorState;

// The Database panel: the list of the project's applications with add,
// modify, delete and reorder, and the record editor that covers the panel
// while a record is edited. The list shows the project's records by name, in
// the same order; add, OK, delete and the moves are steps of the project's
// history. The fields show an unset value ("NO") as empty.
class DatabasePanel : public QWidget {
    Q_OBJECT

public:
    DatabasePanel(ProjectHistory& history, EditorState& state, const UiTexts& texts,
                  Prompts& prompts, QWidget* parent = nullptr);

    bool isEditing() const;

    // Makes record row current and shows it, as a click on its name does;
    // -1 leaves no record current (one the filter hides, for instance).
    void showRecord(int row);
    // Opens the record editor on record row, as a click on its name and Modify
    // do. Nothing happens while a record is being edited or for a row that
    // does not exist.
    void editRecord(int row);

    // The buttons and the record editor, for the main window and for tests.
    RecordEditor* recordEditor() const { return m_editor; }
    // List2, for the tools of the record list (filter, drag and drop).
    QListWidget* nameList() const { return m_names; }

signals:
    // The record editor opened (true) or closed (false). While it is open the
    // main window disables its panel selectors, the designer button and the
    // menu items that would leave the record half-edited.
    void editingChanged(bool editing);
    // The edit fields were filled from record currentRecord (-1 or beyond the
    // end: empty fields), after a click, an add, a delete, a move, a cancel or
    // a file read. The main window shows the number in its Text17.
    void currentRecordShown(int currentRecord);
    // What the status bar says of a change: a record deleted, which Ctrl+Z
    // brings back.
    void statusMessage(const QString& message);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // What the project says it changed.
    void showAllRecords();
    void showInsertedRecord(int row);
    void showRemovedRecord(int row);
    void showMovedRecord(int from, int to);
    void showChangedRecord(int row);
    // The choices of the record editor's category drop-down: every category,
    // in order.
    void showCategoryChoices();
    // Categories on: the record editor shows its category drop-down, and OK
    // stores its choice; off: OK stores "n/a".
    void showCategoriesOn(bool on);

    bool hasCurrentRecord() const;
    int selectedRow() const;
    void selectRecord(int row);
    void showCurrentRecord();
    void copyNamesToEditor();
    // Makes row the list's current and only selected row; -1 for none.
    void selectRow(int row);
    void setBrowsingEnabled(bool enabled);
    void openEditor();
    void closeEditor();

    void addRecord();
    void modifyRecord();
    void deleteRecord();
    void moveUp();
    void moveDown();
    // The nearest row before (step -1) or after (+1) row that the list
    // shows; -1 for none. With a filter on, a move passes the hidden ones.
    int shownNeighbour(int row, int step) const;
    void confirmRecord();
    void cancelRecord();

    ProjectHistory& m_history;
    const Project& m_project;
    EditorState& m_state;
    const UiTexts& m_texts;

    QListWidget* m_names = nullptr;   // List2
    QPushButton* m_add = nullptr;     // Command5
    QPushButton* m_modify = nullptr;  // Command4
    QPushButton* m_delete = nullptr;  // Command6
    QPushButton* m_up = nullptr;      // Command8
    QPushButton* m_down = nullptr;    // Command9
    RecordEditor* m_editor = nullptr; // Frame99
};

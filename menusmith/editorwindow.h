#pragma once

#include "editorstate.h"
#include "project.h"
#include "projecthistory.h"
#include "uitexts.h"

#include <QList>
#include <QMainWindow>
#include <QPointer>

#include <memory>

class CategoriesPanel;
class CheckWindow;
class DatabasePanel;
class Desktop;
class IconsPanel;
class LayoutDesigner;
class Prompts;
class PublishWindow;
class QAction;
class QMenu;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class RecentProjects;
class RecordListTools;
class TextPanel;
struct DialogResults;
struct Finding;
struct PublishResult;

// The editor's main window: a view of the open project in five panels, the
// project's lifecycle (new, open, save, save as, recent projects, exit), its
// undo history, the designer button, the test run, the help page and the
// maker's links. It owns the project, its history, the editor-wide values and
// the language texts that every other editor window reads. The title names the
// project and marks unsaved changes.
class EditorWindow : public QMainWindow {
    Q_OBJECT

public:
    enum class Panel { File, Text, Icons, Database, Categories };

    // language is "IT" or "EN"; programFolder holds the Help folder and, for
    // the test run, the installed menu program (the application's folder when
    // empty).
    EditorWindow(const QString& language, Prompts& prompts, Desktop& desktop,
                 const QString& programFolder = {}, QWidget* parent = nullptr);
    ~EditorWindow() override;

    Project& project() { return m_project; }
    ProjectHistory& history() { return m_history; }
    EditorState& state() { return m_state; }
    const UiTexts& texts() const { return m_texts; }

    Panel currentPanel() const;
    void selectPanel(Panel panel);

    // The operations of the buttons and menu items.
    void newProject();
    void openProject();
    // Opens path without a dialog, as the command line asks; false when it
    // cannot be read (the message has been shown).
    bool openProjectFile(const QString& path);
    // Save asks before it overwrites the file; a save that works says so in
    // the status bar.
    void saveProject();
    // Saves the project as a config.ini in a folder the author chooses, with
    // the files it names there (when the author agrees); the project then
    // lives there.
    void saveProjectAs();
    void exitEditor();
    void openDesigner();
    void testRun();
    void openHelp();
    void showAbout();
    // Checks the saved config.ini and lists what would fail on the end
    // user's machine; unsaved changes are saved first when the author agrees.
    void checkDisc();
    // Makes the saved project into a disc folder with the menu runtime, in a
    // folder the author chooses, while the window stays responsive; unsaved
    // changes are saved first when the author agrees.
    void prepareDisc();
    // Opens the record or the panel that holds what finding is about.
    void showFinding(const Finding& finding);
    // Hands one of the maker's addresses to the desktop; key is the name of
    // the menu item or label that asks for it.
    void openLink(const QString& key);

    // The menu program that a test run starts, and how.
    QString testRunCommandLine() const;

    // Where the File menu's recent projects are kept; none (the default)
    // keeps no list. recent must outlive the window.
    void setRecentProjects(RecentProjects* recent);

    // Changes the code page the project is saved in; refused (with a message
    // naming the field) when a text does not fit the new one.
    bool changeEncoding(CodePage encoding);

    DatabasePanel* databasePanel() const { return m_database; }
    // The record list's filter, sorting, drag and drop and folder import.
    RecordListTools* recordListTools() const { return m_recordTools; }
    LayoutDesigner* designer() const { return m_designer.get(); }
    CheckWindow* checkWindow() const;
    // The window of the latest Publish, while it is open.
    PublishWindow* publishWindow() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // How long the status bar keeps a message, in milliseconds.
    static constexpr int statusMessageTime = 15000;

    void buildWindow();
    void buildMenus();
    QWidget* buildFilePanel();
    QWidget* buildEncodingFrame(QWidget* parent);
    void showEncoding();
    // Before a save: a text that the code page cannot hold gets the question
    // whether to save in UTF-8. False when the author declines.
    bool settleEncoding();
    void applyCaptions();
    void applyTooltips();
    void connectProject();
    void setEditing(bool editing);

    void buildEditMenu();
    void showTitle();
    void showUndoActions();
    void showRecentProjects();
    void openRecent(const QString& path);
    void remember(const QString& path);
    void captureLayout();
    // Before unsaved changes would be lost: Save / Discard / Cancel, asked only
    // when there are any. False when the author cancels or the save fails.
    bool askSaveChanges();
    // Writes the file without asking whether to overwrite it; false (after
    // saying why) when it was not written.
    bool writeProject();
    // False when changes stay unsaved: the author said No (to questionKey) or
    // the save failed.
    bool saveChangesFirst(QStringView questionKey);
    void showFindings(const QList<Finding>& findings);
    void finishPublish(const PublishResult& result);
    void message(const QString& text);
    QString initialFolder() const;
    // The save dialog for the place of a config.ini, under the title of
    // titleKey; false when the author cancels it.
    bool chooseConfigPlace(QStringView titleKey, DialogResults& results);

    EditorState m_state;
    Project m_project;
    UiTexts m_texts;
    ProjectHistory m_history{m_project, m_texts};
    Prompts& m_prompts;
    Desktop& m_desktop;
    QString m_programFolder;
    bool m_exitConfirmed = false;
    bool m_editing = false;
    RecentProjects* m_recent = nullptr;

    QList<QRadioButton*> m_selectors; // Option1 .. Option5
    QList<QWidget*> m_panels;         // Frame3, Frame2, Frame1, Frame4, Frame16
    QList<QAction*> m_panelActions;   // file2, Configurazionetesto, icone, database, categorie
    QList<QAction*> m_lockedActions;  // disabled while a record is edited
    QAction* m_undoAction = nullptr;  // mnuUndo
    QAction* m_redoAction = nullptr;  // mnuRedo
    QMenu* m_recentMenu = nullptr;    // mnuRecent
    QPushButton* m_designerButton = nullptr; // Command13
    QLineEdit* m_projectPath = nullptr;      // Text18
    QLineEdit* m_currentRecord = nullptr;    // Text17
    QPlainTextEdit* m_layoutText = nullptr;  // Text19
    QComboBox* m_encodingBox = nullptr;      // Combo2
    TextPanel* m_textPanel = nullptr;
    IconsPanel* m_iconsPanel = nullptr;
    DatabasePanel* m_database = nullptr;
    RecordListTools* m_recordTools = nullptr;
    CategoriesPanel* m_categories = nullptr;
    std::unique_ptr<LayoutDesigner> m_designer;
    QPointer<CheckWindow> m_checkWindow;
    QPointer<PublishWindow> m_publishWindow;
};

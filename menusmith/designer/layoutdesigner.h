#pragma once

#include "configfile.h"
#include "layoutblock.h"

#include <QObject>
#include <QPointer>

#include <optional>

class Desktop;
class DesignerWindow;
class ModificatorWindow;
class Project;
class Prompts;
class UiTexts;
struct EditorState;

// What the editor's main window sees of the layout designer: a visit of the
// author to the designer, which ends in one new layout or in nothing, and the
// silent pass that completes a freshly opened file's layout.
class LayoutDesigner : public QObject {
    Q_OBJECT

public:
    LayoutDesigner(Project& project, EditorState& state, const UiTexts& texts, Prompts& prompts,
                   Desktop& desktop, QWidget* editorWindow);
    ~LayoutDesigner() override;

    // A visit: the designer and the modificator show project as the editor
    // holds it now, unsaved changes included: its names, texts and pictures,
    // laid out by project.layout, with pictures found in projectFolder. The
    // editor window steps aside until the visit ends. Applying emits
    // applied() once; cancelling or closing emits nothing.
    void open(const ConfigFile& project, const QString& projectFolder);

    // A visit to the project as the editor holds it now, laid out by the
    // layout lines it keeps. Without a project the author is told to open or
    // create one first.
    void open();

    // The layout of project, completed by the designer's built-in placement
    // for every line it lacks: a block of 43 lines, worked out without
    // showing anything.
    QString completedLayout(const ConfigFile& project, const QString& projectFolder);

    // Gives the project its layout completed by the built-in placement, as a
    // freshly opened file needs it.
    void captureLayout();

    // Out of line: the windows are only declared here.
    bool isOpen() const;
    DesignerWindow* designerWindow() const;
    ModificatorWindow* modificator() const;

signals:
    // The author applied the visit: the whole new layout block, as the next
    // save writes it. The project gets it from whoever listens (the editor
    // window, as one undoable step); a cancelled visit emits nothing.
    void applied(const QString& layoutText);
    // The visit has ended, applied or not, and the editor window is back.
    void closed();

private:
    // Makes both windows and loads the designer with project, or with nothing
    // but the built-in placement.
    void create(const ConfigFile* project, const QString& projectFolder);
    // Shows both windows on project, or brings them forward when shown.
    void visit(const ConfigFile* project, const QString& projectFolder);
    // The one ending of every visit: the layout when applying, the editor
    // window back, both windows gone, layoutApply cleared.
    void finish();
    // The block's text, after telling the author of any value brought into range.
    QString checked(const LayoutBlock& block);
    void destroyWindows();
    void reportClamped(const QStringList& tags);
    void showAbout();

    Project& m_project;
    EditorState& m_state;
    const UiTexts& m_texts;
    Prompts& m_prompts;
    Desktop& m_desktop;
    QPointer<QWidget> m_editorWindow;
    QPointer<DesignerWindow> m_designer;
    QPointer<ModificatorWindow> m_modificator;
    bool m_finishing = false;
};

#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class ImportListModel;
class ProjectHistory;
class Prompts;
class UiTexts;
struct EditorState;

// "Import a folder…": the author chooses a folder, reviews its programs,
// archives and documents (a tick, a name and a category each) and the ticked
// ones become records after the last one, as one undoable step.
class FolderImport {
public:
    // Shows the list to the author; true when confirmed. The editor shows
    // ImportListDialog; tests edit the model instead.
    using Review = std::function<bool(ImportListModel& list)>;

    FolderImport(ProjectHistory& history, const EditorState& state, const UiTexts& texts,
                 Prompts& prompts, QWidget* dialogParent);

    void setReview(Review review) { m_review = std::move(review); }

    // The folder is chosen with the open dialog, by any file in it (a project
    // must be open: the records' paths are relative to it). Answers how many
    // records were added.
    int run();
    // The same for a folder already chosen.
    int importFolder(const QString& folder);

private:
    bool showDialog(ImportListModel& list);
    void tell(const QString& text);

    ProjectHistory& m_history;
    const EditorState& m_state;
    const UiTexts& m_texts;
    Prompts& m_prompts;
    QPointer<QWidget> m_dialogParent;
    Review m_review;
};

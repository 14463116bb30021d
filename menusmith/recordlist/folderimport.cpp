/*
 * Drives a folder import from start to end. run makes sure a project is open and asks for a
 * folder, and importFolder lists that folder's files. It then builds an ImportListModel whose
 * default category comes from the current record and hands it to m_review. Once the review is
 * confirmed, the ticked records go to addFileRecords. Each early exit answers 0 and, where there
 * is something to say, shows a notice through tell.
 */
#include "folderimport.h"

#include "filerecords.h"
#include "importlistdialog.h"
#include "importlistmodel.h"

#include <editorstate.h>
#include <project.h>
#include <projecthistory.h>
#include <prompts.h>
#include <uitexts.h>

#include <QDir>

FolderImport::FolderImport(ProjectHistory& history, const EditorState& state, const UiTexts& texts,
                           Prompts& prompts, QWidget* dialogParent)
    : m_history(history)
    , m_state(state)
    , m_texts(texts)
    , m_prompts(prompts)
    , m_dialogParent(dialogParent)
    , m_review([this](ImportListModel& list) { return showDialog(list); }) {}

int FolderImport::run() {
    const Project& project = m_history.project();
    // Without a project file there is no folder to make the records' paths relative to.
    if (!project.hasFile()) {
        tell(m_texts.text(u"txtOpenOrCreate"));
        return 0;
    }
    Prompts::FileDialogRequest request;
    request.title = m_texts.text(u"txtImportFolder");
    request.initialFolder = project.folder();
    const std::optional<QString> folder = m_prompts.folderDialog(request);
    // A cancelled folder dialog gives no value and adds nothing.
    if (!folder)
        return 0;
    return importFolder(*folder);
}

int FolderImport::importFolder(const QString& folder) {
    const QList<FileToImport> files = filesInFolder(folder, m_texts);
    // Also empty when the folder holds only hidden or config.ini files, since filesInFolder leaves
    // those out.
    if (files.isEmpty()) {
        tell(m_texts.text(u"impNothingFound").arg(QDir::toNativeSeparators(folder)));
        return 0;
    }
    const Project& project = m_history.project();
    ImportListModel list(files, currentCategory(project, m_state.currentRecord), m_texts);
    if (!m_review(list))
        return 0;
    // The project's record count as the row puts the new records after the last one.
    return addFileRecords(m_history, m_texts, m_prompts, int(project.records().size()),
                          list.tickedRecords());
}

bool FolderImport::showDialog(ImportListModel& list) {
    ImportListDialog dialog(list, m_history.project().categoriesEnabled(), m_texts, m_dialogParent);
    return dialog.exec() == QDialog::Accepted;
}

void FolderImport::tell(const QString& text) {
    m_prompts.messageBox(text, m_texts.text(u"frmImportFolder"), Prompts::Buttons::Ok,
                         Prompts::Icon::Exclamation, Prompts::Answer::Ok);
}

// The project's lifecycle: new, open, save and exit.
#include "editorwindow.h"

// layoutdesigner.h needs its two windows complete.
#include "designerwindow.h"
#include "failuretexts.h"
#include "filedialogs.h"
#include "layoutdesigner.h"
#include "modificatorwindow.h"

#include <prompts.h>

#include <QCoreApplication>
#include <QDate>
#include <QDir>

using namespace Qt::StringLiterals;

QString EditorWindow::initialFolder() const {
    return m_project.hasFile() ? m_project.folder() : m_programFolder;
}

void EditorWindow::newProject() {
    DialogResults results;
    if (!showSaveDialog(m_prompts, results, m_texts.text(u"txtSaveConfig"),
                        m_texts.filter(u"filterSaveConfig"), initialFolder(), u"config.ini"_s,
                        u"ini"_s))
        return;
    // A "Config.ini" already there is the file to replace, never one beside it.
    const QString path = existingProjectFile(results.dialogPath);
    if (QFileInfo::exists(path)) {
        const auto answer = m_prompts.messageBox(
            m_texts.text(u"txtConfigExists") + u'\r' + m_texts.text(u"txtResetConfig"),
            m_texts.text(u"txtAttention"), Prompts::Buttons::YesNo, Prompts::Icon::Information,
            Prompts::Answer::No);
        if (answer == Prompts::Answer::No)
            return;
    }
    // The file is made first: a folder that cannot be written keeps the
    // project that was open.
    const FileProblem problem = writeNewProject(path, QDate::currentDate());
    if (problem != FileProblem::None) {
        m_prompts.messageBox(m_texts.text(u"txtCreateFailed") + u'\r' +
                                 fileProblemText(m_texts, problem, path),
                             m_texts.text(u"txtAttention"), Prompts::Buttons::Ok,
                             Prompts::Icon::Critical, Prompts::Answer::Ok);
        return;
    }
    // What the editor holds becomes the new file's content at the next save.
    m_project.startNew(path);
}

void EditorWindow::openProject() {
    DialogResults results;
    if (!showOpenDialog(m_prompts, results, m_texts.text(u"txtOpenConfig"),
                        m_texts.filter(u"filterOpenConfig"), initialFolder(), u"ini"_s))
        return;
    openProjectFile(results.dialogPath);
}

bool EditorWindow::openProjectFile(const QString& chosenPath) {
    // Read first: a file that cannot be read leaves the open project as it was.
    const QString path = existingProjectFile(chosenPath);
    FileProblem problem = FileProblem::None;
    const std::optional<OpenedProject> project = readProject(path, &problem);
    if (!project) {
        m_prompts.messageBox(m_texts.text(u"txtReadFailed") + u'\r' +
                                 fileProblemText(m_texts, problem, path),
                             m_texts.text(u"txtAttention"), Prompts::Buttons::Ok,
                             Prompts::Icon::Critical, Prompts::Answer::Ok);
        return false;
    }
    // A picture or a letter opened by mistake would be replaced by the next
    // save: that takes a second deliberate answer.
    if (!project->looksLikeConfig) {
        const auto answer =
            m_prompts.messageBox(m_texts.text(u"txtNotConfig").arg(QDir::toNativeSeparators(path)),
                                 m_texts.text(u"txtAttention"), Prompts::Buttons::YesNo,
                                 Prompts::Icon::Exclamation, Prompts::Answer::No);
        if (answer != Prompts::Answer::Yes)
            return false;
    }
    m_project.open(path, *project);
    captureLayout();
    return true;
}

// The open pass: the designer reads the file's layout section and gives the
// project its layout, completed by the designer's built-in placement.
void EditorWindow::captureLayout() {
    m_designer->captureLayout();
}

void EditorWindow::saveProject() {
    if (!m_project.hasFile()) {
        m_prompts.messageBox(m_texts.text(u"txtSelectConfig"), QCoreApplication::applicationName(),
                             Prompts::Buttons::Ok, Prompts::Icon::None, Prompts::Answer::Ok);
        return;
    }
    const auto answer =
        m_prompts.messageBox(m_texts.text(u"txtOverwrite"), m_texts.text(u"txtOverwriteTitle"),
                             Prompts::Buttons::OkCancel, Prompts::Icon::None, Prompts::Answer::Ok);
    if (answer != Prompts::Answer::Ok)
        return;
    // The file in the letter case it has now, if it was renamed meanwhile.
    m_project.setFile(existingProjectFile(m_project.file()));
    if (!settleEncoding())
        return;
    const ConfigWriteResult result = m_project.save();
    if (!result.ok) {
        m_prompts.messageBox(m_texts.text(u"txtWriteFailed") + u'\r' +
                                 writeFailureText(m_texts, result, m_project.file()),
                             m_texts.text(u"txtAttention"), Prompts::Buttons::Ok,
                             Prompts::Icon::Critical, Prompts::Answer::Ok);
    }
}

bool EditorWindow::askExit() {
    const auto answer =
        m_prompts.messageBox(m_texts.text(u"txtUnsavedExit") + u'\r' + m_texts.text(u"txtExit"),
                             m_texts.text(u"txtAttention"), Prompts::Buttons::YesNo,
                             Prompts::Icon::Information, Prompts::Answer::No);
    return answer != Prompts::Answer::No;
}

void EditorWindow::exitEditor() {
    if (!askExit())
        return;
    m_exitConfirmed = true;
    close();
}

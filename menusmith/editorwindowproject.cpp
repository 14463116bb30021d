// The project's lifecycle: new, open, save, save as, recent projects and exit.
#include "editorwindow.h"

// layoutdesigner.h needs its two windows complete.
#include "designerwindow.h"
#include "failuretexts.h"
#include "filedialogs.h"
#include "layoutdesigner.h"
#include "modificatorwindow.h"
#include "projectsaveas.h"
#include "recentprojects.h"

#include <prompts.h>

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QMenu>
#include <QStatusBar>

using namespace Qt::StringLiterals;

QString EditorWindow::initialFolder() const {
    return m_project.hasFile() ? m_project.folder() : m_programFolder;
}

bool EditorWindow::chooseConfigPlace(QStringView titleKey, DialogResults& results) {
    return showSaveDialog(m_prompts, results, m_texts.text(titleKey),
                          m_texts.filter(u"filterSaveConfig"), initialFolder(), u"config.ini"_s,
                          u"ini"_s);
}

void EditorWindow::newProject() {
    if (!askSaveChanges())
        return;
    DialogResults results;
    if (!chooseConfigPlace(u"txtSaveConfig", results))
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
    const FileProblem problem =
        writeNewProject(path, m_texts.text(u"txtNewFileLine"), QDate::currentDate());
    if (problem != FileProblem::None) {
        m_prompts.messageBox(m_texts.text(u"txtCreateFailed") + u'\r' +
                                 fileProblemText(m_texts, problem, path),
                             m_texts.text(u"txtAttention"), Prompts::Buttons::Ok,
                             Prompts::Icon::Critical, Prompts::Answer::Ok);
        return;
    }
    // What the editor holds becomes the new file's content at the next save.
    m_project.startNew(path);
    m_history.clear();
    remember(path);
}

void EditorWindow::openProject() {
    if (!askSaveChanges())
        return;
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
    m_project.takeOpenedAsSaved();
    m_history.clear();
    remember(path);
    return true;
}

// The open pass: the designer reads the file's layout section and gives the
// project its layout, completed by the designer's built-in placement.
void EditorWindow::captureLayout() {
    m_designer->captureLayout();
}

void EditorWindow::setRecentProjects(RecentProjects* recent) {
    m_recent = recent;
}

void EditorWindow::remember(const QString& path) {
    if (m_recent)
        m_recent->add(path);
}

void EditorWindow::showRecentProjects() {
    m_recentMenu->clear();
    const QStringList projects = m_recent ? m_recent->projects() : QStringList();
    for (const QString& path : projects) {
        QAction* item = m_recentMenu->addAction(QDir::toNativeSeparators(path));
        connect(item, &QAction::triggered, this, [this, path] { openRecent(path); });
    }
}

void EditorWindow::openRecent(const QString& path) {
    if (askSaveChanges())
        openProjectFile(path);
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
    writeProject();
}

bool EditorWindow::writeProject() {
    // The file in the letter case it has now, if it was renamed meanwhile.
    m_project.setFile(existingProjectFile(m_project.file()));
    if (!settleEncoding())
        return false;
    const ConfigWriteResult result = m_project.save();
    if (!result.ok) {
        m_prompts.messageBox(m_texts.text(u"txtWriteFailed") + u'\r' +
                                 writeFailureText(m_texts, result, m_project.file()),
                             m_texts.text(u"txtAttention"), Prompts::Buttons::Ok,
                             Prompts::Icon::Critical, Prompts::Answer::Ok);
        return false;
    }
    statusBar()->showMessage(
        m_texts.text(u"stsSaved").arg(QDir::toNativeSeparators(m_project.file())),
        statusMessageTime);
    remember(m_project.file());
    return true;
}

void EditorWindow::saveProjectAs() {
    if (!m_project.hasFile()) {
        message(m_texts.text(u"txtOpenOrCreate"));
        return;
    }
    DialogResults results;
    if (!chooseConfigPlace(u"txtSaveAsTitle", results))
        return;
    const QString target = existingProjectFile(results.dialogPath);
    const QString oldFile = m_project.file();
    if (QFileInfo(target).absoluteFilePath() == QFileInfo(oldFile).absoluteFilePath()) {
        writeProject();
        return;
    }
    if (QFileInfo::exists(target)) {
        const auto answer = m_prompts.messageBox(
            m_texts.text(u"txtSaveAsReplace").arg(QDir::toNativeSeparators(target)),
            m_texts.text(u"txtAttention"), Prompts::Buttons::YesNo, Prompts::Icon::Question,
            Prompts::Answer::No);
        if (answer != Prompts::Answer::Yes)
            return;
    }
    // The files the project names go along to another folder, before the
    // project moves there.
    const QString targetFolder = QFileInfo(target).absolutePath();
    if (QDir(targetFolder) != QDir(m_project.folder()) &&
        !SaveAsCopy(m_texts, m_prompts).copyNamedFiles(m_project, targetFolder))
        return;
    m_project.setFile(target);
    if (!writeProject())
        m_project.setFile(oldFile); // not written there: the project stays where it was
}

bool EditorWindow::askSaveChanges() {
    if (!m_project.isModified())
        return true;
    const auto answer = m_prompts.messageBox(
        m_texts.text(u"txtUnsavedExit") + u'\r' + m_texts.text(u"txtSaveChanges"),
        m_texts.text(u"txtAttention"), Prompts::Buttons::SaveDiscardCancel,
        Prompts::Icon::Exclamation, Prompts::Answer::Save);
    if (answer == Prompts::Answer::Discard)
        return true;
    return answer == Prompts::Answer::Save && writeProject();
}

void EditorWindow::exitEditor() {
    if (!askSaveChanges())
        return;
    m_exitConfirmed = true;
    close();
}

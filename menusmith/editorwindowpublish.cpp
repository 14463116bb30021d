// Publish from the Project menu: the saved project made into a disc folder.
#include "editorwindow.h"

#include "filedialogs.h"
#include "publishcommand.h"
#include "publishwindow.h"

#include <configpath.h>
#include <prompts.h>

#include <QDir>

using namespace Qt::StringLiterals;

// The checks run in order, and each can end the command: a project file, no publish already
// running, changes saved, runtimes found, a target chosen, and consent to replace another
// config.ini there.
void EditorWindow::prepareDisc() {
    if (!m_project.hasFile()) {
        message(m_texts.text(u"txtOpenOrCreate"));
        return;
    }
    // A publish still running is only brought to the front, so two copies never run at once.
    if (m_publishWindow && m_publishWindow->isRunning()) {
        m_publishWindow->raise();
        return;
    }
    if (!saveChangesFirst(u"pubSaveFirst"))
        return;
    PublishRequest request;
    request.projectFolder = m_project.folder();
    if (const auto missing = findRuntimes(request, m_programFolder, m_texts)) {
        message(*missing);
        return;
    }
    // The disc folder is chosen as the place of its config.ini, as New does.
    DialogResults results;
    if (!chooseConfigPlace(u"pubChooseTarget", results))
        return;
    request.targetFolder = results.dialogFolder;
    // The target is checked for another config.ini only when the project folder holds one.
    const auto projectConfig = paths::findInFolder(request.projectFolder, u"config.ini"_s);
    if (projectConfig && targetHasOtherConfig(request.targetFolder, *projectConfig)) {
        const auto answer = m_prompts.messageBox(
            m_texts.text(u"pubOtherConfig").arg(QDir::toNativeSeparators(request.targetFolder)),
            m_texts.text(u"txtAttention"), Prompts::Buttons::YesNo, Prompts::Icon::Question,
            Prompts::Answer::No);
        if (answer != Prompts::Answer::Yes)
            return;
        // The flag travels with the request, so the copy thread never has to ask.
        request.replaceConfig = true;
    }

    // Every question is asked by now: the copy runs on a thread of its own.
    delete m_publishWindow.data();
    const UiTexts& texts = m_texts;
    m_publishWindow = new PublishWindow(
        m_texts,
        [request, &texts](const ProgressLine& progress, const StopAsked& stop) {
            return publishDisc(request, texts, progress, {}, stop);
        },
        this);
    connect(m_publishWindow, &PublishWindow::done, this,
            [this] { finishPublish(m_publishWindow->result()); });
    m_publishWindow->show();
    m_publishWindow->start();
}

void EditorWindow::finishPublish(const PublishResult& result) {
    if (!result.findings.isEmpty())
        showFindings(result.findings);
    // A publish the author stopped is not a failure and gets the information icon, like a
    // successful one.
    const bool failed = !result.published && !result.stopped;
    m_prompts.messageBox(result.message, m_texts.text(u"txtAttention"), Prompts::Buttons::Ok,
                         failed ? Prompts::Icon::Critical : Prompts::Icon::Information,
                         Prompts::Answer::Ok);
}

PublishWindow* EditorWindow::publishWindow() const {
    return m_publishWindow;
}

// The disc check from the Project menu: the saved config.ini against the disc.
#include "editorwindow.h"

#include "checkwindow.h"
#include "databasepanel.h"
#include "findingfield.h"
#include "windowsruntime.h"

#include <checkreport.h>
#include <checktexts.h>
#include <disccheck.h>
#include <prompts.h>

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

// The check and Publish read the file: it must hold what the editor shows.
bool needsSave(const Project& project) {
    return project.isModified() || !QFileInfo::exists(project.file());
}

} // namespace

void EditorWindow::checkDisc() {
    if (!m_project.hasFile()) {
        message(m_texts.text(u"txtOpenOrCreate"));
        return;
    }
    if (!saveChangesFirst(u"txtCheckSaveFirst"))
        return;
    DiscCheckOptions options;
    options.language = m_state.editorLanguage;
    options.systems = servedSystems(std::nullopt, m_project.folder(), m_programFolder);
    showFindings(::checkDisc(m_project.folder(), options));
}

bool EditorWindow::saveChangesFirst(QStringView questionKey) {
    if (!needsSave(m_project))
        return true;
    const auto answer =
        m_prompts.messageBox(m_texts.text(questionKey), m_texts.text(u"txtAttention"),
                             Prompts::Buttons::YesNo, Prompts::Icon::Question, Prompts::Answer::No);
    if (answer != Prompts::Answer::Yes)
        return false;
    // The author has just said to save: no second question about overwriting.
    return writeProject() && !needsSave(m_project); // not saved: the save has said why
}

void EditorWindow::showFindings(const QList<Finding>& findings) {
    if (!m_checkWindow) {
        m_checkWindow = new CheckWindow(m_texts, this);
        connect(m_checkWindow, &CheckWindow::findingActivated, this, &EditorWindow::showFinding);
    }
    // The summary line of the terminal report: its last line.
    const QString report = formatTextReport(findings, CheckTexts(m_state.editorLanguage));
    m_checkWindow->setFindings(findings, report.trimmed().section(u'\n', -1));
    m_checkWindow->show();
    m_checkWindow->raise();
}

void EditorWindow::showFinding(const Finding& finding) {
    // A record half-edited stays open: the author finishes it first.
    if (m_database->isEditing()) {
        selectPanel(Panel::Database);
    } else if (finding.appIndex >= 0) {
        selectPanel(Panel::Database);
        m_database->editRecord(finding.appIndex);
    } else {
        switch (describeField(m_texts, finding.field).holder) {
        case FieldDescription::Holder::TextPanel:
            selectPanel(Panel::Text);
            break;
        case FieldDescription::Holder::IconsPanel:
            selectPanel(Panel::Icons);
            break;
        case FieldDescription::Holder::CategoriesPanel:
            selectPanel(Panel::Categories);
            break;
        case FieldDescription::Holder::Designer:
            openDesigner();
            break;
        case FieldDescription::Holder::Record:
        case FieldDescription::Holder::File:
            selectPanel(Panel::File);
            break;
        }
    }
    activateWindow();
}

CheckWindow* EditorWindow::checkWindow() const {
    return m_checkWindow;
}

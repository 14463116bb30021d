// The disc check from the Project menu: the saved config.ini against the disc.
#include "editorwindow.h"

#include "checkwindow.h"
#include "databasepanel.h"
#include "findingfield.h"

#include <checkreport.h>
#include <checktexts.h>
#include <configreader.h>
#include <configvalues.h>
#include <configwriter.h>
#include <disccheck.h>
#include <prompts.h>

#include <QLineEdit>

using namespace Qt::StringLiterals;

// Compared as the file would read back, so that only a change of content
// counts, never the form of the lines.
bool EditorWindow::hasUnsavedChanges() const {
    const std::optional<QByteArray> saved = readConfigBytes(m_state.projectFile);
    if (!saved)
        return true;
    ConfigFile current = projectFromControls();
    for (int t = int(ConfigTag::Title); t <= int(ConfigTag::AboutText); ++t) {
        QString* setting = generalSetting(current, ConfigTag(t));
        if (setting->isEmpty())
            *setting = configvalue::unset;
    }
    ConfigWriteResult error;
    const QByteArray bytes = formatConfig(current, m_state.layoutText, &error);
    return bytes.isEmpty() || !(projectFromBytes(bytes).config == projectFromBytes(*saved).config);
}

void EditorWindow::checkDisc() {
    if (!m_state.hasProject()) {
        message(m_texts.text(u"txtOpenOrCreate"));
        return;
    }
    if (!saveChangesFirst(u"txtCheckSaveFirst"))
        return;
    DiscCheckOptions options;
    options.language = m_state.editorLanguage;
    showFindings(::checkDisc(m_state.projectFolder, options));
}

bool EditorWindow::saveChangesFirst(QStringView questionKey) {
    if (!hasUnsavedChanges())
        return true;
    const auto answer =
        m_prompts.messageBox(m_texts.text(questionKey), m_texts.text(u"txtAttention"),
                             Prompts::Buttons::YesNo, Prompts::Icon::Question, Prompts::Answer::No);
    if (answer != Prompts::Answer::Yes)
        return false;
    saveProject();
    return !hasUnsavedChanges(); // not saved: the save has said why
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

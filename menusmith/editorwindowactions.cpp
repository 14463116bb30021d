// What leaves the editor: the designer, the test run, the help page, the about
// box and the maker's links.
#include "editorwindow.h"

// layoutdesigner.h needs its two windows complete.
#include "designerwindow.h"
#include "failuretexts.h"
#include "helppage.h"
#include "layoutdesigner.h"
#include "menulocator.h"
#include "modificatorwindow.h"

#include <aboutbox.h>
#include <desktop.h>
#include <productinfo.h>
#include <prompts.h>
#include <shellopen.h>

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

void EditorWindow::openDesigner() {
    if (!m_project.hasFile()) {
        message(m_texts.text(u"txtOpenOrCreate"));
        return;
    }
    m_designer->open();
}

QString EditorWindow::testRunCommandLine() const {
    return menuCommandLine(m_project.folder(), m_programFolder);
}

void EditorWindow::testRun() {
    if (!m_project.hasFile()) {
        message(m_texts.text(u"txtOpenOrCreate"));
        return;
    }
    // menu reads the saved file: only unsaved changes need a word first.
    if (m_project.isModified()) {
        const auto answer = m_prompts.messageBox(
            m_texts.text(u"txtTestSaveFirst"), m_texts.text(u"txtAttention"),
            Prompts::Buttons::YesNoCancel, Prompts::Icon::Question, Prompts::Answer::Yes);
        if (answer == Prompts::Answer::Cancel ||
            (answer == Prompts::Answer::Yes && !writeProject()))
            return;
    }
    const QString commandLine = testRunCommandLine();
    if (commandLine.isEmpty()) {
        // Without a menu program there is nothing to test with: say where it
        // was looked for rather than doing nothing.
        QStringList places{QDir::toNativeSeparators(m_project.folder())};
        for (const QString& candidate : installedMenuCandidates(m_programFolder))
            places.append(QDir::toNativeSeparators(QFileInfo(candidate).absolutePath()));
        message(m_texts.text(u"txtMenuMissing") + u'\r' + places.join(u"\r"_s));
        return;
    }
    if (!m_desktop.startProgram(commandLine, m_project.folder()))
        message(m_texts.text(u"txtMenuNotStarted") + u'\r' + commandLine);
}

void EditorWindow::openHelp() {
    // Said here, in the editor's language, rather than by the desktop.
    const QString page = helpPagePath(m_programFolder);
    if (!QFileInfo::exists(page)) {
        message(fileProblemText(m_texts, FileProblem::NotFound, page));
        return;
    }
    m_desktop.openDocumentOrAddress(page);
}

void EditorWindow::showAbout() {
    AboutBox::showEditorAbout(this, m_desktop);
}

void EditorWindow::openLink(const QString& key) {
    QString target;
    if (key == u"Emailme")
        target = product::makerMailLink(u"e-mail da menusmith");
    else if (key == u"suggerimenti")
        target = product::makerMailLink(u"Suggerimenti da menusmith");
    else if (key == u"Label15")
        target = u"mailto:"_s + QString::fromUtf16(product::makerMailFirst) +
                 u"?subject=e-mail da menusmith"_s;
    else
        target = QString::fromUtf16(product::makerWebPage);
    openWithShell(m_desktop, target);
}

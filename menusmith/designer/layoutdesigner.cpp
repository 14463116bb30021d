/*
 * Runs the author's visit to the designer: both windows are made together, the designer's picks
 * and arrow steps go to the modificator, and the editor window hides until the visit ends. Every
 * ending goes through finish, which writes the layout only when layoutApply was set by the apply
 * signal, shows the editor again, schedules both windows for deletion and then emits applied and
 * closed. completedLayout works in a local designer that is never shown, so captureLayout can
 * complete a project's layout without a visit. Values clamped while writing are reported once per
 * block.
 */
#include "layoutdesigner.h"

#include "aboutbox.h"
#include "accessiblenames.h"
#include "configvalues.h"
#include "designertexts.h"
#include "designerwindow.h"
#include "editorstate.h"
#include "faceinteraction.h"
#include "layoutserializer.h"
#include "menuface.h"
#include "modificatorwindow.h"
#include "project.h"
#include "prompts.h"
#include "topmost.h"
#include "uitexts.h"

using namespace Qt::StringLiterals;

LayoutDesigner::LayoutDesigner(Project& project, EditorState& state, const UiTexts& texts,
                               Prompts& prompts, Desktop& desktop, QWidget* editorWindow)
    : m_project(project)
    , m_state(state)
    , m_texts(texts)
    , m_prompts(prompts)
    , m_desktop(desktop)
    , m_editorWindow(editorWindow) {}

LayoutDesigner::~LayoutDesigner() {
    // QPointer is null once a window is gone, and deleting null does nothing; the modificator was
    // made on the designer, so it goes first.
    delete m_modificator.data();
    delete m_designer.data();
}

bool LayoutDesigner::isOpen() const {
    return m_designer != nullptr;
}

DesignerWindow* LayoutDesigner::designerWindow() const {
    return m_designer;
}

ModificatorWindow* LayoutDesigner::modificator() const {
    return m_modificator;
}

void LayoutDesigner::open(const ConfigFile& project, const QString& projectFolder) {
    visit(&project, projectFolder);
}

void LayoutDesigner::open() {
    if (!m_project.hasFile()) {
        m_prompts.messageBox(m_texts.text(u"txtOpenOrCreate"), m_texts.text(u"txtAttention"),
                             Prompts::Buttons::Ok, Prompts::Icon::None, Prompts::Answer::Ok);
        return;
    }
    // The project as the editor holds it now, laid out by the layout it keeps.
    ConfigFile project = m_project.content();
    if (!configvalue::isUnset(m_project.layoutText()))
        project.layout = layoutLinesOf(m_project.layoutText());
    visit(&project, m_project.folder());
}

void LayoutDesigner::visit(const ConfigFile* project, const QString& projectFolder) {
    // A second visit makes no new windows; it only brings the open ones forward.
    if (isOpen()) {
        m_designer->raise();
        m_modificator->raise();
        return;
    }
    create(project, projectFolder);
    m_designer->show();
    if (m_editorWindow)
        m_editorWindow->hide();
    // The object picked last is still the one the arrows act on: it is outlined.
    const std::optional<LayoutObjectId> picked = objectNamed(m_state.selectedObject);
    // When no object is named, select clears the outline.
    m_designer->interaction()->select(picked);
    m_modificator->placeBesideDesigner(picked);
    m_modificator->show();
}

QString LayoutDesigner::completedLayout(const ConfigFile& project, const QString& projectFolder) {
    // A designer of its own, never shown, apart from any visit under way.
    DesignerWindow designer(m_state.frameHeight);
    designer.load(&project, projectFolder);
    return checked(serializeLayout(designer, designer.face()->backgroundPath()));
}

void LayoutDesigner::captureLayout() {
    // Does nothing without a file, or while a visit is open.
    if (!m_project.hasFile() || isOpen())
        return;
    m_project.setLayoutText(completedLayout(m_project.content(), m_project.folder()));
    // Ends like a visit: the editor window shown and closed() emitted, though no designer was
    // shown.
    if (m_editorWindow)
        m_editorWindow->show();
    emit closed();
}

void LayoutDesigner::create(const ConfigFile* project, const QString& projectFolder) {
    m_designer = new DesignerWindow(m_state.frameHeight);
    // Made after the designer, which it is given.
    m_modificator = new ModificatorWindow(m_state, m_texts, m_prompts, *m_designer);
    m_designer->nameControls(m_state.editorLanguage);
    accessibility::prepareWindow(m_designer);

    connect(m_designer, &DesignerWindow::picked, m_modificator, &ModificatorWindow::showPick);
    connect(m_designer, &DesignerWindow::stepRequested, m_modificator, &ModificatorWindow::step);
    m_designer->interaction()->setStepSource(
        [modificator = m_modificator] { return modificator->moveStep(); });
    connect(m_designer, &DesignerWindow::aboutRequested, this, &LayoutDesigner::showAbout);
    connect(m_designer, &DesignerWindow::closeRequested, this, &LayoutDesigner::finish);
    connect(m_modificator, &ModificatorWindow::applyRequested, this, [this] {
        // Set before finish, which reads it to decide whether to write the layout.
        m_state.layoutApply = true;
        finish();
    });
    // Cancelling and closing the modificator are the same.
    const auto discard = [this] {
        m_state.layoutApply = false;
        finish();
    };
    connect(m_modificator, &ModificatorWindow::cancelRequested, this, discard);
    connect(m_modificator, &ModificatorWindow::closeRequested, this, discard);

    m_designer->load(project, projectFolder);
    // From here on the modificator's background path is the one finish writes.
    m_modificator->setBackgroundPath(m_designer->face()->backgroundPath());
}

QString LayoutDesigner::checked(const LayoutBlock& block) {
    // Only a block with clamped values bothers the author.
    if (!block.clampedTags.isEmpty())
        reportClamped(block.clampedTags);
    return block.text;
}

void LayoutDesigner::finish() {
    // Guards against a second ending arriving while one is under way, and against any ending once
    // the windows are gone.
    if (m_finishing || !m_designer)
        return;
    m_finishing = true;

    std::optional<QString> layout;
    if (m_state.layoutApply)
        layout = checked(serializeLayout(*m_designer, m_modificator->backgroundPath()));
    if (m_editorWindow)
        m_editorWindow->show();
    destroyWindows();
    // Cleared so that the next visit starts as not applied.
    m_state.layoutApply = false;
    m_finishing = false;
    // The editor makes the new layout one step of the project's history.
    if (layout)
        emit applied(*layout);
    emit closed();
}

void LayoutDesigner::destroyWindows() {
    // Hidden rather than closed, so that no second close comes back here.
    m_modificator->disconnect(this);
    m_designer->disconnect(this);
    m_modificator->hide();
    m_designer->hide();
    // deleteLater rather than delete, since finish may run inside a slot of these very windows'
    // signals.
    m_modificator->deleteLater();
    m_designer->deleteLater();
    m_modificator = nullptr;
    m_designer = nullptr;
}

void LayoutDesigner::reportClamped(const QStringList& tags) {
    // Once for the whole block, naming every line that was brought into range;
    // above the modificator, when there is one.
    std::optional<topmost::Pause> pause;
    // Holds the modificator back while the message shows; completedLayout has no modificator, so
    // there is nothing to pause.
    if (m_modificator)
        pause.emplace(*m_modificator);
    // The note is followed by the tags on one line, joined by ", ".
    const QString text =
        designerNotes(m_state.editorLanguage).valuesClamped + u"\n"_s + tags.join(u", "_s);
    m_prompts.messageBox(text, m_texts.text(u"txtAttention"), Prompts::Buttons::Ok,
                         Prompts::Icon::Exclamation, Prompts::Answer::Ok);
}

void LayoutDesigner::showAbout() {
    // The about box is shown over the designer.
    AboutBox::showEditorAbout(m_designer, m_desktop);
}

/*
 * Implements the two kinds of undo step. HistoryStep runs a pair of stored calls and, through
 * QUndoCommand, any child steps built under it. SettingStep sets one project setting, going back
 * to the value it read when it was made, and absorbs later steps of the same typing session and
 * setting.
 */
#include "historysteps.h"

#include <project.h>

namespace {

// QUndoStack passes a pushed command to the top command's mergeWith only when both report the same
// id other than -1; SettingStep returns this one, and HistoryStep keeps the default -1, so it
// never merges.
constexpr int settingStepId = 1;

} // namespace

HistoryStep::HistoryStep(const QString& text, std::function<void()> redo,
                         std::function<void()> undo, QUndoCommand* parent)
    : QUndoCommand(text, parent)
    , m_redo(std::move(redo))
    , m_undo(std::move(undo)) {}

// The step's own call runs before its children in order; undo runs the children in reverse and
// then its own call, so a parent's change is in place whenever its children run.
void HistoryStep::redo() {
    m_redo();
    QUndoCommand::redo(); // the steps it is made of, if any
}

void HistoryStep::undo() {
    QUndoCommand::undo();
    m_undo();
}

// m_before is read here, before the stack's push runs redo, so it holds the value from before the
// first keystroke of the session.
SettingStep::SettingStep(Project& project, ConfigTag tag, const QString& text, const QString& after,
                         int typingSession)
    : QUndoCommand(text)
    , m_project(project)
    , m_tag(tag)
    , m_before(project.setting(tag))
    , m_after(after)
    , m_typingSession(typingSession) {}

void SettingStep::redo() {
    m_project.setSetting(m_tag, m_after);
}

void SettingStep::undo() {
    m_project.setSetting(m_tag, m_before);
}

int SettingStep::id() const {
    return settingStepId;
}

// The cast holds because the stack only offers commands with the same id. Example: typing "a" then
// "ab" in one session pushes two steps; the second merges, so one step goes from the old value to
// "ab". Typing it back to the old value makes the step obsolete, and the stack drops it.
bool SettingStep::mergeWith(const QUndoCommand* other) {
    const auto* next = static_cast<const SettingStep*>(other);
    if (next->m_typingSession != m_typingSession || next->m_tag != m_tag)
        return false;
    m_after = next->m_after;
    // Typed back to what it was: no step at all.
    setObsolete(m_after == m_before);
    return true;
}

/*
 * Shows each Prompts question as a modal Qt dialog: a promptdialogs function sets the dialog up,
 * exec runs it, and the result is turned into an answer, text, path or colour. Every dialog is
 * parented to owner(), read anew on each call, so setOwner takes effect from the next prompt.
 */
#include "qtprompts.h"

#include "promptdialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QInputDialog>

QtPrompts::QtPrompts(QWidget* owner)
    : m_owner(owner) {}

void QtPrompts::setOwner(QWidget* owner) {
    m_owner = owner;
}

QWidget* QtPrompts::owner() const {
    // The QPointer turns null when the owner widget is destroyed, so a gone owner falls back to
    // the active window, which may itself be null.
    return m_owner ? m_owner.data() : QApplication::activeWindow();
}

Prompts::Answer QtPrompts::messageBox(const QString& text, const QString& title, Buttons buttons,
                                      Icon icon, Answer defaultButton) {
    QMessageBox box(owner());
    promptdialogs::setUp(box, text, title, buttons, icon, defaultButton);
    // exec returns the clicked standard button's value, which answerFor maps back to an answer.
    return promptdialogs::answerFor(static_cast<QMessageBox::StandardButton>(box.exec()));
}

namespace {

std::optional<QString> runInputBox(QWidget* owner, const QString& prompt, const QString& title,
                                   const QString& defaultText, Prompts::Echo echo) {
    QInputDialog dialog(owner);
    promptdialogs::setUp(dialog, prompt, title, defaultText, echo);
    // Only an accepted dialog gives text; OK on an empty field gives an empty string, not nothing.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

} // namespace

std::optional<QString> QtPrompts::inputBox(const QString& prompt, const QString& title,
                                           const QString& defaultText) {
    return runInputBox(owner(), prompt, title, defaultText, Echo::Normal);
}

std::optional<QString> QtPrompts::passwordBox(const QString& prompt, const QString& title) {
    return runInputBox(owner(), prompt, title, QString(), Echo::Password);
}

namespace {

std::optional<QString> runFileDialog(QWidget* owner, const Prompts::FileDialogRequest& request,
                                     promptdialogs::FileDialogKind kind) {
    QFileDialog dialog(owner);
    promptdialogs::setUp(dialog, request, kind);
    // An accepted dialog with no selection counts as cancelled; otherwise only the first selected
    // path is returned.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

} // namespace

std::optional<QString> QtPrompts::openFileDialog(const FileDialogRequest& request) {
    return runFileDialog(owner(), request, promptdialogs::FileDialogKind::Open);
}

std::optional<QString> QtPrompts::saveFileDialog(const FileDialogRequest& request) {
    return runFileDialog(owner(), request, promptdialogs::FileDialogKind::Save);
}

std::optional<QString> QtPrompts::folderDialog(const FileDialogRequest& request) {
    return runFileDialog(owner(), request, promptdialogs::FileDialogKind::Folder);
}

// Every custom slot is rewritten: slots beyond the caller's colours become black, and caller
// colours beyond customCount are left out.
std::optional<QColor> QtPrompts::colourDialog(const QColor& initial,
                                              const QList<QColor>& customColours) {
    // Qt keeps custom colours for the whole application; each dialog starts
    // from the caller's set so that nothing carries over from the last one.
    for (int i = 0; i < QColorDialog::customCount(); ++i)
        QColorDialog::setCustomColor(i, i < customColours.size() ? customColours.at(i)
                                                                 : QColor(Qt::black));
    QColorDialog dialog(initial, owner());
    // Qt's own colour dialog on every platform, like the file dialogs.
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // The colour chosen when the dialog was accepted, which may equal initial.
    return dialog.selectedColor();
}

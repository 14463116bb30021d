/*
 * Builds a small non-modal window where an internet address is typed, with three radio options
 * that each reset the text box to their own prefix. Every control sits at a fixed position given
 * in twips and converted to pixels for the current screen. OK wraps the typed text with
 * commandFor, reads the target from the shared EditorState at that moment, closes the dialog and
 * emits commandChosen with both; Cancel only rejects. The window is set to delete itself when
 * closed.
 */
#include "addressdialog.h"

#include <accessiblenames.h>
#include <editorstate.h>
#include <twips.h>
#include <uitexts.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace {

const QString webPrefix = u"http://"_s;
const QString ftpPrefix = u"ftp://"_s;
const QString emailPrefix = u"mailto:"_s;

// Places a control at its designed position, given in twips.
void place(QWidget* control, int left, int top, int width, int height) {
    // The ratio that twips::perPixel gives for the control's screen converts all four designed
    // values, so the layout keeps its proportions on screens of different density.
    const qreal ratio = twips::perPixel(control->screen());
    control->setGeometry(twips::toPixels(left, ratio), twips::toPixels(top, ratio),
                         twips::toPixels(width, ratio), twips::toPixels(height, ratio));
}

} // namespace

AddressDialog::AddressDialog(EditorState& state, const UiTexts& texts, QWidget* parent)
    : QDialog(parent)
    , m_state(state) {
    setObjectName(u"Form4"_s);
    setWindowTitle(texts.text(u"Form4"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);

    m_hint = new QLabel(texts.text(u"txtInternetHint"), this);
    m_hint->setObjectName(u"Label1"_s);
    m_hint->setAlignment(Qt::AlignCenter);
    m_hint->setWordWrap(true);
    place(m_hint, 0, 0, 4095, 615);

    m_web = new QRadioButton(texts.text(u"txtWebAddress"), this);
    m_web->setObjectName(u"Option1"_s);
    place(m_web, 120, 600, 2295, 255);
    m_email = new QRadioButton(texts.text(u"txtEmail"), this);
    m_email->setObjectName(u"Option3"_s);
    place(m_email, 2280, 600, 855, 255);
    m_ftp = new QRadioButton(texts.text(u"txtFtp"), this);
    m_ftp->setObjectName(u"Option2"_s);
    place(m_ftp, 3240, 600, 855, 255);

    m_address = new QLineEdit(this);
    m_address->setObjectName(u"Text1"_s);
    place(m_address, 120, 960, 3975, 375);

    m_ok = new QPushButton(u"OK"_s, this);
    m_ok->setObjectName(u"Command1"_s);
    // Enter confirms the address typed.
    m_ok->setDefault(true);
    place(m_ok, 120, 1440, 1455, 375);
    m_cancel = new QPushButton(texts.text(u"txtCancel"), this);
    m_cancel->setObjectName(u"Command2"_s);
    m_cancel->setAutoDefault(false);
    place(m_cancel, 2640, 1440, 1455, 375);

    m_hint->setBuddy(m_address);
    accessibility::prepareWindow(this);

    const qreal ratio = twips::perPixel(screen());
    // The Cancel button ends at 2640 + 1455 = 4095 twips and the buttons' bottom at 1440 + 375 =
    // 1815, so 4215 by 1935 leaves a 120-twip margin on the right and below.
    setFixedSize(twips::toPixels(4215, ratio), twips::toPixels(1935, ratio));

    // Set before the toggled connections below exist, so this first choice calls no handler and
    // the text box gets the web prefix directly.
    m_web->setChecked(true);
    m_address->setText(webPrefix);

    // Only a change of kind starts the address again: a click on the kind
    // already chosen keeps what was typed.
    const std::pair<QRadioButton*, const QString*> kinds[] = {
        {m_web, &webPrefix}, {m_ftp, &ftpPrefix}, {m_email, &emailPrefix}};
    for (const auto& [option, prefix] : kinds) {
        connect(option, &QRadioButton::toggled, this, [this, text = *prefix](bool chosen) {
            // toggled fires on both options of a change, false for the one left and true for the
            // one chosen; only the true call writes, so the prefix is set once.
            if (chosen)
                usePrefix(text);
        });
    }
    connect(m_ok, &QPushButton::clicked, this, &AddressDialog::confirm);
    connect(m_cancel, &QPushButton::clicked, this, &AddressDialog::reject);
}

QString AddressDialog::commandFor(const QString& address) {
    // No separator and no trimming; an empty address gives the bare "[INTERNET]".
    return u"[INTERNET]"_s + address;
}

void AddressDialog::usePrefix(const QString& prefix) {
    m_address->setText(prefix);
}

void AddressDialog::confirm() {
    // The address goes in exactly as typed: a blank may be part of it.
    const QString command = commandFor(m_address->text());
    // Read at OK time, not when the dialog opened, so the latest request that set internetTarget
    // decides which field receives the command.
    const QString target = m_state.internetTarget;
    // The dialog is accepted before the signal goes out, so a receiver already sees it closed.
    accept();
    emit commandChosen(target, command);
}

// The code page config.ini is saved in: shown and chosen in the File panel.
#include "editorwindow.h"

#include "failuretexts.h"

#include <prompts.h>

#include <QComboBox>
#include <QGroupBox>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// UTF-8 gets its own name; every other code page is named "Windows-" followed by the number that
// codePageNumber gives it.
QString encodingName(CodePage codePage) {
    return codePage == CodePage::Utf8 ? u"UTF-8"_s : u"Windows-"_s + codePageNumber(codePage);
}

} // namespace

// Each combo item carries its code page's enum value as item data, so showEncoding can find the
// project's page with findData.
QWidget* EditorWindow::buildEncodingFrame(QWidget* parent) {
    auto* frame = new QGroupBox(m_texts.text(u"Frame22"), parent);
    frame->setObjectName(u"Frame22"_s);
    m_encodingBox = new QComboBox(frame);
    m_encodingBox->setObjectName(u"Combo2"_s);
    for (CodePage codePage : allCodePages)
        m_encodingBox->addItem(encodingName(codePage), int(codePage));
    // QComboBox::activated fires only on the author's choice, not on setCurrentIndex, so putting
    // the box back through showEncoding after a refusal cannot loop.
    connect(m_encodingBox, &QComboBox::activated, this, [this](int index) {
        if (!changeEncoding(CodePage(m_encodingBox->itemData(index).toInt())))
            showEncoding();
    });
    (new QVBoxLayout(frame))->addWidget(m_encodingBox);
    showEncoding();
    return frame;
}

void EditorWindow::showEncoding() {
    m_encodingBox->setCurrentIndex(m_encodingBox->findData(int(m_project.encoding())));
}

// Only an Unencodable value problem refuses the change; an accepted change goes through the
// history rather than straight to the project.
bool EditorWindow::changeEncoding(CodePage encoding) {
    const ConfigWriteResult result = m_project.tryEncoding(encoding);
    if (result.valueProblem == ConfigWriteResult::ValueProblem::Unencodable) {
        message(writeFailureText(m_texts, result, m_project.file()));
        return false;
    }
    m_history.setEncoding(encoding);
    return true;
}

// UTF-8 can hold any text, so there is nothing to check. Otherwise the current page is tried, and
// a Yes switches the project to UTF-8 through the history.
bool EditorWindow::settleEncoding() {
    if (m_project.encoding() == CodePage::Utf8)
        return true;
    const ConfigWriteResult result = m_project.tryEncoding(m_project.encoding());
    if (result.valueProblem != ConfigWriteResult::ValueProblem::Unencodable)
        return true;
    const auto answer = m_prompts.messageBox(writeFailureText(m_texts, result, m_project.file()) +
                                                 u'\r' + m_texts.text(u"txtAskUtf8"),
                                             m_texts.text(u"txtAttention"), Prompts::Buttons::YesNo,
                                             Prompts::Icon::Question, Prompts::Answer::No);
    if (answer != Prompts::Answer::Yes)
        return false;
    m_history.setEncoding(CodePage::Utf8);
    return true;
}

/*
 * Builds the Text panel: three framed setting boxes bound to the title, introduction and about
 * settings, and a language drop-down whose item data is the stored language code. What the author
 * changes goes through ProjectHistory. The project's settingChanged signal comes back to refresh
 * the drop-down, so undo and redo show here too.
 */
#include "textpanel.h"

#include "project.h"
#include "projecthistory.h"
#include "settingbox.h"
#include "uitexts.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

void addFramedBox(const UiTexts& texts, const QString& frameName, const QString& boxName,
                  ProjectHistory& history, ConfigTag tag, QVBoxLayout* into) {
    // The frame has no parent yet and gets one when it is added to the layout into.
    auto* frame = new QGroupBox(texts.text(frameName));
    frame->setObjectName(frameName);
    QLineEdit* box = makeSettingBox(boxName, frame);
    bindSettingBox(box, history, tag);
    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(box);
    into->addWidget(frame);
}

} // namespace

TextPanel::TextPanel(ProjectHistory& history, const UiTexts& texts, QWidget* parent)
    : QGroupBox(parent)
    , m_history(history) {
    setObjectName(u"Frame2"_s);
    auto* layout = new QVBoxLayout(this);
    addFramedBox(texts, u"Frame7"_s, u"Text1"_s, history, ConfigTag::Title, layout);
    addFramedBox(texts, u"Frame9"_s, u"Text7"_s, history, ConfigTag::IntroText, layout);
    addFramedBox(texts, u"Frame8"_s, u"Text8"_s, history, ConfigTag::AboutText, layout);
    auto* languageFrame = new QGroupBox(texts.text(u"Frame23"), this);
    languageFrame->setObjectName(u"Frame23"_s);
    m_language = new QComboBox(languageFrame);
    m_language->setObjectName(u"Combo3"_s);
    // The automatic choice carries an empty value, which findData matches against an unset
    // language.
    m_language->addItem(texts.text(u"txtLanguageAuto"), QString());
    m_language->addItem(texts.text(u"txtLanguageIT"), u"IT"_s);
    m_language->addItem(texts.text(u"txtLanguageEN"), u"EN"_s);
    (new QVBoxLayout(languageFrame))->addWidget(m_language);
    layout->addWidget(languageFrame);
    auto* hint = new QLabel(texts.text(u"Label27"), this);
    hint->setObjectName(u"Label27"_s);
    hint->setWordWrap(true);
    layout->addWidget(hint);
    layout->addStretch();

    // The selection is shown before the connect below, so the first selection records no history
    // step.
    showMenuLanguage();
    connect(m_language, &QComboBox::currentIndexChanged, &history, [this] {
        // A choice is complete at once, so the step is closed straight after the setting is set.
        m_history.setSetting(ConfigTag::Language, m_language->currentData().toString());
        m_history.endTyping();
    });
    connect(&history.project(), &Project::settingChanged, this, [this](ConfigTag tag) {
        if (tag == ConfigTag::Language)
            showMenuLanguage();
    });
}

void TextPanel::showMenuLanguage() {
    // Blocked so that showing the project's value does not call setSetting again and add a step.
    const QSignalBlocker quiet(m_language);
    // A code that is not among the items gives findData -1, which the max turns into index 0, the
    // automatic entry.
    m_language->setCurrentIndex(
        std::max(0, m_language->findData(m_history.project().setting(ConfigTag::Language))));
}

/*
 * Builds the Icons group box as a grid from a fixed table: one label, one setting box and one
 * picker per picture setting, then the read-only logo line with its own picker and a hint. The
 * setting boxes and the pickers change the project only through ProjectHistory, so each change can
 * be undone; the logo picker replaces the file in the project folder directly. The logo line is
 * refilled whenever the project reports a file change, so another project opened shows its own
 * logo.
 */
#include "iconspanel.h"

#include "filedialogs.h"
#include "logofile.h"
#include "project.h"
#include "projecthistory.h"
#include "projectimport.h"
#include "settingbox.h"
#include "uitexts.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

using namespace Qt::StringLiterals;

namespace {

struct IconRow {
    const char16_t* label;
    const char16_t* box;
    const char16_t* picker;
    ConfigTag tag;
};

// The rows must stay in the order of the Field enum and number fieldCount, since pick() indexes
// this table with Field(i) and box() and picker() index the lists filled in this order.
constexpr IconRow iconRows[IconsPanel::fieldCount] = {
    {u"Label4", u"Text2", u"Command15", ConfigTag::WindowIcon},
    {u"Label5", u"Text3", u"Command16", ConfigTag::InstallButtonPicture},
    {u"Label12", u"Text4", u"Command17", ConfigTag::InstallButtonPressedPicture},
    {u"Label13", u"Text5", u"Command18", ConfigTag::ExtraButtonPicture},
    {u"Label14", u"Text6", u"Command19", ConfigTag::ExtraButtonPressedPicture},
};

} // namespace

IconsPanel::IconsPanel(ProjectHistory& history, const UiTexts& texts, Prompts& prompts,
                       QWidget* parent)
    : QGroupBox(parent)
    , m_history(history)
    , m_texts(texts)
    , m_prompts(prompts) {
    setObjectName(u"Frame1"_s);
    auto* layout = new QGridLayout(this);
    const QIcon pickerIcon = style()->standardIcon(QStyle::SP_DirOpenIcon);
    // Each field takes two grid rows: for i = 2, the label spans both columns of row 4, and the
    // box and its picker share row 5.
    for (int i = 0; i < fieldCount; ++i) {
        const IconRow& row = iconRows[i];
        auto* label = new QLabel(texts.text(row.label), this);
        label->setObjectName(QString::fromUtf16(row.label));
        QLineEdit* box = makeSettingBox(QString::fromUtf16(row.box), this);
        bindSettingBox(box, history, row.tag);
        auto* picker = new QPushButton(this);
        picker->setObjectName(QString::fromUtf16(row.picker));
        picker->setIcon(pickerIcon);
        picker->setToolTip(texts.text(u"txtSelectIcon"));
        layout->addWidget(label, i * 2, 0, 1, 2);
        layout->addWidget(box, i * 2 + 1, 0);
        layout->addWidget(picker, i * 2 + 1, 1);
        m_boxes.append(box);
        m_pickers.append(picker);
        // i is captured by value, so each picker keeps its own field after the loop moves on.
        connect(picker, &QPushButton::clicked, this, [this, i] { pick(Field(i)); });
    }
    // Five fields use rows 0 to 9, so the logo label goes on row 10, its line and picker on 11,
    // the hint on 12, and row 13 stretches to push them all to the top.
    const int logoRow = fieldCount * 2;
    auto* logoLabel = new QLabel(texts.text(u"Label31"), this);
    logoLabel->setObjectName(u"Label31"_s);
    m_logo = new QLineEdit(this);
    m_logo->setObjectName(u"LogoFile"_s);
    m_logo->setReadOnly(true);
    auto* logoPicker = new QPushButton(pickerIcon, texts.text(u"LogoPicker"), this);
    logoPicker->setObjectName(u"LogoPicker"_s);
    logoPicker->setToolTip(texts.text(u"txtSelectLogo"));
    logoLabel->setBuddy(m_logo);
    layout->addWidget(logoLabel, logoRow, 0, 1, 2);
    layout->addWidget(m_logo, logoRow + 1, 0);
    layout->addWidget(logoPicker, logoRow + 1, 1);
    connect(logoPicker, &QPushButton::clicked, this, &IconsPanel::pickLogo);
    // Opening or creating a project changes the folder, so the logo shown is looked up again.
    connect(&history.project(), &Project::fileChanged, this, &IconsPanel::showLogo);

    auto* hint = new QLabel(texts.text(u"Label25"), this);
    hint->setObjectName(u"Label25"_s);
    hint->setWordWrap(true);
    layout->addWidget(hint, logoRow + 2, 0, 1, 2);
    layout->setRowStretch(logoRow + 3, 1);
    showLogo();
}

void IconsPanel::showLogo() {
    // When no logo file is found the line is cleared, not left showing the previous project's
    // name.
    const QString logo = LogoFile::existing(m_history.project().folder());
    m_logo->setText(logo.isEmpty() ? QString() : QFileInfo(logo).fileName());
}

void IconsPanel::pickLogo() {
    const QString folder = m_history.project().folder();
    DialogResults results;
    if (!showOpenDialog(m_prompts, results, m_texts.text(u"txtSelectLogo"),
                        m_texts.filter(u"filterImage"), folder))
        return;
    // The file is written straight away and is not a step of the history, so Undo does not bring
    // the old logo back.
    LogoFile(m_texts, m_prompts).replaceWith(folder, results.dialogPath);
    showLogo();
}

void IconsPanel::pick(Field field) {
    DialogResults results;
    if (!showOpenDialog(m_prompts, results, m_texts.text(u"txtSelectIcon"),
                        m_texts.filter(u"filterIcon"), m_history.project().folder()))
        return;
    ProjectImport import(m_history.project().folder(), m_texts, m_prompts);
    // The chosen file goes through ProjectImport, which decides the path that is stored for it in
    // the setting.
    m_history.setSetting(iconRows[field].tag,
                         import.storedPathOf(results.dialogPath, ImportKind::Picture));
    // Closing the typing session makes a picked value its own step, so it never merges with typing
    // done in the same box before or after.
    m_history.endTyping();
}

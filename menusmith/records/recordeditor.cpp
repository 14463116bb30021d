/*
 * Builds the record form that covers the database panel: a display-only copy of the record names
 * beside three groups of text fields for the description, the install command and the extra
 * command, a category drop-down and OK and Cancel. fields and setFields move a whole AppEntry
 * between the form and its owner; the category travels separately through setCategory and
 * category. The file pickers open a file dialog, let ProjectImport bring the file in, and write
 * the values pickedFields returns into fields found by object name, so those names must stay as
 * set here. The two internet pickers share one AddressDialog, created the first time and then
 * reused while m_internet holds it, which answers through takeInternetCommand.
 */
#include "recordeditor.h"

#include "addressdialog.h"
#include "internettarget.h"
#include "recordpickers.h"

#include <editorstate.h>
#include <filedialogs.h>
#include <project.h>
#include <projectimport.h>
#include <uitexts.h>

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <array>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

QLineEdit* makeField(const QString& name, QWidget* parent) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    // A line edit keeps 32767 characters by default; a longer description
    // read from config.ini would lose its end at the next OK.
    field->setMaxLength(std::numeric_limits<int>::max());
    return field;
}

QLabel* makeLabel(const QString& name, const UiTexts& texts, QWidget* parent) {
    // The object name is also the key of its text: Label17 shows the text under "Label17".
    auto* label = new QLabel(texts.text(name), parent);
    label->setObjectName(name);
    return label;
}

// A command for one system ("InstallWindows" ...), under the button's own:
// "Text" + name with its label "Label" + name. Plain text: the pickers fill
// the command and the folder that both systems share.
QLineEdit* addSystemCommand(QFormLayout* layout, const QString& name, const UiTexts& texts,
                            QWidget* parent) {
    QLineEdit* field = makeField(u"Text"_s + name, parent);
    field->setToolTip(texts.text(u"tipSystemCommand"));
    layout->addRow(makeLabel(u"Label"_s + name, texts, parent), field);
    return field;
}

QGroupBox* makeGroup(const QString& name, const UiTexts& texts, QWidget* parent) {
    auto* group = new QGroupBox(texts.text(name), parent);
    group->setObjectName(name);
    return group;
}

// A row of picker buttons in its own box, as the pickers stand beside their fields.
QFrame* makePickerBox(const QString& name, QWidget* parent) {
    auto* box = new QFrame(parent);
    box->setObjectName(name);
    auto* layout = new QHBoxLayout(box);
    // No margins, so the buttons line up with the fields beside them.
    layout->setContentsMargins(0, 0, 0, 0);
    return box;
}

QPushButton* addPicker(QFrame* box, const QString& name, const QString& tip, const QIcon& icon,
                       const QString& caption) {
    // The icon with words beside it: an icon alone does not say what it picks.
    auto* button = new QPushButton(icon, caption, box);
    button->setObjectName(name);
    button->setToolTip(tip);
    // Works only on a box made by makePickerBox, which gives it the layout this adds to.
    box->layout()->addWidget(button);
    return button;
}

// The pickers of one button's command, in the one order that both buttons
// share: program, zip, document, internet. names: their control names so.
std::array<QPushButton*, 4> addCommandPickers(QFrame* box, const UiTexts& texts,
                                              const std::array<QString, 4>& names) {
    // Keys of a picker's tooltip and caption in the UI texts, and the standard icon drawn beside
    // the caption.
    struct Kind {
        const char16_t* tip;
        QStyle::StandardPixmap icon;
        const char16_t* caption;
    };
    // This order must match both the names passed in and the structured bindings that unpack the
    // result in buildFields; a change in one alone would wire a button to the wrong picker.
    constexpr Kind kinds[] = {{u"tipProgram", QStyle::SP_ComputerIcon, u"pckProgram"},
                              {u"tipZip", QStyle::SP_DriveFDIcon, u"pckZip"},
                              {u"tipAnyFile", QStyle::SP_FileIcon, u"pckDocument"},
                              {u"tipInternet", QStyle::SP_DriveNetIcon, u"pckInternet"}};
    std::array<QPushButton*, 4> buttons{};
    // i indexes kinds, names and buttons alike; all three have four entries.
    for (std::size_t i = 0; i < buttons.size(); ++i)
        buttons[i] =
            addPicker(box, names[i], texts.text(kinds[i].tip),
                      box->style()->standardIcon(kinds[i].icon), texts.text(kinds[i].caption));
    return buttons;
}

} // namespace

RecordEditor::RecordEditor(const Project& project, EditorState& state, const UiTexts& texts,
                           Prompts& prompts, QWidget* parent)
    : QFrame(parent)
    , m_project(project)
    , m_state(state)
    , m_texts(texts)
    , m_prompts(prompts) {
    setObjectName(u"Frame99"_s);
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    buildFields();
}

void RecordEditor::buildFields() {
    m_names = new QListWidget(this);
    m_names->setObjectName(u"List11"_s);
    m_names->setSelectionMode(QAbstractItemView::SingleSelection);
    // Only shows where the record stands; choosing another one waits for OK or cancel.
    m_names->setFocusPolicy(Qt::NoFocus);
    // Mouse events go to whatever lies beneath it, so neither a click nor the keyboard can change
    // the row that setNames marked.
    m_names->setAttribute(Qt::WA_TransparentForMouseEvents);

    QStyle* look = style();

    QGroupBox* description = makeGroup(u"Frame13"_s, m_texts, this);
    m_name = makeField(u"Text9"_s, description);
    m_description = makeField(u"Text10"_s, description);
    m_picture = makeField(u"Text11"_s, description);
    QFrame* picturePickers = makePickerBox(u"Picture4"_s, description);
    QPushButton* picturePicker =
        addPicker(picturePickers, u"Command12"_s, m_texts.text(u"tipPicture"),
                  look->standardIcon(QStyle::SP_DirOpenIcon), m_texts.text(u"pckPicture"));
    auto* pictureRow = new QHBoxLayout;
    pictureRow->addWidget(m_picture, 1);
    pictureRow->addWidget(picturePickers);
    auto* descriptionLayout = new QFormLayout(description);
    descriptionLayout->addRow(makeLabel(u"Label17"_s, m_texts, description), m_name);
    descriptionLayout->addRow(makeLabel(u"Label18"_s, m_texts, description), m_description);
    descriptionLayout->addRow(makeLabel(u"Label19"_s, m_texts, description), pictureRow);

    QGroupBox* install = makeGroup(u"Frame14"_s, m_texts, this);
    m_installCaption = makeField(u"Text12"_s, install);
    m_installCommand = makeField(u"Text13"_s, install);
    m_folder = makeField(u"Text14"_s, install);
    QFrame* installPickers = makePickerBox(u"Picture2"_s, install);
    // Unpacked in the order addCommandPickers builds them: program, zip, document, internet.
    const auto [installProgram, installZip, installDocument, installInternet] = addCommandPickers(
        installPickers, m_texts, {u"Command11"_s, u"Command23"_s, u"Command26"_s, u"Command20"_s});
    auto* installLayout = new QFormLayout(install);
    installLayout->addRow(makeLabel(u"Label20"_s, m_texts, install), m_installCaption);
    installLayout->addRow(makeLabel(u"Label21"_s, m_texts, install), m_installCommand);
    installLayout->addRow(makeLabel(u"Label22"_s, m_texts, install), m_folder);
    // A row with a single widget spans both columns, so the pickers sit under the fields they
    // fill.
    installLayout->addRow(installPickers);
    m_installWindows = addSystemCommand(installLayout, u"InstallWindows"_s, m_texts, install);
    m_installLinux = addSystemCommand(installLayout, u"InstallLinux"_s, m_texts, install);

    QGroupBox* extra = makeGroup(u"Frame15"_s, m_texts, this);
    m_extraCaption = makeField(u"Text15"_s, extra);
    m_extraCommand = makeField(u"Text16"_s, extra);
    QFrame* extraPickers = makePickerBox(u"Picture3"_s, extra);
    const auto [extraProgram, extraZip, extraDocument, extraInternet] = addCommandPickers(
        extraPickers, m_texts, {u"Command14"_s, u"Command24"_s, u"Command27"_s, u"Command21"_s});
    auto* extraLayout = new QFormLayout(extra);
    extraLayout->addRow(makeLabel(u"Label23"_s, m_texts, extra), m_extraCaption);
    extraLayout->addRow(makeLabel(u"Label24"_s, m_texts, extra), m_extraCommand);
    extraLayout->addRow(extraPickers);
    m_extraWindows = addSystemCommand(extraLayout, u"ExtraWindows"_s, m_texts, extra);
    m_extraLinux = addSystemCommand(extraLayout, u"ExtraLinux"_s, m_texts, extra);

    m_categoryLabel = makeLabel(u"Label30"_s, m_texts, this);
    m_category = new QComboBox(this);
    m_category->setObjectName(u"Combo1"_s);
    // Not editable: the only names it offers are the choices plus the one extra entry setCategory
    // may add.
    m_category->setEditable(false);

    m_ok = new QPushButton(m_texts.text(u"Command7"), this);
    m_ok->setObjectName(u"Command7"_s);
    m_cancel = new QPushButton(m_texts.text(u"txtCancelCaps"), this);
    m_cancel->setObjectName(u"Command99"_s);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_categoryLabel);
    bottom->addWidget(m_category, 1);
    bottom->addStretch();
    bottom->addWidget(m_ok);
    bottom->addWidget(m_cancel);

    auto* fieldsLayout = new QVBoxLayout;
    fieldsLayout->addWidget(description);
    fieldsLayout->addWidget(install);
    fieldsLayout->addWidget(extra);
    fieldsLayout->addLayout(bottom);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_names);
    // Only the fields take the extra width; the names list keeps its own size.
    layout->addLayout(fieldsLayout, 2);

    // Each file picker paired with the RecordPicker that decides its dialog and the fields it
    // fills; the two internet pickers are connected apart below.
    const std::pair<QPushButton*, RecordPicker> filePickers[] = {
        {picturePicker, RecordPicker::Picture},
        {installProgram, RecordPicker::InstallProgram},
        {installZip, RecordPicker::InstallZip},
        {installDocument, RecordPicker::InstallDocument},
        {extraProgram, RecordPicker::ExtraProgram},
        {extraZip, RecordPicker::ExtraZip},
        {extraDocument, RecordPicker::ExtraDocument},
    };
    for (const auto& [button, picker] : filePickers)
        connect(button, &QPushButton::clicked, this, [this, kind = picker] { pick(kind); });
    // The target key tells takeInternetCommand which command field the answer goes into.
    connect(installInternet, &QPushButton::clicked, this,
            [this] { openInternetDialog(internettarget::installCommand); });
    connect(extraInternet, &QPushButton::clicked, this,
            [this] { openInternetDialog(internettarget::extraCommand); });
}

// The category is not part of the result; callers read it with category().
AppEntry RecordEditor::fields() const {
    AppEntry record;
    record.name = m_name->text();
    record.description = m_description->text();
    record.picture = m_picture->text();
    record.installCaption = m_installCaption->text();
    record.installCommand = m_installCommand->text();
    record.folder = m_folder->text();
    record.extraCaption = m_extraCaption->text();
    record.extraCommand = m_extraCommand->text();
    record.installCommandWindows = m_installWindows->text();
    record.installCommandLinux = m_installLinux->text();
    record.extraCommandWindows = m_extraWindows->text();
    record.extraCommandLinux = m_extraLinux->text();
    return record;
}

// Leaves the category drop-down as it is; setCategory sets it apart.
void RecordEditor::setFields(const AppEntry& record) {
    m_name->setText(record.name);
    m_description->setText(record.description);
    m_picture->setText(record.picture);
    m_installCaption->setText(record.installCaption);
    m_installCommand->setText(record.installCommand);
    m_folder->setText(record.folder);
    m_extraCaption->setText(record.extraCaption);
    m_extraCommand->setText(record.extraCommand);
    m_installWindows->setText(record.installCommandWindows);
    m_installLinux->setText(record.installCommandLinux);
    m_extraWindows->setText(record.extraCommandWindows);
    m_extraLinux->setText(record.extraCommandLinux);
}

void RecordEditor::setNames(const QStringList& names, int selectedRow) {
    m_names->clear();
    m_names->addItems(names);
    m_names->setCurrentRow(selectedRow);
    // With -1 no row stays current or selected, so the copy marks no record.
    if (selectedRow < 0)
        m_names->clearSelection();
}

void RecordEditor::setCategoryChoices(const QStringList& categories) {
    // Remembered before the rebuild, including an extra entry that setCategory added; with no
    // choice before, none is forced after.
    const bool hadChoice = m_category->currentIndex() >= 0;
    const QString kept = category();
    m_category->clear();
    m_category->addItems(categories);
    // The real choices; any entry beyond this count is the current record's own name, added by
    // setCategory.
    m_choiceCount = m_category->count();
    if (hadChoice)
        setCategory(kept);
}

void RecordEditor::setCategoriesShown(bool shown) {
    m_categoryLabel->setVisible(shown);
    m_category->setVisible(shown);
}

void RecordEditor::setCategory(const QString& name) {
    // At most one entry beyond the choices: the current record's own.
    while (m_category->count() > m_choiceCount)
        m_category->removeItem(m_category->count() - 1);
    // Exact and case-sensitive: "Tools" and "tools" count as different names.
    int index = m_category->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0) {
        // A name that is no longer among the choices is kept as an italic extra, so OK stores it
        // unchanged: with choices [Games, Tools], "Office" goes in at index 2, and the next call
        // removes it again since m_choiceCount is still 2.
        m_category->addItem(name);
        index = m_category->count() - 1;
        QFont font = m_category->font();
        font.setItalic(true);
        m_category->setItemData(index, font, Qt::FontRole);
    }
    m_category->setCurrentIndex(index);
}

QString RecordEditor::category() const {
    // May be the italic extra entry, not only one of the choices.
    return m_category->currentText();
}

AddressDialog* RecordEditor::internetDialog() const {
    return m_internet;
}

QLineEdit* RecordEditor::field(const QString& name) const {
    // Searches every descendant by object name; nullptr when none has that name.
    return findChild<QLineEdit*>(name);
}

void RecordEditor::pick(RecordPicker picker) {
    const RecordPickerDialog dialog = pickerDialog(picker);
    DialogResults results;
    // When showOpenDialog reports no file chosen, nothing changes.
    if (!showOpenDialog(m_prompts, results, m_texts.text(dialog.titleKey),
                        m_texts.filter(dialog.filterKey), m_project.folder()))
        return;
    ProjectImport import(m_project.folder(), m_texts, m_prompts);
    // setDialogResults runs before results.dialogPath is read on the next line, so whatever it
    // changes in results is what the fields receive.
    setDialogResults(results, import.bringIn(results.dialogPath, dialog.kind));
    const QString stored = storedPath(m_project.folder(), results.dialogPath);
    // pickedFields gives the pairs of field name and value for this picker; a name that no field
    // has is skipped.
    for (const auto& [fieldName, value] : pickedFields(picker, stored, results.dialogFileName)) {
        if (QLineEdit* target = field(fieldName))
            target->setText(value);
    }
}

void RecordEditor::openInternetDialog(const QString& target) {
    // Set on every opening, so the one dialog, when reused, sends its answer to the field of the
    // button pressed last.
    m_state.internetTarget = target;
    if (!m_internet) {
        m_internet = new AddressDialog(m_state, m_texts, window());
        connect(m_internet, &AddressDialog::commandChosen, this,
                &RecordEditor::takeInternetCommand);
    }
    // Also brings an already open non-modal dialog to the front and gives it the focus.
    m_internet->show();
    m_internet->raise();
    m_internet->activateWindow();
}

void RecordEditor::takeInternetCommand(const QString& target, const QString& command) {
    // Matched against the same keys the internet buttons pass; any other target changes nothing.
    if (target == internettarget::installCommand)
        m_installCommand->setText(command);
    else if (target == internettarget::extraCommand)
        m_extraCommand->setText(command);
}

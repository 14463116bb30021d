/*
 * Shows the project's categories switch and ordered name list, and turns each action of the author
 * into a ProjectHistory call instead of editing the widgets directly. The widgets follow the
 * project's signals instead: categoriesEnabledChanged drives the check box and the list's
 * visibility, categoriesChanged rebuilds the names, and categoryMoved moves a single item. A new
 * name is typed in an inline box that Add shows and that OK, Enter or Cancel hides. Rename, Remove
 * and the moves act on the single selected row that selectedIndex finds, and do nothing without
 * one.
 */
#include "categoriespanel.h"

#include <project.h>
#include <projecthistory.h>
#include <prompts.h>
#include <uitexts.h>

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QPushButton* makeButton(const QString& name, const QString& caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    return button;
}

} // namespace

CategoriesPanel::CategoriesPanel(ProjectHistory& history, const UiTexts& texts, Prompts& prompts,
                                 QWidget* parent)
    : QWidget(parent)
    , m_history(history)
    , m_texts(texts)
    , m_prompts(prompts) {
    const Project& project = history.project();
    setObjectName(u"CategoriesPanel"_s);

    m_switch = new QCheckBox(texts.text(u"Check1"), this);
    m_switch->setObjectName(u"Check1"_s);

    m_listFrame = new QFrame(this);
    m_listFrame->setObjectName(u"Frame17"_s);
    m_names = new QListWidget(m_listFrame);
    m_names->setObjectName(u"List1"_s);
    // Single selection keeps selectedIndex to at most one row.
    m_names->setSelectionMode(QAbstractItemView::SingleSelection);
    m_add = makeButton(u"Command28"_s, texts.text(u"Command28"), m_listFrame);
    m_rename = makeButton(u"RenameCategory"_s, texts.text(u"RenameCategory"), m_listFrame);
    m_remove = makeButton(u"Command29"_s, texts.text(u"Command29"), m_listFrame);
    // The move buttons have no caption; the standard arrow icons alone mark them.
    m_up = makeButton(u"Command33"_s, {}, m_listFrame);
    m_up->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    m_down = makeButton(u"Command32"_s, {}, m_listFrame);
    m_down->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));

    auto* listButtons = new QVBoxLayout;
    listButtons->addWidget(m_add);
    listButtons->addWidget(m_rename);
    listButtons->addWidget(m_remove);
    listButtons->addStretch();
    listButtons->addWidget(m_up);
    listButtons->addWidget(m_down);
    auto* listLayout = new QHBoxLayout(m_listFrame);
    listLayout->addWidget(m_names, 1);
    listLayout->addLayout(listButtons);

    m_inputBox = new QFrame(this);
    m_inputBox->setObjectName(u"Frame18"_s);
    auto* inputFrame = new QFrame(m_inputBox);
    inputFrame->setObjectName(u"Frame21"_s);
    inputFrame->setFrameShape(QFrame::StyledPanel);
    auto* inputLabel = new QLabel(texts.text(u"Label29"), inputFrame);
    inputLabel->setObjectName(u"Label29"_s);
    m_newName = new QLineEdit(inputFrame);
    m_newName->setObjectName(u"Text20"_s);
    m_confirm = makeButton(u"Command30"_s, texts.text(u"Command30"), inputFrame);
    m_cancel = makeButton(u"Command31"_s, texts.text(u"Command31"), inputFrame);
    auto* inputButtons = new QHBoxLayout;
    inputButtons->addWidget(m_confirm);
    inputButtons->addWidget(m_cancel);
    auto* inputLayout = new QVBoxLayout(inputFrame);
    inputLayout->addWidget(inputLabel);
    inputLayout->addWidget(m_newName);
    inputLayout->addLayout(inputButtons);
    auto* inputBoxLayout = new QVBoxLayout(m_inputBox);
    inputBoxLayout->setContentsMargins(0, 0, 0, 0);
    inputBoxLayout->addWidget(inputFrame);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_switch);
    layout->addWidget(m_listFrame, 1);
    layout->addWidget(m_inputBox);

    // The check box only asks the history for the change; its own checked state comes back through
    // showSwitch. The connection's context is the history, not the panel.
    connect(m_switch, &QCheckBox::toggled, &history,
            [this](bool on) { m_history.setCategoriesEnabled(on); });
    connect(m_add, &QPushButton::clicked, this, &CategoriesPanel::showInputBox);
    connect(m_confirm, &QPushButton::clicked, this, &CategoriesPanel::confirmNewCategory);
    // Enter in the name box confirms, as the OK beside it does.
    connect(m_newName, &QLineEdit::returnPressed, this, &CategoriesPanel::confirmNewCategory);
    connect(m_rename, &QPushButton::clicked, this, &CategoriesPanel::renameCategory);
    connect(m_cancel, &QPushButton::clicked, this, &CategoriesPanel::cancelNewCategory);
    connect(m_remove, &QPushButton::clicked, this, &CategoriesPanel::removeCategory);
    connect(m_up, &QPushButton::clicked, this, &CategoriesPanel::moveUp);
    connect(m_down, &QPushButton::clicked, this, &CategoriesPanel::moveDown);
    connect(&project, &Project::categoriesEnabledChanged, this, &CategoriesPanel::showSwitch);
    connect(&project, &Project::categoriesChanged, this, &CategoriesPanel::showNames);
    connect(&project, &Project::categoryMoved, this, &CategoriesPanel::showMovedName);

    // The input box starts hidden, then the list and the switch are filled from the project as it
    // is now.
    m_inputBox->hide();
    showNames();
    showSwitch(project.categoriesEnabled());
}

void CategoriesPanel::showSwitch(bool on) {
    {
        // Blocked so that showing the project's state does not raise toggled and send the same
        // setting back to the history as if the author had clicked.
        const QSignalBlocker quiet(m_switch);
        m_switch->setChecked(on);
    }
    // The list stays when categories are switched off; the input box goes.
    m_listFrame->setVisible(on);
    if (!on) {
        m_inputBox->hide();
        // Text half typed is dropped with the box, so switching back on starts an empty name.
        m_newName->clear();
    }
}

void CategoriesPanel::showNames() {
    // Afresh, with nothing chosen: a Remove must not take a name nobody chose.
    m_names->clear();
    m_names->addItems(m_history.project().categories());
}

void CategoriesPanel::showMovedName(int from, int to) {
    // The item moves without a rebuild; to counts positions after the removal: in [a, b, c], from
    // 0 to 2 takes a, leaving [b, c], and inserts it last, giving [b, c, a].
    m_names->insertItem(to, m_names->takeItem(from));
}

void CategoriesPanel::showInputBox() {
    m_inputBox->show();
    m_newName->setFocus();
}

void CategoriesPanel::confirmNewCategory() {
    // The menu reads category names without their outer blanks, so they are
    // stored that way; an empty name and duplicates are kept.
    m_history.addCategory(m_newName->text().trimmed());
    // Confirming hides and empties the box, ready for the next Add.
    m_inputBox->hide();
    m_newName->clear();
}

void CategoriesPanel::cancelNewCategory() {
    // Unlike confirmNewCategory, the typed text stays in the box, so the next Add shows it again.
    m_inputBox->hide();
}

int CategoriesPanel::selectedIndex() const {
    const QList<QListWidgetItem*> selected = m_names->selectedItems();
    // The list mirrors the project's order, so this row is also the category's index in the
    // project; -1 means nothing is selected.
    return selected.isEmpty() ? -1 : m_names->row(selected.first());
}

void CategoriesPanel::renameCategory() {
    const int index = selectedIndex();
    if (index < 0)
        return;
    // Shown in the prompt and offered as the starting text, so OK unchanged keeps the same name.
    const QString old = m_history.project().categories().at(index);
    const std::optional<QString> typed = m_prompts.inputBox(
        m_texts.text(u"txtRenameCategory").arg(old), m_texts.text(u"RenameCategory"), old);
    // An empty optional, as the prompt returns it, ends the rename with nothing changed.
    if (!typed)
        return;
    // Stored without outer blanks, as a new category is.
    m_history.renameCategory(index, typed->trimmed());
    // Should the rename rebuild the list through showNames, the selection is gone; the renamed row
    // is made current again so the next action finds it.
    m_names->setCurrentRow(index);
}

void CategoriesPanel::removeCategory() {
    const int index = selectedIndex();
    if (index < 0)
        return;
    const QString name = m_history.project().categories().at(index);
    m_history.removeCategory(index);
    // After a removal no row is current or selected, so another Remove needs a fresh choice.
    m_names->clearSelection();
    m_names->setCurrentRow(-1);
    emit statusMessage(m_texts.text(u"stsCategoryRemoved").arg(name));
}

void CategoriesPanel::moveUp() {
    const int index = selectedIndex();
    // Row 0 has nothing above it and -1 means no selection; both return.
    if (index <= 0)
        return;
    m_history.moveCategory(index, index - 1);
    // The moved name stays selected, so repeated clicks keep moving the same category.
    m_names->setCurrentRow(index - 1);
}

void CategoriesPanel::moveDown() {
    const int index = selectedIndex();
    // With three names, count() - 1 is 2, so the last row (2) returns here, as does -1 for no
    // selection.
    if (index < 0 || index >= m_names->count() - 1)
        return;
    m_history.moveCategory(index, index + 1);
    m_names->setCurrentRow(index + 1);
}

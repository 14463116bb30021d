/*
 * Tests the Categories panel, which edits a Project through a ProjectHistory. Check1 is the switch
 * that shows or hides the Frame17 list. Command28 opens the Frame18 input box, Command30 confirms
 * it and Command31 cancels it. Command29 removes a name, Command33 moves it up and Command32 moves
 * it down. Two spies on the project count categoriesChanged, which marks a rebuild of the record
 * editor's drop-down, and categoriesEnabledChanged, which carries the switch state. init builds a
 * fresh project, history, panel and spies for each test, and cleanup deletes the spies before the
 * objects they watch. Adding and removing rebuild the choices; moving and toggling the switch do
 * not.
 */
#include "categoriespanel.h"
#include "databasepanel.h"
#include "recordstesting.h"
#include "scriptedprompts.h"

#include <editorstate.h>
#include <project.h>
#include <projecthistory.h>
#include <uitexts.h>

#include <QCheckBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace recordstesting;

// The Categories panel: the switch, the list with its input box, and when the
// record editor's drop-down is rebuilt.
class TestCategories : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startsOffWithTheListHidden();
    void readingAFileSetsTheSwitchAndRebuildsTheChoices();
    void switchingOffAndOnKeepsTheList();
    void cancelHidesTheInputBoxAndKeepsItsText();
    void confirmAppendsTrimmedAndRebuilds();
    void enterConfirmsTheNewName();
    void firstCategoryIsTheOnlyChoice();
    void removeTakesTheSelectedOneAndRebuilds();
    void removeWithoutSelectionDoesNothing();
    void movingChangesTheOrderButNotTheChoices();
    void movesAtTheEndsDoNothing();
    void captionsComeFromTheTexts();

private:
    void addCategory(const QString& name);
    void select(int row);
    QListWidget* list() const { return control<QListWidget>(m_panel, u"List1"_s); }
    QWidget* widget(const QString& name) const { return control<QWidget>(m_panel, name); }

    EditorState m_state;
    // Italian texts for the shared panel. captionsComeFromTheTexts builds a second, English panel
    // so that both languages are compared.
    UiTexts m_texts{u"IT"};
    ScriptedPrompts* m_prompts = nullptr;
    Project* m_project = nullptr;
    ProjectHistory* m_history = nullptr;
    CategoriesPanel* m_panel = nullptr;
    // Counts categoriesChanged, the signal on which the record editor rebuilds its category
    // drop-down.
    QSignalSpy* m_choices = nullptr;
    // Counts categoriesEnabledChanged; its one argument is the new switch state.
    QSignalSpy* m_shown = nullptr;
};

void TestCategories::init() {
    m_prompts = new ScriptedPrompts;
    m_project = new Project;
    // The panel edits the project through the history, so cleanup deletes the panel first, then
    // the history, then the project.
    m_history = new ProjectHistory(*m_project, m_texts);
    m_panel = new CategoriesPanel(*m_history, m_texts, *m_prompts);
    // Shown so that isVisible reflects the panel's own hiding of its frames. Under a hidden
    // parent, every child would report invisible.
    m_panel->show();
    // The spies are recreated in init, so each test starts counting from zero.
    m_choices = new QSignalSpy(m_project, &Project::categoriesChanged);
    m_shown = new QSignalSpy(m_project, &Project::categoriesEnabledChanged);
}

void TestCategories::cleanup() {
    delete m_choices;
    delete m_shown;
    delete m_panel;
    delete m_history;
    delete m_project;
    delete m_prompts;
}

// Opens the input box, types the name and confirms it. A failed QVERIFY here returns only from
// this helper: the test is marked failed, but the caller carries on.
void TestCategories::addCategory(const QString& name) {
    QVERIFY(click(m_panel, u"Command28"_s));
    QVERIFY(widget(u"Frame18"_s)->isVisible());
    setText(m_panel, u"Text20"_s, name);
    QVERIFY(click(m_panel, u"Command30"_s));
}

void TestCategories::select(int row) {
    // Makes the row current, which the remove and move buttons act on.
    list()->setCurrentRow(row);
}

void TestCategories::startsOffWithTheListHidden() {
    // A fresh project has the switch off, no names and both frames hidden. The switch itself stays
    // visible so the author can turn categories on.
    QVERIFY(!m_project->categoriesEnabled());
    QVERIFY(m_project->categories().isEmpty());
    QVERIFY(!widget(u"Frame17"_s)->isVisible());
    QVERIFY(!widget(u"Frame18"_s)->isVisible());
    QVERIFY(control<QCheckBox>(m_panel, u"Check1"_s)->isVisible());
}

void TestCategories::readingAFileSetsTheSwitchAndRebuildsTheChoices() {
    // One setContent delivers both the switch state and the names, and the spies below show that
    // each is announced exactly once.
    setCategories(*m_project, true, {u"Giochi"_s, u"Utility"_s});
    QVERIFY(m_project->categoriesEnabled());
    QCOMPARE(m_project->categories(), (QStringList{u"Giochi"_s, u"Utility"_s}));
    QVERIFY(widget(u"Frame17"_s)->isVisible());
    QCOMPARE(m_shown->count(), 1);
    QCOMPARE(m_shown->last().at(0).toBool(), true);
    QCOMPARE(m_choices->count(), 1);
    QCOMPARE(m_project->categories(), (QStringList{u"Giochi"_s, u"Utility"_s}));

    // A project with categories off still hands over its names, so that
    // switching them on later offers this project's names.
    setCategories(*m_project, false, {u"Office"_s});
    // Turning the switch off through a file read also hides the list, and it still counts as a
    // second rebuild of the choices.
    QVERIFY(!m_project->categoriesEnabled());
    QVERIFY(!widget(u"Frame17"_s)->isVisible());
    QCOMPARE(m_shown->last().at(0).toBool(), false);
    QCOMPARE(m_choices->count(), 2);
    QCOMPARE(m_project->categories(), QStringList{u"Office"_s});
}

void TestCategories::switchingOffAndOnKeepsTheList() {
    setCategories(*m_project, true, {u"Giochi"_s});
    m_choices->clear();
    // Clearing both spies after the setup means the counts below reflect only the switch clicks.
    m_shown->clear();
    QVERIFY(click(m_panel, u"Command28"_s));
    setText(m_panel, u"Text20"_s, u"half typed"_s);

    auto* check = control<QCheckBox>(m_panel, u"Check1"_s);
    // Switching off hides both frames and empties the half-typed input box.
    check->click();
    QVERIFY(!m_project->categoriesEnabled());
    QVERIFY(!widget(u"Frame17"_s)->isVisible());
    QVERIFY(!widget(u"Frame18"_s)->isVisible());
    QCOMPARE(text(m_panel, u"Text20"_s), QString());
    QCOMPARE(m_shown->count(), 1);
    QCOMPARE(m_shown->last().at(0).toBool(), false);

    check->click();
    QVERIFY(m_project->categoriesEnabled());
    QVERIFY(widget(u"Frame17"_s)->isVisible());
    // Switching back on shows the list but keeps the input box closed and empty. The names
    // themselves were kept all along.
    QVERIFY(!widget(u"Frame18"_s)->isVisible());
    QCOMPARE(text(m_panel, u"Text20"_s), QString());
    QCOMPARE(entries(list()), QStringList{u"Giochi"_s});
    QCOMPARE(m_shown->count(), 2);
    QCOMPARE(m_shown->last().at(0).toBool(), true);
    // The switch does not touch the drop-down's entries.
    QCOMPARE(m_choices->count(), 0);
}

void TestCategories::cancelHidesTheInputBoxAndKeepsItsText() {
    setCategories(*m_project, true, {});
    m_choices->clear();
    QVERIFY(click(m_panel, u"Command28"_s));
    setText(m_panel, u"Text20"_s, u"Gio"_s);
    // Cancel hides the box but leaves its text, unlike switching off, which clears it. Nothing is
    // added and nothing is rebuilt.
    QVERIFY(click(m_panel, u"Command31"_s));
    QVERIFY(!widget(u"Frame18"_s)->isVisible());
    QCOMPARE(text(m_panel, u"Text20"_s), u"Gio"_s);
    QVERIFY(m_project->categories().isEmpty());
    QCOMPARE(m_choices->count(), 0);
}

void TestCategories::confirmAppendsTrimmedAndRebuilds() {
    setCategories(*m_project, true, {u"Giochi"_s});
    m_choices->clear();
    // An empty name is accepted and stored as an empty entry.
    addCategory(QString());
    // Outer blanks go, as the menu would drop them from the drop-down and
    // then find no application of the name; duplicates stay.
    addCategory(u" Giochi "_s);
    // Three confirmations make three rebuilds, one each. The box closes and empties after every
    // one.
    addCategory(u"Giochi"_s);
    QCOMPARE(m_project->categories(),
             (QStringList{u"Giochi"_s, QString(), u"Giochi"_s, u"Giochi"_s}));
    QVERIFY(!widget(u"Frame18"_s)->isVisible());
    QCOMPARE(text(m_panel, u"Text20"_s), QString());
    QCOMPARE(m_choices->count(), 3);
}

void TestCategories::enterConfirmsTheNewName() {
    setCategories(*m_project, true, {});
    QVERIFY(click(m_panel, u"Command28"_s));
    setText(m_panel, u"Text20"_s, u"Giochi"_s);
    // Return in the input box acts as the confirm button.
    QTest::keyClick(control<QLineEdit>(m_panel, u"Text20"_s), Qt::Key_Return);
    QCOMPARE(m_project->categories(), QStringList{u"Giochi"_s});
    QVERIFY(!widget(u"Frame18"_s)->isVisible());
}

void TestCategories::firstCategoryIsTheOnlyChoice() {
    // Wired as the main window wires the two panels.
    DatabasePanel records(*m_history, m_state, m_texts, *m_prompts);
    setCategories(*m_project, false, {});
    // The click turns categories on through the panel, which also reveals the drop-down and its
    // label.
    control<QCheckBox>(m_panel, u"Check1"_s)->click();
    addCategory(u"Giochi"_s);
    auto* combo = control<QComboBox>(&records, u"Combo1"_s);
    QCOMPARE(entries(combo), (QStringList{u"Giochi"_s}));
    QVERIFY(!combo->isHidden());
    QVERIFY(!control<QLabel>(&records, u"Label30"_s)->isHidden());

    // An empty category still becomes a drop-down entry, at its own place in the list.
    addCategory(QString());
    QCOMPARE(entries(combo), (QStringList{u"Giochi"_s, QString()}));

    // Switching off hides the drop-down and its label again.
    control<QCheckBox>(m_panel, u"Check1"_s)->click();
    QVERIFY(combo->isHidden());
    QVERIFY(control<QLabel>(&records, u"Label30"_s)->isHidden());
}

void TestCategories::removeTakesTheSelectedOneAndRebuilds() {
    setCategories(*m_project, true, {u"A"_s, u"B"_s, u"C"_s});
    m_choices->clear();
    select(1);
    // Removes the selected "B", leaving A and C, with one rebuild.
    QVERIFY(click(m_panel, u"Command29"_s));
    QCOMPARE(m_project->categories(), (QStringList{u"A"_s, u"C"_s}));
    QCOMPARE(m_choices->count(), 1);
    // Nothing stays selected, so a second click removes nothing.
    QVERIFY(list()->selectedItems().isEmpty());
    QVERIFY(click(m_panel, u"Command29"_s));
    QCOMPARE(m_project->categories(), (QStringList{u"A"_s, u"C"_s}));
}

void TestCategories::removeWithoutSelectionDoesNothing() {
    setCategories(*m_project, true, {u"A"_s, u"B"_s});
    m_choices->clear();
    QVERIFY(click(m_panel, u"Command29"_s));
    // Moving up or down with nothing selected also does nothing, and none of the three clicks
    // rebuilds the choices.
    QVERIFY(click(m_panel, u"Command33"_s));
    QVERIFY(click(m_panel, u"Command32"_s));
    QCOMPARE(m_project->categories(), (QStringList{u"A"_s, u"B"_s}));
    QCOMPARE(m_choices->count(), 0);
}

void TestCategories::movingChangesTheOrderButNotTheChoices() {
    setCategories(*m_project, true, {u"A"_s, u"B"_s, u"C"_s});
    m_choices->clear();
    select(2);
    // Moving up swaps the name with the one above and keeps the moved name current and selected,
    // so repeated clicks keep moving the same name. C goes from row 2 to row 1, then to row 0. The
    // two moves down bring it back to row 2.
    QVERIFY(click(m_panel, u"Command33"_s));
    QCOMPARE(m_project->categories(), (QStringList{u"A"_s, u"C"_s, u"B"_s}));
    QCOMPARE(list()->currentRow(), 1);
    QVERIFY(list()->item(1)->isSelected());
    QVERIFY(click(m_panel, u"Command33"_s));
    QCOMPARE(m_project->categories(), (QStringList{u"C"_s, u"A"_s, u"B"_s}));
    QVERIFY(click(m_panel, u"Command32"_s));
    QVERIFY(click(m_panel, u"Command32"_s));
    QCOMPARE(m_project->categories(), (QStringList{u"A"_s, u"B"_s, u"C"_s}));
    QCOMPARE(list()->currentRow(), 2);
    // Reordering names never rebuilds the drop-down's choices.
    QCOMPARE(m_choices->count(), 0);
}

void TestCategories::movesAtTheEndsDoNothing() {
    setCategories(*m_project, true, {u"A"_s, u"B"_s});
    select(0);
    // Up on the first row and down on the last leave both the order and the current row unchanged.
    QVERIFY(click(m_panel, u"Command33"_s));
    QCOMPARE(m_project->categories(), (QStringList{u"A"_s, u"B"_s}));
    QCOMPARE(list()->currentRow(), 0);
    select(1);
    QVERIFY(click(m_panel, u"Command32"_s));
    QCOMPARE(m_project->categories(), (QStringList{u"A"_s, u"B"_s}));
    QCOMPARE(list()->currentRow(), 1);
}

void TestCategories::captionsComeFromTheTexts() {
    // A separate English history and panel over the same project. m_panel keeps the Italian texts,
    // so this one test checks both languages.
    const UiTexts english(u"EN");
    ProjectHistory history(*m_project, english);
    CategoriesPanel panel(history, english, *m_prompts);
    QCOMPARE(control<QCheckBox>(&panel, u"Check1"_s)->text(), u"Use Categories"_s);
    QCOMPARE(control<QPushButton>(&panel, u"Command28"_s)->text(), u"ADD"_s);
    QCOMPARE(control<QPushButton>(&panel, u"Command29"_s)->text(), u"Remove"_s);
    QCOMPARE(control<QLabel>(&panel, u"Label29"_s)->text(), u"Add New Category"_s);
    QCOMPARE(control<QCheckBox>(m_panel, u"Check1"_s)->text(), u"Abilitazione Categorie"_s);
    QCOMPARE(control<QPushButton>(m_panel, u"Command31"_s)->text(), u"Cancella"_s);
}

QTEST_MAIN(TestCategories)
#include "test_categories.moc"

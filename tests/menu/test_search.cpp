/*
 * Checks the application list's search at three levels. foldForSearch turns text into its search
 * form, and SearchIndex matches folded queries against an AppTable's rows. The rest drive a shown
 * MenuWindow by keys through its search box. Those window tests go through loaded(), which puts 30
 * fillers before the given entries so the list holds more rows than it shows. They then type into
 * whichever widget has the focus, so the order of focus changes matters.
 */
#include "formfixture.h"
#include "listsearch.h"
#include "menuface.h"
#include "searchfold.h"
#include "searchindex.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

// The search box of the application list: what a query finds, when the box
// opens, and how the list, the panel and the buttons follow it.
class TestSearch : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QDir::setCurrent(QDir::tempPath()); }
    void foldsAsPeopleType_data();
    void foldsAsPeopleType();
    void findsByNameAndDescription_data();
    void findsByNameAndDescription();
    void typingOpensTheBoxOnALongListOnly_data();
    void typingOpensTheBoxOnALongListOnly();
    void selectionFollowsTheFilter();
    void boxKeysMoveInstallAndClose();
    void searchesEveryCategory_data();
    void searchesEveryCategory();
    void ctrlFOpensAndACategoryCloses();
};

namespace {

// The command is the first five characters of the name plus ".sh"; "Photo Editor" gives "Photo.sh"
// and "Phone book" gives "Phone.sh", the values later checked as desktop targets. Fields set to
// "NO" are left unset.
AppEntry app(const QString& name, const QString& description = u"NO"_s,
             const QString& category = u"n/a"_s) {
    return {name,    description, u"NO"_s, u"NO"_s, name.left(5) + u".sh"_s,
            u"NO"_s, u"NO"_s,     u"NO"_s, category};
}

// A disc of the given applications after fillers that no query below finds.
std::unique_ptr<FormFixture> loaded(const QList<AppEntry>& apps, QStringList lines = {},
                                    int fillers = 30) {
    // The fillers are "Filler N" with description "NO" in category "Tools". Given lines such as
    // [CATE] come before them.
    auto f = std::make_unique<FormFixture>();
    for (int i = 0; i < fillers; ++i)
        lines += DiscKit::entryLines(app(u"Filler %1"_s.arg(i), u"NO"_s, u"Tools"_s));
    for (const AppEntry& entry : apps)
        lines += DiscKit::entryLines(entry);
    f->disc.writeConfig(lines);
    // A failed load or a window that never becomes active returns null, which each caller checks
    // with QVERIFY.
    if (f->load())
        return nullptr;
    // Shown and active, with the focus on the list.
    f->form->show();
    QApplication::setActiveWindow(f->form.get());
    if (!QTest::qWaitForWindowActive(f->form.get()))
        return nullptr;
    f->form->face()->appList()->setFocus(Qt::TabFocusReason);
    return f;
}

// "pho" finds Photo Editor and Phone book by name and Foto album by its description "Photographs";
// Notes matches nothing.
const QList<AppEntry> kPhotos{app(u"Photo Editor"_s, u"Edits pictures"_s),
                              app(u"Foto album"_s, u"Photographs by the class"_s), app(u"Notes"_s),
                              app(u"Phone book"_s, u"Numbers"_s)};

QStringList rows(const FormFixture& f) {
    QStringList result;
    for (int row = 0; row < f.form->face()->appList()->count(); ++row)
        result.append(f.form->face()->appList()->item(row)->text());
    return result;
}

QString description(const FormFixture& f) {
    return f.form->face()->textPanel()->toPlainText();
}

// Types text into whichever control has the focus, key by key.
void type(const QString& text) {
    // Each character is sent as its Latin-1 key, so only such characters can be typed this way.
    for (const QChar c : text)
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
}

} // namespace

// Folding lowers case and strips accents. It expands ß and ligatures, removes strokes, and maps
// full-width letters to plain ones. Every sigma becomes σ, the typographic apostrophe becomes ',
// and runs of blanks become one space with none at the ends.
void TestSearch::foldsAsPeopleType_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("folded");
    QTest::newRow("accents and case") << u"Café CRÈME"_s << u"cafe creme"_s;
    QTest::newRow("sharp s") << u"Straße"_s << u"strasse"_s;
    QTest::newRow("ligatures") << u"Ærø Œuvre ﬁle"_s << u"aero oeuvre file"_s;
    QTest::newRow("stroked letters") << u"Łódź Đakovo"_s << u"lodz dakovo"_s;
    QTest::newRow("full width") << u"ＡＢＣ"_s << u"abc"_s;
    QTest::newRow("final sigma") << u"ΣΊΣΥΦΟΣ"_s << u"σισυφοσ"_s;
    QTest::newRow("apostrophe") << u"L’Aquila"_s << u"l'aquila"_s;
    QTest::newRow("blanks") << u"  two \t  words "_s << u"two words"_s;
}

void TestSearch::foldsAsPeopleType() {
    QFETCH(QString, text);
    QFETCH(QString, folded);
    QCOMPARE(foldForSearch(text), folded);
}

// The query is folded like the text, so "EDITOR", "bucher" and "école" match. Each word must start
// a word of the name or description, in any order. Matches come back as row numbers in table
// order.
void TestSearch::findsByNameAndDescription_data() {
    QTest::addColumn<QString>("query");
    QTest::addColumn<QList<int>>("found");
    QTest::newRow("name") << u"EDITOR"_s << QList<int>{0};
    QTest::newRow("accent typed or not") << u"bucher"_s << QList<int>{1};
    QTest::newRow("description") << u"école"_s << QList<int>{2};
    QTest::newRow("words in any order") << u"pict edit"_s << QList<int>{0};
    // A description of "NO" is not searched, so "no" finds nothing; a blank query returns every
    // row.
    QTest::newRow("unset description") << u"no"_s << QList<int>{};
    QTest::newRow("no words") << u"  "_s << QList<int>{0, 1, 2, 3};
}

void TestSearch::findsByNameAndDescription() {
    QFETCH(QString, query);
    QFETCH(QList<int>, found);
    AppTable table;
    table.fill({app(u"Photo Editor"_s, u"Edits pictures"_s), app(u"Bücher"_s, u"Lectures"_s),
                app(u"Encyclopédie"_s, u"Pour l'ECOLE"_s), app(u"Atlas"_s)});
    QCOMPARE(SearchIndex(table.visibleRows(), std::nullopt).matches(query), found);
}

void TestSearch::typingOpensTheBoxOnALongListOnly_data() {
    QTest::addColumn<int>("fillers");
    QTest::newRow("all rows shown at once: jump to the letter") << 0;
    QTest::newRow("more rows than shown") << 30;
}

// With no fillers every row fits, so 'n' jumps to "Nu" and the box stays hidden; with 30 it opens
// holding the typed letter.
void TestSearch::typingOpensTheBoxOnALongListOnly() {
    QFETCH(int, fillers);
    const auto f = loaded({app(u"Alpha"_s), app(u"Nu"_s)}, {}, fillers);
    QVERIFY(f);
    QListWidget* list = f->form->face()->appList();
    const QRect whole = list->geometry();
    QTest::keyClick(list, 'n');
    QLineEdit* box = f->form->search()->box();
    QCOMPARE(box->isVisible(), fillers > 0);
    if (fillers == 0) {
        QCOMPARE(list->currentItem()->text(), u"Nu"_s);
        return;
    }
    QCOMPARE(box->text(), u"n"_s);
    // The box takes the top of the list's rectangle, in the list's colours.
    QCOMPARE(box->geometry().united(list->geometry()), whole);
    QCOMPARE(list->geometry().top(), box->geometry().bottom() + 1);
    QCOMPARE(box->palette().color(QPalette::Base), list->palette().color(QPalette::Base));
    // Escape hides the box and gives the list back its whole rectangle.
    QTest::keyClick(box, Qt::Key_Escape);
    QVERIFY(!box->isVisible());
    QCOMPARE(list->geometry(), whole);
}

void TestSearch::selectionFollowsTheFilter() {
    const auto f = loaded(kPhotos);
    QVERIFY(f);
    MenuFace* face = f->form->face();
    type(u"pho"_s); // in two names and one description
    QCOMPARE(rows(*f), (QStringList{u"Photo Editor"_s, u"Foto album"_s, u"Phone book"_s}));
    QCOMPARE(description(*f), u"Edits pictures"_s); // the first match is chosen
    // Down moves the choice to Foto album; "phot" still matches it through "Photographs", so it
    // stays current at row 1.
    QTest::keyClick(f->form->search()->box(), Qt::Key_Down);
    type(u"t"_s); // the chosen one still matches and stays chosen
    QCOMPARE(rows(*f), (QStringList{u"Photo Editor"_s, u"Foto album"_s}));
    QCOMPARE(face->appList()->currentRow(), 1);
    type(u"o ed"_s); // it no longer matches: the first match is chosen
    QCOMPARE(description(*f), u"Edits pictures"_s);
    QCOMPARE(f->form->selectedCommand(), u"Photo.sh"_s);
    // Nothing found: nothing for the buttons to act on, until a match returns.
    type(u"x"_s);
    QCOMPARE(face->appList()->count(), 0);
    QVERIFY(!face->installButton()->isEnabled());
    // Backspace brings back "photo ed", and with it Photo Editor as the current row and an enabled
    // install button.
    QTest::keyClick(f->form->search()->box(), Qt::Key_Backspace);
    QCOMPARE(face->appList()->currentRow(), 0);
    QVERIFY(face->installButton()->isEnabled());
}

void TestSearch::boxKeysMoveInstallAndClose() {
    const auto f = loaded(kPhotos);
    QVERIFY(f);
    QListWidget* list = f->form->face()->appList();
    type(u"ph"_s);
    QLineEdit* box = f->form->search()->box();
    // Two Downs go from Photo Editor past Foto album to Phone book. Return starts its command.
    QTest::keyClick(box, Qt::Key_Down);
    QTest::keyClick(box, Qt::Key_Down);
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(f->desktop.calls().size(), 1);
    QCOMPARE(f->desktop.calls().first().target, u"Phone.sh"_s);
    // Escape clears and closes the box and returns focus to the list. The list again holds all 34
    // rows (30 fillers + 4), with Phone book still current and selected.
    QTest::keyClick(box, Qt::Key_Escape);
    QVERIFY(box->text().isEmpty());
    QVERIFY(list->hasFocus());
    QCOMPARE(list->count(), 34);
    QCOMPARE(list->currentItem()->text(), u"Phone book"_s);
    QVERIFY(list->currentItem()->isSelected());
}

void TestSearch::searchesEveryCategory_data() {
    QTest::addColumn<int>("hit");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("selectedAfterClose");
    QTest::newRow("hit in the category shown") << 0 << u"Board"_s << u"Chess"_s;
    QTest::newRow("hit in another category") << 1 << u"Cheese recipes"_s << QString();
}

// With [CATE]SI the list normally shows one category, but the search covers every listed one. Rows
// read "name — category" with the category trimmed. Chest, in the unlisted "n/a" category, never
// appears.
void TestSearch::searchesEveryCategory() {
    QFETCH(int, hit);
    QFETCH(QString, chosen);
    QFETCH(QString, selectedAfterClose);
    const auto f = loaded({app(u"Chess"_s, u"Board"_s, u"Games"_s),
                           app(u"Cookbook"_s, u"Cheese recipes"_s, u" Tools "_s),
                           app(u"Chest"_s, u"never listed"_s, u"n/a"_s)},
                          {u"[CATE]SI"_s, u"[CATG]Games"_s, u"[CATG]Tools"_s});
    QVERIFY(f);
    type(u"che"_s);
    QCOMPARE(rows(*f), (QStringList{u"Chess \u2014 Games"_s, u"Cookbook \u2014 Tools"_s}));
    QListWidget* list = f->form->face()->appList();
    list->setCurrentRow(hit);
    QCOMPARE(description(*f), chosen);
    QTest::keyClick(f->form->search()->box(), Qt::Key_Escape);
    // After Escape the selection survives only if the chosen entry belongs to the category shown
    // again; the Cookbook hit leaves nothing selected.
    QCOMPARE(rows(*f), QStringList{u"Chess"_s}); // the first category again
    const QList<QListWidgetItem*> selected = list->selectedItems();
    QCOMPARE(selected.isEmpty() ? QString() : selected.first()->text(), selectedAfterClose);
}

void TestSearch::ctrlFOpensAndACategoryCloses() {
    const auto f = loaded({app(u"Chess"_s, u"NO"_s, u"Games"_s)},
                          {u"[CATE]SI"_s, u"[CATG]Games"_s, u"[CATG]Tools"_s});
    QVERIFY(f);
    // Ctrl+F opens the box with nothing typed, so all 31 rows of both categories show.
    QTest::keyClick(f->form->face()->appList(), Qt::Key_F, Qt::ControlModifier);
    QVERIFY(f->form->search()->isOpen());
    QCOMPARE(f->form->face()->appList()->count(), 31); // every category
    QComboBox* combo = f->form->face()->categoryBox();
    combo->setCurrentIndex(1);
    // setCurrentIndex alone does not emit activated, which Qt sends only for user choices, so the
    // signal is emitted by hand. Choosing Tools then closes the search and leaves its 30 fillers.
    emit combo->activated(1);
    QVERIFY(!f->form->search()->isOpen());
    QCOMPARE(f->form->face()->appList()->count(), 30);
}

QTEST_MAIN(TestSearch)
#include "test_search.moc"

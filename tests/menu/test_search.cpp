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
    void unlistedCategoriesStayHidden();
    void typingOpensTheBoxOnALongListOnly_data();
    void typingOpensTheBoxOnALongListOnly();
    void selectionFollowsTheFilter();
    void boxKeysMoveInstallAndClose();
    void noMatchDisablesTheButtons();
    void searchesEveryCategory_data();
    void searchesEveryCategory();
    void ctrlFOpensAndACategoryCloses();
};

namespace {

// Filler applications that no query below finds.
QStringList fillerLines(int count, const QString& category = u"n/a"_s) {
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines += DiscKit::appLines({.name = u"Filler %1"_s.arg(i), .category = category});
    return lines;
}

QStringList rows(const MenuWindow& form) {
    QStringList result;
    const QListWidget* list = form.face()->appList();
    for (int row = 0; row < list->count(); ++row)
        result.append(list->item(row)->text());
    return result;
}

QString selectedText(const MenuWindow& form) {
    const QList<QListWidgetItem*> selected = form.face()->appList()->selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text();
}

// Shows the window active with the focus on the list.
void showWithListFocus(MenuWindow& form) {
    form.show();
    QApplication::setActiveWindow(&form);
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.face()->appList()->setFocus(Qt::TabFocusReason);
}

// Types text into whichever control has the focus, key by key.
void type(const QString& text) {
    for (const QChar c : text)
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
}

AppEntry entry(const QString& name, const QString& description, const QString& category = {}) {
    return {name, description, {}, {}, {}, {}, {}, {}, category};
}

QStringList searchDisc() {
    QStringList lines = DiscKit::appLines({.name = u"Photo Editor"_s,
                                           .description = u"Edits pictures"_s,
                                           .installCommand = u"photo.sh"_s});
    lines += DiscKit::appLines({.name = u"Foto album"_s,
                                .description = u"Photographs by the class"_s,
                                .installCommand = u"album.sh"_s});
    lines += DiscKit::appLines({.name = u"Notes"_s, .installCommand = u"notes.sh"_s});
    lines += DiscKit::appLines(
        {.name = u"Phone book"_s, .description = u"Numbers"_s, .installCommand = u"phone.sh"_s});
    return lines + fillerLines(30);
}

} // namespace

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

void TestSearch::findsByNameAndDescription_data() {
    QTest::addColumn<QString>("query");
    QTest::addColumn<QList<int>>("found");
    QTest::newRow("name") << u"EDITOR"_s << QList<int>{0};
    QTest::newRow("accent typed or not") << u"bucher"_s << QList<int>{1};
    QTest::newRow("description") << u"école"_s << QList<int>{2};
    QTest::newRow("words in any order") << u"pict edit"_s << QList<int>{0};
    QTest::newRow("part of a word") << u"to"_s << QList<int>{0};
    QTest::newRow("unset description") << u"no"_s << QList<int>{};
    QTest::newRow("no words") << u"  "_s << QList<int>{0, 1, 2, 3};
    QTest::newRow("nothing") << u"zzz"_s << QList<int>{};
}

void TestSearch::findsByNameAndDescription() {
    QFETCH(QString, query);
    QFETCH(QList<int>, found);
    AppTable table;
    table.fill({entry(u"Photo Editor"_s, u"Edits pictures"_s),
                entry(u"Bücher"_s, u"Liste de lectures"_s),
                entry(u"Encyclopédie"_s, u"Savoir pour l'ECOLE"_s), entry(u"Atlas"_s, u"NO"_s)});
    QCOMPARE(SearchIndex(table.visibleRows(), std::nullopt).matches(query), found);
}

void TestSearch::unlistedCategoriesStayHidden() {
    AppTable table;
    table.fill({entry(u"Chess"_s, {}, u"Games"_s), entry(u"Edit"_s, {}, u" Tools "_s),
                entry(u"Loose"_s, {}, u"n/a"_s), entry(u"Case"_s, {}, u"games"_s)});
    table.copyToMasters();
    const SearchIndex index(table.masterRows(), QStringList{u"Games"_s, u"Tools"_s});
    QCOMPARE(index.size(), 2);
    QCOMPARE(index.matches(u""_s), (QList<int>{0, 1}));
    QCOMPARE(index.categoryOf(1), u"Tools"_s);
}

void TestSearch::typingOpensTheBoxOnALongListOnly_data() {
    QTest::addColumn<int>("fillers");
    QTest::addColumn<bool>("opens");
    QTest::newRow("all rows shown at once: jump to the letter") << 0 << false;
    QTest::newRow("more rows than shown") << 30 << true;
}

void TestSearch::typingOpensTheBoxOnALongListOnly() {
    QFETCH(int, fillers);
    QFETCH(bool, opens);
    FormFixture f;
    f.disc.writeConfig(DiscKit::appLines({.name = u"Alpha"_s}) +
                       DiscKit::appLines({.name = u"Notes"_s}) + fillerLines(fillers));
    QVERIFY(!f.load());
    showWithListFocus(*f.form);
    QListWidget* list = f.form->face()->appList();
    const QRect whole = list->geometry();
    QCOMPARE(f.form->search()->canOpen(), opens);

    type(u"n"_s);
    QLineEdit* box = f.form->search()->box();
    QCOMPARE(box->isVisible(), opens);
    if (!opens) {
        QCOMPARE(list->currentItem()->text(), u"Notes"_s);
        return;
    }
    QCOMPARE(box->text(), u"n"_s);
    QVERIFY(box->hasFocus());
    // The box takes the top of the list's rectangle; the list the rest.
    QCOMPARE(box->geometry().united(list->geometry()), whole);
    QCOMPARE(list->geometry().top(), box->geometry().bottom() + 1);
    QCOMPARE(box->palette().color(QPalette::Base), list->palette().color(QPalette::Base));
    QTest::keyClick(box, Qt::Key_Escape);
    QVERIFY(!box->isVisible());
    QCOMPARE(list->geometry(), whole);
    QVERIFY(list->hasFocus());
}

void TestSearch::selectionFollowsTheFilter() {
    FormFixture f;
    f.disc.writeConfig(searchDisc());
    QVERIFY(!f.load());
    showWithListFocus(*f.form);
    MenuFace* face = f.form->face();

    type(u"pho"_s); // in two names and one description
    QCOMPARE(rows(*f.form), (QStringList{u"Photo Editor"_s, u"Foto album"_s, u"Phone book"_s}));
    QCOMPARE(selectedText(*f.form), u"Photo Editor"_s);
    QCOMPARE(face->textPanel()->toPlainText(), u"Edits pictures"_s);
    QVERIFY(face->installButton()->isEnabled());

    QTest::keyClick(f.form->search()->box(), Qt::Key_Down);
    QCOMPARE(face->textPanel()->toPlainText(), u"Photographs by the class"_s);
    type(u"t"_s); // "phot": the chosen one stays chosen
    QCOMPARE(rows(*f.form), (QStringList{u"Photo Editor"_s, u"Foto album"_s}));
    QCOMPARE(selectedText(*f.form), u"Foto album"_s);
    type(u"o ed"_s); // the chosen one is filtered out: the first match is chosen
    QCOMPARE(rows(*f.form), QStringList{u"Photo Editor"_s});
    QCOMPARE(face->textPanel()->toPlainText(), u"Edits pictures"_s);
    QCOMPARE(f.form->selectedCommand(), u"photo.sh"_s);
}

void TestSearch::boxKeysMoveInstallAndClose() {
    FormFixture f;
    f.disc.writeConfig(searchDisc());
    QVERIFY(!f.load());
    showWithListFocus(*f.form);
    QListWidget* list = f.form->face()->appList();
    const int all = list->count();
    type(u"ph"_s);
    QLineEdit* box = f.form->search()->box();
    QTest::keyClick(box, Qt::Key_Down);
    QTest::keyClick(box, Qt::Key_Down);
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(f.desktop.calls().size(), 1);
    QCOMPARE(f.desktop.calls().first().target, u"phone.sh"_s);
    QTest::keyClick(box, Qt::Key_Escape);
    QVERIFY(!f.form->search()->isOpen());
    QVERIFY(box->text().isEmpty());
    QVERIFY(list->hasFocus());
    QCOMPARE(list->count(), all);
    QCOMPARE(selectedText(*f.form), u"Phone book"_s);
    QCOMPARE(f.form->appTable().visible(AppTable::InstallCommand, list->currentRow()),
             u"phone.sh"_s);
}

void TestSearch::noMatchDisablesTheButtons() {
    FormFixture f;
    f.disc.writeConfig(searchDisc());
    QVERIFY(!f.load());
    showWithListFocus(*f.form);
    MenuFace* face = f.form->face();
    type(u"notes"_s);
    QCOMPARE(selectedText(*f.form), u"Notes"_s);
    type(u"x"_s);
    QCOMPARE(face->appList()->count(), 0);
    QVERIFY(!face->installButton()->isEnabled());
    QTest::keyClick(f.form->search()->box(), Qt::Key_Backspace);
    QCOMPARE(selectedText(*f.form), u"Notes"_s);
    QVERIFY(face->installButton()->isEnabled());
}

void TestSearch::searchesEveryCategory_data() {
    QTest::addColumn<int>("hit");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("selectedAfterClose");
    QTest::newRow("hit in the category shown") << 0 << u"Board"_s << u"Chess"_s;
    QTest::newRow("hit in another category") << 1 << u"Cheese recipes"_s << QString();
}

void TestSearch::searchesEveryCategory() {
    QFETCH(int, hit);
    QFETCH(QString, description);
    QFETCH(QString, selectedAfterClose);
    FormFixture f;
    QStringList lines{u"[CATE]SI"_s, u"[CATG]Games"_s, u"[CATG]Tools"_s};
    lines += DiscKit::appLines({.name = u"Chess"_s,
                                .description = u"Board"_s,
                                .installCommand = u"chess.sh"_s,
                                .category = u"Games"_s});
    lines += DiscKit::appLines({.name = u"Cookbook"_s,
                                .description = u"Cheese recipes"_s,
                                .installCommand = u"cook.sh"_s,
                                .category = u"Tools "_s});
    lines += DiscKit::appLines({.name = u"Chest"_s, .category = u"n/a"_s});
    f.disc.writeConfig(lines + fillerLines(30, u"Tools"_s));
    QVERIFY(!f.load());
    showWithListFocus(*f.form);
    QCOMPARE(rows(*f.form), QStringList{u"Chess"_s});

    type(u"che"_s);
    QCOMPARE(rows(*f.form), (QStringList{u"Chess \u2014 Games"_s, u"Cookbook \u2014 Tools"_s}));
    QListWidget* list = f.form->face()->appList();
    list->setCurrentRow(hit);
    QCOMPARE(f.form->face()->textPanel()->toPlainText(), description);
    QTest::keyClick(f.form->search()->box(), Qt::Key_Escape);
    QCOMPARE(f.form->face()->categoryBox()->currentText(), u"Games"_s);
    QCOMPARE(rows(*f.form), QStringList{u"Chess"_s});
    QCOMPARE(selectedText(*f.form), selectedAfterClose);
}

void TestSearch::ctrlFOpensAndACategoryCloses() {
    FormFixture f;
    QStringList lines{u"[CATE]SI"_s, u"[CATG]Games"_s, u"[CATG]Tools"_s};
    lines += DiscKit::appLines({.name = u"Chess"_s, .category = u"Games"_s});
    f.disc.writeConfig(lines + fillerLines(30, u"Tools"_s));
    QVERIFY(!f.load());
    showWithListFocus(*f.form);
    QTest::keyClick(f.form->face()->appList(), Qt::Key_F, Qt::ControlModifier);
    ListSearch* search = f.form->search();
    QVERIFY(search->isOpen());
    QVERIFY(search->box()->text().isEmpty());
    QCOMPARE(f.form->face()->appList()->count(), 31); // every category
    QComboBox* combo = f.form->face()->categoryBox();
    combo->setCurrentIndex(1);
    emit combo->activated(1);
    QVERIFY(!search->isOpen());
    QCOMPARE(f.form->face()->appList()->count(), 30);
}

QTEST_MAIN(TestSearch)
#include "test_search.moc"

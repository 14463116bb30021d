/*
 * Qt Test cases that load a generated disc configuration through FormFixture and choose
 * applications by mouse click, arrow key or category activation. After each choice they check the
 * description panel, the application picture's size and position, the three buttons' captions and
 * enabled states, and the command the form holds. Each case builds its own fixture, writes
 * pictures and config lines into its disc folder, and calls load(), where an empty result means
 * success. Cases that click show the form first, because the clicks land on the rows' visual
 * rectangles.
 */
#include "formfixture.h"
#include "menuface.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

// Choosing a category and an application: what the panel, the picture and
// the three buttons show afterwards.
class TestSelection : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls cleanup after every test function. Loading makes the disc folder current, so
    // resetting the directory here keeps one case's folder from becoming the next case's working
    // directory.
    void cleanup() { QDir::setCurrent(QDir::tempPath()); }

    void rowShowsDescriptionPictureAndButtons();
    void unsetFieldsDisableTheirButtons();
    void extraCaptionKeptWhenTheNextRowHasNone();
    void installCommandKeptWhenTheNextRowHasNone();
    void missingPictureKeepsThePreviousOne();
    void focusAloneChoosesNoRow();
    void clickAndKeyEachUpdateOnce();
    void categoryChangeKeepsThePanel();
    void emptyCategoryDisablesTheButtons();
};

namespace {

// Clicks the centre of the row's visual rectangle inside the list's viewport, so the choice goes
// through the same mouse path a user takes; the callers show the form before using it.
void clickRow(MenuWindow& form, int row) {
    QListWidget* list = form.face()->appList();
    const QRect rect = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
}

// Sets the index and then emits activated by hand to stand in for the user's choice, since
// setCurrentIndex alone does not emit activated. A failed QVERIFY returns from this helper only;
// the calling test goes on with the failure already recorded.
void chooseCategory(MenuWindow& form, const QString& name) {
    QComboBox* combo = form.face()->categoryBox();
    const int index = combo->findText(name);
    QVERIFY(index >= 0);
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

// Texts of the list's rows from top to bottom, to compare against the expected filtered list.
QStringList rows(MenuWindow& form) {
    QStringList result;
    for (int row = 0; row < form.face()->appList()->count(); ++row)
        result.append(form.face()->appList()->item(row)->text());
    return result;
}

} // namespace

void TestSelection::rowShowsDescriptionPictureAndButtons() {
    FormFixture f;
    // The config names the picture PICS\app.bmp while the file is pics/App.bmp, so finding it
    // needs backslashes and letter case to be tolerated.
    f.disc.writePicture(u"pics/App.bmp"_s, QSize(40, 30));
    f.disc.writePicture(u"default.bmp"_s, QSize(10, 10));
    f.disc.writeConfig(QStringList{u"[INTR]Intro"_s} +
                       DiscKit::appLines({.name = u"App"_s,
                                          .description = u"About the app"_s,
                                          .picture = u"PICS\\app.bmp"_s,
                                          .installCaption = u"Install"_s,
                                          .installCommand = u"setup.sh"_s,
                                          .folder = u"app\\"_s,
                                          .extraCaption = u"Readme"_s,
                                          .extraCommand = u"[ASS]readme.txt"_s}));
    // Before any row is chosen, the panel shows the [INTR] text.
    QVERIFY(!f.load());
    QCOMPARE(f.form->face()->textPanel()->toPlainText(), u"Intro"_s);
    f.form->show();
    clickRow(*f.form, 0);
    MenuFace* face = f.form->face();
    QCOMPARE(face->textPanel()->toPlainText(), u"About the app"_s);
    QCOMPARE(face->appPicture()->size(), QSize(40, 30));
    // The height follows the same rounding as the width: taking 241 as the picture area height,
    // (241-30)/2 = 105.5 goes to the even 106.
    QCOMPARE(face->appPicture()->pos(), QPoint(136, 106)); // (313-40)/2 = 136.5 → 136
    QCOMPARE(face->installButton()->text(), u"Install"_s);
    QVERIFY(face->installButton()->isEnabled());
    QVERIFY(face->exploreButton()->isEnabled());
    QVERIFY(face->extraButton()->isEnabled());
    QCOMPARE(face->extraButton()->text(), u"Readme"_s);
    // The held command is the record's install command, setup.sh.
    QCOMPARE(f.form->selectedCommand(), u"setup.sh"_s);
}

void TestSelection::unsetFieldsDisableTheirButtons() {
    FormFixture f;
    f.disc.writePicture(u"default.bmp"_s, QSize(20, 21));
    f.disc.writePicture(u"other.bmp"_s, QSize(60, 60));
    // Full sets only a picture; Bare sets only an install caption, so every other field of Bare is
    // unset.
    QStringList lines = DiscKit::appLines({.name = u"Full"_s, .picture = u"other.bmp"_s});
    lines += DiscKit::appLines({.name = u"Bare"_s, .installCaption = u"Caption only"_s});
    f.disc.writeConfig(lines);
    QVERIFY(!f.load());
    f.form->show();
    // Choosing Full first puts a 60x60 picture in place, so the later default size proves the
    // picture changed.
    clickRow(*f.form, 0);
    QCOMPARE(f.form->face()->appPicture()->size(), QSize(60, 60));
    clickRow(*f.form, 1);
    MenuFace* face = f.form->face();
    // [IMGN] "NO" shows default.bmp, centred.
    QCOMPARE(face->appPicture()->size(), QSize(20, 21));
    QCOMPARE(face->appPicture()->pos(), QPoint(146, 110)); // 146.5 → 146, 110
    QCOMPARE(face->textPanel()->toPlainText(), QString());
    // An install caption without a command still leaves the button disabled, while the caption
    // itself is shown.
    QVERIFY(!face->installButton()->isEnabled());
    QCOMPARE(face->installButton()->text(), u"Caption only"_s);
    QVERIFY(!face->exploreButton()->isEnabled());
    QVERIFY(!face->extraButton()->isEnabled());
}

void TestSelection::extraCaptionKeptWhenTheNextRowHasNone() {
    FormFixture f;
    QStringList lines =
        DiscKit::appLines({.name = u"A"_s, .extraCaption = u"Manual"_s, .extraCommand = u"x"_s});
    lines += DiscKit::appLines({.name = u"B"_s});
    f.disc.writeConfig(lines);
    QVERIFY(!f.load());
    f.form->show();
    clickRow(*f.form, 0);
    clickRow(*f.form, 1);
    // B has no extra caption, so the button is disabled but still reads Manual from row A.
    QVERIFY(!f.form->face()->extraButton()->isEnabled());
    QCOMPARE(f.form->face()->extraButton()->text(), u"Manual"_s);
}

void TestSelection::installCommandKeptWhenTheNextRowHasNone() {
    FormFixture f;
    QStringList lines = DiscKit::appLines({.name = u"A"_s, .installCommand = u"a.sh"_s});
    lines += DiscKit::appLines({.name = u"B"_s});
    f.disc.writeConfig(lines);
    QVERIFY(!f.load());
    f.form->show();
    clickRow(*f.form, 0);
    clickRow(*f.form, 1);
    // The command from A is not cleared when B has none; only the disabled button tells the two
    // rows apart.
    QCOMPARE(f.form->selectedCommand(), u"a.sh"_s);
    QVERIFY(!f.form->face()->installButton()->isEnabled());
}

void TestSelection::missingPictureKeepsThePreviousOne() {
    FormFixture f;
    f.disc.writePicture(u"a.bmp"_s, QSize(30, 30));
    QStringList lines = DiscKit::appLines({.name = u"A"_s, .picture = u"a.bmp"_s});
    lines += DiscKit::appLines(
        {.name = u"B"_s, .picture = u"missing.bmp"_s, .installCommand = u"b.sh"_s});
    f.disc.writeConfig(lines);
    QVERIFY(!f.load());
    f.form->show();
    clickRow(*f.form, 0);
    clickRow(*f.form, 1);
    // The picture B names cannot be loaded, so A's 30x30 picture stays.
    QCOMPARE(f.form->face()->appPicture()->size(), QSize(30, 30));
    // The rest of the update went on.
    QVERIFY(f.form->face()->installButton()->isEnabled());
}

void TestSelection::focusAloneChoosesNoRow() {
    FormFixture f;
    QStringList lines{u"[INTR]Intro"_s};
    lines +=
        DiscKit::appLines({.name = u"A"_s, .description = u"first"_s, .installCommand = u"a"_s});
    lines += DiscKit::appLines({.name = u"B"_s, .description = u"second"_s});
    f.disc.writeConfig(lines);
    QVERIFY(!f.load());
    MenuFace* face = f.form->face();
    QListWidget* list = face->appList();
    // The window's first activation gives the list the focus; Tab does again.
    f.form->show();
    // The window must really be active before the focus moves below can count as keyboard focus
    // changes.
    QApplication::setActiveWindow(f.form.get());
    QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
    // Moving the focus away and back with a Tab reason gives the list the focus once more, still
    // without choosing a row.
    face->textPanel()->setFocus(Qt::TabFocusReason);
    list->setFocus(Qt::TabFocusReason);
    QVERIFY(list->hasFocus());
    QCOMPARE(face->textPanel()->toPlainText(), u"Intro"_s);
    QVERIFY(list->selectedItems().isEmpty());
    // No current row: focus alone neither selects nor sets a current item.
    QCOMPARE(list->currentRow(), -1);
    for (QPushButton* button : {face->installButton(), face->exploreButton(), face->extraButton()})
        QVERIFY(!button->isEnabled());
    // The first arrow key chooses the first row.
    QTest::keyClick(list, Qt::Key_Down);
    // The Down key moved from no row to row 0, so A's description and install command apply.
    QCOMPARE(face->textPanel()->toPlainText(), u"first"_s);
    QVERIFY(face->installButton()->isEnabled());
}

void TestSelection::clickAndKeyEachUpdateOnce() {
    FormFixture f;
    QStringList lines = DiscKit::appLines({.name = u"A"_s, .description = u"first"_s});
    lines += DiscKit::appLines({.name = u"B"_s, .description = u"second"_s});
    f.disc.writeConfig(lines);
    QVERIFY(!f.load());
    f.form->show();
    // A row chosen with the mouse or the keyboard; every update writes the
    // description once.
    QSignalSpy updates(f.form->face()->textPanel(), &QPlainTextEdit::textChanged);
    clickRow(*f.form, 1);
    QCOMPARE(updates.count(), 1);
    // Up moves from row 1 back to row 0, giving the second update.
    QTest::keyClick(f.form->face()->appList(), Qt::Key_Up);
    QCOMPARE(updates.count(), 2);
    QCOMPARE(f.form->face()->textPanel()->toPlainText(), u"first"_s);
}

void TestSelection::categoryChangeKeepsThePanel() {
    FormFixture f;
    // [CATE]SI turns categories on, and the first [CATG] line, Games, is the one chosen at start.
    QStringList lines{u"[CATE]SI"_s, u"[CATG]Games"_s, u"[CATG]Tools"_s};
    lines += DiscKit::appLines({.name = u"Chess"_s,
                                .description = u"Board"_s,
                                .installCaption = u"Play"_s,
                                .installCommand = u"chess.sh"_s,
                                .folder = u"chess\\"_s,
                                .category = u"Games"_s});
    lines += DiscKit::appLines({.name = u"Edit"_s, .category = u"Tools"_s});
    lines += DiscKit::appLines({.name = u"Zip"_s, .category = u"Tools"_s});
    f.disc.writeConfig(lines);
    QVERIFY(!f.load());
    f.form->show();
    QCOMPARE(rows(*f.form), QStringList({u"Chess"_s}));
    clickRow(*f.form, 0);
    // The list now shows Tools' rows with no current row, while the panel and buttons still show
    // Chess.
    chooseCategory(*f.form, u"Tools"_s);
    QCOMPARE(rows(*f.form), QStringList({u"Edit"_s, u"Zip"_s}));
    MenuFace* face = f.form->face();
    QCOMPARE(face->appList()->currentRow(), -1);
    QCOMPARE(face->textPanel()->toPlainText(), u"Board"_s);
    QCOMPARE(face->installButton()->text(), u"Play"_s);
    QVERIFY(face->installButton()->isEnabled());
    QCOMPARE(f.form->selectedCommand(), u"chess.sh"_s);
    // With no row chosen a click does nothing.
    face->installButton()->click();
    face->exploreButton()->click();
    // The desktop records every call it receives, so an empty record means neither click ran
    // anything.
    QVERIFY(f.desktop.calls().isEmpty());
    // Choosing a row of the new category reads the filtered lists.
    clickRow(*f.form, 1);
    // Row 1 of Tools is Zip, which has no install command, so the Chess state is replaced.
    QVERIFY(!face->installButton()->isEnabled());
    chooseCategory(*f.form, u"Games"_s);
    QCOMPARE(rows(*f.form), QStringList({u"Chess"_s}));
}

void TestSelection::emptyCategoryDisablesTheButtons() {
    FormFixture f;
    QStringList lines{u"[CATE]SI"_s, u"[CATG]Games"_s, u"[CATG]Empty"_s};
    lines += DiscKit::appLines({.name = u"Chess"_s,
                                .installCommand = u"chess.sh"_s,
                                .folder = u"c\\"_s,
                                .extraCaption = u"More"_s,
                                .extraCommand = u"more.sh"_s,
                                .category = u"Games"_s});
    f.disc.writeConfig(lines);
    QVERIFY(!f.load());
    f.form->show();
    clickRow(*f.form, 0);
    chooseCategory(*f.form, u"Empty"_s);
    // Empty has no applications, yet all three buttons are disabled rather than left as Chess set
    // them.
    QCOMPARE(f.form->face()->appList()->count(), 0);
    QVERIFY(!f.form->face()->installButton()->isEnabled());
    QVERIFY(!f.form->face()->exploreButton()->isEnabled());
    QVERIFY(!f.form->face()->extraButton()->isEnabled());
    // Captions stay as the last selection left them.
    QCOMPARE(f.form->face()->extraButton()->text(), u"More"_s);
}

// QTEST_MAIN creates the application object and runs each private slot; the moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestSelection)
#include "test_selection.moc"

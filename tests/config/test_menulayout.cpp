/*
 * Checks MenuLayout, built from kMenuPlacement, one tagged layout line at a time. Each data row
 * gives the line, the outcome applyLine must report, and the text the layout block must then carry
 * after that tag. A second test calls setGeometry and setTextColour directly and checks that
 * refused calls change nothing.
 */
#include "menulayout.h"

#include <QTest>

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;
using Outcome = LayoutLineResult::Outcome;

// The layout model of the menu window: one layout line at a time from the
// built-in placement, and what the layout block then writes for that tag.
class TestMenuLayout : public QObject {
    Q_OBJECT

private slots:
    void lineLeavesWhatTheBlockWrites_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<QString>("written");
        QTest::newRow("top") << u"[CO1T]100"_s << Outcome::Applied << u"100"_s;
        // The letter O makes the value no number, so it is refused and the block keeps the
        // placement's own value.
        QTest::newRow("no number") << u"[CO1T]1O0"_s << Outcome::Unchanged << u"88"_s;
        QTest::newRow("negative left") << u"[CO1L]-20"_s << Outcome::Applied << u"-20"_s;
        // A negative left is applied, but a negative width is refused.
        QTest::newRow("negative width") << u"[LS2W]-5"_s << Outcome::Unchanged << u"201"_s;
        QTest::newRow("zero height") << u"[LS2H]0"_s << Outcome::Applied << u"0"_s;
        // The fraction is dropped when written: 298.5 gives 298, and 255.4 below gives 255.
        QTest::newRow("half pixel") << u"[TX1H]298.5"_s << Outcome::Applied << u"298"_s;
        // 32768 is one past the largest signed 16-bit value, so it is refused.
        QTest::newRow("past 16 bits") << u"[PI9L]32768"_s << Outcome::Unchanged << u"16"_s;
        // Window lines report ForWindow, not Applied, yet the block still writes the new value.
        QTest::newRow("window width") << u"[FO1W]619"_s << Outcome::ForWindow << u"619"_s;
        QTest::newRow("negative window width") << u"[FO1W]-300"_s << Outcome::Unchanged << u"750"_s;
        QTest::newRow("negative window height") << u"[FO1H]-40"_s << Outcome::Unchanged << u"620"_s;
        // A window top far above the screen is still taken.
        QTest::newRow("window above the screen")
            << u"[FO1T]-1500"_s << Outcome::ForWindow << u"-1500"_s;
        QTest::newRow("colour no number")
            << u"[LS2C]red"_s << Outcome::Unchanged << u"-2147483643"_s;
        QTest::newRow("text colour") << u"[TX1F]255.4"_s << Outcome::Applied << u"255"_s;
        QTest::newRow("window colour") << u"[FO1C]-1"_s << Outcome::Applied << u"-1"_s;
        QTest::newRow("background")
            << u"[BKGR]pics\\back.bmp"_s << Outcome::Applied << u"pics\\back.bmp"_s;
    }
    void lineLeavesWhatTheBlockWrites() {
        QFETCH(QString, line);
        QFETCH(Outcome, outcome);
        QFETCH(QString, written);
        // The result of recogniseTag is dereferenced, so every row's tag must be recognised.
        const LayoutKey key = recogniseTag(line.toLatin1().constData())->layout;
        MenuLayout layout(kMenuPlacement);
        // The first six characters are the bracketed tag, so sliced(6) leaves only the value.
        QCOMPARE(layout.applyLine(key, QStringView(line).sliced(6)).outcome, outcome);

        const QString tag = line.left(6);
        // The block's lines are separated by CRLF.
        const QStringList block = formatLayoutBlock(layout.values()).text.split(u"\r\n"_s);
        const auto found = std::find_if(block.begin(), block.end(),
                                        [&](const QString& l) { return l.startsWith(tag); });
        QVERIFY(found != block.end());
        QCOMPARE(found->sliced(6), written);
    }

    void settersRefuseWhatLinesCannotSet() {
        MenuLayout layout(kMenuPlacement);
        const FaceGeometry designed = layout.geometry(LayoutObjectId::Logo);
        // A NaN coordinate is refused.
        QVERIFY(!layout.setGeometry(LayoutObjectId::Logo, {NAN, 0, 1, 1}));
        QVERIFY(!layout.setGeometry(LayoutObjectId::Logo, {0, 0, 1, -2}));
        // The window's geometry cannot be set this way.
        QVERIFY(!layout.setGeometry(LayoutObjectId::Window, {0, 0, 1, 1}));
        // After the three refusals, the logo keeps its designed geometry.
        QCOMPARE(layout.geometry(LayoutObjectId::Logo), designed);
        QVERIFY(layout.setGeometry(LayoutObjectId::Logo, {0, 0, 2.5, -0.5}));
        // The shown rectangle drops fractions: a width of 2.5 shows as 2 and a height of -0.5 as
        // 0.
        QCOMPARE(shownRect(layout.geometry(LayoutObjectId::Logo)), QRect(0, 0, 2, 0));
        // Only the list and the text panel have a text colour of their own.
        QVERIFY(!layout.setTextColour(LayoutObjectId::ExtraButton, 255));
        QVERIFY(layout.setTextColour(LayoutObjectId::AppList, 255));
    }
};

QTEST_GUILESS_MAIN(TestMenuLayout)
#include "test_menulayout.moc"

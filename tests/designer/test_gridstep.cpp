/*
 * Checks the arithmetic behind the designer's grid without building any widget. parseGridSize
 * turns the grid field's text into a number or nothing, and moveStepFor turns that number into a
 * step. steppedControl applies one arrow action to a control's pixel geometry and steppedWindow
 * applies it to the window's twips. wholeSteps and draggedGeometry count and apply the steps of a
 * mouse drag. Each slot feeds fixed geometries and compares them with results worked out by hand.
 */
#include "gridstep.h"

#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;
using Id = LayoutObjectId;

// The arithmetic of the modificator's arrows, for the controls in pixels and
// for the window in twips.
class TestGridStep : public QObject {
    Q_OBJECT

private slots:
    void gridTextMustBeANumber_data();
    void gridTextMustBeANumber();
    void controlsMoveByAStepWithoutLimits();
    void listGrowsByFourteenMoreButShrinksByTheStep();
    void shrinkBelowZeroIsRefused();
    void textPanelNeedsRoomForTwoSteps();
    void negativeAndZeroGrids();
    void windowMovesAndSizesByTheGridInTwips();
    void dragCountsWholeStepsToTheNearest_data();
    void dragCountsWholeStepsToTheNearest();
};

void TestGridStep::gridTextMustBeANumber_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isNumber");
    QTest::addColumn<double>("value");
    QTest::newRow("default") << u"200"_s << true << 200.0;
    QTest::newRow("blanks") << u" 50 "_s << true << 50.0;
    QTest::newRow("decimal") << u"12.5"_s << true << 12.5;
    QTest::newRow("negative") << u"-200"_s << true << -200.0;
    QTest::newRow("zero") << u"0"_s << true << 0.0;
    // Empty text, a word, a number followed by letters and 1e999 (too large for a double) all give
    // no value, and the value column is then ignored.
    QTest::newRow("empty") << QString() << false << 0.0;
    QTest::newRow("word") << u"abc"_s << false << 0.0;
    QTest::newRow("number then word") << u"20x"_s << false << 0.0;
    QTest::newRow("huge") << u"1e999"_s << false << 0.0;
}

void TestGridStep::gridTextMustBeANumber() {
    QFETCH(QString, text);
    QFETCH(bool, isNumber);
    QFETCH(double, value);
    const std::optional<double> grid = parseGridSize(text);
    QCOMPARE(grid.has_value(), isNumber);
    // The optional is only dereferenced when a value is expected, since dereferencing an empty
    // std::optional is undefined.
    if (isNumber)
        QCOMPARE(*grid, value);
}

void TestGridStep::controlsMoveByAStepWithoutLimits() {
    const FaceGeometry start{560, 88, 57, 57};
    // A grid of 200 gives a step of 10, so each arrow below changes one coordinate of the 560, 88,
    // 57 x 57 button by exactly 10.
    QCOMPARE(moveStepFor(200), 10.0);
    QCOMPARE(*steppedControl(Id::InstallButton, start, GridAction::Up, 10),
             (FaceGeometry{560, 78, 57, 57}));
    QCOMPARE(*steppedControl(Id::InstallButton, start, GridAction::Down, 10),
             (FaceGeometry{560, 98, 57, 57}));
    QCOMPARE(*steppedControl(Id::InstallButton, start, GridAction::Left, 10),
             (FaceGeometry{550, 88, 57, 57}));
    QCOMPARE(*steppedControl(Id::InstallButton, start, GridAction::Right, 10),
             (FaceGeometry{570, 88, 57, 57}));
    QCOMPARE(*steppedControl(Id::InstallButton, start, GridAction::Wider, 10),
             (FaceGeometry{560, 88, 67, 57}));
    QCOMPARE(*steppedControl(Id::InstallButton, start, GridAction::Narrower, 10),
             (FaceGeometry{560, 88, 47, 57}));

    // Out of sight is allowed; half pixels are kept.
    const FaceGeometry corner{0, 0, 57, 57};
    // A grid of 50 gives a step of 2.5, so the top goes from 0 to -2.5, neither rounded nor
    // clamped at the edge.
    QCOMPARE(*steppedControl(Id::Logo, corner, GridAction::Up, moveStepFor(50)),
             (FaceGeometry{0, -2.5, 57, 57}));
    QCOMPARE(*steppedControl(Id::Logo, corner, GridAction::Left, 10),
             (FaceGeometry{-10, 0, 57, 57}));
}

void TestGridStep::listGrowsByFourteenMoreButShrinksByTheStep() {
    const FaceGeometry list{8, 88, 209, 212};
    // Taller adds the step plus 14: 212 + 10 + 14 = 236. Shorter takes off the step alone: 212 -
    // 10 = 202.
    QCOMPARE(steppedControl(Id::AppList, list, GridAction::Taller, 10)->height, 236.0);
    QCOMPARE(steppedControl(Id::AppList, list, GridAction::Shorter, 10)->height, 202.0);
    // Only the list: a button grows by the step alone.
    QCOMPARE(steppedControl(Id::InstallButton, list, GridAction::Taller, 10)->height, 222.0);
    // The extra room is for height only.
    QCOMPARE(steppedControl(Id::AppList, list, GridAction::Wider, 10)->width, 219.0);
}

void TestGridStep::shrinkBelowZeroIsRefused() {
    const FaceGeometry fifteen{0, 0, 15, 15};
    // 15 - 10 leaves 5, which is accepted. From 5 the same step would give -5, so the call returns
    // no geometry at all.
    QCOMPARE(steppedControl(Id::InstallButton, fifteen, GridAction::Shorter, 10)->height, 5.0);
    QCOMPARE(steppedControl(Id::InstallButton, fifteen, GridAction::Narrower, 10)->width, 5.0);
    const FaceGeometry five{0, 0, 5, 5};
    QVERIFY(!steppedControl(Id::InstallButton, five, GridAction::Shorter, 10));
    QVERIFY(!steppedControl(Id::InstallButton, five, GridAction::Narrower, 10));
    // Down to exactly zero is fine.
    const FaceGeometry ten{0, 0, 10, 10};
    QCOMPARE(steppedControl(Id::AppList, ten, GridAction::Shorter, 10)->height, 0.0);
}

void TestGridStep::textPanelNeedsRoomForTwoSteps() {
    // At height 15 one step would leave only 5, and the shrink is refused. At height 20 the step
    // leaves 10 and goes through.
    QVERIFY(!steppedControl(Id::TextPanel, {0, 0, 100, 15}, GridAction::Shorter, 10));
    QCOMPARE(steppedControl(Id::TextPanel, {0, 0, 100, 20}, GridAction::Shorter, 10)->height, 10.0);
    // Its width shrinks like any other.
    QCOMPARE(steppedControl(Id::TextPanel, {0, 0, 15, 15}, GridAction::Narrower, 10)->width, 5.0);
}

void TestGridStep::negativeAndZeroGrids() {
    const FaceGeometry start{100, 100, 50, 50};
    for (GridAction action : {GridAction::Up, GridAction::Down, GridAction::Left, GridAction::Right,
                              GridAction::Wider, GridAction::Narrower, GridAction::Shorter}) {
        // A grid of 0 yields a step with which each listed action returns the start unchanged.
        QCOMPARE(*steppedControl(Id::InstallButton, start, action, moveStepFor(0)), start);
    }
    // The list's extra 14 pixels come even with a zero grid.
    QCOMPARE(steppedControl(Id::AppList, start, GridAction::Taller, 0)->height, 64.0);

    // A grid of -200 gives a step of -10, which turns every action round: Up adds 10 to the top
    // (110), Right takes 10 off the left (90), Shorter adds 10 (60) and Taller removes 10 (40).
    const double back = moveStepFor(-200);
    QCOMPARE(steppedControl(Id::InstallButton, start, GridAction::Up, back)->top, 110.0);
    QCOMPARE(steppedControl(Id::InstallButton, start, GridAction::Right, back)->left, 90.0);
    QCOMPARE(steppedControl(Id::InstallButton, start, GridAction::Shorter, back)->height, 60.0);
    QCOMPARE(steppedControl(Id::InstallButton, start, GridAction::Taller, back)->height, 40.0);
    // Turned round, "taller" must still not make a size negative.
    QVERIFY(!steppedControl(Id::InstallButton, {0, 0, 5, 5}, GridAction::Taller, back));
    QVERIFY(!steppedControl(Id::InstallButton, {0, 0, 5, 5}, GridAction::Wider, back));
}

void TestGridStep::windowMovesAndSizesByTheGridInTwips() {
    const WindowTwips start{1500, 1500, 9285, 6330};
    // The window is stepped in twips, by the grid value itself. A step of 10 moves or sizes it by
    // 200, and the step of 2.5 from a grid of 50 moves it by 50.
    QCOMPARE(steppedWindow(start, GridAction::Up, 10)->top, 1300.0);
    QCOMPARE(steppedWindow(start, GridAction::Down, 10)->top, 1700.0);
    QCOMPARE(steppedWindow(start, GridAction::Left, 10)->left, 1300.0);
    QCOMPARE(steppedWindow(start, GridAction::Right, moveStepFor(50))->left, 1550.0);
    QCOMPARE(steppedWindow(start, GridAction::Taller, 10)->height, 6530.0);
    QCOMPARE(steppedWindow(start, GridAction::Shorter, 10)->height, 6130.0);
    QCOMPARE(steppedWindow(start, GridAction::Wider, 10)->width, 9485.0);
    QCOMPARE(steppedWindow(start, GridAction::Narrower, 10)->width, 9085.0);
    // No list or text-panel exceptions for the window.
    QVERIFY(!steppedWindow({0, 0, 100, 100}, GridAction::Shorter, 10));
    QVERIFY(!steppedWindow({0, 0, 100, 100}, GridAction::Narrower, 10));
    QCOMPARE(steppedWindow({0, 0, 200, 200}, GridAction::Shorter, 10)->height, 0.0);
}

void TestGridStep::dragCountsWholeStepsToTheNearest_data() {
    QTest::addColumn<double>("distance");
    QTest::addColumn<double>("step");
    QTest::addColumn<double>("steps");
    // The distance is divided by the step's size and rounded to the nearest whole number: 11 / 8 =
    // 1.375 gives 1, 13 / 8 = 1.625 gives 2, and 6 / 2.5 = 2.4 gives 2.
    QTest::newRow("below half a step") << 11.0 << 8.0 << 1.0;
    QTest::newRow("above half a step") << 13.0 << 8.0 << 2.0;
    QTest::newRow("back") << -13.0 << 8.0 << -2.0;
    // The sign of a negative step is ignored, so 20 over -10 counts 2 steps in the mouse's
    // direction. A zero or NaN step counts none.
    QTest::newRow("negative grid: the mouse's way") << 20.0 << -10.0 << 2.0;
    QTest::newRow("half-pixel step") << 6.0 << 2.5 << 2.0;
    QTest::newRow("zero grid") << 40.0 << 0.0 << 0.0;
    QTest::newRow("no number") << 40.0 << qQNaN() << 0.0;
}

void TestGridStep::dragCountsWholeStepsToTheNearest() {
    QFETCH(double, distance);
    QFETCH(double, step);
    QFETCH(double, steps);
    QCOMPARE(wholeSteps(distance, step), steps);
    // Counted from where the object stood, not from the grid's lines.
    const FaceGeometry start{37, 41, 57, 57};
    // Two steps of 8 from left 37 give 53, which is not a multiple of 8.
    const FaceGeometry moved = draggedGeometry(start, DragHandle::Body, steps, 0, step);
    // The zero-step rows compare with 37 directly because 0 * abs(NaN) is NaN, and NaN never
    // compares equal.
    QCOMPARE(moved.left, steps == 0 ? 37.0 : 37 + steps * std::abs(step));
    QCOMPARE(moved.top, 41.0);
}

QTEST_GUILESS_MAIN(TestGridStep)
#include "test_gridstep.moc"

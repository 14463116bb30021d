/*
 * Drives a LayoutDesigner through real Qt mouse and key events sent to its designer window and
 * face. The tests read back geometry, the selection, the selection overlay and the block emitted
 * through applied. init builds the designer over a fresh temporary folder, prompts, state and
 * texts. Each test then calls open, which hands the designer the in-memory sample configuration,
 * so nothing is read from disk unless a test writes it first. drag presses, wobbles by a pixel,
 * moves and releases. mouseTarget returns the widget that actually receives the mouse for each
 * object.
 */
#include "designerfixture.h"
#include "designerwindow.h"
#include "editorstate.h"
#include "faceinteraction.h"
#include "layoutdesigner.h"
#include "modificatorwindow.h"
#include "project.h"
#include "recordingdesktop.h"
#include "scriptedprompts.h"
#include "selectionoverlay.h"
#include "uitexts.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>

#include <memory>

using namespace Qt::StringLiterals;
using namespace designertest;
using Id = LayoutObjectId;
using Handle = DragHandle;

// The designer as the author works it with the mouse and the keys: a visit on
// the project as the editor holds it, drags and handles in whole grid steps,
// arrows, the outline of the picked object, and the buttons' captions.
class TestInteraction : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void visitShowsTheProjectInMemoryAndGivesOneResult();
    void backgroundIsStoredRelativeToTheVisitsFolder();

    void dragMovesInWholeStepsFromWhereTheControlStood_data();
    void dragMovesInWholeStepsFromWhereTheControlStood();
    void handlesResizeByWholeSteps_data();
    void handlesResizeByWholeSteps();
    void windowDragsByTheGridInTwips();
    void clickWithoutDragOnlyPicks();
    void arrowKeysStepThePickedObject_data();
    void arrowKeysStepThePickedObject();

    void outlineFollowsThePickedObject();
    void lastPickIsOutlinedOnReopening();
    void buttonsShowTheirRole_data();
    void buttonsShowTheirRole();

private:
    void open();
    DesignerWindow& designer() { return *m_designer->designerWindow(); }
    MenuFace& face() { return *designer().face(); }
    SelectionOverlay& overlay() { return *designer().interaction()->overlay(); }
    void setGrid(const QString& text);
    // Presses at from (in widget), moves by offset, releases.
    void drag(QWidget* widget, QPoint from, QPoint offset);
    QWidget* mouseTarget(Id object);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ScriptedPrompts> m_prompts;
    RecordingDesktop m_desktop;
    // The state the designer reads and writes, such as selectedObject after a pick. It is reset in
    // init so that no pick carries over from one test to the next.
    EditorState m_state;
    std::unique_ptr<UiTexts> m_texts;
    std::unique_ptr<QWidget> m_editor;
    Project m_editorProject; // the editor's side, which this test leaves alone
    std::unique_ptr<LayoutDesigner> m_designer;
    // The configuration handed to open. Tests edit it before opening to vary what the designer
    // shows.
    ConfigFile m_project;
};

void TestInteraction::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_prompts = std::make_unique<ScriptedPrompts>();
    m_state = EditorState();
    m_state.frameHeight = editorFrameHeight();
    m_texts = std::make_unique<UiTexts>(u"IT");
    m_editor = std::make_unique<QWidget>();
    m_editor->show();
    m_designer = std::make_unique<LayoutDesigner>(m_editorProject, m_state, *m_texts, *m_prompts,
                                                  m_desktop, m_editor.get());
    m_project = sampleConfig();
}

void TestInteraction::cleanup() {
    // The designer is destroyed first and posted deferred deletes are delivered. Any windows it
    // released with deleteLater are therefore gone before the editor widget and the prompts it was
    // handed are destroyed.
    m_designer.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_editor.reset();
    m_prompts.reset(); // reports unused script lines
    m_dir.reset();
}

void TestInteraction::open() {
    // Nothing on disk: the designer shows what it is handed.
    m_designer->open(m_project, projectFolderOf(*m_dir));
    QVERIFY(m_designer->isOpen());
    // The mouse and key tests send events to the designer's widgets, so the window must be exposed
    // before they start.
    QVERIFY(QTest::qWaitForWindowExposed(&designer()));
}

void TestInteraction::setGrid(const QString& text) {
    // Text1 is the grid field. Drags and keys read the step from it when they act, so setting its
    // text is enough to change the grid.
    m_designer->modificator()->findChild<QLineEdit*>(u"Text1"_s)->setText(text);
}

void TestInteraction::drag(QWidget* widget, QPoint from, QPoint offset) {
    QTest::mousePress(widget, Qt::LeftButton, {}, from);
    // A wobble first, below the distance at which a drag starts.
    QTest::mouseMove(widget, from + QPoint(1, 1));
    // The release comes at the same point as the last move, so the drop lands at from + offset
    // whatever the wobble did.
    QTest::mouseMove(widget, from + offset);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, from + offset);
}

QWidget* TestInteraction::mouseTarget(Id object) {
    switch (object) {
    case Id::AppList:
        // The list and the text panel are scroll areas, so mouse events land on their viewports
        // rather than on the outer widgets.
        return face().appList()->viewport();
    case Id::TextPanel:
        return face().textPanel()->viewport();
    case Id::Window:
        return &face();
    default:
        return face().control(object);
    }
}

void TestInteraction::visitShowsTheProjectInMemoryAndGivesOneResult() {
    // Dropping the last application leaves two in the list. The single layout line sets only the
    // explore button's left, to 33, and every other value comes from the defaults, such as the
    // install button's top of 88.
    m_project.apps.removeLast();
    m_project.layout.lines = {{{Id::ExploreButton, LayoutProperty::Left}, u"33"_s}};
    QSignalSpy applied(m_designer.get(), &LayoutDesigner::applied);
    open();
    QCOMPARE(face().appList()->count(), 2);
    QCOMPARE(face().controlGeometry(Id::ExploreButton).left, 33.0);
    QCOMPARE(face().controlGeometry(Id::InstallButton).top, 88.0);

    // The default grid of 200 gives a step of 10, so a 40-pixel drag moves the explore button four
    // steps, from 33 to 73.
    drag(face().exploreButton(), {5, 5}, {40, 0});
    // Command9 applies. Exactly one applied signal must carry the full 43-line block.
    m_designer->modificator()->findChild<QPushButton*>(u"Command9"_s)->click();
    QCOMPARE(applied.size(), 1);
    const QString block = applied.first().first().toString();
    QCOMPARE(layoutLineCount(block), 43);
    QCOMPARE(layoutValue(block, u"[CO2L]"_s), u"73"_s);
    // What a save writes.
    writeProject(*m_dir, m_project, block);
    // Reading the written file back shows that the new value survives the save and the parse.
    const ConfigReadResult saved = readConfig(m_dir->filePath(u"config.ini"_s));
    QVERIFY(saved.config);
    QCOMPARE(layoutValue(saved.config->layout.toText(), u"[CO2L]"_s), u"73"_s);
}

void TestInteraction::backgroundIsStoredRelativeToTheVisitsFolder() {
    // The picture sits in a subfolder of the project folder. Once the open-file prompt returns it,
    // the designer stores the path relative to that folder with a backslash and loads the 8 x 8
    // picture.
    const QString picture = writePicture(m_dir->filePath(u"sub/back.bmp"_s), {8, 8}, Qt::red);
    open();
    m_prompts->expectOpenFile(picture);
    m_designer->modificator()->findChild<QPushButton*>(u"Command15"_s)->click();
    QCOMPARE(m_prompts->asked().last().file.initialFolder, projectFolderOf(*m_dir));
    QCOMPARE(m_designer->modificator()->backgroundPath(), u"sub\\back.bmp"_s);
    QCOMPARE(face().picture(FacePicture::Background).size(), QSize(8, 8));
}

void TestInteraction::dragMovesInWholeStepsFromWhereTheControlStood_data() {
    QTest::addColumn<Id>("object");
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<FaceGeometry>("expected");
    // Every control starts at left 37, top 41, 57 x 57; a grid of 160 steps by 8.
    QTest::newRow("button, two steps right")
        << Id::InstallButton << u"160"_s << QPoint(19, 0) << FaceGeometry{53, 41, 57, 57};
    // With a step of 8, 21 / 8 = 2.6 rounds to 3 (37 + 24 = 61) and -13 / 8 = -1.6 rounds to -2
    // (41 - 16 = 25).
    QTest::newRow("to the nearest step")
        << Id::ExploreButton << u"160"_s << QPoint(21, -13) << FaceGeometry{61, 25, 57, 57};
    // With a grid of 200 the step is 10: -26 rounds to -3 steps (left 7) and 34 rounds to 3 steps
    // (top 71).
    QTest::newRow("list, from its viewport")
        << Id::AppList << u"200"_s << QPoint(-26, 34) << FaceGeometry{7, 71, 57, 57};
    QTest::newRow("text panel") << Id::TextPanel << u"200"_s << QPoint(0, 50)
                                << FaceGeometry{37, 91, 57, 57};
    // With a grid of 50 the step is 2.5: 11 / 2.5 = 4.4 gives 4 steps, 10 pixels, so the frame
    // ends at 47, 51.
    QTest::newRow("picture frame")
        << Id::AppPicture << u"50"_s << QPoint(11, 11) << FaceGeometry{47, 51, 57, 57};
    // With a grid of -200 the step's size, 10, is used in the mouse's direction, so 20 pixels to
    // the right give +20.
    QTest::newRow("negative grid follows the mouse")
        << Id::Logo << u"-200"_s << QPoint(20, 0) << FaceGeometry{57, 41, 57, 57};
    QTest::newRow("zero grid moves nothing")
        << Id::ExtraButton << u"0"_s << QPoint(40, 40) << FaceGeometry{37, 41, 57, 57};
    QTest::newRow("grid that is no number moves nothing")
        << Id::ExtraButton << u"dieci"_s << QPoint(40, 40) << FaceGeometry{37, 41, 57, 57};
}

void TestInteraction::dragMovesInWholeStepsFromWhereTheControlStood() {
    QFETCH(Id, object);
    QFETCH(QString, grid);
    QFETCH(QPoint, offset);
    QFETCH(FaceGeometry, expected);
    open();
    // Every row starts from the same geometry, so the expected values depend only on the offset
    // and the grid.
    QVERIFY(face().setControlGeometry(object, {37, 41, 57, 57}));
    setGrid(grid);
    drag(mouseTarget(object), {10, 10}, offset);

    QCOMPARE(face().controlGeometry(object), expected);
    // The drag picked what it moved, as a click does.
    QCOMPARE(m_state.selectedObject, layoutObject(object).objectName);
    QCOMPARE(designer().interaction()->selected(), object);
    // A drag asks nothing, even when the grid is no number.
    QVERIFY(m_prompts->asked().isEmpty());
}

void TestInteraction::handlesResizeByWholeSteps_data() {
    QTest::addColumn<Handle>("handle");
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<FaceGeometry>("expected");
    // The button starts at left 100, top 100, 57 x 57; the grid steps by 10.
    QTest::newRow("right") << Handle::Right << QPoint(23, 40) << FaceGeometry{100, 100, 77, 57};
    // The left handle moves the left edge and keeps the right one: left 100 + 20, width 57 - 20.
    QTest::newRow("left") << Handle::Left << QPoint(23, 0) << FaceGeometry{120, 100, 37, 57};
    QTest::newRow("bottom right") << Handle::BottomRight << QPoint(10, 31)
                                  << FaceGeometry{100, 100, 67, 87};
    QTest::newRow("top") << Handle::Top << QPoint(0, -40) << FaceGeometry{100, 60, 57, 97};
    QTest::newRow("top left") << Handle::TopLeft << QPoint(-20, 20)
                              << FaceGeometry{80, 120, 77, 37};
    // Ten steps would leave a width of -43. The resize stops at five steps, width 7, the last step
    // that stays at or above zero.
    QTest::newRow("stops before a size below zero")
        << Handle::Left << QPoint(100, 0) << FaceGeometry{150, 100, 7, 57};
    // Three steps of 10 in each direction move the whole button to 130, 130.
    QTest::newRow("the outline's line moves it")
        << Handle::Body << QPoint(30, 30) << FaceGeometry{130, 130, 57, 57};
}

void TestInteraction::handlesResizeByWholeSteps() {
    QFETCH(Handle, handle);
    QFETCH(QPoint, offset);
    QFETCH(FaceGeometry, expected);
    open();
    QVERIFY(face().setControlGeometry(Id::InstallButton, {100, 100, 57, 57}));
    QTest::mouseClick(face().installButton(), Qt::LeftButton);
    // For Body the press point lies 20 pixels along the outline's top line, away from the corner
    // handle. For every other handle it is the handle's centre. The handleAt check proves the
    // press grabs the intended handle.
    const QPoint at = handle == Handle::Body ? overlay().outlineRect().topLeft() + QPoint(20, 0)
                                             : overlay().handleRect(handle).center();
    QCOMPARE(overlay().handleAt(at), handle);
    // The drag goes to the overlay, which takes the presses over the outline and its handles.
    drag(&overlay(), at, offset);
    QCOMPARE(face().controlGeometry(Id::InstallButton), expected);
}

void TestInteraction::windowDragsByTheGridInTwips() {
    QSignalSpy applied(m_designer.get(), &LayoutDesigner::applied);
    open();
    const WindowTwips before = designer().windowTwips();
    const qreal ratio = designer().twipsPerPixel();
    setGrid(u"300"_s); // 300 twips a step
    // The free area between the list and the application picture.
    drag(&face(), {225, 200}, {qRound(620 / ratio), 0});
    QCOMPARE(m_state.selectedObject, u"form1"_s);
    // 620 twips of mouse travel is 2.07 steps of 300 twips, which rounds to 2, so the left edge
    // moves 600 twips.
    QCOMPARE(designer().windowTwips().left, before.left + 600);
    QCOMPARE(designer().windowTwips().top, before.top);

    // Its handles size it; the layout takes the client area that results.
    drag(&overlay(), overlay().handleRect(Handle::Right).center(), {qRound(310 / ratio), 0});
    // 310 twips on the right handle rounds to one step, so the window becomes 300 twips wider.
    QCOMPARE(designer().windowTwips().width, before.width + 300);
    m_designer->modificator()->findChild<QPushButton*>(u"Command9"_s)->click();
    QCOMPARE(applied.size(), 1);
    // The layout stores the window width in pixels: the twips width divided by twipsPerPixel,
    // rounded once over the whole sum.
    QCOMPARE(layoutValue(applied.first().first().toString(), u"[FO1W]"_s),
             QString::number(qRound(before.width / ratio + 300 / ratio)));
}

void TestInteraction::clickWithoutDragOnlyPicks() {
    open();
    const FaceGeometry before = face().controlGeometry(Id::TextPanel);
    // A wobble below the drag distance is still a click.
    drag(face().textPanel()->viewport(), {20, 20}, {2, 1});
    // Even a press without a drag picks the text panel, and the modificator's Text3 field shows
    // its Italian name.
    QCOMPARE(m_state.selectedObject, u"text1"_s);
    QCOMPARE(face().controlGeometry(Id::TextPanel), before);
    QCOMPARE(m_designer->modificator()->findChild<QLineEdit*>(u"Text3"_s)->text(),
             u"Casella di testo"_s);
}

void TestInteraction::arrowKeysStepThePickedObject_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<FaceGeometry>("expected");
    // The extra button starts at 560, 264, 57 x 57; the default grid steps by 10.
    QTest::newRow("up") << int(Qt::Key_Up) << Qt::KeyboardModifiers()
                        << FaceGeometry{560, 254, 57, 57};
    QTest::newRow("right on the keypad")
        << int(Qt::Key_Right) << Qt::KeyboardModifiers(Qt::KeypadModifier)
        << FaceGeometry{570, 264, 57, 57};
    QTest::newRow("shift down: taller")
        << int(Qt::Key_Down) << Qt::KeyboardModifiers(Qt::ShiftModifier)
        << FaceGeometry{560, 264, 57, 67};
    QTest::newRow("shift left: narrower")
        << int(Qt::Key_Left) << Qt::KeyboardModifiers(Qt::ShiftModifier)
        << FaceGeometry{560, 264, 47, 57};
    QTest::newRow("control: not ours")
        << int(Qt::Key_Left) << Qt::KeyboardModifiers(Qt::ControlModifier)
        << FaceGeometry{560, 264, 57, 57};
}

void TestInteraction::arrowKeysStepThePickedObject() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(FaceGeometry, expected);
    open();
    // Nothing picked: the keys are the list's, and no hint comes up.
    QTest::keyClick(face().appList(), Qt::Key(key), modifiers);
    // An arrow key with nothing picked shows no hint, unlike the modificator's arrow buttons.
    QVERIFY(m_prompts->asked().isEmpty());

    QTest::mouseClick(face().extraButton(), Qt::LeftButton);
    // Wherever the keyboard is in the designer.
    for (QWidget* focus :
         {static_cast<QWidget*>(face().appList()), static_cast<QWidget*>(&designer())}) {
        // The geometry is reset before each key, so both focus targets start from the same place.
        QVERIFY(face().setControlGeometry(Id::ExtraButton, {560, 264, 57, 57}));
        QTest::keyClick(focus, Qt::Key(key), modifiers);
        QCOMPARE(face().controlGeometry(Id::ExtraButton), expected);
    }
}

void TestInteraction::outlineFollowsThePickedObject() {
    open();
    QVERIFY(!overlay().isVisible());
    QTest::mouseClick(face().logoFrame(), Qt::LeftButton, {}, {3, 3});
    QVERIFY(overlay().isVisible());
    // The outline rectangle reaches 2 pixels beyond the picked control on every side.
    const auto outlined = [this] { return overlay().outlineRect().adjusted(2, 2, -2, -2); };
    QCOMPARE(outlined(), face().logoFrame()->geometry());
    m_designer->modificator()->findChild<QPushButton*>(u"Command8"_s)->click(); // wider
    QCOMPARE(outlined(), face().logoFrame()->geometry());
    drag(face().logoFrame(), {3, 3}, {0, 40});
    QCOMPARE(outlined(), face().logoFrame()->geometry());
    // The bottom-right handle is centred on the first pixel outside the control, since
    // QRect::bottomRight is the last pixel inside it.
    QCOMPARE(overlay().handleRect(Handle::BottomRight).center(),
             face().logoFrame()->geometry().bottomRight() + QPoint(1, 1));
    // The face's own controls stay where the layout has them, below the outline.
    QCOMPARE(face().logoFrame()->geometry(), shownRect(face().controlGeometry(Id::Logo)));
    QCOMPARE(face().childAt(face().logoFrame()->geometry().center()), face().logoFrame());

    // A click on this free point picks the window, whose outline is the face's whole rectangle.
    QTest::mouseClick(&face(), Qt::LeftButton, {}, {225, 200});
    QCOMPARE(overlay().outlineRect(), face().rect());
}

void TestInteraction::lastPickIsOutlinedOnReopening() {
    open();
    QTest::mouseClick(face().exploreButton(), Qt::LeftButton);
    // Command10 closes without applying. The pick is kept in the editor state and outlined again
    // on the next open.
    m_designer->modificator()->findChild<QPushButton*>(u"Command10"_s)->click();
    open();
    QCOMPARE(designer().interaction()->selected(), Id::ExploreButton);
    QCOMPARE(overlay().outlineRect().adjusted(2, 2, -2, -2), face().exploreButton()->geometry());
}

void TestInteraction::buttonsShowTheirRole_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("captions");
    QTest::newRow("IT") << u"IT"_s << QStringList{u"Installa"_s, u"Esplora"_s, u"Altro"_s};
    QTest::newRow("EN") << u"EN"_s << QStringList{u"Install"_s, u"Explore"_s, u"More"_s};
}

void TestInteraction::buttonsShowTheirRole() {
    QFETCH(QString, language);
    QFETCH(QStringList, captions);
    m_state.editorLanguage = language;
    // Whatever the records' captions.
    m_project.apps.first().installCaption = u"Setup"_s;
    open();
    QCOMPARE((QStringList{face().installButton()->text(), face().exploreButton()->text(),
                          face().extraButton()->text()}),
             captions);
}

QTEST_MAIN(TestInteraction)
#include "test_interaction.moc"

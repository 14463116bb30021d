// A drag in the designer with the mouse of a real X server: the pointer is
// moved and pressed through the server's XTest extension, so the events take
// the whole way an author's mouse takes, through the window system, Qt's
// platform plugin and its mouse grab. Runs on the private server that
// xvfb-run starts for it; anywhere else it skips, rather than moving the
// pointer of somebody's desktop.
#include "designerfixture.h"
#include "designerwindow.h"
#include "editorstate.h"
#include "layoutdesigner.h"
#include "modificatorwindow.h"
#include "privateserver.h"
#include "project.h"
#include "recordingdesktop.h"
#include "scriptedprompts.h"
#include "servermouse.h"
#include "uitexts.h"

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>

using namespace Qt::StringLiterals;
using namespace designertest;
using Id = LayoutObjectId;

namespace {

// Lets the server deliver what the pointer did, and Qt take it in.
void settle(ServerMouse& mouse) {
    mouse.sync();
    QTest::qWait(30);
}

} // namespace

class TestXvfbDrag : public QObject {
    Q_OBJECT

private slots:
    void realMouseDragChangesTheSavedPosition();
};

void TestXvfbDrag::realMouseDragChangesTheSavedPosition() {
    ServerMouse mouse;
    if (!mouse.isUsable())
        QSKIP("the X server has no XTest extension to move its pointer");

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const ConfigFile project = sampleConfig();
    ScriptedPrompts prompts;
    RecordingDesktop desktop;
    const UiTexts texts(u"EN");
    EditorState state;
    state.editorLanguage = u"EN"_s;
    state.frameHeight = editorFrameHeight();
    QWidget editor;
    editor.show();
    Project editorProject;
    LayoutDesigner designer(editorProject, state, texts, prompts, desktop, &editor);
    QSignalSpy applied(&designer, &LayoutDesigner::applied);

    designer.open(project, projectFolderOf(dir));
    DesignerWindow& window = *designer.designerWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QPushButton* explore = window.face()->exploreButton();
    QTRY_VERIFY(explore->isVisible());
    const QPoint start = explore->mapToGlobal(explore->rect().center());
    mouse.moveTo(start);
    settle(mouse);
    QTRY_COMPARE(QApplication::widgetAt(start), explore);

    // 43 and 28 pixels with the default grid of 10-pixel steps: 4 and 3 steps.
    mouse.press();
    settle(mouse);
    for (int i = 1; i <= 10; ++i) {
        mouse.moveTo(start + QPoint(43 * i / 10, 28 * i / 10));
        settle(mouse);
    }
    mouse.release();
    settle(mouse);
    QTRY_COMPARE(window.face()->controlGeometry(Id::ExploreButton),
                 (FaceGeometry{560 + 40, 176 + 30, 57, 57}));
    QCOMPARE(state.selectedObject, u"command2"_s);

    designer.modificator()->findChild<QPushButton*>(u"Command9"_s)->click();
    QCOMPARE(applied.size(), 1);
    const QString block = applied.first().first().toString();
    writeProject(dir, project, block);
    const ConfigReadResult saved = readConfig(dir.filePath(u"config.ini"_s));
    QVERIFY(saved.config);
    const QString savedLayout = saved.config->layout.toText();
    QCOMPARE(layoutValue(savedLayout, u"[CO2L]"_s).value_or(QString()), u"600"_s);
    QCOMPARE(layoutValue(savedLayout, u"[CO2T]"_s).value_or(QString()), u"206"_s);
}

int main(int argc, char** argv) {
    return runOnPrivateServer<TestXvfbDrag>("DESIGNER_XVFB", argc, argv);
}

#include "test_xvfbdrag.moc"

// The pickers of the record form, the icons panel and the designer's background
// offer to bring an outside file into the project; a disc made so checks clean
// for what was brought in, and keeps the absolute path of what was refused.
#include "editorfixture.h"
#include "iconspanel.h"
#include "layoutdesigner.h"
#include "modificatorwindow.h"

#include <disccheck.h>

#include <QImage>
#include <QListWidget>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

const QByteArray kProject = "[TITL]Disc\r\n[NOME]Game\r\n[DESC]\r\n[IMGN]NO\r\n[INSC]Install\r\n"
                            "[COMM]NO\r\n[ESAM]NO\r\n[EXTN]Extra\r\n[EXTR]NO\r\n";

QString outsideFile(const EditorFixture& f, const QString& name) {
    const QString path = f.root.path() + u"/outside/"_s + name;
    QDir().mkpath(QFileInfo(path).path());
    if (name.endsWith(u".bmp"))
        QImage(8, 8, QImage::Format_RGB32).save(path);
    else
        EditorFixture::writeFile(path, "content");
    return path;
}

void click(QWidget* root, const QString& name) {
    auto* button = root->findChild<QPushButton*>(name);
    QVERIFY2(button, qPrintable(name));
    button->click();
}

} // namespace

class TestImportPickers : public QObject {
    Q_OBJECT

private slots:
    void discMadeWithOutsideFilesChecksClean() {
        EditorFixture f(u"EN"_s);
        EditorFixture::writeFile(f.discFile(u"config.ini"_s), kProject);
        QVERIFY(f.window->openProjectFile(f.discFile(u"config.ini"_s)));

        f.child<QListWidget>(u"List2"_s)->setCurrentRow(0);
        click(f.window.get(), u"Command4"_s);
        f.prompts.expectOpenFile(outsideFile(f, u"shot.bmp"_s))
            .expectInputBox(u"pictures"_s)
            .expectOpenFile(outsideFile(f, u"manual.pdf"_s))
            .expectInputBox(u"documents"_s)
            .expectOpenFile(outsideFile(f, u"notes.txt"_s))
            .expectInputBox(std::nullopt); // refused
        click(f.window.get(), u"Command12"_s);
        click(f.window.get(), u"Command26"_s);
        click(f.window.get(), u"Command27"_s);
        click(f.window.get(), u"Command7"_s);

        f.window->selectPanel(EditorWindow::Panel::Icons);
        f.prompts.expectOpenFile(outsideFile(f, u"icon.bmp"_s)).expectInputBox(u"pictures"_s);
        f.window->findChild<IconsPanel*>()->picker(IconsPanel::WindowIcon)->click();

        f.window->openDesigner();
        ModificatorWindow* modificator = f.window->designer()->modificator();
        f.prompts.expectOpenFile(outsideFile(f, u"back.bmp"_s)).expectInputBox(u"pictures"_s);
        click(modificator, u"Command15"_s);
        click(modificator, u"Command9"_s); // apply

        f.prompts.expectMessageBox(Prompts::Answer::Ok);
        f.window->saveProject();
        const QByteArray saved = EditorFixture::readFile(f.discFile(u"config.ini"_s));
        for (const char* line :
             {"[IMGN]pictures\\shot.bmp\r\n", "[COMM][ASS]manual.pdf\r\n", "[ESAM]documents\\\r\n",
              "[ICON]pictures\\icon.bmp\r\n", "[BKGR]pictures\\back.bmp\r\n"})
            QVERIFY2(saved.contains(line), line);
        // Refused: the absolute path, which a disc does not carry.
        const QString refused = QDir::toNativeSeparators(f.root.path() + u"/outside/notes.txt"_s);
        QVERIFY(saved.contains(QByteArray("[EXTR][ASS]").append(refused.toLocal8Bit())));
        // The refused file is the check's one error: it is not on the disc.
        QStringList errors;
        for (const Finding& finding : checkDisc(f.discFolder()))
            if (finding.severity == Finding::Severity::Error)
                errors << finding.field.text() + u' ' + finding.code;
        QCOMPARE(errors, QStringList{u"[EXTR] outside-disc"_s});
    }
};

QTEST_MAIN(TestImportPickers)
#include "test_import_pickers.moc"

// The unzip window offscreen: loading, Start on real archives, Info, the
// collapse after an error, a second Start, Exit and the folders Start makes.

#include "extractfolders.h"
#include "scriptedprompts.h"
#include "twips.h"
#include "unzipwindow.h"
#include "ziptestkit.h"

#include <zip.h>

#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <utility>

using namespace ziptest;
using namespace Qt::Literals::StringLiterals;

namespace {

// Converts a twips value to pixels with the current twips-per-pixel factor. The expected sizes in
// these tests therefore follow the same scale as the sizes they are compared with.
int px(int twipsValue) {
    return twips::toPixels(twipsValue, twips::perPixel());
}

// Passes every prompt on to the script, noting whether the window was
// visible when it was asked, and lets a test act while a prompt is open.
class ProbingPrompts : public Prompts {
public:
    // Holds the queued answers; each box and dialog call ends up here.
    ScriptedPrompts script;
    // Must be set before the first message, input or password box is asked, since note()
    // dereferences it.
    QWidget* window = nullptr;
    // Gets one entry per message, input or password box, in the order they are asked. File, folder
    // and colour dialogs add nothing.
    QList<bool> visibleAtPrompt;
    // Runs once per noted prompt, before the script gives its answer. A test can use it to click
    // or close as a user would while the box is open.
    std::function<void()> whileOpen = [] {};

    // Notes visibility and runs the hook first, then returns the scripted answer.
    Answer messageBox(const QString& text, const QString& title, Buttons buttons, Icon icon,
                      Answer defaultButton) override {
        note();
        return script.messageBox(text, title, buttons, icon, defaultButton);
    }
    std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                    const QString& defaultText) override {
        note();
        return script.inputBox(prompt, title, defaultText);
    }
    std::optional<QString> passwordBox(const QString& prompt, const QString& title) override {
        note();
        return script.passwordBox(prompt, title);
    }
    // The dialogs are forwarded without note(), so they neither record visibility nor run
    // whileOpen.
    std::optional<QString> openFileDialog(const FileDialogRequest& r) override {
        return script.openFileDialog(r);
    }
    std::optional<QString> saveFileDialog(const FileDialogRequest& r) override {
        return script.saveFileDialog(r);
    }
    std::optional<QString> folderDialog(const FileDialogRequest& r) override {
        return script.folderDialog(r);
    }
    std::optional<QColor> colourDialog(const QColor& c, const QList<QColor>& l) override {
        return script.colourDialog(c, l);
    }

private:
    // The flag is read before the hook runs, so anything the hook does, such as closing the
    // window, cannot change what is recorded for this prompt.
    void note() {
        visibleAtPrompt << window->isVisible();
        whileOpen();
    }
};

// The distinct texts a label had each time it was painted.
class PaintedTexts : public QObject {
public:
    // Repeats in a row are collapsed: paints of "0", "0", "50", "100" give "0", "50", "100". A
    // text that comes back after a different one is added again.
    QStringList texts;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            // The cast holds only because this filter is installed on a QLabel.
            const QString text = static_cast<QLabel*>(watched)->text();
            if (texts.isEmpty() || texts.last() != text) {
                texts << text;
            }
        }
        // Returns false so the label still paints itself.
        return false;
    }
};

} // namespace

class TestUnzipWindow : public QObject {
    Q_OBJECT

private:
    QTemporaryDir tmp_;
    // Counter behind fresh(); it only grows, so names never repeat within a run.
    int case_ = 0;
    // Builds a new path under the temporary folder that no other case has used. For example, with
    // case_ at 0, fresh("sample") gives "<tmp>/sample-1", and a later fresh("start") gives
    // "<tmp>/start-2". The path itself is not created.
    QString fresh(const QString& what) { return tmp_.filePath(u"%1-%2"_s.arg(what).arg(++case_)); }
    // Writes one folder entry, a 4000-byte file and a 3-byte file. That makes three members and
    // 4003 bytes in all, the figures the summary checks expect. On a failed write it returns an
    // empty name, so a later comparison fails instead of this helper.
    QString sampleArchive() {
        const QString zip = fresh(u"sample"_s) + u".zip"_s;
        const bool ok = writeZip(zip, {Entry::folderNamed("docs/"),
                                       Entry::file("docs/readme.txt", QByteArray(4000, 'r')),
                                       Entry::file("top.txt", "top")});
        return ok ? zip : QString();
    }

    // a.txt, then s.txt behind the password "pw": the user acts while the
    // password is asked for.
    QString passwordArchive(const QString& what, bool withLast = false) {
        const QString zip = fresh(what) + u".zip"_s;
        std::vector<Entry> entries{Entry::file("a.txt", "a"),
                                   Entry::file("s.txt", "s").encrypted(ZIP_EM_AES_128, "pw")};
        // The extra unencrypted c.txt after s.txt lets a run stopped at s.txt be seen leaving
        // c.txt unwritten.
        if (withLast) {
            entries.push_back(Entry::file("c.txt", "c"));
        }
        return writeZip(zip, entries) ? zip : QString();
    }

    template <typename W>
    static W* child(UnzipWindow& w, const char* name) {
        // Searches every descendant by object name. A missing control stops the whole test program
        // through qFatal, not just the current case.
        W* found = w.findChild<W*>(QString::fromLatin1(name));
        if (found == nullptr) {
            qFatal("no control %s", name);
        }
        return found;
    }
    // Sends a real press and release at the button's centre, so a disabled button ignores it.
    static void click(UnzipWindow& w, const char* name) {
        QTest::mouseClick(child<QPushButton>(w, name), Qt::LeftButton);
    }
    static QString output(UnzipWindow& w) {
        return child<QPlainTextEdit>(w, "MsgOut")->toPlainText();
    }

private slots:
    // Every case writes under tmp_, so none can run without it.
    void initTestCase() { QVERIFY(tmp_.isValid()); }

    // Checks the state right after openFor and before any Start: progress is hidden, Info is
    // disabled, and the window is collapsed at 2445 twips high.
    void openingLoadsTheWindowCollapsed() {
        ScriptedPrompts prompts;
        UnzipWindow w(UnzipWindow::unzTexts(u"EN"), prompts);
        w.setApplicationNameSource([] { return u"Demo Game"_s; });
        QCOMPARE(w.objectName(), u"VBUnzFrm"_s);
        // openFor only fills the fields, so neither path has to exist here.
        w.openFor(u"/disc/demo.zip"_s, u"C:\\demo\\"_s);
        QVERIFY(w.isVisible());
        QVERIFY(w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(w.windowTitle(), u"ZelUnzip: Demo Game"_s);
        QCOMPARE(child<QLineEdit>(w, "ZipFName")->text(), u"/disc/demo.zip"_s);
        QCOMPARE(child<QLineEdit>(w, "ExtractRoot")->text(), u"C:\\demo\\"_s);
        QCOMPARE(child<QLabel>(w, "Label1")->text(), u"Location of zip file"_s);
        QCOMPARE(child<QLabel>(w, "Label2")->text(), u"Extraction path"_s);
        QCOMPARE(child<QLabel>(w, "Label3")->text(), u"0.00"_s);
        QCOMPARE(child<QLabel>(w, "Label4")->text(), u"%"_s);
        QVERIFY(!child<QLabel>(w, "Label3")->isVisible());
        QVERIFY(!child<QLabel>(w, "Label4")->isVisible());
        QVERIFY(!child<QFrame>(w, "Picture1")->isVisible());
        QVERIFY(!child<QPushButton>(w, "Command2")->isEnabled());
        QCOMPARE(child<QPushButton>(w, "Command1")->text(), u"Start"_s);
        QCOMPARE(child<QPushButton>(w, "QuitVBUnz")->text(), u"Exit"_s);
        QCOMPARE(child<QPushButton>(w, "Command2")->text(), u"Info"_s);
        QCOMPARE(w.height(), px(2445));
        QCOMPARE(w.width(), px(4365));
        QVERIFY(w.unzState().infoCollapsed);
        // The bar's full width is kept in twips as a double. Shape1 starts at width 0 and reaches
        // px(2985) after a full run.
        QCOMPARE(w.unzState().barWidth, 2985.0);
        QCOMPARE(child<QFrame>(w, "Shape1")->width(), 0);
        QCOMPARE(child<QFrame>(w, "Picture1")->geometry(),
                 QRect(px(840), px(1395), px(3135), px(255)));
        QCOMPARE(child<QLineEdit>(w, "ZipFName")->font().family(), u"Arial"_s);
        QVERIFY(child<QLineEdit>(w, "ZipFName")->parentWidget() == child<QWidget>(w, "Frame1"));

        // Italian captions; the caption prefix and buttons stay the same.
        UnzipWindow it(UnzipWindow::unzTexts(u"IT"), prompts);
        // No application name source is set on this window, so the title is the bare prefix.
        it.openFor(QString(), QString());
        QCOMPARE(it.windowTitle(), u"ZelUnzip: "_s);
        QCOMPARE(child<QLabel>(it, "Label1")->text(), u"Origine del file zip"_s);
        QCOMPARE(child<QLabel>(it, "Label2")->text(), u"Directory di estrazione"_s);
    }

    void startExtractsAndInfoUnfolds() {
        ScriptedPrompts prompts;
        UnzipWindow w(UnzipWindow::unzTexts(u"EN"), prompts);
        // Games/Demo does not exist yet; the tree comparison shows that Start creates it.
        const QString dir = fresh(u"start"_s) + u"/Games/Demo/"_s;
        w.openFor(sampleArchive(), dir);

        // Info does nothing before Start.
        click(w, "Command2");
        // Info is still disabled, so the click leaves the height at 2445 twips.
        QCOMPARE(w.height(), px(2445));

        click(w, "Command1");
        QCOMPARE(tree(dir), (QStringList{u"docs/"_s, u"docs/readme.txt"_s, u"top.txt"_s}));
        QCOMPARE(readFile(dir + u"docs/readme.txt"_s), QByteArray(4000, 'r'));
        QCOMPARE(w.unzState().memberTotal, 3.0);
        QCOMPARE(child<QLabel>(w, "Label3")->text(), u"100"_s);
        QVERIFY(child<QLabel>(w, "Label3")->isVisible());
        QVERIFY(child<QFrame>(w, "Picture1")->isVisible());
        QCOMPARE(child<QFrame>(w, "Shape1")->geometry(), QRect(px(50), px(50), px(2985), px(105)));
        QVERIFY(child<QPushButton>(w, "Command2")->isEnabled());
        // The compressed size and compression factor depend on how libzip compressed the data, so
        // they are read back from the state. Only the 4003-byte total and the 3 members are fixed.
        const QString expected = u"\n----------------------------\n"_s
                                 u"Comment         : 0\n"_s
                                 u"Total Size Comp : "_s +
                                 QString::number(w.unzState().callbacks.totalSizeComp) +
                                 u"\nTotal Size      : 4003\n"_s
                                 u"Compress Factor : %"_s +
                                 QString::number(w.unzState().callbacks.compressionFactor) +
                                 u"\nNum Of Members  : 3\n----------------------------\n"_s;
        QCOMPARE(output(w), expected);

        // Still collapsed until Info is pressed.
        QCOMPARE(w.height(), px(2445));
        click(w, "Command2");
        // Unfolding sets 5000 twips and flips the caption, so the caption always names the next
        // action.
        QCOMPARE(w.height(), px(5000));
        QCOMPARE(child<QPushButton>(w, "Command2")->text(), u"No Info"_s);
        // When unfolded, MsgOut fits inside the window; after folding, its top edge and Start
        // still lie within the shorter window.
        QVERIFY(child<QPlainTextEdit>(w, "MsgOut")->geometry().bottom() < w.height());
        click(w, "Command2");
        QCOMPARE(w.height(), px(2445));
        QCOMPARE(child<QPushButton>(w, "Command2")->text(), u"Info"_s);
        QVERIFY(child<QPlainTextEdit>(w, "MsgOut")->geometry().top() < w.height());
        QVERIFY(child<QPushButton>(w, "Command1")->geometry().bottom() < w.height());
    }

    // One good run followed by Info first, so the later error has an unfolded window to collapse.
    void errorCollapsesTheWindow() {
        ScriptedPrompts prompts;
        UnzipWindow w(UnzipWindow::unzTexts(u"IT"), prompts);
        const QString dir = fresh(u"error"_s) + u"/"_s;
        w.openFor(sampleArchive(), dir);
        click(w, "Command1");
        click(w, "Command2");
        QCOMPARE(w.height(), px(5000));

        child<QLineEdit>(w, "ZipFName")->setText(tmp_.filePath(u"missing.zip"_s));
        // The expected box text is exact, in Italian, with error code 4 for the missing archive.
        prompts.expectMessageBox(Prompts::Answer::Ok, u"Errore: 4 Premere Ok per continuare."_s);
        click(w, "Command1");
        // Fails if the expected box was never shown.
        prompts.verifyAllUsed();
        QVERIFY(w.isVisible());
        QCOMPARE(w.height(), px(2445));
        QVERIFY(!child<QLabel>(w, "Label3")->isVisible());
        QVERIFY(!child<QFrame>(w, "Picture1")->isVisible());
        QVERIFY(w.unzState().infoCollapsed);
        // A listing that counted nothing keeps the earlier total.
        QCOMPARE(w.unzState().memberTotal, 3.0);
        // The last step of Start still sets the label.
        QCOMPARE(child<QLabel>(w, "Label3")->text(), u"100"_s);
        // The output still begins with the Italian summary header after the failed run.
        QVERIFY(output(w).startsWith(u"\n----------------------------\nCommenti: 0\n"_s));
        // The caption says what the next press does: unfold again.
        QCOMPARE(child<QPushButton>(w, "Command2")->text(), u"Info"_s);
        // A single press unfolds again, because the error left infoCollapsed set.
        click(w, "Command2");
        QCOMPARE(w.height(), px(5000));
    }

    void secondStartClearsTheOutput() {
        ScriptedPrompts prompts;
        UnzipWindow w(UnzipWindow::unzTexts(u"EN"), prompts);
        const QString dir = fresh(u"again"_s) + u"/"_s;
        w.openFor(sampleArchive(), dir);
        click(w, "Command1");
        const QString first = output(w);
        // The files exist now: Cancel keeps them all after one question.
        prompts.expectMessageBox(Prompts::Answer::Cancel, u"Overwrite"_s);
        click(w, "Command1");
        prompts.verifyAllUsed();
        QCOMPARE(output(w), first);
        // One summary holds two separator lines. A second summary appended instead of replacing
        // the first would make four.
        QCOMPARE(output(w).count(u"----------------------------"_s), 2);
        QVERIFY(w.isVisible());
    }

    void refusedPasswordIsNotAskedAgain() {
        ScriptedPrompts prompts;
        UnzipWindow w(UnzipWindow::unzTexts(u"EN"), prompts);
        const QString zip = fresh(u"pw"_s) + u".zip"_s;
        // Only the one encrypted member, so the password question is the first prompt.
        QVERIFY(writeZip(zip, {Entry::file("s.txt", "s").encrypted(ZIP_EM_TRAD_PKWARE, "pw")}));
        w.openFor(zip, fresh(u"pw"_s) + u"/"_s);
        // std::nullopt stands for cancelling the input box; the run then reports error 1.
        prompts.expectInputBox(std::nullopt).expectMessageBox(Prompts::Answer::Ok, u"Error: 1"_s);
        click(w, "Command1");
        prompts.verifyAllUsed();

        // Closed and opened again: the refusal holds.
        click(w, "QuitVBUnz");
        QVERIFY(!w.isVisible());
        // Reopening clears the output and disables Info again. Start still gives error 1 without
        // asking for the password, so the refusal outlives openFor on the same window object.
        w.openFor(zip, fresh(u"pw"_s) + u"/"_s);
        QVERIFY(!child<QPushButton>(w, "Command2")->isEnabled());
        QCOMPARE(output(w), QString());
        prompts.expectMessageBox(Prompts::Answer::Ok, u"Error: 1"_s);
        click(w, "Command1");
        prompts.verifyAllUsed();
    }

    void windowStepsAsideForQuestionsButNotForThePassword() {
        ProbingPrompts prompts;
        UnzipWindow w(UnzipWindow::unzTexts(u"EN"), prompts);
        prompts.window = &w;
        const QString dir = fresh(u"aside"_s) + u"/"_s;
        w.openFor(passwordArchive(u"aside"_s), dir);
        prompts.script.expectInputBox(u"pw"_s);
        click(w, "Command1");
        // The first run asks only for the password, while the window is visible; this is the first
        // true in visibleAtPrompt.
        QCOMPARE(readFile(dir + u"s.txt"_s), QByteArray("s"));

        // Start pressed while a question is open does not start a pass
        // inside the running one.
        int nestedClicks = 0;
        // Calls click() directly on each noted prompt. The count of 4 matches the four scripted
        // boxes of this second run, since the hook is set only after the first run.
        prompts.whileOpen = [&] {
            ++nestedClicks;
            child<QPushButton>(w, "Command1")->click();
        };
        prompts.script.expectMessageBox(Prompts::Answer::Yes, u"a.txt?"_s)
            .expectMessageBox(Prompts::Answer::Yes, u"s.txt?"_s)
            .expectInputBox(u"wrong"_s)
            .expectMessageBox(Prompts::Answer::Ok, u"Error: 1"_s);
        click(w, "Command1");
        prompts.script.verifyAllUsed();
        QCOMPARE(nestedClicks, 4);
        // Hidden for the overwrite questions and the error box only.
        QCOMPARE(prompts.visibleAtPrompt, (QList<bool>{true, false, false, true, false}));
        QVERIFY(w.isVisible());
        // The wrong password left the earlier s.txt as it was.
        QCOMPARE(readFile(dir + u"s.txt"_s), QByteArray("s"));
    }

    void startIsGuardedWhileItRuns() {
        ProbingPrompts prompts;
        UnzipWindow w(UnzipWindow::unzTexts(u"EN"), prompts);
        prompts.window = &w;
        const QString dir = fresh(u"guard"_s) + u"/"_s;
        w.openFor(passwordArchive(u"guard"_s), dir);
        auto* start = child<QPushButton>(w, "Command1");
        bool startEnabled = true;
        QString exitCaption;
        prompts.whileOpen = [&] {
            startEnabled = start->isEnabled();
            exitCaption = child<QPushButton>(w, "QuitVBUnz")->text();
            // A click that waits in the queue until the run is over.
            const QPointF at = QRectF(start->rect()).center();
            const QPointF global = start->mapToGlobal(at);
            for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
                // Posted rather than sent, so the events wait for the event loop; Qt takes
                // ownership of posted events.
                QCoreApplication::postEvent(start, new QMouseEvent(type, at, global, Qt::LeftButton,
                                                                   Qt::LeftButton, Qt::NoModifier));
            }
        };
        prompts.script.expectInputBox(u"pw"_s);
        click(w, "Command1");
        // Delivers the queued press and release after the run has returned. The script holds only
        // the password answer for the verify below.
        QCoreApplication::processEvents();
        prompts.script.verifyAllUsed();
        QVERIFY(!startEnabled);
        QCOMPARE(exitCaption, u"Stop"_s);
        QVERIFY(w.isVisible());
        QVERIFY(start->isEnabled());
        QCOMPARE(child<QPushButton>(w, "QuitVBUnz")->text(), u"Exit"_s);
        QCOMPARE(readFile(dir + u"s.txt"_s), QByteArray("s"));
    }

    // Each row gives the language, the caption Exit must show during a run, and the last line the
    // stopped run writes.
    void stopEndsTheRunAfterTheCurrentMember_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("line");
        QTest::newRow("EN") << u"EN"_s << u"Stop"_s << u"Extraction stopped. Files written: 1"_s;
        QTest::newRow("IT") << u"IT"_s << u"Ferma"_s << u"Estrazione interrotta. File scritti: 1"_s;
    }
    void stopEndsTheRunAfterTheCurrentMember() {
        QFETCH(QString, language);
        QFETCH(QString, caption);
        QFETCH(QString, line);
        ProbingPrompts prompts;
        UnzipWindow w(UnzipWindow::unzTexts(language), prompts);
        prompts.window = &w;
        const QString dir = fresh(u"stop"_s) + u"/"_s;
        w.openFor(passwordArchive(u"stop"_s, true), dir);
        // Runs during the password prompt for s.txt. It checks the caption, then presses Stop as a
        // user would.
        prompts.whileOpen = [&] {
            QCOMPARE(child<QPushButton>(w, "QuitVBUnz")->text(), caption);
            click(w, "QuitVBUnz");
        };
        prompts.script.expectInputBox(u"pw"_s);
        // The folder is fresh, so no overwrite question comes; the only prompt is the password.
        click(w, "Command1");
        prompts.script.verifyAllUsed();
        // The member being written when Stop came is removed; no error box,
        // since the user asked for it; the window stays open.
        QCOMPARE(tree(dir), QStringList{u"a.txt"_s});
        QVERIFY(output(w).trimmed().endsWith(line));
        QVERIFY(w.isVisible());
        // The stopped run did not reach its last step, so the label is short of 100.
        QVERIFY(child<QLabel>(w, "Label3")->text() != u"100"_s);

        // The next Start runs in full again.
        prompts.whileOpen = [] {};
        // a.txt already exists and needs one Yes. s.txt was removed by the stop, so it is only
        // asked for its password.
        prompts.script.expectMessageBox(Prompts::Answer::Yes, u"a.txt"_s).expectInputBox(u"pw"_s);
        click(w, "Command1");
        QCOMPARE(tree(dir), (QStringList{u"a.txt"_s, u"c.txt"_s, u"s.txt"_s}));
        QCOMPARE(child<QLabel>(w, "Label3")->text(), u"100"_s);
    }

    // Calls close() during a run; the window then asks whether to stop before the password is
    // asked.
    void closingDuringARunAsksToStop() {
        ProbingPrompts prompts;
        UnzipWindow w(UnzipWindow::unzTexts(u"EN"), prompts);
        prompts.window = &w;
        QString dir = fresh(u"close"_s) + u"/"_s;
        w.openFor(passwordArchive(u"stop"_s, true), dir);
        // Answered No: the run goes on to the end.
        bool closed = false;
        prompts.whileOpen = [&] {
            // std::exchange lets the hook close only once per run, since it runs for every noted
            // prompt.
            if (!std::exchange(closed, true)) {
                w.close();
            }
        };
        // The question comes while the password is being asked for.
        prompts.script.expectMessageBox(Prompts::Answer::No, u"Stop"_s).expectInputBox(u"pw"_s);
        click(w, "Command1");
        prompts.script.verifyAllUsed();
        QVERIFY(w.isVisible());
        // a.txt, s.txt and c.txt were all written.
        QCOMPARE(tree(dir).size(), 3);

        // Answered Yes: stopped, then closed.
        dir = fresh(u"close"_s) + u"/"_s;
        // A fresh folder, so the second run asks no overwrite questions. closed is reset so the
        // hook closes again.
        child<QLineEdit>(w, "ExtractRoot")->setText(dir);
        closed = false;
        prompts.script.expectMessageBox(Prompts::Answer::Yes, u"Stop"_s).expectInputBox(u"pw"_s);
        click(w, "Command1");
        prompts.script.verifyAllUsed();
        QCOMPARE(tree(dir), QStringList{u"a.txt"_s});
        // After the Yes, the run stops after a.txt and the window is then hidden.
        QVERIFY(!w.isVisible());
    }

    void percentageIsPaintedAsItChanges() {
        ScriptedPrompts prompts;
        UnzipWindow w(UnzipWindow::unzTexts(u"EN"), prompts);
        std::vector<Entry> entries;
        // Eight 100-byte members give the percentage several steps to pass through.
        for (int i = 0; i < 8; ++i) {
            entries.push_back(Entry::file("f" + QByteArray::number(i), QByteArray(100, 'x')));
        }
        const QString zip = fresh(u"paint"_s) + u".zip"_s;
        QVERIFY(writeZip(zip, entries));
        auto* label = child<QLabel>(w, "Label3");
        PaintedTexts painted;
        // Installed before openFor so that even the first paints of the run are recorded.
        label->installEventFilter(&painted);
        // The very first run of a freshly opened window.
        w.openFor(zip, fresh(u"paint"_s) + u"/"_s);
        click(w, "Command1");
        QVERIFY2(painted.texts.size() >= 5, qPrintable(painted.texts.join(u' ')));
        QCOMPARE(painted.texts.last(), u"100"_s);
        for (qsizetype i = 1; i < painted.texts.size(); ++i) {
            // toInt gives 0 for a text such as "0.00", since it does not parse decimals. An early
            // value like that still counts as the lowest.
            QVERIFY2(painted.texts[i - 1].toInt() <= painted.texts[i].toInt(),
                     qPrintable(painted.texts.join(u' ')));
        }
    }

    void emptyExtractionPathOnlyLists() {
        ScriptedPrompts prompts;
        UnzipWindow w(UnzipWindow::unzTexts(u"EN"), prompts);
        w.openFor(sampleArchive(), QString());
        // Snapshot of the current folder, so any file written there by Start would show up as a
        // difference.
        const QStringList before = QDir::current().entryList();
        click(w, "Command1");
        QCOMPARE(QDir::current().entryList(), before);
        // An empty extraction path turns Start into a listing: the listOnly option is 1, and the
        // bar and percentage still reach their ends.
        QCOMPARE(w.unzState().option(unzoption::listOnly), std::int16_t{1});
        QCOMPARE(child<QLabel>(w, "Label3")->text(), u"100"_s);
        QCOMPARE(child<QFrame>(w, "Shape1")->width(), px(2985));
        QVERIFY(output(w).contains(u"Num Of Members  : 3"_s));
    }

    void foldersOfTheExtractionPath() {
        // Each prefix ends at a separator, and the drive part alone is never one:
        // "C:\\Games\\Demo\\" gives "C:\\Games\\" and "C:\\Games\\Demo\\". A final name without a
        // separator, as in "C:\\Games", yields nothing.
        QCOMPARE(extractionFolderPrefixes(u"C:\\Games\\Demo\\"_s),
                 (QStringList{u"C:\\Games\\"_s, u"C:\\Games\\Demo\\"_s}));
        QCOMPARE(extractionFolderPrefixes(u"C:/Games/Demo/"_s),
                 (QStringList{u"C:/Games/"_s, u"C:/Games/Demo/"_s}));
        QCOMPARE(extractionFolderPrefixes(u"C:\\"_s), QStringList());
        QCOMPARE(extractionFolderPrefixes(u"C:\\Games"_s), QStringList());
        // Backslash and slash count alike, even when mixed in one path.
        QCOMPARE(extractionFolderPrefixes(u"C:\\a/b\\c"_s),
                 (QStringList{u"C:\\a/"_s, u"C:\\a/b\\"_s}));

        const QString base = fresh(u"folders"_s);
        QVERIFY(QDir().mkpath(base));
        // Mixed separators: "one" and "two" are made, and "three" is not, since nothing follows
        // it.
        createExtractionFolders(base + u"/one\\two\\three"_s);
        QVERIFY(QDir(base + u"/one/two"_s).exists());
        QVERIFY(!QDir(base + u"/one/two/three"_s).exists()); // no separator after it
        // Running it on folders that already exist changes nothing and does not fail.
        createExtractionFolders(base + u"/one\\two\\"_s);    // existing: passed over
        QVERIFY(QDir(base + u"/one/two"_s).exists());
    }
};

// QTEST_MAIN creates the QApplication that these widgets need.
QTEST_MAIN(TestUnzipWindow)
#include "tst_unzipwindow.moc"

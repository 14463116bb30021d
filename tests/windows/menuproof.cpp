// The proof of menu.exe under Wine with a display: linked with the menu's own
// main.cpp and libraries into menu_proof.exe (a test build; the menu.exe
// that discs carry has none of it), it waits for the real main window on the
// demo disc and works it as a user would: it reads the title and the list,
// installs the archive record through the unzip window into C:\tools\,
// starts the record whose program Windows lacks and reads the message that
// comes up. Each step is said on the standard output; screenshots of the
// screen go to MENU_PROOF_SHOTS. Any step that does not come true ends the
// program with status 1.
#include "menuface.h"
#include "menuwindow.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <cstdio>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

void say(const QString& text) {
    std::fputs((text + u'\n').toUtf8().constData(), stdout);
    std::fflush(stdout);
}

void fail(const QString& why) {
    say(u"proof: FAILED: "_s + why);
    QCoreApplication::exit(1);
}

// The window as Qt draws it (Xvfb has no window manager to draw frames).
void shoot(QWidget* window, const QString& name) {
    const QString folder = qEnvironmentVariable("MENU_PROOF_SHOTS");
    if (folder.isEmpty() || !window)
        return;
    QDir().mkpath(folder);
    window->grab().save(folder + u'/' + name, "PNG");
    say(u"screenshot: "_s + name);
}

template <typename T>
T* child(QWidget* window, const QString& name) {
    return window ? window->findChild<T*>(name) : nullptr;
}

QString outputOf(QWidget* unzip) {
    const auto* output = child<QPlainTextEdit>(unzip, u"MsgOut"_s);
    return output ? output->toPlainText() : QString();
}

QWidget* topLevel(const QString& objectName) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == objectName && widget->isVisible())
            return widget;
    }
    return nullptr;
}

MenuWindow* menuWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* form = qobject_cast<MenuWindow*>(widget); form && form->isVisible())
            return form;
    }
    return nullptr;
}

// Runs the steps in turn; each waits, polled, until its condition holds.
class Proof : public QObject {
public:
    struct Step {
        QString what;
        std::function<bool()> ready; // polled until true
        std::function<void()> act;   // then done once
    };

    explicit Proof(QList<Step> steps)
        : QObject(qApp)
        , m_steps(std::move(steps)) {
        m_poll.setInterval(100);
        connect(&m_poll, &QTimer::timeout, this, &Proof::poll);
        m_poll.start();
        m_deadline.setSingleShot(true);
        connect(&m_deadline, &QTimer::timeout, this,
                [this] { fail(u"timed out at: "_s + m_steps.value(m_next).what); });
        m_deadline.start(330000); // a busy machine makes Wine slow; ctest allows 360 s
    }

private:
    // A step's action may open a modal window: the polls that come while it
    // is open go on with the next step.
    void poll() {
        if (m_next >= m_steps.size())
            return;
        const Step step = m_steps.at(m_next);
        if (!step.ready())
            return;
        ++m_next;
        say(u"step: "_s + step.what);
        step.act();
    }

    QList<Step> m_steps;
    qsizetype m_next = 0;
    QTimer m_poll;
    QTimer m_deadline;
};

void chooseCategory(MenuWindow* form, const QString& category) {
    QComboBox* box = form->face()->categoryBox();
    const int index = box->findText(category);
    box->setCurrentIndex(index);
    emit box->activated(index);
}

void chooseRow(MenuWindow* form, const QString& name) {
    QListWidget* list = form->face()->appList();
    const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
    if (found.isEmpty())
        return fail(u"no row "_s + name);
    list->setCurrentItem(found.first());
}

QStringList listed(MenuWindow* form) {
    QStringList rows;
    for (int i = 0; i < form->face()->appList()->count(); ++i)
        rows << form->face()->appList()->item(i)->text();
    return rows;
}

QStringList filesBelow(const QString& folder) {
    QStringList files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

void startProof() {
    // The first application object only reads the command line.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    const QString extracted = u"C:/tools"_s;
    QDir(extracted).removeRecursively();
    const QString missingProgram = u"\"sh\" cannot be opened: it does not exist."_s;
    new Proof({
        {u"the main window shows the disc"_s,
         [] { return menuWindow() && menuWindow()->isLoaded(); },
         [] {
             MenuWindow* form = menuWindow();
             say(u"title: "_s + form->windowTitle());
             say(u"list: "_s + listed(form).join(u" | "_s));
             if (!form->windowTitle().startsWith(u"Demo disc"))
                 fail(u"not the demo disc's title"_s);
             if (listed(form) != QStringList{u"Hello program"_s, u"Disk usage"_s})
                 fail(u"not the first category's records"_s);
             chooseCategory(form, u"Archives"_s);
             chooseRow(form, u"Tools pack"_s);
             say(u"selected: "_s + form->face()->textPanel()->toPlainText().left(40));
             QTimer::singleShot(500, form, [form] {
                 shoot(form, u"menu-windows.png"_s);
                 form->face()->installButton()->click();
             });
         }},
        {u"the unzip window proposes C:\\tools\\"_s, [] { return topLevel(u"VBUnzFrm"_s); },
         [] {
             QWidget* unzip = topLevel(u"VBUnzFrm"_s);
             const QString root = child<QLineEdit>(unzip, u"ExtractRoot"_s)->text();
             say(u"archive: "_s + child<QLineEdit>(unzip, u"ZipFName"_s)->text());
             say(u"extraction folder: "_s + root);
             if (root != u"C:\\tools\\")
                 fail(u"the proposal is not C:\\tools\\"_s);
             child<QPushButton>(unzip, u"Command1"_s)->click();
         }},
        {u"the archive is extracted"_s,
         [] {
             // Start comes back once the run has ended: Exit before then is Stop.
             QWidget* unzip = topLevel(u"VBUnzFrm"_s);
             return outputOf(unzip).contains(u"Num Of Members"_s) &&
                    child<QPushButton>(unzip, u"Command1"_s)->isEnabled();
         },
         [extracted] {
             QWidget* unzip = topLevel(u"VBUnzFrm"_s);
             child<QPushButton>(unzip, u"Command2"_s)->click();
             const QStringList files = filesBelow(extracted);
             say(u"extracted: "_s + files.join(u" | "_s));
             if (files.isEmpty())
                 fail(u"nothing in "_s + extracted);
             QTimer::singleShot(500, [unzip] {
                 shoot(unzip, u"menu-windows-unzip.png"_s);
                 child<QPushButton>(unzip, u"QuitVBUnz"_s)->click();
             });
         }},
        {u"a program that Windows lacks is reported"_s, [] { return !topLevel(u"VBUnzFrm"_s); },
         [] {
             MenuWindow* form = menuWindow();
             chooseCategory(form, u"Programs"_s);
             chooseRow(form, u"Disk usage"_s);
             say(u"install: "_s + form->face()->installButton()->text());
             // The click returns when the message has been closed.
             QTimer::singleShot(0, form, [form] { form->face()->installButton()->click(); });
         }},
        {u"the message names it"_s,
         [] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); },
         [missingProgram] {
             auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
             say(u"message: "_s + box->text());
             if (box->text() != missingProgram)
                 fail(u"the message is not the Linux menu's: "_s + missingProgram);
             QTimer::singleShot(500, box, [box] {
                 shoot(box, u"menu-windows-missing-program.png"_s);
                 box->accept();
             });
         }},
        {u"the menu closes"_s, [] { return !QApplication::activeModalWidget(); },
         [] {
             say(u"proof: passed"_s);
             menuWindow()->close();
         }},
    });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startProof)

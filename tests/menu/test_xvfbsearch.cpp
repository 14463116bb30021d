// The list's search with the keyboard of a real X server: the keys are
// pressed through the server's XTest extension, so the events take the whole
// way a user's keys take, through the window system, Qt's platform plugin and
// its focus handling, on a generated disc of 300 applications. Runs on the
// private server that xvfb-run starts for it; anywhere else it skips, rather
// than typing into somebody's desktop.
#include "formfixture.h"
#include "listsearch.h"
#include "manyapps.h"
#include "menuface.h"
#include "privateserver.h"
#include "serverkeyboard.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Lets the server deliver the keys, and Qt take them in.
void settle(ServerKeyboard& keyboard) {
    keyboard.sync();
    QTest::qWait(50);
}

} // namespace

class TestXvfbSearch : public QObject {
    Q_OBJECT

private slots:
    void threeLettersFilterAndEnterInstalls();
};

void TestXvfbSearch::threeLettersFilterAndEnterInstalls() {
    ServerKeyboard keyboard;
    if (!keyboard.isUsable())
        QSKIP("the X server has no XTest extension to press its keys");

    const QList<AppEntry> apps = manyApps(300, manyAppCategories());
    FormFixture f;
    QStringList lines{u"[CATE]SI"_s};
    for (const QString& category : manyAppCategories())
        lines += u"[CATG]"_s + category;
    for (const AppEntry& app : apps)
        lines += DiscKit::entryLines(app);
    f.disc.writeConfig(lines);
    QVERIFY(!f.load());
    f.form->show();
    f.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
    QListWidget* list = f.form->face()->appList();
    list->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(list->hasFocus());

    keyboard.type(u"pdf"_s);
    settle(keyboard);
    const QString expected = u"pdf"_s;
    int matching = 0;
    for (const AppEntry& app : apps) {
        if (app.name.contains(expected, Qt::CaseInsensitive) ||
            app.description.contains(expected, Qt::CaseInsensitive))
            ++matching;
    }
    QVERIFY(matching > 0 && matching < 300);
    QTRY_COMPARE(list->count(), matching);
    QCOMPARE(f.form->search()->box()->text(), expected);
    for (int row = 0; row < list->count(); ++row) {
        const QString& name = f.form->appTable().visible(AppTable::Name, row);
        const QString& description = f.form->appTable().visible(AppTable::Description, row);
        QVERIFY2(name.contains(expected, Qt::CaseInsensitive) ||
                     description.contains(expected, Qt::CaseInsensitive),
                 qPrintable(name));
    }

    const int selected = list->currentRow();
    QVERIFY(selected >= 0);
    const QString command = f.form->appTable().visible(AppTable::InstallCommand, selected);
    keyboard.pressReturn();
    settle(keyboard);
    QTRY_COMPARE(f.desktop.calls().size(), 1);
    QCOMPARE(f.desktop.calls().first().target, command);
}

int main(int argc, char** argv) {
    return runOnPrivateServer<TestXvfbSearch>("MENU_XVFB", argc, argv);
}

#include "test_xvfbsearch.moc"

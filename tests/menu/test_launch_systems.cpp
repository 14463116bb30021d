// A record's commands for one system: this system's menu starts its own
// command, or keeps the install button off when only the other system has
// one.
#include "formfixture.h"
#include "menuface.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Builds the four per-system lines of a record: [COMW] and [COML] install commands, a fixed "NO"
// for [EXTW], and [EXTL] for the extra command.
QStringList systemLines(const QString& forWindows, const QString& forLinux,
                        const QString& extraForLinux) {
    return {u"[COMW]"_s + forWindows, u"[COML]"_s + forLinux, u"[EXTW]NO"_s,
            u"[EXTL]"_s + extraForLinux};
}

} // namespace

class TestLaunchSystems : public QObject {
    Q_OBJECT

private slots:
    // On Windows the first record's [COMW] is "NO", yet setup.exe and more.exe are started, so
    // "NO" there leaves the record's own commands in force. Elsewhere the [COML] and [EXTL]
    // commands replace them.
    void thisSystemsMenuStartsItsOwnCommand() {
        FormFixture f;
        QStringList lines = DiscKit::appLines({.name = u"Both"_s,
                                               .installCaption = u"Install"_s,
                                               .installCommand = u"setup.exe"_s,
                                               .extraCaption = u"More"_s,
                                               .extraCommand = u"more.exe"_s});
        lines += DiscKit::appLines(
            {.name = u"Windows only"_s, .installCaption = u"Install"_s, .installCommand = u"NO"_s});
        // The lines of each record after all of its others, as the editor writes them.
        lines = lines.mid(0, 9) + systemLines(u"NO"_s, u"sh install.sh"_s, u"sh more.sh"_s) +
                lines.mid(9) + systemLines(u"setup.exe"_s, u"NO"_s, u"NO"_s);
        f.disc.writeConfig(lines);
        QVERIFY(!f.load());
        MenuFace& face = *f.form->face();
        face.appList()->setCurrentRow(0);
        face.installButton()->click();
        face.extraButton()->click();
        const bool windows = runningSystem() == TargetSystem::Windows;
        QCOMPARE(f.desktop.calls().size(), 2);
        const QStringList started{f.desktop.calls().at(0).target, f.desktop.calls().at(1).target};
        const QStringList expected = windows ? QStringList{u"setup.exe"_s, u"more.exe"_s}
                                             : QStringList{u"sh install.sh"_s, u"sh more.sh"_s};
        QCOMPARE(started, expected);

        // The second record's own command is "NO", and only [COMW] names a program. The install
        // button is therefore enabled only on Windows, and it keeps its caption even while
        // disabled.
        face.appList()->setCurrentRow(1);
        QCOMPARE(face.installButton()->isEnabled(), windows);
        QCOMPARE(face.installButton()->text(), u"Install"_s);
    }
};

QTEST_MAIN(TestLaunchSystems)
#include "test_launch_systems.moc"

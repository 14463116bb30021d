// The check for the systems a disc serves: a program for one system points
// at the other system's own command of the button, and goes quiet once that
// is filled; what only a system the disc does not serve would meet is left
// out; a published disc (menu.exe at its root) serves both.
#include "disccheck.h"
#include "servedsystems.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

constexpr auto kExecutable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

// A disc with setup.exe, an executable install.sh, a script that lost its
// execute bit and one application whose lines a row sets.
struct SystemsDisc {
    QTemporaryDir dir;

    SystemsDisc() {
        write(u"setup.exe"_s, "MZ");
        write(u"install.sh"_s, "#!/bin/sh\n", kExecutable);
        write(u"plain.sh"_s, "#!/bin/sh\n");
    }
    void write(const QString& name, const QByteArray& bytes,
               QFile::Permissions mode = QFile::ReadOwner | QFile::WriteOwner) const {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        file.setPermissions(mode);
    }
    // "code [TAG]" for each finding about the application.
    QStringList check(const QByteArrayList& record, const QString& systems) const {
        QByteArrayList lines{"[TITL]Disc",    "[NOME]Tool", "[DESC]A tool.", "[IMGN]NO",
                             "[INSC]Install", "[ESAM]NO",   "[EXTN]More"};
        lines += record;
        write(u"config.ini"_s, lines.join("\r\n") + "\r\n");
        DiscCheckOptions options;
        if (!systems.isEmpty())
            options.systems = parseDiscSystems(systems);
        QStringList found;
        for (const Finding& finding : checkDisc(dir.path(), options))
            found.append(finding.code + u' ' + finding.field.text());
        return found;
    }
};

} // namespace

class TestCheckerSystems : public QObject {
    Q_OBJECT

private slots:
    void findingsForTheSystemsServed_data() {
        QTest::addColumn<QByteArrayList>("record");
        QTest::addColumn<QString>("systems");
        QTest::addColumn<QStringList>("found");
        const QByteArrayList windowsProgram{"[COMM]setup.exe", "[EXTR]NO"};
        const QByteArrayList linuxScript{"[COMM]install.sh", "[EXTR]NO"};
        QTest::newRow("Windows program on both")
            << windowsProgram << u"linux,windows"_s << QStringList{u"windows-only [COML]"_s};
        QTest::newRow("Windows program, Linux's own filled")
            << windowsProgram +
                   QByteArrayList{"[COMW]NO", "[COML]install.sh", "[EXTW]NO", "[EXTL]NO"}
            << u"linux,windows"_s << QStringList();
        QTest::newRow("Windows program, Windows only")
            << windowsProgram << u"windows"_s << QStringList();
        QTest::newRow("Linux script on both")
            << linuxScript << u"linux,windows"_s << QStringList{u"linux-only [COMW]"_s};
        QTest::newRow("Linux script, Linux only") << linuxScript << u"linux"_s << QStringList();
        // Each system meets a problem of its own, pointed at where it is mended.
        QTest::newRow("script without its bit on both")
            << QByteArrayList{"[COMM]plain.sh", "[EXTR]NO"} << u"linux,windows"_s
            << QStringList{u"exec-bit [COMM]"_s, u"linux-only [COMW]"_s};
        QTest::newRow("own command for the wrong system")
            << QByteArrayList{"[COMM]NO", "[EXTR]NO", "[COMW]install.sh",
                              "[COML]NO", "[EXTW]NO", "[EXTL]NO"}
            << u"windows"_s << QStringList{u"linux-only [COMW]"_s};
        QTest::newRow("missing, for a system not served")
            << QByteArrayList{"[COMM]NO", "[EXTR]NO", "[COMW]gone.exe",
                              "[COML]NO", "[EXTW]NO", "[EXTL]NO"}
            << u"linux"_s << QStringList();
        QTest::newRow("missing, for a system served")
            << QByteArrayList{"[COMM]NO", "[EXTR]NO", "[COMW]gone.exe",
                              "[COML]NO", "[EXTW]NO", "[EXTL]NO"}
            << u"windows"_s << QStringList{u"missing-file [COMW]"_s};
        QTest::newRow("extra button")
            << QByteArrayList{"[COMM]NO", "[EXTR]setup.exe"} << u"linux,windows"_s
            << QStringList{u"windows-only [EXTL]"_s};
    }
    void findingsForTheSystemsServed() {
        QFETCH(QByteArrayList, record);
        QFETCH(QString, systems);
        QFETCH(QStringList, found);
        SystemsDisc disc;
        QCOMPARE(disc.check(record, systems), found);
    }

    // Without systems named: both on a published disc, else this system.
    void aPublishedDiscServesBoth() {
        SystemsDisc disc;
        QCOMPARE(defaultDiscSystems(disc.dir.path(), false), DiscSystems(runningSystem()));
        QCOMPARE(defaultDiscSystems(disc.dir.path(), true), DiscSystems::both());
        disc.write(u"MENU.EXE"_s, "MZ");
        QCOMPARE(defaultDiscSystems(disc.dir.path(), false), DiscSystems::both());
        const QByteArrayList script{"[COMM]install.sh", "[EXTR]NO"};
        QVERIFY(disc.check(script, {}).contains(u"linux-only [COMW]"_s));
    }
};

QTEST_GUILESS_MAIN(TestCheckerSystems)
#include "test_checker_systems.moc"

// A command per system for the install and extra buttons: the four tags in
// config.ini (written only when a record sets one, read back by counting),
// which command each system's menu carries out, and the systems a disc
// serves as the command line names them.
#include "configreader.h"
#include "configvalues.h"
#include "configwriter.h"
#include "discsystems.h"
#include "systemcommands.h"

#include <QFile>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Builds a record whose two commands come from its name, so "A" gives A.exe and A.txt; this lets
// each record be told apart in written output.
AppEntry record(const QString& name) {
    return {name,    u"d"_s,    u"NO"_s,          u"Install"_s, name + u".exe"_s,
            u"NO"_s, u"More"_s, name + u".txt"_s, u"Tools"_s};
}

// Two records, A and B, and one category; the flag decides whether each record also gets a [CATN]
// line.
ConfigFile model(bool categories) {
    ConfigFile config;
    config.title = u"T"_s;
    config.categoriesEnabled = categories;
    config.categories = {u"Tools"_s};
    config.apps = {record(u"A"_s), record(u"B"_s)};
    return config;
}

// The tagged lines of application n (from 1) as the writer gives them.
QByteArrayList recordLines(const QByteArray& bytes, int n) {
    // The trailing " =" keeps application 1 from matching the header of application 10.
    const QByteArray header = "============= APPLICAZIONE " + QByteArray::number(n) + " =";
    QByteArrayList lines;
    bool inside = false;
    for (const QByteArray& line : bytes.split('\n')) {
        // Drops the CR of a CRLF line, so tags compare without it.
        const QByteArray text = line.chopped(line.endsWith('\r') ? 1 : 0);
        // Any separator line either opens the wanted record or closes it, so lines of later
        // records are never collected.
        if (text.startsWith("============="))
            inside = text.startsWith(header);
        else if (inside && text.startsWith('['))
            lines.append(text);
    }
    return lines;
}

} // namespace

class TestSystemCommands : public QObject {
    Q_OBJECT

private slots:
    // A file that does not use them comes back byte for byte.
    void aFileWithoutThemIsWrittenAsBefore() {
        // DEMO_DISC_DIR is a string literal joined to the path at compile time.
        QFile demo(u"" DEMO_DISC_DIR "/config.ini"_s);
        QVERIFY(demo.open(QIODevice::ReadOnly));
        const QByteArray bytes = demo.readAll();
        const ConfigFile config = parseConfig(bytes);
        // The layout's text goes in without its last two characters, and the whole file must come
        // out identical.
        QCOMPARE(formatConfig(config, config.layout.toText().chopped(2), nullptr), bytes);

        // "NO" in all of them is no use of them.
        ConfigFile unused = model(false);
        // Setting a command to configvalue::unset is still no use, so no [COML] line is written.
        unused.apps[1].installCommandLinux = configvalue::unset;
        QVERIFY(!formatConfig(unused, configvalue::unset, nullptr).contains("[COML]"));
    }

    void everyRecordGetsAllFourAfterItsLastLine_data() {
        QTest::addColumn<bool>("categories");
        QTest::newRow("categories off: after [EXTR]") << false;
        QTest::newRow("categories on: after [CATN]") << true;
    }
    void everyRecordGetsAllFourAfterItsLastLine() {
        QFETCH(bool, categories);
        ConfigFile config = model(categories);
        // Only B's Linux extra command is set, yet both A and B must get all four lines.
        config.apps[1].extraCommandLinux = u"sh more.sh"_s;
        const QByteArray bytes = formatConfig(config, configvalue::unset, nullptr);
        // The four lines always come in this order: install Windows, install Linux, extra Windows,
        // extra Linux.
        const QByteArrayList tail{"[COMW]NO", "[COML]NO", "[EXTW]NO", "[EXTL]NO"};
        const QByteArrayList first = recordLines(bytes, 1);
        // The line just before the four is the record's last ordinary line, which depends on
        // whether categories are on.
        QCOMPARE(first.at(first.size() - 5), categories ? "[CATN]Tools" : "[EXTR]A.txt");
        QCOMPARE(first.mid(first.size() - 4), tail);
        QByteArrayList second = tail;
        second.last() = "[EXTL]sh more.sh";
        // Record 2 is cut at record 1's size, so both records must write the same number of lines.
        QCOMPARE(recordLines(bytes, 2).mid(first.size() - 4), second);
    }

    // Counting pairs the lines up again; what was unset reads as "NO".
    void writtenThenReadGivesThemBack() {
        ConfigFile config = model(true);
        config.apps[0].installCommandWindows = u"setup.exe /quiet"_s;
        config.apps[1].installCommandLinux = u"sh install.sh"_s;
        // A value that itself starts with a bracketed tag must still read back whole.
        config.apps[1].extraCommandWindows = u"[ASS]readme.txt"_s;
        const QByteArray bytes = formatConfig(config, configvalue::unset, nullptr);
        const ConfigFile read = parseConfig(bytes);
        QCOMPARE(read.apps.size(), 2);
        QCOMPARE(read.apps[0].installCommandWindows, u"setup.exe /quiet"_s);
        QCOMPARE(read.apps[0].installCommandLinux, configvalue::unset);
        QCOMPARE(read.apps[1].installCommandLinux, u"sh install.sh"_s);
        QCOMPARE(read.apps[1].extraCommandWindows, u"[ASS]readme.txt"_s);
        QCOMPARE(read.apps[1].extraCommandLinux, configvalue::unset);
        QCOMPARE(read.apps[1].category, u"Tools"_s);
        // Writing what was read gives the same bytes again.
        QCOMPARE(formatConfig(read, configvalue::unset, nullptr), bytes);
    }

    void eachSystemCarriesOutItsOwnCommand_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("common");
        QTest::addColumn<QString>("forWindows");
        QTest::addColumn<QString>("forLinux");
        QTest::addColumn<QString>("onWindows");
        QTest::addColumn<QString>("onLinux");
        // The buttons go through the data table as ints and are cast back in the test.
        const int install = int(CommandButton::Install);
        const int extra = int(CommandButton::Extra);
        // An empty Windows command and a "NO" Linux command both fall back to the common command.
        QTest::newRow("none of their own")
            << install << u"setup"_s << u""_s << u"NO"_s << u"setup"_s << u"setup"_s;
        QTest::newRow("one for each") << install << u"setup"_s << u"setup.exe"_s << u"sh s.sh"_s
                                      << u"setup.exe"_s << u"sh s.sh"_s;
        // The install button then works on Windows only.
        QTest::newRow("Windows only")
            << install << u"NO"_s << u"setup.exe"_s << u""_s << u"setup.exe"_s << u"NO"_s;
        QTest::newRow("extra, Linux's own")
            << extra << u"[ASS]a.txt"_s << u"NO"_s << u"./a"_s << u"[ASS]a.txt"_s << u"./a"_s;
    }
    void eachSystemCarriesOutItsOwnCommand() {
        QFETCH(int, button);
        QFETCH(QString, common);
        QFETCH(QString, forWindows);
        QFETCH(QString, forLinux);
        QFETCH(QString, onWindows);
        QFETCH(QString, onLinux);
        const auto which = CommandButton(button);
        // appField gives a pointer to the record's field for a tag, so each tag used here must
        // have a field.
        AppEntry app;
        *appField(app, commonCommandTag(which)) = common;
        *appField(app, systemCommandTag(which, TargetSystem::Windows)) = forWindows;
        *appField(app, systemCommandTag(which, TargetSystem::Linux)) = forLinux;
        QCOMPARE(commandOn(app, which, TargetSystem::Windows), onWindows);
        QCOMPARE(commandOn(app, which, TargetSystem::Linux), onLinux);
    }

    void systemsByName_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("names"); // empty: refused
        QTest::newRow("one") << u"linux"_s << u"Linux"_s;
        // Names come back sorted and joined by ", ", whatever the input's order or case.
        QTest::newRow("both, any order and case") << u"Windows, LINUX"_s << u"Linux, Windows"_s;
        QTest::newRow("twice") << u"windows,windows"_s << u"Windows"_s;
        // One unknown or empty part refuses the whole text.
        QTest::newRow("unknown") << u"linux,mac"_s << u""_s;
        QTest::newRow("empty part") << u"linux,"_s << u""_s;
        QTest::newRow("nothing") << u""_s << u""_s;
    }
    void systemsByName() {
        QFETCH(QString, text);
        QFETCH(QString, names);
        const std::optional<DiscSystems> systems = parseDiscSystems(text);
        // A refusal is expected exactly when the row's names are empty.
        QCOMPARE(systems.has_value(), !names.isEmpty());
        if (systems)
            QCOMPARE(systems->names(), names);
    }
};

QTEST_GUILESS_MAIN(TestSystemCommands)
#include "test_systemcommands.moc"

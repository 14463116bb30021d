/*
 * Checks the menu's start-up decisions as plain function calls, with no window shown.
 * MenuOptions::parse takes the arguments, the program folder and an environment language value. It
 * returns an outcome, a disc folder, a language, a folderGiven flag and a message. The language
 * chosen there feeds chooseMenuLanguage together with the disc's [LING] value and the system
 * locale. missingConfigMessage then explains, from those same options, why no config was found.
 */
#include "menuoptions.h"

#include "discconfig.h"
#include "menulanguage.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// The menu's command line: which disc, which language, help and version.
class TestOptions : public QObject {
    Q_OBJECT

private slots:
    void discIsTheProgramFolderByDefault();
    void folderOrConfigFileGiven();
    void languageFromOptionOrEnvironment();
    void languageFirstFound_data();
    void languageFirstFound();
    void discLanguageIsReadBeforeTheWindow();
    void helpVersionAndMistakes();
    void missingConfigSaysWhere();
};

// The trailing slash of the program folder is dropped. An empty language means nothing was chosen
// here, and is left for chooseMenuLanguage to settle.
void TestOptions::discIsTheProgramFolderByDefault() {
    const MenuOptions options = MenuOptions::parse({u"menu"_s}, u"/opt/disc/"_s, {});
    QCOMPARE(int(options.outcome), int(MenuOptions::Outcome::Run));
    QCOMPARE(options.discFolder, u"/opt/disc"_s);
    QVERIFY(options.language.isEmpty());
    QVERIFY(!options.folderGiven);
}

// An empty config.ini is enough: naming either the folder or the file inside it gives the same
// cleaned folder. Two positional arguments are an Error.
void TestOptions::folderOrConfigFileGiven() {
    QTemporaryDir dir;
    QFile config(dir.filePath(u"config.ini"_s));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.close();
    const MenuOptions folder = MenuOptions::parse({u"menu"_s, dir.path()}, u"/opt"_s, {});
    QCOMPARE(folder.discFolder, QDir::cleanPath(dir.path()));
    QVERIFY(folder.folderGiven);
    const MenuOptions file = MenuOptions::parse({u"menu"_s, config.fileName()}, u"/opt"_s, {});
    QCOMPARE(file.discFolder, QDir::cleanPath(dir.path()));
    const MenuOptions two = MenuOptions::parse({u"menu"_s, u"a"_s, u"b"_s}, u"/opt"_s, {});
    QCOMPARE(int(two.outcome), int(MenuOptions::Outcome::Error));
}

// The --lang value is upper-cased whether given as a separate argument or after "=". The third
// parse argument stands for the environment value.
void TestOptions::languageFromOptionOrEnvironment() {
    QCOMPARE(MenuOptions::parse({u"menu"_s, u"--lang"_s, u"EN"_s}, u"/opt"_s, {}).language,
             u"EN"_s);
    QCOMPARE(MenuOptions::parse({u"menu"_s, u"--lang=en"_s}, u"/opt"_s, {}).language, u"EN"_s);
    QCOMPARE(MenuOptions::parse({u"menu"_s}, u"/opt"_s, u"EN"_s).language, u"EN"_s);
    // The option wins over the environment; an unknown environment value is passed over.
    QCOMPARE(MenuOptions::parse({u"menu"_s, u"--lang"_s, u"IT"_s}, u"/opt"_s, u"EN"_s).language,
             u"IT"_s);
    QVERIFY(MenuOptions::parse({u"menu"_s}, u"/opt"_s, u"de_DE"_s).language.isEmpty());
    // An unknown --lang value is an Error whose message names it, while an unknown environment
    // value only leaves the language empty.
    const MenuOptions wrong = MenuOptions::parse({u"menu"_s, u"--lang"_s, u"FR"_s}, u"/opt"_s, {});
    QCOMPARE(int(wrong.outcome), int(MenuOptions::Outcome::Error));
    QVERIFY(wrong.message.contains(u"FR"_s));
}

// The order runs from the given value, to the disc value, to the system locale. A disc value is
// trimmed and upper-cased (" it" gives "IT") and skipped when unknown. Any Italian locale gives
// IT, and every other locale, C included, gives EN.
void TestOptions::languageFirstFound_data() {
    QTest::addColumn<QString>("given"); // by --lang or MENU_LANG
    QTest::addColumn<QString>("disc");  // [LING]
    QTest::addColumn<QLocale>("system");
    QTest::addColumn<QString>("language");
    const QLocale italian(QLocale::Italian, QLocale::Italy);
    const QLocale german(QLocale::German, QLocale::Germany);
    const QLocale c(QLocale::C);
    QTest::newRow("given wins over disc and system") << u"EN"_s << u"IT"_s << italian << u"EN"_s;
    QTest::newRow("disc wins over system") << QString() << u"EN"_s << italian << u"EN"_s;
    QTest::newRow("disc in any letter case") << QString() << u" it"_s << german << u"IT"_s;
    QTest::newRow("unknown disc value: system") << QString() << u"DE"_s << italian << u"IT"_s;
    QTest::newRow("Italian system") << QString() << QString() << italian << u"IT"_s;
    QTest::newRow("Swiss Italian system")
        << QString() << QString() << QLocale(QLocale::Italian, QLocale::Switzerland) << u"IT"_s;
    QTest::newRow("German system: English") << QString() << QString() << german << u"EN"_s;
    QTest::newRow("C locale: English") << QString() << QString() << c << u"EN"_s;
}

void TestOptions::languageFirstFound() {
    QFETCH(QString, given);
    QFETCH(QString, disc);
    QFETCH(QLocale, system);
    QFETCH(QString, language);
    QCOMPARE(chooseMenuLanguage(given, disc, system), language);
}

// An empty folder gives an empty language. The file is then named "Config.INI" with CRLF line
// ends, and [LING] is still found between other keys.
void TestOptions::discLanguageIsReadBeforeTheWindow() {
    QTemporaryDir dir;
    QVERIFY(discLanguage(readDiscConfig(dir.path())).isEmpty());
    QFile config(dir.filePath(u"Config.INI"_s));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write("[TITL]x\r\n[LING]EN\r\n[NOME]a\r\n");
    config.close();
    QCOMPARE(discLanguage(readDiscConfig(dir.path())), u"EN"_s);
}

// Help must mention both the --lang option and the FOLDER argument; an option parse does not know
// is an Error.
void TestOptions::helpVersionAndMistakes() {
    const MenuOptions help = MenuOptions::parse({u"menu"_s, u"--help"_s}, u"/opt"_s, {});
    QCOMPARE(int(help.outcome), int(MenuOptions::Outcome::ShowHelp));
    QVERIFY(help.message.contains(u"--lang"_s));
    QVERIFY(help.message.contains(u"FOLDER"_s));
    const MenuOptions version = MenuOptions::parse({u"menu"_s, u"--version"_s}, u"/opt"_s, {});
    QCOMPARE(version.message, u"menu 1.3.0\n"_s);
    const MenuOptions unknown = MenuOptions::parse({u"menu"_s, u"--frobnicate"_s}, u"/opt"_s, {});
    QCOMPARE(int(unknown.outcome), int(MenuOptions::Outcome::Error));
}

// The message names the folder in native separators. The "menu FOLDER" hint appears only when the
// folder was not given on the command line.
void TestOptions::missingConfigSaysWhere() {
    QTemporaryDir dir;
    MenuOptions options = MenuOptions::parse({u"menu"_s}, dir.path(), {});
    QString message = missingConfigMessage(options);
    QVERIFY(message.contains(QDir::toNativeSeparators(QDir::cleanPath(dir.path()))));
    QVERIFY(message.contains(u"menu FOLDER"_s)); // beside the program: say how to name a disc
    options = MenuOptions::parse({u"menu"_s, dir.path()}, u"/opt"_s, {});
    QVERIFY(!missingConfigMessage(options).contains(u"menu FOLDER"_s));
    // A given path that does not exist gets its own wording.
    QVERIFY(missingConfigMessage(
                MenuOptions::parse({u"menu"_s, dir.filePath(u"nope"_s)}, u"/opt"_s, {}))
                .contains(u"does not exist"_s));
    QFile config(dir.filePath(u"Config.INI"_s));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.close();
    // options is still the parse with the folder given, so once Config.INI exists there is nothing
    // left to report.
    QCOMPARE(missingConfigMessage(options), QString());
}

QTEST_MAIN(TestOptions)
#include "test_options.moc"

/*
 * Tests parseConfig, which turns the bytes of a config file into a ConfigFile model, along with
 * the line tokenizer and readConfig, which loads a file from disk. The reader settles the code
 * page from the whole byte stream before it decodes any value, splits lines on CR or CR LF, or on
 * LF when the file holds no CR, and keeps only lines that begin exactly with a known tag. A
 * general setting takes the last line of its tag. Application fields are gathered per tag in file
 * order and handed to applications by position, so a missing line shifts later values onto earlier
 * applications. Layout lines are kept as a list in file order, duplicates included.
 */
#include "configreader.h"
#include "configvalues.h"
#include "linetokenizer.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Joins lines with the CR LF that the writer uses.
QByteArray crlf(std::initializer_list<const char*> lines) {
    QByteArray out;
    for (const char* line : lines)
        out += QByteArray(line) + "\r\n";
    return out;
}

// The section headers and blank lines carry no tags, so they alone must parse to a default
// ConfigFile.
const QByteArray kHeaders = crlf({"**************** CONFIGURAZIONE GENERALE ****************", "",
                                  "", "****************** CATEGORIE *************************",
                                  "****************** APPLICAZIONI *************************"});

} // namespace

class TestConfigReader : public QObject {
    Q_OBJECT
private slots:
    // Untagged lines are ignored, so headers alone give no title, categories off and no
    // applications.
    void headersOnlyGiveTheEmptyModel() {
        const ConfigFile config = parseConfig(kHeaders);
        QCOMPARE(config, ConfigFile());
        QVERIFY(config.title.isEmpty());
        QVERIFY(!config.categoriesEnabled);
        QVERIFY(config.apps.isEmpty());
    }

    void generalSettings() {
        const ConfigFile config = parseConfig(crlf({
            "[TITL]First",
            "[ICON]icons\\disc.ico",
            "[IC1a]NO",
            "[IC1b]",
            "[INTR] two leading blanks and a trailing one ",
            "[ABOU]About",
            "[TITL]Second",
        }));
        QCOMPARE(config.title, u"Second"_s); // the last line wins
        QCOMPARE(config.windowIcon, u"icons\\disc.ico"_s);
        // [IC1a]NO reads as configvalue::unset, while the bare [IC1b] tag gives an empty string:
        // the reader keeps the two apart.
        QCOMPARE(config.installButtonPicture, configvalue::unset);
        QCOMPARE(config.installButtonPressedPicture, QString()); // the bare tag: empty
        // Values are not trimmed; blanks on both sides survive.
        QCOMPARE(config.introText, u" two leading blanks and a trailing one "_s);
        QCOMPARE(config.aboutText, u"About"_s);
    }

    // A tag counts only when its exact bracketed text starts the line, letter case included;
    // anything else is untagged text and is ignored.
    void tagsMatchExactlyAtTheStartOfTheLine() {
        const ConfigFile config = parseConfig(crlf({
            " [TITL]leading blank",
            "[titl]lower case",
            "[IC1A]other letter case of [IC1a]",
            "[TITL",
            "TITL]x",
            "[NOME]App",
            "[catn]lower-case category",
            "[CO1F]a layout prefix with a suffix it does not have",
        }));
        QCOMPARE(config.title, QString());
        // [IC1A] is not [IC1a], so the install picture keeps its default empty value instead of
        // taking that line.
        QCOMPARE(config.installButtonPicture, QString());
        QCOMPARE(config.apps.size(), 1);
        // The lower-case [catn] sets no category, and [CO1F] below matches no layout key, so no
        // layout line is kept.
        QCOMPARE(config.apps[0].category, QString());
        QVERIFY(config.layout.lines.isEmpty());
    }

    void lineEnds() {
        // CR alone ends a line, CR LF ends one line, a lone LF stays in the value,
        // and the last line needs no line end.
        const QByteArray bytes =
            "[TITL]one\r[ICON]two\r\n[INTR]three\nstill three\r\n\r\n[ABOU]last";
        const ConfigFile config = parseConfig(bytes);
        QCOMPARE(config.title, u"one"_s);
        QCOMPARE(config.windowIcon, u"two"_s);
        QCOMPARE(config.introText, u"three\nstill three"_s);
        QCOMPARE(config.aboutText, u"last"_s);
    }

    void fileWithLineFeedsOnly() {
        // Converted to LF by an editor or by git: read line by line all the same.
        const ConfigFile config = parseConfig("[TITL]one\n[NOME]A\n\n[NOME]B\n[ABOU]last");
        QCOMPARE(config.title, u"one"_s);
        // The empty line between the two names changes nothing; both become applications.
        QCOMPARE(config.apps.size(), 2);
        QCOMPARE(config.aboutText, u"last"_s);
        // One CR anywhere and LF is data again.
        const ConfigFile mixed = parseConfig("[TITL]one\n[NOME]A\r\n");
        // With a CR in the file, LF is no line end, so everything before the CR is the [TITL]
        // value and [NOME]A is just title text.
        QCOMPARE(mixed.title, u"one\n[NOME]A"_s);
        QVERIFY(mixed.apps.isEmpty());
    }

    // An untagged line after a value is not appended to it; the value keeps only its first line.
    void continuedValueKeepsItsFirstLine() {
        const ConfigFile config = parseConfig(
            crlf({"[INTR]Welcome to the disc.", "Pick an application below.", "[ABOU]x"}));
        QCOMPARE(config.introText, u"Welcome to the disc."_s);
        QCOMPARE(config.aboutText, u"x"_s);
    }

    // Category names are kept as written, in order, duplicates and blanks included; an
    // application's [CATN] is kept as text.
    void categories() {
        ConfigFile config = parseConfig(crlf(
            {"[CATE]SI", "[CATG]Games", "[CATG] Tools ", "[CATG]Games", "[NOME]A", "[CATN]Games"}));
        QVERIFY(config.categoriesEnabled);
        QCOMPARE(config.categories, (QStringList{u"Games"_s, u" Tools "_s, u"Games"_s}));
        QCOMPARE(config.apps[0].category, u"Games"_s);

        // Only "SI" turns them on, and the last [CATE] wins.
        QVERIFY(!parseConfig(crlf({"[CATE]si"})).categoriesEnabled);
        // A trailing blank also leaves them off, since values are not trimmed.
        QVERIFY(!parseConfig(crlf({"[CATE]SI "})).categoriesEnabled);
        QVERIFY(!parseConfig(crlf({"[CATE]SI", "[CATE]NO"})).categoriesEnabled);
        QVERIFY(parseConfig(crlf({"[CATE]NO", "[CATE]SI"})).categoriesEnabled);
    }

    // The writer stores categories that are on but have an empty list as [CATE]NO and [CATN]0 per
    // application; read back, categories are off and each 0 stays as the application's category
    // text.
    void categoriesOnWithAnEmptyListReadBackOff() {
        const ConfigFile config =
            parseConfig(crlf({"[CATE]NO", "[NOME]A", "[CATN]0", "[NOME]B", "[CATN]0"}));
        QVERIFY(!config.categoriesEnabled);
        QVERIFY(config.categories.isEmpty());
        QCOMPARE(config.apps.size(), 2);
        QCOMPARE(config.apps[1].category, u"0"_s);
    }

    // Each application tag's values are gathered in file order and given to applications 1, 2, ...
    // by position, not by the header they stand under.
    void applicationsAreRebuiltByCounting() {
        const ConfigFile config = parseConfig(crlf({
            "============= APPLICAZIONE 1 =============",
            "[NOME]First",
            "[DESC]First description",
            // no [IMGN] for the first application
            "[INSC]Install",
            "[COMM]setup.exe",
            "[ESAM]first\\",
            "[EXTN]NO",
            "[EXTR]NO",
            "============= APPLICAZIONE 2 =============",
            "[NOME]Second",
            "[DESC]",
            "[IMGN]second.bmp",
            "[INSC]NO",
            "[COMM]NO",
            "[ESAM]NO",
            "[EXTN]Read me",
            "[EXTR][ASS]readme.txt",
        }));
        QCOMPARE(config.apps.size(), 2);
        const AppEntry& first = config.apps[0];
        QCOMPARE(first.name, u"First"_s);
        QCOMPARE(first.picture, u"second.bmp"_s); // the missing line shifts the pictures up
        QCOMPARE(first.folder, u"first\\"_s);
        const AppEntry& second = config.apps[1];
        QCOMPARE(second.description, QString());
        QCOMPARE(second.picture, QString()); // the last one reads as empty
        // A value that starts with a bracket is kept whole, since only the start of the line is
        // matched against tags.
        QCOMPARE(second.extraCommand, u"[ASS]readme.txt"_s);
        // With no [CATN] lines, every category stays empty.
        QCOMPARE(second.category, QString());
    }

    // The [NOME] lines set the number of applications; the second and third descriptions belong to
    // no application and are dropped.
    void valuesBeyondTheLastNameAreDropped() {
        const ConfigFile config =
            parseConfig(crlf({"[DESC]one", "[DESC]two", "[DESC]three", "[NOME]only"}));
        QCOMPARE(config.apps.size(), 1);
        QCOMPARE(config.apps[0].description, u"one"_s);
    }

    // The optional second argument collects the token of every tagged line that is no application
    // field, layout lines included, in file order, [TITL]NO with its raw value NO.
    void settingLinesAreEveryLineButTheApplications() {
        QList<ConfigToken> lines;
        parseConfig(crlf({"[TITL]One", "[NOME]A", "[CO1T]5", "[DESC]a", "[CATG]G", "[TITL]NO"}),
                    &lines);
        QStringList seen;
        for (const ConfigToken& line : lines)
            seen << line.value;
        QCOMPARE(seen, QStringList({u"One"_s, u"5"_s, u"G"_s, u"NO"_s}));
    }

    // Layout lines are not merged or checked: each keeps its key and raw value, even a value that
    // is not a number or an empty [BKGR], and a setting line among them does not end the layout
    // section.
    void layoutLinesKeepFileOrderAndDuplicates() {
        const ConfigFile config = parseConfig(crlf({
            "============ CONFIG POSIZIONE TESTO =============",
            "[FO1W]600",
            "[LS2C]not a number",
            "[LS2F]255",
            "[FO1W]619",
            "[BKGR]",
            "[TITL]settings may stand among them",
            "[BKGR]back.jpg",
        }));
        const QList<LayoutLine> expected = {
            {{LayoutObjectId::Window, LayoutProperty::Width}, u"600"_s},
            {{LayoutObjectId::AppList, LayoutProperty::BackColour}, u"not a number"_s},
            {{LayoutObjectId::AppList, LayoutProperty::TextColour}, u"255"_s},
            {{LayoutObjectId::Window, LayoutProperty::Width}, u"619"_s},
            {{LayoutObjectId::Background, LayoutProperty::Picture}, QString()},
            {{LayoutObjectId::Background, LayoutProperty::Picture}, u"back.jpg"_s},
        };
        QCOMPARE(config.layout.lines, expected);
        QCOMPARE(config.title, u"settings may stand among them"_s);
    }

    // Every tag, setting or layout, must be recognised from its own text as itself, which also
    // proves that no two tags share the same text.
    void everyTagIsRecognised() {
        int recognised = 0;
        for (int t = 0; t < kConfigTagCount; ++t) {
            // recogniseTag works on the Latin-1 bytes at the start of a line.
            const QByteArray text = tagText(ConfigTag(t)).toString().toLatin1();
            const std::optional<RecognisedTag> tag = recogniseTag(text.constData());
            QVERIFY2(tag && !tag->isLayout && tag->config == ConfigTag(t), text.constData());
            ++recognised;
        }
        for (LayoutKey key : layoutKeys()) {
            const QByteArray text = layoutTagText(key).toLatin1();
            const std::optional<RecognisedTag> tag = recogniseTag(text.constData());
            QVERIFY2(tag && tag->isLayout && tag->layout == key, text.constData());
            ++recognised;
        }
        // The count pins the number of tags: 25 settings and 43 layout keys.
        QCOMPARE(recognised, 25 + 43);
    }

    // With no UTF-8 sequence and no [CODP], bytes decode as Windows-1252, so 0x80, 0x93 and 0x94
    // become the euro sign and curly quotes, not C1 controls.
    void valuesDecodeAsWindows1252() {
        const ConfigFile config = parseConfig("[TITL]Caff\xE8 \x80 \x93quoted\x94\r\n");
        QCOMPARE(config.title, u"Caffè € “quoted”"_s);
    }

    // Each file is made to mislead one rule of the detection.
    void theCodePageIsFoundBeforeTheValuesAreRead_data() {
        // Each row gives raw bytes, the page the reader must pick, and the title as decoded with
        // that page.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<CodePage>("encoding");
        QTest::addColumn<QString>("title");
        QTest::newRow("plain ASCII")
            << QByteArray("[TITL]Menu\r\n") << CodePage::Windows1252 << u"Menu"_s;
        QTest::newRow("UTF-8 without mark")
            << QByteArray("[TITL]Caff\xC3\xA8\r\n") << CodePage::Utf8 << u"Caffè"_s;
        // The mark is removed before the first line is matched, so [TITL] still starts the line.
        QTest::newRow("UTF-8 mark, then a tag at once")
            << QByteArray("\xEF\xBB\xBF[TITL]\xD0\x9C\xD0\xB8\xD1\x80") << CodePage::Utf8
            << u"Мир"_s;
        QTest::newRow("mark wins over a [CODP] naming another")
            << QByteArray("\xEF\xBB\xBF[CODP]1251\r\n[TITL]\xC3\xA8") << CodePage::Utf8 << u"è"_s;
        // [CODP]1252 beats the guess even when the bytes are valid UTF-8, so the title keeps its
        // two Windows-1252 characters.
        QTest::newRow("[CODP]1252 keeps valid-looking UTF-8 as Windows-1252")
            << QByteArray("[TITL]\xC3\xA8\r\n[CODP]1252\r\n") << CodePage::Windows1252 << u"Ã¨"_s;
        // [CODP] governs the whole file, lines above it included, which is why the page must be
        // known before any value is read.
        QTest::newRow("[CODP]1251 after the values it governs")
            << QByteArray("[TITL]\xCC\xE8\xF0\r\n[CODP]1251\r\n") << CodePage::Windows1251
            << u"Мир"_s;
        QTest::newRow("the last [CODP] wins")
            << QByteArray("[CODP]1251\r\n[CODP]1253\r\n[TITL]\xE1") << CodePage::Windows1253
            << u"α"_s;
        // 850 is no known page, so the line is passed over and the byte test decides.
        QTest::newRow("an unknown code page falls through to the bytes")
            << QByteArray("[CODP]850\r\n[TITL]\xE8") << CodePage::Windows1252 << u"è"_s;
        QTest::newRow("[codp] in lower case is no tag")
            << QByteArray("[codp]1251\r\n[TITL]\xE8") << CodePage::Windows1252 << u"è"_s;
        QTest::newRow("[CODP] inside a value is no tag")
            << QByteArray("[TITL][CODP]1251 \xE8") << CodePage::Windows1252 << u"[CODP]1251 è"_s;
        // One byte that is invalid UTF-8 anywhere makes the whole file Windows-1252, valid
        // sequences before it included.
        QTest::newRow("one bad byte among UTF-8 makes it Windows-1252")
            << QByteArray("[TITL]\xC3\xA8\r\n[INTR]\xE8") << CodePage::Windows1252 << u"Ã¨"_s;
        QTest::newRow("UTF-8 cut short at the end")
            << QByteArray("[TITL]\xC3\xA8\r\n[INTR]\xE2\x82") << CodePage::Windows1252 << u"Ã¨"_s;
        // The UTF-8 test is strict: overlong forms and encoded surrogates, like a sequence cut
        // short, count as invalid.
        QTest::newRow("overlong UTF-8 is no UTF-8")
            << QByteArray("[TITL]\xC0\xAF") << CodePage::Windows1252 << u"À¯"_s;
        QTest::newRow("encoded surrogate is no UTF-8")
            << QByteArray("[TITL]\xED\xA0\x80") << CodePage::Windows1252 << u"í\u00A0€"_s;
    }
    // The rows fix the order: a UTF-8 mark first, then the last known [CODP], then UTF-8 if every
    // byte sequence is valid, else Windows-1252.
    void theCodePageIsFoundBeforeTheValuesAreRead() {
        QFETCH(QByteArray, bytes);
        QFETCH(CodePage, encoding);
        QFETCH(QString, title);
        const ConfigFile config = parseConfig(bytes);
        QCOMPARE(config.encoding, encoding);
        QCOMPARE(config.title, title);
    }

    void newerSettingsAreRead() {
        const ConfigFile config = parseConfig("[LING]EN\r\n[CODP]1252\r\n[TITL]x");
        QCOMPARE(config.language, u"EN"_s);
        // codePage keeps the [CODP] text as written, apart from the page detected into encoding.
        QCOMPARE(config.codePage, u"1252"_s);
        // Without [LING] the language stays empty; no default is filled in.
        QVERIFY(parseConfig("[TITL]x").language.isEmpty());
    }

    // The tokenizer skips untagged and empty lines and yields the tagged ones in order, [TITL]NO
    // among them with the raw value NO; once it has run out, next keeps returning false.
    void tokenizerYieldsOnlyTaggedLinesInOrder() {
        LineTokenizer tokenizer("junk\r\n[TITL]X\r\n[TITL]NO\r\n\r\n[CO1T]12");
        ConfigToken token;
        QVERIFY(tokenizer.next(token));
        QCOMPARE(token.value, u"X"_s);
        QVERIFY(tokenizer.next(token));
        QCOMPARE(token.value, u"NO"_s);
        QVERIFY(tokenizer.next(token));
        QVERIFY(token.tag.isLayout);
        QCOMPARE(token.value, u"12"_s);
        QVERIFY(!tokenizer.next(token));
        QVERIFY(!tokenizer.next(token));
    }

    void readConfigReportsAMissingFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"config.ini"_s);
        // A missing file gives no model and a message that names the path.
        const ConfigReadResult missing = readConfig(path);
        QVERIFY(!missing.config);
        QVERIFY2(missing.errorMessage.contains(path), qPrintable(missing.errorMessage));

        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[TITL]On disk\r\n");
        file.close();
        const ConfigReadResult present = readConfig(path);
        QVERIFY(present.config);
        QCOMPARE(present.config->title, u"On disk"_s);
        // The bytes and the lines come with the model, so that no one reads again.
        QCOMPARE(present.bytes, "[TITL]On disk\r\n");
        // The one [TITL] line is the only setting line.
        QCOMPARE(present.settingLines.size(), 1);
    }
};

// Runs the slots without a GUI application; the moc include provides the Q_OBJECT code.
QTEST_GUILESS_MAIN(TestConfigReader)
#include "test_configreader.moc"

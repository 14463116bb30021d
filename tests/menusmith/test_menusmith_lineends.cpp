// config.ini files whose line ends were changed on the way (a version control
// system, a Linux text editor, an old Mac tool), opened and saved by the editor.
#include "editorfixture.h"

#include <configreader.h>
#include <configvalues.h>
#include <configwriter.h>
#include <layoutblock.h>

#include <QRandomGenerator>

using namespace Qt::StringLiterals;

namespace {

// The five variants in declaration order; randomProjectsSurviveChangedLineEnds picks one with
// random.bounded(5), so reordering or adding values changes which variant each seeded round tests.
enum class LineEnds { CrLf, Cr, Lf, NoLastEnd, MixedCrLfAndCr };

// Takes CRLF text by value and returns the copy rewritten: Cr and Lf replace every CRLF, NoLastEnd
// drops the final two bytes and so assumes the text ends in CRLF, and only MixedCrLfAndCr uses
// random, which must then be non-null.
QByteArray withLineEnds(QByteArray crlf, LineEnds ends, QRandomGenerator* random = nullptr) {
    switch (ends) {
    case LineEnds::CrLf:
        return crlf;
    case LineEnds::Cr:
        return crlf.replace("\r\n", "\r");
    case LineEnds::Lf:
        return crlf.replace("\r\n", "\n");
    case LineEnds::NoLastEnd:
        crlf.chop(2);
        return crlf;
    case LineEnds::MixedCrLfAndCr: {
        QByteArray mixed;
        // Splitting on LF leaves each CRLF line ending in CR, and each one keeps only its CR on a
        // coin flip. Example: "a\r\nb\r\n" splits into "a\r", "b\r" and an empty last piece, and
        // can become "a\r" + "b\r\n" + "\n".
        for (const QByteArray& line : crlf.split('\n'))
            mixed += line.endsWith('\r') && random->bounded(2) ? line : line + '\n';
        // Drops the LF added to the empty piece after the final line end, giving "a\rb\r\n" in the
        // example.
        mixed.chop(1);
        return mixed;
    }
    }
    // Reached only for a value outside the enum, which comes back unchanged.
    return crlf;
}

QString layoutText(QRandomGenerator& random) {
    LayoutValues values;
    for (ControlLayout& control : values.controls) {
        // Two colour-like values per control, each within 24 bits, and widths and heights start at
        // 1 so none is zero.
        control = {double(random.bounded(0, 500)),    double(random.bounded(0, 600)),
                   double(random.bounded(1, 300)),    double(random.bounded(1, 300)),
                   qint32(random.bounded(0x1000000)), qint32(random.bounded(0x1000000))};
    }
    values.windowTopTwips = random.bounded(0, 3000);
    values.windowLeftTwips = random.bounded(0, 3000);
    values.windowWidth = random.bounded(200, 800);
    values.windowHeight = random.bounded(200, 600);
    values.windowColour = qint32(random.bounded(0x1000000));
    values.backgroundPath = u"NO"_s;
    // Only the block's text is kept; formatConfig receives it as the layout part of the file.
    return formatLayoutBlock(values).text;
}

// Texts as authors write them: blanks, tags inside values, "NO", accents.
QString someText(QRandomGenerator& random) {
    static const QStringList pieces{u"Giochi"_s, u" "_s,          u"NO"_s,  u"n/a"_s,
                                    u"[NOME]"_s, u"è"_s,          u"\\"_s,  u"setup.exe"_s,
                                    u"\t"_s,     u"[INTERNET]"_s, u"==="_s, u"0"_s};
    QString text;
    // Zero to four pieces, so an empty text is possible and exercises the empty-to-"NO" path.
    for (int i = random.bounded(0, 5); i > 0; --i)
        text += pieces[random.bounded(pieces.size())];
    return text;
}

ConfigFile someProject(QRandomGenerator& random) {
    ConfigFile config;
    // Walks every general setting from Title to AboutText, so those tags must stay contiguous in
    // ConfigTag.
    for (int t = int(ConfigTag::Title); t <= int(ConfigTag::AboutText); ++t)
        *generalSetting(config, ConfigTag(t)) = someText(random);
    config.categoriesEnabled = random.bounded(2);
    // "[CATE]NO" with an empty list reads back as categories off: not a round trip.
    if (config.categoriesEnabled) {
        for (int i = random.bounded(1, 4); i > 0; --i)
            config.categories.append(someText(random));
    }
    for (int i = random.bounded(0, 6); i > 0; --i) {
        AppEntry app;
        for (int t = int(ConfigTag::AppName); t <= int(ConfigTag::AppCategory); ++t)
            *appField(app, ConfigTag(t)) = someText(random);
        // With categories off no category is written, so any category here would not survive a
        // save.
        if (!config.categoriesEnabled)
            app.category.clear();
        config.apps.append(app);
    }
    return config;
}

// What the editor's save makes of a model: empty settings become "NO".
ConfigFile savedByTheEditor(ConfigFile config) {
    // Only the general settings get "NO"; application fields and categories are left as they are.
    for (int t = int(ConfigTag::Title); t <= int(ConfigTag::AboutText); ++t) {
        QString* setting = generalSetting(config, ConfigTag(t));
        if (setting->isEmpty())
            *setting = configvalue::unset;
    }
    return config;
}

void openAndSave(EditorFixture& f, const QByteArray& bytes) {
    EditorFixture::writeFile(f.discFile(u"config.ini"_s), bytes);
    f.openThroughDialog(f.discFile(u"config.ini"_s));
    // The expectation is queued before saveProject, because the save raises a message box
    // containing this text and the fixture answers it with Ok.
    f.prompts.expectMessageBox(Prompts::Answer::Ok, u"sovrascrivere"_s);
    f.window->saveProject();
}

} // namespace

class TestLineEnds : public QObject {
    Q_OBJECT

private slots:
    // Mixed line ends are left out here, since they need a random generator and a byte comparison
    // could not hold.
    void openAndSaveRestoresTheFile_data() {
        QTest::addColumn<LineEnds>("ends");
        QTest::newRow("CR LF") << LineEnds::CrLf;
        QTest::newRow("CR") << LineEnds::Cr;
        QTest::newRow("LF") << LineEnds::Lf;
        QTest::newRow("last line without end") << LineEnds::NoLastEnd;
    }

    void openAndSaveRestoresTheFile() {
        QFETCH(LineEnds, ends);
        QRandomGenerator random(12);
        // Passing the project through savedByTheEditor puts "NO" wherever the save would write it,
        // so the saved bytes can equal the original exactly.
        ConfigFile project = savedByTheEditor(someProject(random));
        project.categoriesEnabled = true;
        project.categories = {u"Giochi"_s, u"Utility"_s};
        project.apps = {{u"Tetris"_s, u"Un gioco"_s, u"img\\t.bmp"_s, u"Installa"_s,
                         u"[UNZIP] t.zip"_s, u"giochi\\"_s, u"NO"_s, u"NO"_s, u"Giochi"_s},
                        {u"Vecchio"_s, QString(), u"NO"_s, u"NO"_s, u"NO"_s, u"NO"_s, u"NO"_s,
                         u"NO"_s, u"n/a"_s},
                        {u"Perso"_s, QString(), u"NO"_s, u"NO"_s, u"NO"_s, u"NO"_s, u"NO"_s,
                         u"NO"_s, u"Tolta"_s}};
        ConfigWriteResult result;
        const QByteArray original = formatConfig(project, layoutText(random), &result);
        QVERIFY(result.ok);

        EditorFixture f;
        openAndSave(f, withLineEnds(original, ends));
        const QByteArray saved = EditorFixture::readFile(f.discFile(u"config.ini"_s));
        // Every value of every application and of the layout, in one comparison.
        QCOMPARE(parseConfig(saved), parseConfig(original));
        // Whatever line ends came in, the save must write the original CRLF bytes back.
        QCOMPARE(saved, original);
    }

    void aLoneLineFeedStaysInsideItsValue() {
        // CR line ends: the lone LFs belong to the values, for the menu as for the editor.
        const QByteArray bytes = "[TITL]two\nlines\r[CATE]SI\r[CATG]Giochi\r"
                                 "[NOME]a\n[NOME]b\r[CATN]Giochi\n[CATN]Utility\r"
                                 "[NOME]c\r[CATN]Utility\r";
        EditorFixture f;
        openAndSave(f, bytes);
        const ConfigFile shared = parseConfig(bytes);
        // Split on CR, the application lines are "[NOME]a\n[NOME]b" and "[NOME]c", so the first
        // name holds an LF and the text of a second tag.
        QCOMPARE(shared.apps.size(), 2);
        QCOMPARE(f.window->project().records(), shared.apps);
        ConfigFile saved = parseConfig(EditorFixture::readFile(f.discFile(u"config.ini"_s)));
        // The input bytes have no layout block, so the comparison leaves the layout out.
        saved.layout = {};
        QCOMPARE(saved, savedByTheEditor(shared));
    }

    void randomProjectsSurviveChangedLineEnds() {
        QRandomGenerator random(20261210);
        for (int round = 0; round < 25; ++round) {
            const ConfigFile project = someProject(random);
            ConfigWriteResult result;
            const QByteArray original = formatConfig(project, layoutText(random), &result);
            QVERIFY(result.ok);
            // A value from 0 to 4 covers all five variants, mixed line ends included.
            const auto ends = LineEnds(random.bounded(5));
            EditorFixture f;
            openAndSave(f, withLineEnds(original, ends, &random));
            const ConfigReadResult read = readConfig(f.discFile(u"config.ini"_s));
            QVERIFY(read.config);
            // The expected result is the parsed original with empty settings turned into "NO",
            // since someProject can leave settings empty; the message gives the round and variant
            // needed to reproduce a failure.
            QVERIFY2(*read.config == savedByTheEditor(parseConfig(original)),
                     qPrintable(u"round %1, line ends %2"_s.arg(round).arg(int(ends))));
        }
    }
};

QTEST_MAIN(TestLineEnds)
#include "test_menusmith_lineends.moc"

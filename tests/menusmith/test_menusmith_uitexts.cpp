/*
 * Checks UiTexts lookups in both languages. A missing key gives an empty text or filter together
 * with a warning, filter keys give description-and-pattern pairs in order, and filtersFromPairs
 * drops a description left without a pattern.
 */
#include "uitexts.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestUiTexts : public QObject {
    Q_OBJECT

private slots:
    void unknownKeyIsEmptyWithAWarning() {
        const UiTexts it(u"IT");
        // The expected warning is declared before the call. If it is never printed, the test
        // fails.
        QTest::ignoreMessage(QtWarningMsg, "UiTexts: no text for \"txtNoSuchText\"");
        QVERIFY(it.text(u"txtNoSuchText").isEmpty());
        QTest::ignoreMessage(QtWarningMsg, "UiTexts: no filter for \"filterNoSuch\"");
        QVERIFY(it.filter(u"filterNoSuch").isEmpty());
    }

    void filtersArePairsInOrder() {
        const UiTexts it(u"IT");
        const UiTexts en(u"EN");
        const QList<Prompts::FileFilter> program{{u"Executable files (*.exe)"_s, u"*.exe"_s},
                                                 {u"Zip Files (*.zip)"_s, u"*.zip"_s},
                                                 {u"All files (*.*)"_s, u"*.*"_s}};
        // The English program filter is three pairs in this order, ending with the catch-all
        // "*.*".
        QCOMPARE(en.filter(u"filterProgram"), program);
        QCOMPARE(it.filter(u"filterZip").last().description, u"Tutti i file (*.*)"_s);
        QCOMPARE(en.filter(u"filterZip").first().description, u"Zip files (*.zip)"_s);
        const auto image = en.filter(u"filterImage");
        QCOMPARE(image.size(), 6);
        // One description can carry two patterns, joined by ";" in the patterns field.
        QCOMPARE(image[3], (Prompts::FileFilter{u"Metafiles (*.wmf,*.emf)"_s, u"*.wmf;*.emf"_s}));
        QCOMPARE(image.last().description, u"All files (*.*)"_s);
        QCOMPARE(it.filter(u"filterImage").last().description, u"Tutti i file (*.*)"_s);
        QCOMPARE(it.filter(u"filterAnyFile"),
                 (QList<Prompts::FileFilter>{
                     {u"Tutti i files (*.htm, *.gif, *.avi, *.wav, *.*)"_s, u"*.*"_s}}));
    }

    void iconFilterHasTheSamePatternsInBothLanguages() {
        const auto icon = UiTexts(u"EN").filter(u"filterIcon");
        const auto italian = UiTexts(u"IT").filter(u"filterIcon");
        QCOMPARE(icon.size(), 6);
        QCOMPARE(italian.size(), icon.size());
        // Only descriptions differ between languages. Each pattern must match position by
        // position.
        for (qsizetype i = 0; i < icon.size(); ++i)
            QCOMPARE(icon[i].patterns, italian[i].patterns);
        QCOMPARE(icon.first(), (Prompts::FileFilter{u"Icons (*.ico,*.cur)"_s, u"*.ico;*.cur"_s}));
        QCOMPARE(icon.last().description, u"All files (*.*)"_s);
        QCOMPARE(italian.last().description, u"Tutti i file (*.*)"_s);
        // Every key in filterKeys must give a non-empty Italian filter. A failure reports the key.
        for (const QString& key : UiTexts::filterKeys())
            QVERIFY2(!UiTexts(u"IT").filter(key).isEmpty(), qPrintable(key));
    }

    void pairsWithoutAPatternAreDropped() {
        // In "A|*.a|B", B has no pattern after it, so only the A pair remains. An empty string
        // gives no pairs.
        QCOMPARE(filtersFromPairs(u"A|*.a|B"), (QList<Prompts::FileFilter>{{u"A"_s, u"*.a"_s}}));
        QVERIFY(filtersFromPairs(u"").isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestUiTexts)
#include "test_menusmith_uitexts.moc"

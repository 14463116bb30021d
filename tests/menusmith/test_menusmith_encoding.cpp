/*
 * Tests how the editor reads, shows, checks and writes the code page of config.ini and the menu's
 * language line. Each test writes raw bytes into the fixture's disc folder and opens them through
 * the scripted dialog. It then drives widgets by object name and compares the bytes written back.
 * The editor asks an overwrite question on every save here, so the scripted answers must be queued
 * before saveProject runs.
 */
#include "editorfixture.h"

#include <configreader.h>

#include <QComboBox>
#include <QLineEdit>

using namespace Qt::StringLiterals;

// The code page of config.ini and the menu's language, as the editor keeps them.
class TestMenusmithEncoding : public QObject {
    Q_OBJECT

private:
    // Writes the bytes as config.ini and opens that same path through the scripted open dialog, so
    // the project starts from exactly these bytes.
    static void open(EditorFixture& f, const QByteArray& bytes) {
        EditorFixture::writeFile(f.discFile(u"config.ini"_s), bytes);
        f.openThroughDialog(f.discFile(u"config.ini"_s));
    }
    // Queues an Ok for the overwrite question before saving and returns the file as written, so
    // callers compare raw bytes rather than parsed values.
    static QByteArray save(EditorFixture& f) {
        f.prompts.expectMessageBox(Prompts::Answer::Ok); // overwrite?
        f.window->saveProject();
        return EditorFixture::readFile(f.discFile(u"config.ini"_s));
    }

private slots:
    void theFileKeepsItsEncodingAndShowsIt() {
        EditorFixture f;
        // The [CODP]1251 line decides how the [TITL] bytes are read: the combo must name that code
        // page, and a save must write the same title bytes and [CODP] line back.
        open(f, "[TITL]\xCC\xE8\xF0\r\n[CODP]1251\r\n");
        QCOMPARE(f.child<QComboBox>(u"Combo2"_s)->currentText(), u"Windows-1251"_s);
        QCOMPARE(f.child<QLineEdit>(u"Text1"_s)->text(), u"Мир"_s);
        const QByteArray saved = save(f);
        QVERIFY(saved.contains("[TITL]\xCC\xE8\xF0\r\n"));
        QVERIFY(saved.contains("[CODP]1251\r\n"));
    }

    // Two Italian rows and one English row: the UTF-8 question's wording follows the editor
    // language, and the No row checks that declining stops the save.
    void aTextThatDoesNotFitAsksOnceForUtf8_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<Prompts::Answer>("answer");
        QTest::newRow("IT, yes") << u"IT"_s << Prompts::Answer::Yes;
        QTest::newRow("EN, yes") << u"EN"_s << Prompts::Answer::Yes;
        QTest::newRow("IT, no") << u"IT"_s << Prompts::Answer::No;
    }
    void aTextThatDoesNotFitAsksOnceForUtf8() {
        QFETCH(QString, language);
        QFETCH(Prompts::Answer, answer);
        EditorFixture f(language);
        f.prompts.expectSaveFile(f.discFile(u"config.ini"_s));
        f.window->newProject();
        // A new project starts in Windows-1252, which cannot hold the Greek title set next, so the
        // save has to ask about UTF-8.
        QCOMPARE(f.window->project().encoding(), CodePage::Windows1252);
        f.child<QLineEdit>(u"Text1"_s)->setText(u"Καλημέρα"_s);

        const bool english = language == u"EN";
        // Queued in the order the editor asks: the overwrite question first, then the UTF-8
        // question, matched by its text in the editor's language.
        f.prompts.expectMessageBox(Prompts::Answer::Ok)
            .expectMessageBox(answer, english ? u"Save config.ini in UTF-8"_s
                                              : u"Salvare config.ini in UTF-8"_s);
        f.window->saveProject();
        const QByteArray saved = EditorFixture::readFile(f.discFile(u"config.ini"_s));
        // No: the save does not go ahead, and nothing more is asked or changed.
        if (answer == Prompts::Answer::No) {
            // The file still holds the first line newProject wrote, the code page stays
            // Windows-1252 and Text7 stays empty.
            QVERIFY(saved.startsWith("Nuovo file config.ini"));
            QCOMPARE(f.window->project().encoding(), CodePage::Windows1252);
            QCOMPARE(f.child<QLineEdit>(u"Text7"_s)->text(), QString());
            return;
        }
        // Accepted: the file starts with the UTF-8 byte-order mark, declares code page 65001 and
        // parses back to the Greek title.
        QVERIFY(saved.startsWith("\xEF\xBB\xBF"));
        QVERIFY(saved.contains("[CODP]65001\r\n"));
        QCOMPARE(parseConfig(saved).title, u"Καλημέρα"_s);
        // Once UTF-8, the next save needs no question.
        QCOMPARE(save(f), saved);
    }

    void changingTheEncodingChecksEveryText() {
        EditorFixture f;
        // A UTF-8 file with an Italian title and a Cyrillic record name; changeEncoding must
        // refuse any code page that cannot hold every text and leave the combo on UTF-8.
        open(f, "\xEF\xBB\xBF[TITL]Caff\xC3\xA8\r\n[NOME]\xD0\x9C\xD0\xB8\xD1\x80\r\n");
        auto* box = f.child<QComboBox>(u"Combo2"_s);
        QCOMPARE(box->currentText(), u"UTF-8"_s);
        // The Cyrillic name does not fit Western: refused, naming the field.
        f.prompts.expectMessageBox(Prompts::Answer::Ok, u"[NOME]"_s);
        QVERIFY(!f.window->changeEncoding(CodePage::Windows1252));
        QCOMPARE(box->currentText(), u"UTF-8"_s);
        // The Italian title does not fit Cyrillic.
        f.prompts.expectMessageBox(Prompts::Answer::Ok, u"[TITL]"_s);
        QVERIFY(!f.window->changeEncoding(CodePage::Windows1251));

        // Once the title is Cyrillic as well, every text fits Windows-1251, so the change goes
        // through and the save drops the UTF-8 mark.
        f.child<QLineEdit>(u"Text1"_s)->setText(u"Меню"_s);
        QVERIFY(f.window->changeEncoding(CodePage::Windows1251));
        QCOMPARE(box->currentText(), u"Windows-1251"_s);
        const QByteArray saved = save(f);
        QVERIFY(!saved.startsWith("\xEF\xBB\xBF"));
        QVERIFY(saved.contains("[CODP]1251\r\n"));
        QCOMPARE(parseConfig(saved).apps.value(0).name, u"Мир"_s);
    }

    // With the editor in English the language combo has three entries; an open file's lower-case
    // en shows as English and is written back upper-case right after [ABOU], index 0 writes no
    // [LING] line and index 1 writes IT.
    void theMenuLanguageIsSetInTheTextPanel() {
        EditorFixture f(u"EN"_s);
        open(f, "[TITL]x\r\n[LING]en\r\n");
        auto* box = f.child<QComboBox>(u"Combo3"_s);
        QCOMPARE(box->currentText(), u"English"_s);
        QCOMPARE(box->count(), 3);
        QVERIFY(save(f).contains("[ABOU]NO\r\n[LING]EN\r\n\r\n"));
        box->setCurrentIndex(0); // automatic
        QVERIFY(!save(f).contains("[LING]"));
        box->setCurrentIndex(1);
        QVERIFY(save(f).contains("[LING]IT\r\n"));
    }
};

QTEST_MAIN(TestMenusmithEncoding)
#include "test_menusmith_encoding.moc"

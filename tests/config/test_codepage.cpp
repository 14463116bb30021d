/*
 * Tests the code-page functions: decodeText, encodeText, firstUnencodable, and the mapping between
 * a page and its number. For the single-byte pages each byte must decode to one character, and
 * encoding must give no value, never a substitute, when any character lacks a byte, while
 * firstUnencodable gives the index of the first such character or -1. The rows check round trips
 * over all 256 bytes, fixed characters in the 0x80-0x9F range, results that must not vary with the
 * system's own converter, and that no look-alike character is written in place of a missing one.
 */
#include "codepage.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestCodepage : public QObject {
    Q_OBJECT
private slots:
    void everyByteRoundTrips() {
        QByteArray all;
        for (int b = 0; b < 256; ++b)
            all.append(char(b));
        const QString text = decodeText(all, CodePage::Windows1252);
        QCOMPARE(text.size(), 256);
        // All 256 byte values decode to 256 characters and encode back to the very same bytes, so
        // no Windows-1252 byte is lost, the five undefined ones included.
        const std::optional<QByteArray> back = encodeText(text, CodePage::Windows1252);
        QVERIFY(back.has_value());
        QCOMPARE(*back, all);
    }

    // Rows pair a byte with the UTF-16 value it must decode to: 0x80-0x9F hold the Windows
    // punctuation, the five bytes Windows-1252 leaves undefined decode to the C1 control of the
    // same value, and 0xA0 and up match Latin-1.
    void windowsCharactersDecode_data() {
        QTest::addColumn<int>("byte");
        QTest::addColumn<int>("character");
        QTest::newRow("euro") << 0x80 << 0x20AC;
        QTest::newRow("left double quote") << 0x93 << 0x201C;
        QTest::newRow("right single quote") << 0x92 << 0x2019;
        QTest::newRow("en dash") << 0x96 << 0x2013;
        QTest::newRow("trade mark") << 0x99 << 0x2122;
        QTest::newRow("Y diaeresis") << 0x9F << 0x0178;
        QTest::newRow("undefined 0x81 keeps its value") << 0x81 << 0x0081;
        QTest::newRow("undefined 0x8D keeps its value") << 0x8D << 0x008D;
        QTest::newRow("undefined 0x8F keeps its value") << 0x8F << 0x008F;
        QTest::newRow("undefined 0x90 keeps its value") << 0x90 << 0x0090;
        QTest::newRow("undefined 0x9D keeps its value") << 0x9D << 0x009D;
        QTest::newRow("e grave, Latin-1") << 0xE8 << 0x00E8;
        QTest::newRow("no-break space") << 0xA0 << 0x00A0;
    }
    void windowsCharactersDecode() {
        QFETCH(int, byte);
        QFETCH(int, character);
        const QString text = decodeText(QByteArray(1, char(byte)), CodePage::Windows1252);
        // One byte gives one UTF-16 unit in this page, so at(0) is the whole character.
        QCOMPARE(int(text.at(0).unicode()), character);
    }

    // Each character here, curly quotes, em dash and euro sign included, has one Windows-1252
    // byte, so the encoded size equals the QString length and decoding gives the same text back.
    void italianTextIsOneBytePerCharacter() {
        const QString text = u"Perché è così: “più” — 10 €"_s;
        const std::optional<QByteArray> bytes = encodeText(text, CodePage::Windows1252);
        QVERIFY(bytes.has_value());
        QCOMPARE(bytes->size(), text.size());
        QCOMPARE(decodeText(*bytes, CodePage::Windows1252), text);
    }

    // firstUnencodable gives the QString index of the first character with no byte, or -1 when all
    // fit; encodeText gives no value at all for such text, not a partial result.
    void unstorableCharactersAreFound() {
        QCOMPARE(firstUnencodable(u"plain"_s, CodePage::Windows1252), -1);
        QCOMPARE(firstUnencodable(u"ab\u0100c"_s, CodePage::Windows1252),
                 2); // A macron: Latin Extended-A, not in 1252
        QCOMPARE(firstUnencodable(u"x\u4E2D"_s, CodePage::Windows1252), 1); // CJK
        // The index is that of the pair's first unit, so it counts QString units, not characters.
        QCOMPARE(firstUnencodable(u"\U0001F600"_s, CodePage::Windows1252),
                 0); // emoji, a surrogate pair
        // Omega has no byte in 1252, so the whole string is refused.
        QVERIFY(!encodeText(u"Ω"_s, CodePage::Windows1252).has_value());
    }

    // One sample per page in its own script; bytesPerCharacter 1 asserts one byte per QString
    // unit, while 0 skips that size check for UTF-8, where the CJK letters and emoji take several
    // bytes.
    void eachCodePageRoundTrips_data() {
        QTest::addColumn<CodePage>("codePage");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("bytesPerCharacter"); // 0: more than one for some
        QTest::newRow("1250 Polish") << CodePage::Windows1250 << u"Zażółć gęślą jaźń"_s << 1;
        QTest::newRow("1251 Russian") << CodePage::Windows1251 << u"Привет, мир"_s << 1;
        QTest::newRow("1252 Italian") << CodePage::Windows1252 << u"Perché è così"_s << 1;
        QTest::newRow("1253 Greek") << CodePage::Windows1253 << u"Καλημέρα κόσμε"_s << 1;
        QTest::newRow("1254 Turkish") << CodePage::Windows1254 << u"Günaydın, İstanbul"_s << 1;
        QTest::newRow("1257 Lithuanian") << CodePage::Windows1257 << u"Ačiū, ąčęėįšųūž"_s << 1;
        QTest::newRow("65001 Chinese and emoji") << CodePage::Utf8 << u"中文菜单 😀"_s << 0;
    }
    void eachCodePageRoundTrips() {
        QFETCH(CodePage, codePage);
        QFETCH(QString, text);
        QFETCH(int, bytesPerCharacter);
        const std::optional<QByteArray> bytes = encodeText(text, codePage);
        QVERIFY(bytes.has_value());
        if (bytesPerCharacter == 1)
            QCOMPARE(bytes->size(), text.size());
        QCOMPARE(decodeText(*bytes, codePage), text);
        QCOMPARE(firstUnencodable(text, codePage), -1);
        // The page survives a trip to its number text and back, so for each row codePageNumber and
        // codePageOfNumber undo each other.
        QCOMPARE(codePageOfNumber(codePageNumber(codePage)), codePage);
    }

    // The same on every system, whatever its own converter leaves undefined or
    // fills with private characters: a C1 control in 0x80-0x9F, else U+FFFD,
    // which no code page stores.
    void undefinedBytesDecodeAlike_data() {
        QTest::addColumn<CodePage>("codePage");
        QTest::addColumn<int>("byte");
        QTest::addColumn<int>("character");
        QTest::newRow("1251 0x98") << CodePage::Windows1251 << 0x98 << 0x0098;
        QTest::newRow("1253 0xAA") << CodePage::Windows1253 << 0xAA << 0xFFFD;
        QTest::newRow("1253 0xD2") << CodePage::Windows1253 << 0xD2 << 0xFFFD;
        QTest::newRow("1253 0xFF") << CodePage::Windows1253 << 0xFF << 0xFFFD;
        QTest::newRow("1257 0xA1") << CodePage::Windows1257 << 0xA1 << 0xFFFD;
        QTest::newRow("1257 0xA5") << CodePage::Windows1257 << 0xA5 << 0xFFFD;
    }
    void undefinedBytesDecodeAlike() {
        QFETCH(CodePage, codePage);
        QFETCH(int, byte);
        QFETCH(int, character);
        const QString text = decodeText(QByteArray(1, char(byte)), codePage);
        QCOMPARE(int(text.at(0).unicode()), character);
        // A C1 control encodes back to its byte and U+FFFD encodes to nothing, which keeps
        // decoding and encoding on the same rule.
        QCOMPARE(encodeText(text, codePage).has_value(), character != 0xFFFD);
    }

    // What a code page stores comes back as the same byte; nothing else is stored.
    void everyStoredByteRoundTrips() {
        // UTF-8 is skipped: single bytes above 0x7F are not characters in it, so the one-byte
        // round trip does not apply.
        for (CodePage codePage : allCodePages) {
            if (codePage == CodePage::Utf8)
                continue;
            for (int byte = 0; byte < 256; ++byte) {
                const QByteArray one(1, char(byte));
                const QString text = decodeText(one, codePage);
                const std::optional<QByteArray> back = encodeText(text, codePage);
                // The expected value is built per byte: a U+FFFD must fail to encode, anything
                // else must give back exactly the one byte read; the message names the page number
                // and the byte that failed.
                QVERIFY2(back == (text == u"\uFFFD"_s ? std::nullopt : std::optional(one)),
                         qPrintable(codePageNumber(codePage) + u' ' + QString::number(byte)));
            }
        }
    }

    // The systems' best-fit conversions would write a look-alike.
    void noLookAlikeIsWritten_data() {
        // Each row is a character the page has no byte for, but which resembles one it has.
        QTest::addColumn<CodePage>("codePage");
        QTest::addColumn<QString>("text");
        QTest::newRow("fullwidth A in 1252") << CodePage::Windows1252 << u"\uFF21"_s;
        QTest::newRow("minus sign in 1252") << CodePage::Windows1252 << u"\u2212"_s;
        QTest::newRow("a grave in 1251") << CodePage::Windows1251 << u"\u00E0"_s;
        QTest::newRow("infinity in 1250") << CodePage::Windows1250 << u"\u221E"_s;
    }
    void noLookAlikeIsWritten() {
        QFETCH(CodePage, codePage);
        QFETCH(QString, text);
        QVERIFY(!encodeText(text, codePage));
        // With "ok " in front, the reported index must be 3, the look-alike itself, so the first
        // three characters are found storable.
        QCOMPARE(firstUnencodable(QString(u"ok "_s + text), codePage), 3);
    }

    void textOfAnotherScriptDoesNotFit() {
        // Text from another script is refused at its first foreign character: the Greek word at 0
        // in the Cyrillic page, the Omega after "Да " at 3.
        QCOMPARE(firstUnencodable(u"Ελλάδα"_s, CodePage::Windows1251), 0);
        QCOMPARE(firstUnencodable(u"Да Ω"_s, CodePage::Windows1251), 3);
        QCOMPARE(firstUnencodable(u"ok 中"_s, CodePage::Windows1250), 3);
        // An unknown page number and an empty string give no page; the blanks around " 1251 "
        // below are ignored.
        QVERIFY(!codePageOfNumber(u"850"_s));
        QVERIFY(!codePageOfNumber(u""_s));
        QCOMPARE(codePageOfNumber(u" 1251 "_s), CodePage::Windows1251);
    }
};

// Runs the slots without a GUI application; the moc include supplies the Q_OBJECT code for a class
// defined in a .cpp file.
QTEST_GUILESS_MAIN(TestCodepage)
#include "test_codepage.moc"

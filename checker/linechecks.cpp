/*
 * Finds lines of config.ini that look like tags but that the menu would not take as tags.
 * checkLookAlikeTags walks the lines as the tokenizer splits them, numbering them from 1. It
 * decodes each line by the tokenizer's code page and passes it to lookAlikeTag. lookAlikeTag
 * compares the bracketed letters with the four letters of every known tag.
 */
#include "linechecks.h"

#include <codepage.h>
#include <configtags.h>
#include <linetokenizer.h>

#include <QStringList>

namespace {

// The four letters of every tag, upper case: "TITL", "CO1T", "BKGR" ...
const QStringList& tagLetters() {
    // Built once, on the first call.
    static const QStringList letters = [] {
        QStringList all;
        // "[TITL]" yields "TITL".
        for (int t = 0; t < kConfigTagCount; ++t)
            all.append(QString(tagText(ConfigTag(t))).mid(1, 4).toUpper());
        for (const LayoutKey& key : layoutKeys())
            all.append(layoutTagText(key).mid(1, 4).toUpper());
        return all;
    }();
    return letters;
}

} // namespace

std::optional<QString> lookAlikeTag(const QString& line) {
    const QString start = line.trimmed();
    const qsizetype close = start.indexOf(u']');
    // After trimming, the line must open with '[' and close it with ']' at index 2 to 12.
    if (!start.startsWith(u'[') || close < 2 || close > 12)
        return std::nullopt;
    // Tests the untrimmed line's first six characters: a tag the menu recognises there is real,
    // not a look-alike.
    const QByteArray six = line.left(6).toLatin1();
    if (six.size() == 6 && recogniseTag(six.constData()))
        return std::nullopt;
    // For " [TITL]" the leading space makes recogniseTag fail, and "TITL" matches, so it is
    // reported; "[ titl ]" also gives "TITL" once spaces are dropped.
    QString letters = start.mid(1, close - 1).toUpper();
    letters.remove(u' ');
    for (const QString& tag : tagLetters()) {
        if (letters.startsWith(tag))
            return start.left(close + 1);
    }
    return std::nullopt;
}

void checkLookAlikeTags(DiscContext& context, QByteArrayView bytes) {
    // Lines as the menu finds them, decoded as the menu decodes them.
    LineTokenizer lines(bytes);
    QByteArrayView raw;
    int number = 0;
    while (lines.nextLine(raw)) {
        ++number;
        const QString line = decodeText(raw, lines.codePage());
        if (const auto tag = lookAlikeTag(line))
            context.report(Finding::Severity::Warning, QStringLiteral("look-alike-tag"),
                           {-1, FindingField::line(number)}, QString(), {*tag});
    }
}

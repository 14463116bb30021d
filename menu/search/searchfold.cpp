#include "searchfold.h"

namespace {

// Letters that stand for two letters, or for a plain letter with a stroke,
// which Unicode gives no decomposition: people type them as the plain ones.
// Looked up after case folding, so the small letters suffice.
QStringView spelledOut(QChar letter) {
    switch (letter.unicode()) {
    case u'ß':
        return u"ss";
    case u'æ':
        return u"ae";
    case u'œ':
        return u"oe";
    case u'ø':
        return u"o";
    case u'ł':
        return u"l";
    case u'đ':
    case u'ð':
        return u"d";
    case u'þ':
        return u"th";
    case u'ħ':
        return u"h";
    case u'ŧ':
        return u"t";
    case u'ı':
        return u"i";
    case u'\u2019': // the typographic apostrophe, as in "L’Aquila"
        return u"'";
    default:
        return {};
    }
}

} // namespace

QString foldForSearch(QStringView text) {
    // The compatibility decomposition splits accents off their letters and
    // turns ligatures and full-width forms into plain letters.
    const QString decomposed = text.toString().normalized(QString::NormalizationForm_KD);
    QString bare;
    bare.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (!c.isMark())
            bare.append(c);
    }
    const QString folded = bare.toCaseFolded();
    QString result;
    result.reserve(folded.size());
    bool blank = true; // drops leading blanks and runs of them
    for (const QChar c : folded) {
        if (c.isSpace()) {
            if (!blank)
                result.append(u' ');
            blank = true;
            continue;
        }
        blank = false;
        const QStringView spelled = spelledOut(c);
        if (spelled.isEmpty())
            result.append(c);
        else
            result.append(spelled);
    }
    if (result.endsWith(u' '))
        result.chop(1);
    return result;
}

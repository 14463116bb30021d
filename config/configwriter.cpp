/*
 * Turns a ConfigFile and its layout text into the bytes of config.ini and saves them. format
 * writes the sections in fixed order (general settings, categories, applications, layout) through
 * a Formatter, which collects CR LF-terminated text. The Formatter refuses the first value that
 * the code page cannot encode, or that holds a CR in a single-line field; after that it ignores
 * every later line and bytes() returns nothing. formatConfig checks that the bytes would be
 * detected as the intended code page, and otherwise formats again with the code page named.
 * writeConfig reports formatting problems before it touches the file.
 */
#include "configwriter.h"

#include "configvalues.h"
#include "encodingdetection.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// Every written line ends with CR LF, so a reader splits at the CR and a lone LF stays inside its
// value.
const QString kLineEnd = u"\r\n"_s;

// An empty tag stands for the raw layout block. appIndex is zero-based and shown one-based, so
// index 0 and "[NOME]" give "Application 1, field [NOME],".
QString fieldDescription(const QString& tag, int appIndex) {
    if (tag.isEmpty())
        return u"The layout section"_s;
    if (appIndex >= 0)
        return u"Application %1, field %2,"_s.arg(appIndex + 1).arg(tag);
    return u"The field %1"_s.arg(tag);
}

// Accumulates the file text in memory. The first refused value fails the whole output, and error
// keeps the details of that first problem.
class Formatter {
public:
    Formatter(CodePage codePage, ConfigWriteResult* error)
        : m_codePage(codePage)
        , m_error(error) {}

    void line(const QString& text = QString()) { m_text += text + kLineEnd; }

    // A tagged line, refused when the value cannot stand in the file.
    void field(QLatin1StringView tag, const QString& value, int appIndex = -1) {
        // Only the value is checked; the tag serves in the message.
        if (!check(QString(tag), value, appIndex, true))
            return;
        m_text += tag + value + kLineEnd;
    }

    // The layout block spans several lines, so only its encodability is checked, and no line end
    // is added.
    void raw(const QString& text) {
        if (check(QString(), text, -1, false))
            m_text += text;
    }

    bool failed() const { return m_failed; }

    // Empty once a value has been refused. UTF-8 output starts with the byte-order mark, which
    // LineTokenizer skips.
    QByteArray bytes() const {
        if (m_failed)
            return {};
        // A mark, so that no reader has to guess.
        const QByteArray start =
            m_codePage == CodePage::Utf8 ? utf8ByteOrderMark.toByteArray() : QByteArray();
        return start + encodeText(m_text, m_codePage).value_or(QByteArray());
    }

private:
    // Encodability is tested before line breaks, so a value with both problems is reported as
    // unencodable. For a surrogate pair, both halves are combined into one code point and both are
    // shown. For example, code 0xE9 prints as "00E9" after upper-casing and padding to four
    // digits.
    bool check(const QString& tag, const QString& value, int appIndex, bool singleLine) {
        if (m_failed)
            return false;
        QString problem;
        if (const qsizetype at = firstUnencodable(value, m_codePage); at >= 0) {
            const char32_t code = value[at].isSurrogate() && at + 1 < value.size()
                                      ? QChar::surrogateToUcs4(value[at], value[at + 1])
                                      : value[at].unicode();
            const QString character =
                value[at].isHighSurrogate() ? value.mid(at, 2) : QString(value[at]);
            problem = u"holds the character \"%1\" (U+%2), which config.ini cannot store"_s.arg(
                character, QString::number(code, 16).toUpper().rightJustified(4, u'0'));
            if (m_error) {
                m_error->valueProblem = ConfigWriteResult::ValueProblem::Unencodable;
                m_error->character = character;
            }
        } else if (singleLine && value.contains(u'\r')) {
            problem = u"holds a line break, which config.ini cannot store"_s;
            if (m_error)
                m_error->valueProblem = ConfigWriteResult::ValueProblem::LineBreak;
        }
        if (problem.isEmpty())
            return true;
        // Sticky: later calls return false at the top, so error keeps this first problem.
        m_failed = true;
        if (m_error) {
            m_error->ok = false;
            m_error->fieldTag = tag;
            m_error->appIndex = appIndex;
            m_error->errorMessage = fieldDescription(tag, appIndex) + u' ' + problem + u'.';
        }
        return false;
    }

    QString m_text;
    bool m_failed = false;
    CodePage m_codePage;
    ConfigWriteResult* m_error;
};

// nameCodePage forces the [CODP] line, for the second pass of formatConfig.
QByteArray format(const ConfigFile& config, const QString& layoutText, ConfigWriteResult* error,
                  bool nameCodePage) {
    Formatter out(config.encoding, error);
    const QString stars16(16, u'*');
    const QString stars18(18, u'*');
    const QString stars25(25, u'*');
    const QString equals12(12, u'=');
    const QString equals13(13, u'=');

    out.line(stars16 + u" CONFIGURAZIONE GENERALE "_s + stars16);
    out.line();
    out.line();
    // Relies on Title to AboutText being contiguous in ConfigTag.
    for (int t = int(ConfigTag::Title); t <= int(ConfigTag::AboutText); ++t)
        out.field(tagText(ConfigTag(t)), *generalSetting(config, ConfigTag(t)));
    // Older menus skip these lines; files that need neither do without them.
    if (!config.language.isEmpty())
        out.field(tagText(ConfigTag::Language), config.language);
    // Written when forced, when the file already named a code page, or when the encoding is
    // anything other than Windows-1252.
    if (nameCodePage || !config.codePage.isEmpty() || config.encoding != CodePage::Windows1252)
        out.field(tagText(ConfigTag::CodePage), codePageNumber(config.encoding));
    out.line();
    out.line(stars18 + u" CATEGORIE "_s + stars25);

    const bool hasCategories = !config.categories.isEmpty();
    // With categories on but none defined, [CATE] carries "NO" rather than "SI". With categories
    // off, no [CATE] line is written at all.
    if (config.categoriesEnabled) {
        if (hasCategories) {
            out.field(tagText(ConfigTag::CategoriesEnabled), configvalue::yes);
            for (const QString& category : config.categories)
                out.field(tagText(ConfigTag::Category), category);
        } else {
            out.field(tagText(ConfigTag::CategoriesEnabled), configvalue::unset);
        }
    }
    out.line();
    out.line(stars18 + u" APPLICAZIONI "_s + stars25);
    out.line();
    out.line();

    // Lines older menus do not know, in a file only when a record needs them;
    // then every record has them, so that counting pairs them up.
    const bool systemCommands =
        std::any_of(config.apps.cbegin(), config.apps.cend(), setsSystemCommand);
    for (int i = 0; i < config.apps.size(); ++i) {
        const AppEntry& app = config.apps[i];
        out.line(equals13 + u" APPLICAZIONE "_s + QString::number(i + 1) + u' ' + equals13);
        // The eight fields AppName to AppExtraCommand, which are contiguous in the enum; i tags
        // any error with this record.
        for (int t = int(ConfigTag::AppName); t <= int(ConfigTag::AppExtraCommand); ++t)
            out.field(tagText(ConfigTag(t)), *appField(app, ConfigTag(t)), i);
        if (config.categoriesEnabled) {
            // "0" stands for an empty category list, so every record still carries a [CATN] line.
            out.field(tagText(ConfigTag::AppCategory),
                      hasCategories ? app.category : configvalue::emptyCategoryList, i);
        }
        if (systemCommands) {
            for (const ConfigTag tag : systemCommandTags) {
                const QString& command = *appField(app, tag);
                // Empty or unset commands become "NO", so each record carries all four lines once
                // any record needs them.
                out.field(tagText(tag), configvalue::isSet(command) ? command : configvalue::unset,
                          i);
            }
        }
    }
    out.line();
    out.line();
    out.line(equals12 + u" CONFIG POSIZIONE TESTO "_s + equals13);
    // A layout text of "NO" leaves the section with only its heading.
    if (layoutText != configvalue::unset) {
        out.raw(layoutText);
        out.line();
    }
    // ok becomes true only here; a refusal has already set it false through check.
    if (!out.failed() && error)
        error->ok = true;
    return out.bytes();
}

} // namespace

QByteArray formatConfig(const ConfigFile& config, const QString& layoutText,
                        ConfigWriteResult* error) {
    // The empty result of a refused value skips the retry. Otherwise, if the bytes would be read
    // as another code page, the second pass adds [CODP] so that the file names its own.
    const QByteArray bytes = format(config, layoutText, error, false);
    // Windows-1252 text that happens to be valid UTF-8 ("Ã¨") would read back
    // as other text: the file then says what it is.
    if (!bytes.isEmpty() && detectCodePage(bytes) != config.encoding)
        return format(config, layoutText, error, true);
    return bytes;
}

// Formats first and returns any value problem without writing; only then is the file's content
// replaced.
ConfigWriteResult writeConfig(const ConfigFile& config, const QString& layoutText,
                              const QString& path) {
    ConfigWriteResult result;
    const QByteArray bytes = formatConfig(config, layoutText, &result);
    if (!result.ok)
        return result;

    // formatConfig left ok true, so it is reset here and a file problem reports as failure.
    result.ok = false;
    result.fileProblem = replaceFileContent(path, bytes);
    if (result.fileProblem != FileProblem::None) {
        result.errorMessage = u"Cannot save %1"_s.arg(path);
        return result;
    }
    result.ok = true;
    return result;
}

#include "codepage.h"

#include "codepagetable.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <unordered_map>
#include <vector>

namespace {

constexpr char16_t kReplacement = 0xFFFD;

// A single-byte code page both ways: its character for every byte, and the
// byte of every character it holds.
struct SingleByteCodePage {
    std::array<char16_t, 256> characters{};
    std::unordered_map<char16_t, char> bytes;
};

bool isPrivateUse(char16_t c) {
    return c >= 0xE000 && c <= 0xF8FF;
}

// What the system's table leaves undefined, or fills with a private-use
// character of its own, follows one rule here, so that a file reads the same
// on every system.
SingleByteCodePage singleByteOf(CodePage codePage) {
    const CodePageTable table = systemCodePageTable(codePage);
    SingleByteCodePage page;
    for (int byte = 0; byte < 256; ++byte) {
        std::optional<char16_t> c = table[size_t(byte)];
        if (!c || isPrivateUse(*c))
            c = (byte >= 0x80 && byte <= 0x9F) ? char16_t(byte) : kReplacement;
        page.characters[size_t(byte)] = *c;
        if (*c != kReplacement)
            page.bytes.emplace(*c, char(byte));
    }
    return page;
}

// The tables are made once, all together, on first use.
const SingleByteCodePage& singleByte(CodePage codePage) {
    static const std::vector<std::pair<CodePage, SingleByteCodePage>> pages = [] {
        std::vector<std::pair<CodePage, SingleByteCodePage>> made;
        for (CodePage page : allCodePages) {
            if (page != CodePage::Utf8)
                made.emplace_back(page, singleByteOf(page));
        }
        return made;
    }();
    for (const auto& [page, table] : pages) {
        if (page == codePage)
            return table;
    }
    return pages.front().second; // Windows-1252, the first of allCodePages
}

// Where the first character that the single-byte code page lacks starts, or -1.
qsizetype firstMissing(QStringView text, const SingleByteCodePage& page) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c >= 0x80 && !page.bytes.contains(c))
            return i;
    }
    return -1;
}

} // namespace

QString codePageNumber(CodePage codePage) {
    return QString::number(int(codePage));
}

std::optional<CodePage> codePageOfNumber(QStringView number) {
    const QStringView trimmed = number.trimmed();
    for (CodePage codePage : allCodePages) {
        if (trimmed == codePageNumber(codePage))
            return codePage;
    }
    return std::nullopt;
}

QString decodeText(QByteArrayView bytes, CodePage codePage) {
    if (codePage == CodePage::Utf8)
        return QStringDecoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless)
            .decode(bytes);
    const SingleByteCodePage& page = singleByte(codePage);
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : bytes)
        *out++ = QChar(page.characters[uchar(byte)]);
    return text;
}

std::optional<QByteArray> encodeText(QStringView text, CodePage codePage) {
    if (codePage == CodePage::Utf8) {
        // A converter's error flag does not clear, so each conversion gets a fresh one.
        QStringEncoder encoder(QStringConverter::Utf8);
        QByteArray bytes = encoder.encode(text);
        if (encoder.hasError())
            return std::nullopt;
        return bytes;
    }
    const SingleByteCodePage& page = singleByte(codePage);
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char* out = bytes.data();
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            *out++ = char(c.unicode());
            continue;
        }
        const auto found = page.bytes.find(c.unicode());
        if (found == page.bytes.end())
            return std::nullopt;
        *out++ = found->second;
    }
    return bytes;
}

qsizetype firstUnencodable(QStringView text, CodePage codePage) {
    if (codePage != CodePage::Utf8)
        return firstMissing(text, singleByte(codePage));
    if (encodeText(text, codePage))
        return -1;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length =
            text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2
                                                                                             : 1;
        if (!encodeText(text.sliced(i, length), codePage))
            return i;
        i += length;
    }
    return 0;
}

/*
 * Maps the config tags and layout keys to their six-character bracketed texts, and maps line
 * starts back to tags. The layout keys are built once from the layoutObjects table: each object
 * gets Top, Left, Width, Height and BackColour, plus TextColour where hasTextColour is set, and
 * the background gets only its picture. recogniseTag builds a sorted index on its first call by
 * packing every tag's four inner characters into one integer. It then binary-searches that index,
 * so the first six bytes of a line resolve to either a ConfigTag or a LayoutKey.
 */
#include "configtags.h"

#include <QString>

#include <algorithm>
#include <cstring>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

// Listed in ConfigTag enumerator order, because tagText indexes this array by the enum's value.
// Inserting a text out of place shifts every later tag.
constexpr std::array<QLatin1StringView, kConfigTagCount> kConfigTagTexts = {
    "[TITL]"_L1, "[ICON]"_L1, "[IC1a]"_L1, "[IC1b]"_L1, "[IC2a]"_L1, "[IC2b]"_L1, "[INTR]"_L1,
    "[ABOU]"_L1, "[LING]"_L1, "[CODP]"_L1, "[CATE]"_L1, "[CATG]"_L1, "[NOME]"_L1, "[DESC]"_L1,
    "[IMGN]"_L1, "[INSC]"_L1, "[COMM]"_L1, "[ESAM]"_L1, "[EXTN]"_L1, "[EXTR]"_L1, "[CATN]"_L1,
    "[COMW]"_L1, "[COML]"_L1, "[EXTW]"_L1, "[EXTL]"_L1,
};

// The letter that follows the object prefix in a layout tag. Picture has no letter because its tag
// is the fixed "[BKGR]", which layoutTagText returns before it calls this.
constexpr char suffixLetter(LayoutProperty property) {
    switch (property) {
    case LayoutProperty::Top:
        return 'T';
    case LayoutProperty::Left:
        return 'L';
    case LayoutProperty::Width:
        return 'W';
    case LayoutProperty::Height:
        return 'H';
    case LayoutProperty::BackColour:
        return 'C';
    case LayoutProperty::TextColour:
        return 'F';
    case LayoutProperty::Picture:
        break;
    }
    return '?';
}

// The eight objects other than the background give five keys each (40), the list and the text
// panel add TextColour (2), and the background adds its picture (1): 43 in all, which the
// assertion checks against kLayoutTagCount.
std::array<LayoutKey, kLayoutTagCount> buildLayoutKeys() {
    std::array<LayoutKey, kLayoutTagCount> keys{};
    int n = 0;
    for (const LayoutObject& object : layoutObjects) {
        if (object.id == LayoutObjectId::Background) {
            keys[n++] = {object.id, LayoutProperty::Picture};
            continue;
        }
        for (LayoutProperty p : {LayoutProperty::Top, LayoutProperty::Left, LayoutProperty::Width,
                                 LayoutProperty::Height, LayoutProperty::BackColour})
            keys[n++] = {object.id, p};
        if (object.hasTextColour)
            keys[n++] = {object.id, LayoutProperty::TextColour};
    }
    Q_ASSERT(n == kLayoutTagCount);
    return keys;
}

// The four letters between the brackets, packed, for a binary search per line.
quint32 pack(const char* four) {
    // Big-endian packing makes integer order equal the byte order of the four characters, and the
    // uchar casts keep bytes above 127 from sign-extending into the higher bytes.
    return quint32(uchar(four[0])) << 24 | quint32(uchar(four[1])) << 16 |
           quint32(uchar(four[2])) << 8 | quint32(uchar(four[3]));
}

struct TagEntry {
    quint32 packed;
    RecognisedTag tag;
};

// Config tags are packed from their literal text, skipping the opening bracket, and layout tags
// from the text layoutTagText builds. The entries are sorted by packed value so that recogniseTag
// can use lower_bound.
std::vector<TagEntry> buildTagIndex() {
    std::vector<TagEntry> index;
    for (int i = 0; i < kConfigTagCount; ++i) {
        index.push_back(
            {pack(kConfigTagTexts[i].data() + 1), {false, ConfigTag(i), {LayoutObjectId{}, {}}}});
    }
    for (LayoutKey key : layoutKeys()) {
        const QByteArray text = layoutTagText(key).toLatin1();
        index.push_back({pack(text.constData() + 1), {true, ConfigTag{}, key}});
    }
    std::sort(index.begin(), index.end(),
              [](const TagEntry& a, const TagEntry& b) { return a.packed < b.packed; });
    return index;
}

} // namespace

// Listed in LayoutObjectId order, because layoutObject indexes by the enum's value. The background
// has no prefix or object name, since its tag is written whole.
const std::array<LayoutObject, 9> layoutObjects = {{
    {LayoutObjectId::InstallButton, "CO1"_L1, "command1"_L1, "Command1"_L1, false},
    {LayoutObjectId::ExploreButton, "CO2"_L1, "command2"_L1, "Command2"_L1, false},
    {LayoutObjectId::ExtraButton, "CO4"_L1, "command4"_L1, "Command4"_L1, false},
    {LayoutObjectId::AppPicture, "PI1"_L1, "picture1"_L1, "Picture1"_L1, false},
    {LayoutObjectId::Logo, "PI9"_L1, "picture9"_L1, "Picture9"_L1, false},
    {LayoutObjectId::AppList, "LS2"_L1, "list2"_L1, "List2"_L1, true},
    {LayoutObjectId::TextPanel, "TX1"_L1, "text1"_L1, "Text1"_L1, true},
    {LayoutObjectId::Window, "FO1"_L1, "form1"_L1, "Form1"_L1, false},
    {LayoutObjectId::Background, QLatin1StringView(), QLatin1StringView(), "Form1"_L1, false},
}};

QLatin1StringView tagText(ConfigTag tag) {
    return kConfigTagTexts[size_t(tag)];
}

// Relies on enum order: AppName and every tag declared after it, including the four system command
// tags, belong to an application record.
bool isApplicationTag(ConfigTag tag) {
    return tag >= ConfigTag::AppName;
}

const LayoutObject& layoutObject(LayoutObjectId id) {
    return layoutObjects[size_t(id)];
}

// For example, {InstallButton, Top} gives "[" + "CO1" + "T" + "]" = "[CO1T]".
QString layoutTagText(LayoutKey key) {
    if (key.property == LayoutProperty::Picture)
        return u"[BKGR]"_s;
    return u'[' + QString(layoutObject(key.object).prefix) +
           QChar::fromLatin1(suffixLetter(key.property)) + u']';
}

const std::array<LayoutKey, kLayoutTagCount>& layoutKeys() {
    // A function-local static, so the keys are built once, on the first call, with initialization
    // that the language makes thread-safe.
    static const std::array<LayoutKey, kLayoutTagCount> keys = buildLayoutKeys();
    return keys;
}

// The caller must supply at least six readable bytes. The cheap bracket test runs first, and
// lower_bound finds the first entry not below the key, so the equality test rejects any text that
// is not in the index.
std::optional<RecognisedTag> recogniseTag(const char* sixBytes) {
    if (sixBytes[0] != '[' || sixBytes[5] != ']')
        return std::nullopt;
    static const std::vector<TagEntry> index = buildTagIndex();
    const quint32 key = pack(sixBytes + 1);
    const auto it = std::lower_bound(index.begin(), index.end(), key,
                                     [](const TagEntry& e, quint32 k) { return e.packed < k; });
    if (it == index.end() || it->packed != key)
        return std::nullopt;
    return it->tag;
}

#include "unzpaths.h"

namespace unz {

namespace {

bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

char lowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool isReservedDevice(std::string_view base) {
    std::string upper;
    for (const char c : base) {
        upper += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    }
    for (const std::string_view device : {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"}) {
        if (upper == device) {
            return true;
        }
    }
    if (upper.size() < 4 || (!upper.starts_with("COM") && !upper.starts_with("LPT"))) {
        return false;
    }
    // COM1 to COM9 and LPT1 to LPT9, and the superscript digits 1 to 3
    // that Windows takes for the same devices.
    const std::string_view number = std::string_view(upper).substr(3);
    return (number.size() == 1 && number[0] >= '1' && number[0] <= '9') || number == "\xc2\xb9" ||
           number == "\xc2\xb2" || number == "\xc2\xb3";
}

} // namespace

std::string windowsNameRefusal(std::string_view name) {
    for (const char c : name) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || std::string_view("<>:\"|?*").find(c) != std::string_view::npos) {
            return "character not allowed in Windows names";
        }
    }
    if (!name.empty() && (name.back() == '.' || name.back() == ' ')) {
        return "name ends in a dot or blank, which Windows drops";
    }
    // A device name stays one with any extension and blanks before it.
    std::string_view base = name.substr(0, name.find('.'));
    while (!base.empty() && base.back() == ' ') {
        base.remove_suffix(1);
    }
    if (isReservedDevice(base)) {
        return "name reserved for a device on Windows";
    }
    return {};
}

MemberPath splitMemberName(std::string_view name) {
    MemberPath result;
    if (name.empty()) {
        result.refusal = "empty name";
        return result;
    }
    const auto isSeparator = [](char c) { return c == '/' || c == '\\'; };
    if (isSeparator(name.front())) {
        result.refusal =
            (name.size() > 1 && isSeparator(name[1])) ? "network path" : "absolute path";
        return result;
    }
    if (name.size() >= 2 && isAsciiLetter(name[0]) && name[1] == ':') {
        result.refusal = "drive letter";
        return result;
    }
    result.isFolder = isSeparator(name.back());
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t end = start;
        while (end < name.size() && !isSeparator(name[end])) {
            ++end;
        }
        const std::string_view part = name.substr(start, end - start);
        if (part == "..") {
            result.parts.clear();
            result.refusal = "path leaves the extraction folder";
            return result;
        }
        if (!part.empty() && part != ".") {
            result.parts.emplace_back(part);
        }
        start = end + 1;
    }
    return result;
}

MemberPath extractionPath(std::string_view name, bool isLink) {
    MemberPath path = splitMemberName(name);
    if (path.refusal.empty() && isLink) {
        path.refusal = "symbolic link not created";
    } else if (path.refusal.empty() && !path.isFolder && path.parts.empty()) {
        path.refusal = "empty name";
    }
    if (!path.refusal.empty()) {
        path.parts.clear();
    }
    return path;
}

bool wildcardMatch(std::string_view pattern, std::string_view name, bool ignoreCase) {
    // Iterative matcher with one back-tracking point for the last "*".
    std::size_t p = 0;
    std::size_t n = 0;
    std::size_t starP = std::string_view::npos;
    std::size_t starN = 0;
    const auto same = [ignoreCase](char a, char b) {
        return ignoreCase ? lowerAscii(a) == lowerAscii(b) : a == b;
    };
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (p < pattern.size() && (pattern[p] == '?' || same(pattern[p], name[n]))) {
            ++p;
            ++n;
        } else if (starP != std::string_view::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') {
        ++p;
    }
    return p == pattern.size();
}

std::string printableName(std::string_view name) {
    std::string out(name);
    for (char& c : out) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f) {
            c = '?';
        }
    }
    return out;
}

} // namespace unz

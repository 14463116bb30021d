// The two published calls. The work of a call is done by unz::Pass
// (pass.h), in files by role.

#include "unzengine.h"

#include "pass.h"

#include <zip.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace {

// Release of the engine reported by UzpVersion2.
constexpr std::uint8_t kEngineMajor = 1;
constexpr std::uint8_t kEngineMinor = 0;
constexpr std::uint8_t kEnginePatch = 0;
constexpr const char* kEngineDate = "2024-06-01";
constexpr std::uint8_t kInterfaceRevision = 1;

void copyText(char* field, std::size_t size, std::string_view text) {
    std::memset(field, 0, size);
    std::memcpy(field, text.data(), std::min(text.size(), size - 1));
}

UnzVersionNumber parseVersion(const char* text) {
    UnzVersionNumber v;
    unsigned a = 0;
    unsigned b = 0;
    unsigned c = 0;
    if (text != nullptr && std::sscanf(text, "%u.%u.%u", &a, &b, &c) >= 1) {
        v.major = static_cast<std::uint8_t>(a);
        v.minor = static_cast<std::uint8_t>(b);
        v.patchLevel = static_cast<std::uint8_t>(c);
    }
    return v;
}

} // namespace

std::int32_t UzpVersion2(UnzVersion* version) {
    if (version == nullptr || version->structLength < sizeof(UnzVersion)) {
        return UnzBadArguments;
    }
    version->structLength = sizeof(UnzVersion);
    version->flag = UnzFlagLargeArchives;
    if (zip_encryption_method_supported(ZIP_EM_TRAD_PKWARE, 0) != 0) {
        version->flag |= UnzFlagTraditionalEncryption;
    }
    if (zip_encryption_method_supported(ZIP_EM_AES_256, 0) != 0) {
        version->flag |= UnzFlagAesEncryption;
    }
    copyText(version->betaLevel, sizeof version->betaLevel, "");
    copyText(version->date, sizeof version->date, kEngineDate);
    const char* libzip = zip_libzip_version();
    copyText(version->zlibVersion, sizeof version->zlibVersion, libzip != nullptr ? libzip : "");
    version->engine = {kEngineMajor, kEngineMinor, kEnginePatch, 0};
    version->compression = parseVersion(libzip);
    version->interfaceRevision = {kInterfaceRevision, 0, 0, 0};
    version->notUsed = {};
    return UnzOk;
}

std::int32_t Wiz_SingleEntryUnzip(std::int32_t includeCount, const UnzNameList* includeList,
                                  std::int32_t excludeCount, const UnzNameList* excludeList,
                                  const UnzOptions* options, UnzCallbacks* callbacks) {
    if (options == nullptr) {
        return UnzBadArguments;
    }
    // Nothing may be thrown across the library's interface.
    try {
        unz::Pass pass(*options, callbacks);
        return pass.run(includeCount, includeList, excludeCount, excludeList);
    } catch (...) {
        return UnzEngineFault;
    }
}

/*
 * Thin wrappers over libzip plus number helpers for listings: opening an archive from memory,
 * naming compression methods, the compression factor and a sum that saturates.
 */
#include "zipsupport.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace unz {

ZipPtr openInMemory(const char* data, std::uint64_t size, int& error) {
    zip_error_t zerr;
    zip_error_init(&zerr);
    ZipPtr za;
    // Flag 0 tells libzip not to free data; once zip_open_from_source succeeds the archive owns
    // the source, so it is freed here only when opening fails.
    zip_source_t* source = zip_source_buffer_create(data, size, 0, &zerr);
    if (source != nullptr) {
        za.reset(zip_open_from_source(source, ZIP_RDONLY, &zerr));
        if (!za) {
            zip_source_free(source);
        }
    }
    if (!za) {
        error = zip_error_code_zip(&zerr);
    }
    zip_error_fini(&zerr);
    return za;
}

std::string methodName(zip_uint16_t method) {
    switch (method) {
    case ZIP_CM_STORE:
        return "Stored";
    case ZIP_CM_SHRINK:
        return "Shrunk";
    case ZIP_CM_IMPLODE:
        return "Implode";
    case ZIP_CM_DEFLATE:
        return "Deflate";
    case ZIP_CM_DEFLATE64:
        return "Deflate64";
    case ZIP_CM_BZIP2:
        return "BZip2";
    case ZIP_CM_LZMA:
        return "LZMA";
    case ZIP_CM_XZ:
        return "XZ";
    case 93: // Zstandard
        return "Zstd";
    default:
        return "Unk#" + std::to_string(method);
    }
}

std::int32_t factorOf(std::uint64_t compressed, std::uint64_t uncompressed) {
    if (uncompressed == 0) {
        return 0;
    }
    // For 25 compressed of 100 bytes f is 75; for 300 of 100 it is -200, since a member can grow.
    // The clamp keeps the value inside int32.
    const double f =
        (1.0 - static_cast<double>(compressed) / static_cast<double>(uncompressed)) * 100.0;
    return static_cast<std::int32_t>(std::lround(std::clamp(f, -2.0e9, 100.0)));
}

std::uint64_t addSizes(std::uint64_t a, std::uint64_t b) {
    // b > max - a detects that a + b would wrap; for a = max - 1 and b = 5 the result is max.
    return b > std::numeric_limits<std::uint64_t>::max() - a
               ? std::numeric_limits<std::uint64_t>::max()
               : a + b;
}

} // namespace unz

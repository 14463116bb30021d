#pragma once

// Small helpers over libzip shared by the engine's parts.

#include <zip.h>

#include <cstdint>
#include <memory>
#include <string>

namespace unz {

struct ZipCloser {
    void operator()(zip_t* za) const { zip_discard(za); }
};
struct ZipFileCloser {
    void operator()(zip_file_t* zf) const { zip_fclose(zf); }
};
using ZipPtr = std::unique_ptr<zip_t, ZipCloser>;
using ZipFilePtr = std::unique_ptr<zip_file_t, ZipFileCloser>;

// The archive over bytes in memory, which the caller keeps alive; null with
// error set to a ZIP_ER_* code.
ZipPtr openInMemory(const char* data, std::uint64_t size, int& error);

// The name of a compression method in listing and error lines.
std::string methodName(zip_uint16_t method);

// round((1 - compressed / uncompressed) x 100); 0 for an empty member.
std::int32_t factorOf(std::uint64_t compressed, std::uint64_t uncompressed);

// Sums of declared sizes stop at the largest number: a hostile archive could
// otherwise declare members whose total wraps round to a small one.
std::uint64_t addSizes(std::uint64_t a, std::uint64_t b);

} // namespace unz

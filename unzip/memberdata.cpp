// A member's data, inflated and checked, into a new file or the output.

#include "pass.h"

namespace unz {

// Reads the opened member in chunks into sink.buffer, optionally rewrites CR LF as LF, and hands
// each chunk to sink.print if it is set, else to sink.file. The result is Done only if the byte
// count matches m.size exactly; every other outcome leaves its text in reason.
Outcome copyData(zip_file_t* zf, const Member& m, const CopySink& sink, std::string& reason) {
    std::uint64_t total = 0;
    bool pendingCr = false;
    const auto put = [&](const char* data, std::size_t size) {
        if (sink.print) {
            sink.print(std::string_view(data, size));
        } else if (sink.file != nullptr) {
            const FsError error = sink.file->write(data, size);
            if (error.failed) {
                reason = "write error: " + error.text;
                return error.diskFull ? Outcome::DiskFull : Outcome::Failed;
            }
        }
        return Outcome::Done;
    };
    for (;;) {
        // A negative count is an error, and the error code picks the reason. Zero means the data
        // has ended.
        const zip_int64_t n = zip_fread(zf, sink.buffer, kBufferSize);
        if (n < 0) {
            const int code = zip_error_code_zip(zip_file_get_error(zf));
            if (code == ZIP_ER_CRC) {
                reason = "CRC error";
            } else if (code == ZIP_ER_WRONGPASSWD) {
                reason = "incorrect password";
            } else {
                reason = zip_file_strerror(zf);
            }
            return Outcome::Failed;
        }
        if (n == 0) {
            break;
        }
        const auto got = static_cast<std::uint64_t>(n);
        // The check is written as m.size - total, which cannot underflow because total never
        // exceeds m.size. Excess data is refused before any of it is written.
        if (got > m.size - total) {
            reason = "inflates beyond its declared size";
            return Outcome::Refused;
        }
        total += got;
        const char* data = sink.buffer;
        std::size_t size = static_cast<std::size_t>(got);
        if (sink.translated != nullptr) {
            char* out = sink.translated;
            std::size_t k = 0;
            for (std::size_t i = 0; i < size; ++i) {
                const char c = data[i];
                // A CR at the end of a chunk is held back in pendingCr, so a CR LF split across
                // chunks still becomes LF. For example, "a\r" writes "a", then "\nb" writes "\nb".
                // A CR followed by any other byte is restored.
                if (pendingCr && c != '\n') {
                    out[k++] = '\r';
                }
                pendingCr = c == '\r';
                if (!pendingCr) {
                    out[k++] = c;
                }
            }
            data = out;
            size = k;
        }
        if (const Outcome written = put(data, size); written != Outcome::Done) {
            return written;
        }
        // The callback gets the running count of inflated bytes, before translation. Returning
        // false stops the copy.
        if (sink.progress && !sink.progress(total)) {
            reason = "stopped";
            return Outcome::Stopped;
        }
    }
    // A CR that ends the data has no LF after it, so it is written as it stands.
    if (pendingCr) {
        if (const Outcome written = put("\r", 1); written != Outcome::Done) {
            return written;
        }
    }
    // Only a short member can reach this point, since an over-long one was refused in the loop.
    if (total != m.size) {
        reason = "shorter than its declared size";
        return Outcome::Failed;
    }
    return Outcome::Done;
}

} // namespace unz

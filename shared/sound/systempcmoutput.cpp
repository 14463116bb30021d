/*
 * Plays PCM samples through the PulseAudio simple API or, failing that, ALSA, each library loaded
 * at run time with dlopen so the program still starts on systems with neither. makeSystemPcmOutput
 * hands out a FirstAvailableOutput, which picks the backend in open; write and drain then go to
 * the one that opened. Each backend resolves its entry points in its constructor and reports any
 * missing piece as a false open.
 */
#include "systempcmoutput.h"

#include <dlfcn.h>

#include <cstdint>

// The few entry points used, declared as the libraries' stable ABIs have them,
// so that building needs neither library's headers.
namespace {

// A library opened for as long as its output lives.
class Library {
public:
    // RTLD_NOW resolves all the library's symbols at load, so a broken library fails here rather
    // than while playing; a missing one leaves the handle null. RTLD_LOCAL keeps its symbols out
    // of other libraries' lookups.
    explicit Library(const char* name)
        : m_handle(dlopen(name, RTLD_NOW | RTLD_LOCAL)) {}
    // Closing unloads the library, so no function resolved from it may be called after this object
    // goes.
    ~Library() {
        if (m_handle)
            dlclose(m_handle);
    }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    explicit operator bool() const { return m_handle != nullptr; }

    // Sets function to null when the name is not found; callers test the handle first, so dlsym is
    // not handed a null handle.
    template <typename Function>
    bool resolve(Function*& function, const char* name) {
        function = reinterpret_cast<Function*>(dlsym(m_handle, name));
        return function != nullptr;
    }

private:
    void* m_handle;
};

// libpulse-simple: pa_simple_new, pa_simple_write, pa_simple_drain, pa_simple_free.
class PulseOutput : public PcmOutput {
public:
    PulseOutput()
        : m_library("libpulse-simple.so.0") {
        // The chain stops at the first missing piece; m_ready is true only when the library loaded
        // and all four functions were found.
        m_ready = m_library && m_library.resolve(m_new, "pa_simple_new") &&
                  m_library.resolve(m_write, "pa_simple_write") &&
                  m_library.resolve(m_drain, "pa_simple_drain") &&
                  m_library.resolve(m_free, "pa_simple_free");
    }
    ~PulseOutput() override {
        if (m_stream)
            m_free(m_stream);
    }

    bool open(const WaveFormat& format) override {
        if (!m_ready)
            return false;
        // pa_sample_format_t values, in the order of WaveFormat::Sample.
        constexpr int formats[] = {0, 3, 9, 7, 5};
        // WaveFormat::Sample indexes the table directly, so it must keep exactly these five values
        // in this order.
        const int sample = formats[int(format.sample)];
        const SampleSpec sampleFormat{sample, std::uint32_t(format.rate),
                                      std::uint8_t(format.channels)};
        // A short buffer, so that stopping waits a fifth of a second at most
        // (the server's default holds two seconds).
        const std::uint32_t serverDefault = ~0u;
        // Only the target length is set: a fifth of a second, e.g. 44100 Hz stereo 16-bit gives
        // 44100 / 5 = 8820 frames of 4 bytes, 35280 bytes. The division comes first, so a rate
        // below 5 gives zero.
        const BufferAttributes buffer{serverDefault,
                                      std::uint32_t(format.rate / 5 * format.bytesPerFrame()),
                                      serverDefault, serverDefault, serverDefault};
        int error = 0;
        // Default server and device (the nulls), application name "menu" and stream name
        // "sound.wav"; on failure the stream stays null and error is not read.
        m_stream = m_new(nullptr, "menu", playback, nullptr, "sound.wav", &sampleFormat, nullptr,
                         &buffer, &error);
        return m_stream != nullptr;
    }
    bool write(const char* data, qsizetype bytes) override {
        int error = 0;
        // The simple API returns 0 on success and blocks until the data is taken.
        return m_write(m_stream, data, size_t(bytes), &error) == 0;
    }
    void drain() override {
        int error = 0;
        m_drain(m_stream, &error);
    }

private:
    struct SampleSpec {
        int format;
        std::uint32_t rate;
        std::uint8_t channels;
    };
    struct BufferAttributes {
        std::uint32_t maxLength, targetLength, prebuffer, minimumRequest, fragmentSize;
    };
    static constexpr int playback = 1;
    using New = void*(const char*, const char*, int, const char*, const char*, const SampleSpec*,
                      const void*, const BufferAttributes*, int*);
    using Write = int(void*, const void*, size_t, int*);
    using Drain = int(void*, int*);
    using Free = void(void*);

    Library m_library;
    bool m_ready = false;
    New* m_new = nullptr;
    Write* m_write = nullptr;
    Drain* m_drain = nullptr;
    Free* m_free = nullptr;
    void* m_stream = nullptr;
};

// ALSA reports a missing card on stderr, which a menu without sound keeps quiet.
void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// libasound: snd_pcm_open, snd_pcm_set_params, snd_pcm_writei, snd_pcm_recover,
// snd_pcm_drain, snd_pcm_close.
class AlsaOutput : public PcmOutput {
public:
    AlsaOutput()
        : m_library("libasound.so.2") {
        m_ready = m_library && m_library.resolve(m_open, "snd_pcm_open") &&
                  m_library.resolve(m_setParams, "snd_pcm_set_params") &&
                  m_library.resolve(m_writei, "snd_pcm_writei") &&
                  m_library.resolve(m_recover, "snd_pcm_recover") &&
                  m_library.resolve(m_drain, "snd_pcm_drain") &&
                  m_library.resolve(m_close, "snd_pcm_close");
        ErrorHandler* setErrorHandler = nullptr;
        // The error handler is optional: a library without it still counts as ready.
        if (m_ready && m_library.resolve(setErrorHandler, "snd_lib_error_set_handler"))
            setErrorHandler(&ignoreAlsaError);
    }
    ~AlsaOutput() override {
        if (m_pcm)
            m_close(m_pcm);
    }

    bool open(const WaveFormat& format) override {
        // Opens the "default" device for playback in blocking mode (0), so writei waits for room.
        if (!m_ready || m_open(&m_pcm, "default", playback, 0) < 0)
            return false;
        // snd_pcm_format_t values, in the order of WaveFormat::Sample.
        constexpr int formats[] = {1, 2, 32, 10, 14};
        const int sample = formats[int(format.sample)];
        m_frameBytes = format.bytesPerFrame();
        const unsigned latencyMicroseconds = 200000;
        // Interleaved samples, software resampling allowed (1) and 200 ms latency, the same fifth
        // of a second PulseAudio gets.
        return m_setParams(m_pcm, sample, interleaved, unsigned(format.channels),
                           unsigned(format.rate), 1, latencyMicroseconds) == 0;
    }
    bool write(const char* data, qsizetype bytes) override {
        // Whole frames only: with 4-byte frames, 10 bytes send 2 frames and the last 2 bytes are
        // dropped.
        long frames = long(bytes / m_frameBytes);
        while (frames > 0) {
            long written = m_writei(m_pcm, data, frames);
            // A negative result is an error code; snd_pcm_recover, told to stay silent, handles an
            // underrun or suspend and the loop retries, while an error it cannot recover ends the
            // write.
            if (written < 0 && m_recover(m_pcm, int(written), 1) < 0)
                return false;
            // After a recovered error nothing was written, so the pointer and the count stay where
            // they were.
            written = qMax(written, 0L);
            data += written * m_frameBytes;
            frames -= written;
        }
        return true;
    }
    void drain() override { m_drain(m_pcm); }

private:
    static constexpr int playback = 0;
    static constexpr int interleaved = 3;
    using ErrorHandler = int(void (*)(const char*, int, const char*, int, const char*, ...));
    using Open = int(void**, const char*, int, int);
    using SetParams = int(void*, int, int, unsigned, unsigned, int, unsigned);
    using WriteI = long(void*, const void*, unsigned long);
    using Recover = int(void*, int, int);
    using Drain = int(void*);
    using Close = int(void*);

    Library m_library;
    bool m_ready = false;
    Open* m_open = nullptr;
    SetParams* m_setParams = nullptr;
    WriteI* m_writei = nullptr;
    Recover* m_recover = nullptr;
    Drain* m_drain = nullptr;
    Close* m_close = nullptr;
    void* m_pcm = nullptr;
    // Set by open from the format; write divides by it, so open must run first.
    int m_frameBytes = 1;
};

// Tries PulseAudio first; open() falls back to ALSA when it has no server.
class FirstAvailableOutput : public PcmOutput {
public:
    bool open(const WaveFormat& format) override {
        // Each attempt builds a fresh backend; the PulseAudio one is destroyed, and its library
        // unloaded, when the ALSA one takes its place.
        m_output = std::make_unique<PulseOutput>();
        if (m_output->open(format))
            return true;
        m_output = std::make_unique<AlsaOutput>();
        if (m_output->open(format))
            return true;
        // No backend is kept when both fail.
        m_output.reset();
        return false;
    }
    // Only valid after open returned true: m_output is null before open and after a failed one.
    bool write(const char* data, qsizetype bytes) override { return m_output->write(data, bytes); }
    void drain() override { m_output->drain(); }

private:
    std::unique_ptr<PcmOutput> m_output;
};

} // namespace

std::unique_ptr<PcmOutput> makeSystemPcmOutput() {
    // Nothing is loaded here; the libraries are opened only when open is called.
    return std::make_unique<FirstAvailableOutput>();
}

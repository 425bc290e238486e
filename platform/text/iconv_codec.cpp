/*
 * Converts between UTF-16 and other code pages by running iconv over the input in pieces and
 * passing each filled chunk to the sink. Decoding and encoding share one pattern: take this
 * thread's converter, loop until no input is left, put a substitute for what cannot be converted,
 * then flush what the converter still holds. Converters carry state between calls, so they are
 * reset before reuse and after each substitution.
 */
#include "platform/text/iconv_codec.h"

#include <cerrno>
#include <iconv.h>
#include <map>
#include <utility>

namespace {

struct CodePageName {
    unsigned codePage;
    const char* name;
};

// The lookup is a linear search, so order is free. A code page absent here, or whose name
// iconv_open refuses, ends as IconvResult::Unavailable.
constexpr CodePageName kCodePageNames[] = {
    {437, "CP437"},     {850, "CP850"},     {874, "CP874"},       {932, "CP932"},
    {936, "CP936"},     {949, "CP949"},     {950, "CP950"},       {1250, "CP1250"},
    {1251, "CP1251"},   {1253, "CP1253"},   {1254, "CP1254"},     {1255, "CP1255"},
    {1256, "CP1256"},   {1257, "CP1257"},   {1258, "CP1258"},     {1361, "JOHAB"},
    {10000, "MACINTOSH"}, {20127, "ASCII"}, {20866, "KOI8-R"},    {21866, "KOI8-U"},
    {28591, "ISO-8859-1"}, {28592, "ISO-8859-2"}, {28595, "ISO-8859-5"},
    {28597, "ISO-8859-7"}, {28605, "ISO-8859-15"}, {65000, "UTF-7"},
};

constexpr char16_t kDefaultUnicodeChar = u'?';
constexpr char16_t kDefaultUnicodeChar932 = 0x30FB;

// One converter per code page and direction for each thread, closed when
// the thread ends.
class ConverterCache {
public:
    ~ConverterCache() {
        for (auto& entry : converters_) iconv_close(entry.second);
    }
    iconv_t Get(unsigned codePage, bool toUnicode) {
        // The direction is part of the key because an iconv descriptor converts one way only.
        auto key = std::make_pair(codePage, toUnicode);
        auto found = converters_.find(key);
        if (found != converters_.end()) {
            // The call with all nulls returns the converter to its initial state; an earlier
            // conversion may have stopped midway, as a strict decode does on bad input.
            iconv(found->second, nullptr, nullptr, nullptr, nullptr);
            return found->second;
        }
        const char* name = IconvCodePageName(codePage);
        if (!name) return iconv_t(-1);
        // Naming the byte order keeps a byte order mark out of the output. It also means that
        // char16_t must be little-endian in memory.
        iconv_t cd = toUnicode ? iconv_open("UTF-16LE", name) : iconv_open(name, "UTF-16LE");
        // A failed open is not cached, so the next request tries again.
        if (cd != iconv_t(-1)) converters_.emplace(key, cd);
        return cd;
    }

private:
    std::map<std::pair<unsigned, bool>, iconv_t> converters_;
};

// A descriptor must not be used by two threads at once; a cache for each thread avoids a lock.
thread_local ConverterCache tConverters;

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

const char* IconvCodePageName(unsigned codePage) {
    for (const CodePageName& entry : kCodePageNames)
        if (entry.codePage == codePage) return entry.name;
    return nullptr;
}

IconvResult IconvDecode(unsigned codePage, const uint8_t* text, size_t length, bool strict,
                        BoundedSink<char16_t>& sink) {
    iconv_t cd = tConverters.Get(codePage, true);
    if (cd == iconv_t(-1)) return IconvResult::Unavailable;
    char16_t fallback = codePage == 932 ? kDefaultUnicodeChar932 : kDefaultUnicodeChar;
    // iconv's parameter is not const, but it only moves the pointer and does not write to the
    // input.
    char* in = const_cast<char*>(reinterpret_cast<const char*>(text));
    size_t inLeft = length;
    char16_t chunk[256];
    auto flushChunk = [&](char* end) {
        for (char16_t* unit = chunk; reinterpret_cast<char*>(unit) < end; ++unit) sink.Put(*unit);
    };
    while (inLeft > 0) {
        char* out = reinterpret_cast<char*>(chunk);
        size_t outLeft = sizeof chunk;
        size_t done = iconv(cd, &in, &inLeft, &out, &outLeft);
        // errno is saved at once, before the sink's calls could change it.
        int error = errno;
        // Text converted ahead of a bad byte reaches the sink before the strict check, so the sink
        // already holds partial output when Invalid is returned.
        flushChunk(out);
        // E2BIG only means that the chunk is full; in and inLeft have advanced, so the loop
        // resumes where it stopped.
        if (done != size_t(-1) || error == E2BIG) continue;
        // EILSEQ or EINVAL: an undefined byte or a sequence cut by the end.
        if (strict) return IconvResult::Invalid;
        // Exactly one byte is given up for each substitute, so the loop always advances. A lone
        // lead byte 0x81 at the end of code page 932 text becomes one U+30FB and leaves inLeft at
        // 0.
        sink.Put(fallback);
        ++in;
        --inLeft;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    char* out = reinterpret_cast<char*>(chunk);
    size_t outLeft = sizeof chunk;
    iconv(cd, nullptr, nullptr, &out, &outLeft);
    flushChunk(out);
    return IconvResult::Done;
}

IconvResult IconvEncode(unsigned codePage, const char16_t* text, size_t length, char defaultChar,
                        bool& usedDefault, BoundedSink<char>& sink) {
    iconv_t cd = tConverters.Get(codePage, false);
    if (cd == iconv_t(-1)) return IconvResult::Unavailable;
    char* in = const_cast<char*>(reinterpret_cast<const char*>(text));
    // iconv counts bytes, not units, so inLeft stays a multiple of 2 throughout.
    size_t inLeft = length * sizeof(char16_t);
    char chunk[512];
    auto flushChunk = [&](char* end) {
        for (char* byte = chunk; byte < end; ++byte) sink.Put(*byte);
    };
    while (inLeft > 0) {
        char* out = chunk;
        size_t outLeft = sizeof chunk;
        size_t done = iconv(cd, &in, &inLeft, &out, &outLeft);
        int error = errno;
        flushChunk(out);
        if (done != size_t(-1) || error == E2BIG) continue;
        // The unit (or surrogate pair) at the input has no byte form.
        const char16_t* unit = reinterpret_cast<const char16_t*>(in);
        size_t skip = 1;
        // A surrogate pair is one character and gets one substitute: D83D DE00 moves the input by
        // 4 bytes, a lone surrogate by 2. The length test comes first so that unit[1] is not read
        // past the end.
        if (inLeft >= 4 && IsHighSurrogate(unit[0]) && IsLowSurrogate(unit[1])) skip = 2;
        sink.Put(defaultChar);
        // The flag is only ever set here, so the caller must clear it beforehand.
        usedDefault = true;
        in += skip * sizeof(char16_t);
        inLeft -= skip * sizeof(char16_t);
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    char* out = chunk;
    size_t outLeft = sizeof chunk;
    // A null input with a real output makes iconv write any closing sequence, such as the end of
    // an open UTF-7 base64 run.
    iconv(cd, nullptr, nullptr, &out, &outLeft);
    flushChunk(out);
    return IconvResult::Done;
}

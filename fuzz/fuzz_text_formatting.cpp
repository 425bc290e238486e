// Message texts, printf formats and code-page input from the fuzzer:
// FormatMessageArrayW with a bounded argument array into small buffers, the
// printf engine with arguments that are always of the kind it asks for, and
// both code-page conversions into outputs of every small size. The
// sanitizers catch any write past an output.
#include "platform/text/code_pages.h"
#include "platform/text/format_message.h"
#include "platform/text/print_formatter.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// Every argument is a pointer to this text, which also reads safely as a
// narrow text and as any integer.
const char16_t kInsertText[] = u"insert";

void FormatMessageInput(const uint8_t* data, size_t size) {
    if (size < 2) return;
    DWORD count = data[0] % 12;
    DWORD width = data[1] % 3 == 0 ? 0 : data[1] % 3 == 1 ? FORMAT_MESSAGE_MAX_WIDTH_MASK : data[1] % 40;
    std::vector<char16_t> text((size - 2) / 2 + 1, 0);
    std::memcpy(text.data(), data + 2, (size - 2) / 2 * 2);
    uintptr_t arguments[12];
    for (uintptr_t& argument : arguments) argument = reinterpret_cast<uintptr_t>(kInsertText);
    for (DWORD space : {0u, 1u, 7u, 64u}) {
        std::vector<char16_t> buffer(space + 1, 0);
        FormatMessageArrayW(FORMAT_MESSAGE_FROM_STRING | width, text.data(), 0, 0, buffer.data(),
                            space, arguments, count);
    }
}

// Integers and reals come from the input; texts are always kInsertText.
class FuzzArguments final : public PrintArgumentSource {
public:
    FuzzArguments(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    int32_t Int32() override { return int32_t(Next()); }
    int64_t Int64() override { return int64_t(Next()); }
    double Real() override {
        uint64_t bits = Next();
        double value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    const void* Pointer() override { return kInsertText; }

private:
    uint64_t Next() {
        uint64_t value = 0;
        for (int i = 0; i < 8 && size_ > 0; ++i, ++data_, --size_) value = (value << 8) | *data_;
        return value;
    }
    const uint8_t* data_;
    size_t size_;
};

void PrintInput(const uint8_t* data, size_t size) {
    size_t split = size / 2;
    std::vector<char16_t> format(split / 2 + 1, 0);
    std::memcpy(format.data(), data, split / 2 * 2);
    std::vector<char> narrow(data, data + split);
    narrow.push_back(0);
    for (size_t space : {size_t(0), size_t(5), size_t(40)}) {
        std::vector<char16_t> wide(space + 1);
        BoundedSink<char16_t> wideSink{wide.data(), space};
        FuzzArguments wideArguments(data + split, size - split);
        FormatPrint(wideSink, format.data(), wideArguments);
        std::vector<char> bytes(space + 1);
        BoundedSink<char> narrowSink{bytes.data(), space};
        FuzzArguments narrowArguments(data + split, size - split);
        FormatPrint(narrowSink, narrow.data(), narrowArguments);
    }
}

void CodePageInput(const uint8_t* data, size_t size) {
    if (size < 2) return;
    static const UINT kCodePages[] = {1252, CP_UTF8, 932, 936, 1250, 1251, 1255, 1258, 65000};
    UINT cp = kCodePages[data[0] % (sizeof kCodePages / sizeof kCodePages[0])];
    DWORD strict = data[1] & 1 ? MB_ERR_INVALID_CHARS : 0;
    const char* bytes = reinterpret_cast<const char*>(data + 2);
    int length = int(size - 2);
    if (length == 0) return;
    for (int space : {0, 1, 3, 16}) {
        std::vector<char16_t> wide(size_t(space) + 1);
        MultiByteToWideChar(cp, strict, bytes, length, space ? wide.data() : nullptr, space);
        std::vector<char> narrow(size_t(space) + 1);
        int units = length / 2;
        if (units == 0) continue;
        std::vector<char16_t> source(static_cast<size_t>(units));
        std::memcpy(source.data(), bytes, size_t(units) * 2);
        BOOL used = FALSE;
        bool utf = cp == CP_UTF8 || cp == 65000;
        WideCharToMultiByte(cp, 0, source.data(), units, space ? narrow.data() : nullptr, space,
                            nullptr, utf ? nullptr : &used);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    switch (data[0] % 3) {
    case 0: FormatMessageInput(data + 1, size - 1); break;
    case 1: PrintInput(data + 1, size - 1); break;
    default: CodePageInput(data + 1, size - 1); break;
    }
    return 0;
}

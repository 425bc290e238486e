/*
 * Formats printf-style text into a caller's buffer, or only counts it, with the same templates for
 * 8-bit and UTF-16 units. The public functions add no logic: the variadic ones open and close a
 * va_list, and each passes its arguments to PrintCounted, PrintTerminated or MeasureChecked. Those
 * run FormatPrint with a sink for the output and a VaListArguments for the input. The sink's count
 * can exceed its capacity, and the templates compare the two afterwards to tell a complete text
 * from a cut one.
 */
#include "platform/text/format_print.h"

#include "platform/text/print_formatter.h"

#include <climits>
#include <cstdint>

namespace {

// Works on its own va_copy, so reading never moves the caller's list, even where va_list is an
// array type passed by pointer. Each call consumes the next argument, so requests must come in
// argument order and with the type really passed.
class VaListArguments final : public PrintArgumentSource {
public:
    explicit VaListArguments(va_list arguments) { va_copy(list_, arguments); }
    ~VaListArguments() { va_end(list_); }

    int32_t Int32() override { return va_arg(list_, int32_t); }
    int64_t Int64() override { return va_arg(list_, int64_t); }
    double Real() override { return va_arg(list_, double); }
    const void* Pointer() override { return va_arg(list_, const void*); }

private:
    va_list list_;
};

template <class Char>
size_t Measure(const Char* format, va_list arguments) {
    BoundedSink<Char> sink;
    VaListArguments source(arguments);
    FormatPrint(sink, format, source);
    return sink.count;
}

template <class Char>
int MeasureChecked(const Char* format, va_list arguments) {
    if (!format) return -1;
    size_t length = Measure(format, arguments);
    // A length that int cannot hold is reported as -1, like a null format.
    return length > INT_MAX ? -1 : int(length);
}

// The Windows _snprintf contract (see the header).
template <class Char>
int PrintCounted(Char* buffer, size_t count, const Char* format, va_list arguments) {
    if (!format) return -1;
    // Only a null buffer with a count of 0 asks for the length; a null buffer with any other count
    // fails.
    if (!buffer) return count == 0 ? MeasureChecked(format, arguments) : -1;
    BoundedSink<Char> sink{buffer, count};
    VaListArguments source(arguments);
    FormatPrint(sink, format, source);
    if (sink.count > count || sink.count > INT_MAX) return -1;
    // With a count of 4, "abc" gets its terminator and returns 3, "abcd" fills the buffer
    // unterminated and returns 4, and "abcde" has already returned -1.
    if (sink.count < count) buffer[sink.count] = 0;
    return int(sink.count);
}

template <class Char>
int PrintTerminated(Char* buffer, size_t count, const Char* format, va_list arguments) {
    if (!buffer || count == 0 || !format) return -1;
    // One unit is held back for the terminator, and count is at least 1 here, so the subtraction
    // cannot wrap.
    BoundedSink<Char> sink{buffer, count - 1};
    VaListArguments source(arguments);
    FormatPrint(sink, format, source);
    // With a count of 4, "abcd" counts 4 units, so the buffer is closed at index 3 as "abc" and -1
    // is returned.
    if (sink.count >= count || sink.count > INT_MAX) {
        buffer[count - 1] = 0;
        return -1;
    }
    buffer[sink.count] = 0;
    return int(sink.count);
}

}  // namespace

int _vsnwprintf(char16_t* buffer, size_t count, const char16_t* format, va_list arguments) {
    return PrintCounted(buffer, count, format, arguments);
}

int _snwprintf(char16_t* buffer, size_t count, const char16_t* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    int result = PrintCounted(buffer, count, format, arguments);
    va_end(arguments);
    return result;
}

int _vsnprintf(char* buffer, size_t count, const char* format, va_list arguments) {
    return PrintCounted(buffer, count, format, arguments);
}

int _snprintf(char* buffer, size_t count, const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    int result = PrintCounted(buffer, count, format, arguments);
    va_end(arguments);
    return result;
}

int vswprintf_s(char16_t* buffer, size_t count, const char16_t* format, va_list arguments) {
    return PrintTerminated(buffer, count, format, arguments);
}

int swprintf_s(char16_t* buffer, size_t count, const char16_t* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    int result = PrintTerminated(buffer, count, format, arguments);
    va_end(arguments);
    return result;
}

int _vscwprintf(const char16_t* format, va_list arguments) {
    return MeasureChecked(format, arguments);
}

int _scwprintf(const char16_t* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    int result = MeasureChecked(format, arguments);
    va_end(arguments);
    return result;
}

int _vscprintf(const char* format, va_list arguments) { return MeasureChecked(format, arguments); }

int _scprintf(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    int result = MeasureChecked(format, arguments);
    va_end(arguments);
    return result;
}

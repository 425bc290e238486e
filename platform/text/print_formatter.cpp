/*
 * Expands a printf format into a bounded sink. Printer copies plain units and parses what follows
 * each "%" into a ConversionSpec, from which Convert picks the method that takes the value and
 * writes the field. Arguments can only be taken in order, so a width or precision given as "*" is
 * drawn while parsing, before the value itself. Numbers are first built as ASCII by std::to_chars,
 * which ignores the locale, and their full length is known before any padding is put.
 */
#include "platform/text/print_formatter.h"

#include "platform/text/code_page_1252.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Integers treat None, Long and Int32 alike, as 32 bits, and LongLong and Pointer as 64. Wide
// matters only to characters and text; reals ignore the prefix, so LongDouble still takes a plain
// double.
enum class SizePrefix { None, Char, Short, Long, LongLong, Pointer, Int32, LongDouble, Wide };

struct ConversionSpec {
    bool left = false;
    bool plus = false;
    bool blank = false;
    bool alternate = false;
    bool zero = false;
    size_t width = 0;
    // -1 means not given, which differs from 0: "%f" prints six fraction digits, "%.0f" none.
    int precision = -1;
    SizePrefix size = SizePrefix::None;
    // 0 means that the format ended before a conversion letter.
    char conversion = 0;
    // The letter as it stood in the format, for printing an unknown conversion; conversion itself
    // holds "?" for a wide unit beyond ASCII.
    char16_t unit = 0;
};

// A real's text: head, then zeros written as a count, then tail.
struct RealText {
    std::string head;
    // For "%.2000f" head holds 1100 fraction digits and zeros is 900, so long precisions need no
    // long string.
    size_t zeros;
    std::string tail;
};

// Widths and precisions beyond this are taken as this: the sink counts the
// padding without writing it, so the bound only keeps the arithmetic sane.
constexpr size_t kMaxWidth = size_t(1) << 30;
// Digits past these are zeros for every double, so they are padded, not computed.
constexpr int kMaxFixedDigits = 1100;
// No double has more than 767 significant digits, nor more than 1074 after the point, so both
// limits leave the printed value exact.
constexpr int kMaxScientificDigits = 800;

template <class Char>
class Printer {
public:
    Printer(BoundedSink<Char>& sink, PrintArgumentSource& arguments)
        : sink_(sink), arguments_(arguments) {}

    // The format must end in a zero unit. A "%" with nothing complete after it ends the output
    // there, and "%%" reaches the default case of Convert, which prints the second "%".
    void Run(const Char* format) {
        while (*format) {
            if (*format != Char('%')) {
                sink_.Put(*format++);
                continue;
            }
            ++format;
            if (!*format) return;
            ConversionSpec spec;
            format = ParseSpec(format, spec);
            if (!spec.conversion) return;
            Convert(spec);
        }
    }

private:
    static constexpr bool kWideFunction = sizeof(Char) == 2;

    // Leaves format at the first unit that is not a digit. Without digits the result is 0, so
    // "%.f" means precision 0.
    size_t ReadNumber(const Char*& format) {
        size_t value = 0;
        while (*format >= Char('0') && *format <= Char('9')) {
            value = value * 10 + size_t(*format - Char('0'));
            // Clamped at each digit, so the next multiplication starts from at most 1 << 30
            // however long the number is.
            if (value > kMaxWidth) value = kMaxWidth;
            ++format;
        }
        return value;
    }

    // Reads flags, width, precision, size and letter in that fixed order and returns the position
    // after the letter.
    const Char* ParseSpec(const Char* format, ConversionSpec& spec) {
        // Flags may come in any order and repeat. Zeros are taken here before the width is read,
        // so "%010d" is the 0 flag with width 10.
        for (;; ++format) {
            if (*format == Char('-')) spec.left = true;
            else if (*format == Char('+')) spec.plus = true;
            else if (*format == Char(' ')) spec.blank = true;
            else if (*format == Char('#')) spec.alternate = true;
            else if (*format == Char('0')) spec.zero = true;
            else break;
        }
        if (*format == Char('*')) {
            ++format;
            // Held in 64 bits so that the lowest 32-bit value can be negated too. A negative width
            // means left alignment: -8 acts as "-" with width 8.
            int64_t width = arguments_.Int32();
            if (width < 0) {
                spec.left = true;
                width = -width;
            }
            spec.width = size_t(width) > kMaxWidth ? kMaxWidth : size_t(width);
        } else {
            spec.width = ReadNumber(format);
        }
        if (*format == Char('.')) {
            ++format;
            if (*format == Char('*')) {
                ++format;
                int32_t precision = arguments_.Int32();
                // A negative precision argument counts as no precision at all. The upper bound
                // fits an int.
                spec.precision = precision < 0 ? -1 : int(precision > int32_t(kMaxWidth) ? kMaxWidth : precision);
            } else {
                spec.precision = int(ReadNumber(format));
            }
        }
        format = ParseSize(format, spec);
        spec.unit = char16_t(*format);
        if (*format) spec.conversion = char(*format < 0x80 ? *format : '?');
        // Never steps over the terminator, so the caller cannot read beyond the format.
        return *format ? format + 1 : format;
    }

    // Longer prefixes are tested before shorter ones, or "ll" would be read as "l" with the
    // conversion "l". The look-ahead is sound at the end of the format, because a terminator fails
    // the first comparison and stops the second.
    const Char* ParseSize(const Char* format, ConversionSpec& spec) {
        switch (*format) {
        case Char('h'):
            if (format[1] == Char('h')) {
                spec.size = SizePrefix::Char;
                return format + 2;
            }
            spec.size = SizePrefix::Short;
            return format + 1;
        case Char('l'):
            if (format[1] == Char('l')) {
                spec.size = SizePrefix::LongLong;
                return format + 2;
            }
            spec.size = SizePrefix::Long;
            return format + 1;
        case Char('I'):
            if (format[1] == Char('6') && format[2] == Char('4')) {
                spec.size = SizePrefix::LongLong;
                return format + 3;
            }
            if (format[1] == Char('3') && format[2] == Char('2')) {
                spec.size = SizePrefix::Int32;
                return format + 3;
            }
            spec.size = SizePrefix::Pointer;
            return format + 1;
        case Char('j'):
        case Char('z'):
        case Char('t'): spec.size = SizePrefix::Pointer; return format + 1;
        case Char('L'): spec.size = SizePrefix::LongDouble; return format + 1;
        case Char('w'): spec.size = SizePrefix::Wide; return format + 1;
        default: return format;
        }
    }

    // Whether a %c or %s argument is wide, by conversion letter and prefix.
    bool WideArgument(const ConversionSpec& spec) const {
        if (spec.size == SizePrefix::Short) return false;
        if (spec.size == SizePrefix::Long || spec.size == SizePrefix::Wide) return true;
        bool lower = spec.conversion == 'c' || spec.conversion == 's';
        // Without a prefix, lower case means the function's own width and upper case the other: %s
        // is wide in a wide function, and %S is wide in a narrow one.
        return lower == kWideFunction;
    }

    void Convert(const ConversionSpec& spec) {
        switch (spec.conversion) {
        case 'c':
        case 'C': return PutCharacter(spec);
        case 's':
        case 'S': return PutText(spec);
        case 'd':
        case 'i': return PutSigned(spec);
        case 'u':
        case 'o':
        case 'x':
        case 'X': return PutUnsigned(spec);
        case 'p': return PutPointer(spec);
        // The pointer is taken though nothing is stored through it, so that later conversions
        // still get their own arguments.
        case 'n': arguments_.Pointer(); return;
        case 'e':
        case 'E':
        case 'f':
        case 'F':
        case 'g':
        case 'G':
        case 'a':
        case 'A': return PutReal(spec);
        // Takes no argument and ignores flags and width: "%5%" prints a single "%".
        default: sink_.Put(Char(spec.unit)); return;
        }
    }

    // One unit of the other width.
    static Char FromNarrow(char byte) {
        if constexpr (kWideFunction) return Cp1252ToUnicode(uint8_t(byte));
        else return byte;
    }
    static Char FromWide(char16_t unit) {
        if constexpr (kWideFunction) {
            return unit;
        } else {
            int byte = UnicodeToCp1252(unit);
            return byte < 0 ? '?' : char(byte);
        }
    }

    // Puts nothing when the field is already full; a width never shortens. Callers use it before
    // the text, or after it with the "-" flag.
    void PadTo(size_t length, size_t width) {
        if (width > length) sink_.PutRepeated(Char(' '), width - length);
    }

    void PutCharacter(const ConversionSpec& spec) {
        int32_t value = arguments_.Int32();
        // A zero value is put and counted like any other unit; it does not end the output.
        Char unit = WideArgument(spec) ? FromWide(char16_t(value)) : FromNarrow(char(value));
        if (!spec.left) PadTo(1, spec.width);
        sink_.Put(unit);
        if (spec.left) PadTo(1, spec.width);
    }

    template <class Source, class Convert>
    void PutUnits(const Source* text, const ConversionSpec& spec, Convert convert) {
        // The limit is tested before the unit is read, so text with a precision needs no
        // terminator: "%.3s" reads at most three units. Each source unit becomes exactly one
        // output unit, which lets the source length serve for the padding.
        size_t limit = spec.precision < 0 ? SIZE_MAX : size_t(spec.precision);
        size_t length = 0;
        while (length < limit && text[length]) ++length;
        if (!spec.left) PadTo(length, spec.width);
        for (size_t i = 0; i < length; ++i) sink_.Put(convert(text[i]));
        if (spec.left) PadTo(length, spec.width);
    }

    void PutText(const ConversionSpec& spec) {
        const void* pointer = arguments_.Pointer();
        bool wide = WideArgument(spec);
        if (!pointer) {
            static const char kNull[] = "(null)";
            // The substitute is narrow whatever the argument's width, and obeys width and
            // precision: "%.3s" prints "(nu".
            PutUnits(kNull, spec, FromNarrow);
            return;
        }
        if (wide)
            PutUnits(static_cast<const char16_t*>(pointer), spec, FromWide);
        else
            PutUnits(static_cast<const char*>(pointer), spec, FromNarrow);
    }

    // Short sizes cut the 32-bit argument down first, so 300 under "%hhd" prints 44.
    void PutSigned(const ConversionSpec& spec) {
        int64_t value;
        switch (spec.size) {
        case SizePrefix::Char: value = int8_t(arguments_.Int32()); break;
        case SizePrefix::Short: value = int16_t(arguments_.Int32()); break;
        case SizePrefix::LongLong:
        case SizePrefix::Pointer: value = arguments_.Int64(); break;
        default: value = arguments_.Int32(); break;
        }
        // Subtracting as unsigned also works for the lowest 64-bit value, whose magnitude 2^63
        // does not fit int64_t.
        uint64_t magnitude = value < 0 ? uint64_t(0) - uint64_t(value) : uint64_t(value);
        const char* sign = value < 0 ? "-" : spec.plus ? "+" : spec.blank ? " " : "";
        PutInteger(spec, magnitude, 10, sign);
    }

    void PutUnsigned(const ConversionSpec& spec) {
        uint64_t value;
        switch (spec.size) {
        case SizePrefix::Char: value = uint8_t(arguments_.Int32()); break;
        case SizePrefix::Short: value = uint16_t(arguments_.Int32()); break;
        case SizePrefix::LongLong:
        case SizePrefix::Pointer: value = uint64_t(arguments_.Int64()); break;
        default: value = uint32_t(arguments_.Int32()); break;
        }
        int base = spec.conversion == 'o' ? 8 : spec.conversion == 'u' ? 10 : 16;
        const char* prefix = "";
        // Zero gets no "0x", and the prefix follows the case of the letter: 255 prints as "0xff"
        // or "0XFF". The octal form of "#" depends on the final digits, so PutInteger deals with
        // it.
        if (spec.alternate && value != 0 && base == 16) prefix = spec.conversion == 'X' ? "0X" : "0x";
        PutInteger(spec, value, base, prefix);
    }

    void PutPointer(const ConversionSpec& spec) {
        auto value = reinterpret_cast<uintptr_t>(arguments_.Pointer());
        char digits[17];
        // Fills from the last digit back, one hex digit per four bits, so leading zeros come by
        // themselves and a null pointer prints sixteen of them.
        for (int i = 15; i >= 0; --i) {
            digits[i] = "0123456789ABCDEF"[value & 0xF];
            value >>= 4;
        }
        digits[16] = 0;
        PutField(spec, "", digits, 16, false);
    }

    // Lays out blanks, prefix, zeros, digits, blanks. The prefix is a sign or "0x"; keeping it
    // apart lets the zeros go behind it.
    void PutInteger(const ConversionSpec& spec, uint64_t value, int base, const char* prefix) {
        char digits[32];
        auto result = std::to_chars(digits, digits + sizeof digits, value, base);
        size_t length = size_t(result.ptr - digits);
        if (spec.conversion == 'X')
            for (size_t i = 0; i < length; ++i) digits[i] = char(std::toupper(uint8_t(digits[i])));
        // An explicit precision of 0 prints no digits for the value 0, though sign and padding
        // remain.
        if (spec.precision == 0 && value == 0) length = 0;
        size_t precision = spec.precision < 0 ? 0 : size_t(spec.precision);
        // "#" makes octal start with 0 by raising the precision: 8 has the digits "10" and prints
        // "010". A plain 0 already starts with one, and with precision 0, where no digit is left,
        // this puts the single "0" back.
        bool leadingZero = length > 0 && digits[0] == '0';
        if (base == 8 && spec.alternate && !leadingZero && precision <= length)
            precision = length + 1;
        size_t zeros = precision > length ? precision - length : 0;
        size_t prefixLength = std::strlen(prefix);
        size_t total = prefixLength + zeros + length;
        // The 0 flag gives way to "-" and to a precision. "%08d" of -42 has a total of 3, so five
        // zeros make it "-0000042", and no blanks are added below.
        if (spec.zero && !spec.left && spec.precision < 0 && spec.width > total) {
            zeros += spec.width - total;
            total = spec.width;
        }
        if (!spec.left) PadTo(total, spec.width);
        PutAscii(prefix, prefixLength);
        sink_.PutRepeated(Char('0'), zeros);
        PutAscii(digits, length);
        if (spec.left) PadTo(total, spec.width);
    }

    // sign, then body; with the 0 flag, zeros go between them.
    void PutField(const ConversionSpec& spec, const char* sign, const char* body, size_t length,
                  bool zeroPad) {
        // Fixed texts take the same path as reals, with no counted zeros.
        PutField(spec, sign, RealText{std::string(body, length), 0, ""}, zeroPad);
    }

    void PutField(const ConversionSpec& spec, const char* sign, const RealText& body, bool zeroPad) {
        size_t signLength = std::strlen(sign);
        size_t total = signLength + body.head.size() + body.zeros + body.tail.size();
        size_t zeros = 0;
        // zeroPad is false for pointers, infinities and NaNs, which get blanks despite the 0 flag:
        // "%010f" of infinity prints four blanks and "1.#INF".
        if (zeroPad && spec.zero && !spec.left && spec.width > total) zeros = spec.width - total;
        if (!spec.left) PadTo(total + zeros, spec.width);
        PutAscii(sign, signLength);
        sink_.PutRepeated(Char('0'), zeros);
        PutAscii(body.head.data(), body.head.size());
        sink_.PutRepeated(Char('0'), body.zeros);
        PutAscii(body.tail.data(), body.tail.size());
        if (spec.left) PadTo(total + zeros, spec.width);
    }

    void PutAscii(const char* text, size_t length) {
        for (size_t i = 0; i < length; ++i) sink_.Put(Char(uint8_t(text[i])));
    }

    void PutReal(const ConversionSpec& spec) {
        double value = arguments_.Real();
        // Taken from the sign bit, as a comparison with 0 would miss negative zero, which prints
        // "-0.000000".
        bool negative = std::signbit(value);
        const char* sign = negative ? "-" : spec.plus ? "+" : spec.blank ? " " : "";
        double magnitude = std::fabs(value);
        if (std::isnan(value)) {
            // The lengths 6 and 7 must match their texts. A NaN with the sign bit set prints
            // "-1.#IND"; precision and upper case have no effect here.
            PutField(spec, negative ? "-" : sign, negative ? "1.#IND" : "1.#QNAN", negative ? 6 : 7,
                     false);
            return;
        }
        if (std::isinf(value)) {
            PutField(spec, sign, "1.#INF", 6, false);
            return;
        }
        // The body is made from the magnitude, so that PutField can put zeros between sign and
        // digits.
        PutField(spec, sign, RealBody(spec, magnitude), true);
    }

    static RealText RealBody(const ConversionSpec& spec, double magnitude) {
        // Setting bit 0x20 turns an ASCII capital into its small letter, so one chain serves both
        // cases.
        char lower = char(spec.conversion | 0x20);
        bool upper = spec.conversion != lower;
        int precision = spec.precision;
        RealText body;
        // The default of six digits is applied here for f and e only; General and HexReal get the
        // -1 and choose for themselves.
        if (lower == 'f') body = Fixed(magnitude, precision < 0 ? 6 : precision, spec.alternate);
        else if (lower == 'e') body = Scientific(magnitude, precision < 0 ? 6 : precision, spec.alternate);
        else if (lower == 'g') body = General(magnitude, precision, spec.alternate);
        else body = HexReal(magnitude, precision);
        // Done last and on both strings, so "e" in the tail and "0x" in the head change too.
        if (upper) {
            for (char& c : body.head) c = char(std::toupper(uint8_t(c)));
            for (char& c : body.tail) c = char(std::toupper(uint8_t(c)));
        }
        return body;
    }

    static RealText Fixed(double magnitude, int precision, bool alternate) {
        int computed = precision > kMaxFixedDigits ? kMaxFixedDigits : precision;
        // The largest double has 309 digits before the point; 320 covers these and the point, so
        // to_chars has room for every finite value.
        std::string text(320 + size_t(computed), '\0');
        auto result = std::to_chars(text.data(), text.data() + text.size(), magnitude,
                                    std::chars_format::fixed, computed);
        text.resize(size_t(result.ptr - text.data()));
        // With precision 0 to_chars writes no point; "%#.0f" of 3 must still give "3.".
        if (precision == 0 && alternate) text.push_back('.');
        return {text, size_t(precision - computed), ""};
    }

    // Mantissa and exponent of to_chars' scientific form, exponent widened to three digits.
    static RealText Scientific(double magnitude, int precision, bool alternate) {
        int computed = precision > kMaxScientificDigits ? kMaxScientificDigits : precision;
        // The 16 spare units hold the first digit, the point and an exponent as long as "e-308".
        std::string text(size_t(computed) + 16, '\0');
        auto result = std::to_chars(text.data(), text.data() + text.size(), magnitude,
                                    std::chars_format::scientific, computed);
        text.resize(size_t(result.ptr - text.data()));
        size_t e = text.find('e');
        std::string mantissa = text.substr(0, e);
        if (precision == 0 && alternate) mantissa.push_back('.');
        // Missing digits belong to the mantissa, ahead of the exponent: "%.900e" gives 800
        // computed digits, 100 counted zeros, then the tail.
        return {mantissa, size_t(precision - computed), WideExponent(text.substr(e + 1))};
    }

    // Takes the sign and at least two digits that follow the "e": "+05" becomes "e+005", while
    // "-308" keeps its length.
    static std::string WideExponent(const std::string& exponent) {
        std::string digits = exponent.substr(1);
        while (digits.size() < 3) digits.insert(digits.begin(), '0');
        return "e" + exponent.substr(0, 1) + digits;
    }

    // The exponent after rounding, read back from the printed form. 999999.7 with six digits
    // rounds to 1.00000e+06 and gives 6, where a logarithm would give 5 and General would choose
    // the wrong form.
    static int DecimalExponent(double magnitude, int significant) {
        std::string text(size_t(significant) + 16, '\0');
        auto result = std::to_chars(text.data(), text.data() + text.size(), magnitude,
                                    std::chars_format::scientific, significant - 1);
        text.resize(size_t(result.ptr - text.data()));
        return std::atoi(text.c_str() + text.find('e') + 1);
    }

    // Precisions are capped here, so no padding zeros are left over.
    static RealText General(double magnitude, int precision, bool alternate) {
        // Precision counts significant digits here, and 0 is taken as 1.
        int significant = precision < 0 ? 6 : precision == 0 ? 1 : precision;
        if (significant > kMaxScientificDigits) significant = kMaxScientificDigits;
        int exponent = magnitude == 0 ? 0 : DecimalExponent(magnitude, significant);
        // 1234.5 with six digits has exponent 3, so Fixed gets 2 fraction digits and writes
        // "1234.50", trimmed below to "1234.5". The exponent is at least -4 on this path, so Fixed
        // is asked for at most 803 digits, under its own limit.
        RealText text = exponent < significant && exponent >= -4
                            ? Fixed(magnitude, significant - 1 - exponent, alternate)
                            : Scientific(magnitude, significant - 1, alternate);
        if (alternate) return text;
        std::string& mantissa = text.head;
        // Zeros are dropped only behind a point, or "100" would shrink to "1". The exponent sits
        // in the tail, out of reach.
        if (mantissa.find('.') != std::string::npos) {
            while (mantissa.back() == '0') mantissa.pop_back();
            if (mantissa.back() == '.') mantissa.pop_back();
        }
        return text;
    }

    // to_chars leaves out "0x", so it is added here. Thirteen hex digits cover the 52 fraction
    // bits of a double; a precision of 20 adds seven counted zeros before the "p". Without a
    // precision the shortest exact form is used.
    static RealText HexReal(double magnitude, int precision) {
        char text[64];
        auto result = precision < 0
                          ? std::to_chars(text, text + sizeof text, magnitude, std::chars_format::hex)
                          : std::to_chars(text, text + sizeof text, magnitude,
                                          std::chars_format::hex, precision > 13 ? 13 : precision);
        std::string body(text, result.ptr);
        size_t p = body.find('p');
        return {"0x" + body.substr(0, p), precision > 13 ? size_t(precision - 13) : 0, body.substr(p)};
    }

    BoundedSink<Char>& sink_;
    PrintArgumentSource& arguments_;
};

}  // namespace

// Puts no terminator. Afterwards sink.count has grown by the full length of the output, including
// what was not stored.
template <class Char>
void FormatPrint(BoundedSink<Char>& sink, const Char* format, PrintArgumentSource& arguments) {
    Printer<Char>(sink, arguments).Run(format);
}

// The template's body is visible only here, so these two instantiations answer the extern
// declarations in the header. Another unit type needs a line in both places.
template void FormatPrint<char>(BoundedSink<char>&, const char*, PrintArgumentSource&);
template void FormatPrint<char16_t>(BoundedSink<char16_t>&, const char16_t*, PrintArgumentSource&);

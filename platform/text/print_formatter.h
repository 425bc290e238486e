// The engine of the printf family, with the Windows C library's rules for
// both widths: in wide functions %s and %c are wide and %S and %C narrow
// (the other way round in narrow ones), h forces narrow and l or w wide;
// l is 32 bits, ll, I64, I, z, t and j are 64 bits, I32 is 32 bits; %p is
// sixteen upper-case hex digits; %n writes nothing; exponents have at least
// three digits ("1.000000e+000"); infinities and NaNs print as "1.#INF",
// "-1.#INF" and "1.#QNAN"; an unknown conversion prints its letter.
// Numbers always use the C locale. Narrow text meets wide text through code
// page 1252 ("?" for what it lacks). Output goes to a bounded sink that only
// counts what does not fit, so no format or argument writes past it and a
// huge width costs no time.
#pragma once
#include "platform/text/text_sink.h"

#include <cstdint>

// Where the engine takes its arguments from, in order.
class PrintArgumentSource {
public:
    virtual int32_t Int32() = 0;
    virtual int64_t Int64() = 0;
    virtual double Real() = 0;
    virtual const void* Pointer() = 0;

protected:
    ~PrintArgumentSource() = default;
};

template <class Char>
void FormatPrint(BoundedSink<Char>& sink, const Char* format, PrintArgumentSource& arguments);

extern template void FormatPrint<char>(BoundedSink<char>&, const char*, PrintArgumentSource&);
extern template void FormatPrint<char16_t>(BoundedSink<char16_t>&, const char16_t*,
                                           PrintArgumentSource&);

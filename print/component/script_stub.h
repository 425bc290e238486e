// The script-function stub: one template for the 178 syntaxes that have a
// handler. It reads each payload the argument array points to in the type
// of the implementation's parameter (B bool, I int32_t, R double, S text,
// Y a byte string shared for the call, M an image handle, F a font value),
// calls the implementation on the component proxy, and hands its result to
// the call object by result code: 1 and 8 a word, 12 a double, 19 a VM
// string (released by the stub after the hand-over), 31 a value cell (the
// stub's own destroyed after it); no result calls nothing. The call starts
// with the component's error cleared.
#pragma once
#include <cstdint>
#include <cstring>
#include <tuple>
#include <type_traits>

#include "abi/call_record.h"
#include "abi/component_proxy.h"
#include "abi/vm_call_object.h"
#include "abi/font_value.h"
#include "frame/memory/script_string.h"
#include "print/component/print_calls.h"
#include "print/component/print_proxy.h"

namespace print {

enum ResultCode : uint32_t { kResultTruth = 1, kResultInteger = 8, kResultReal = 12, kResultString = 19,
                             kResultCell = 31 };

template <typename T>
T Payload(void* argument);

// Words and reals, read byte by byte from wherever the VM put them.
template <typename T>
T Copied(void* argument) {
    T value;
    std::memcpy(&value, argument, sizeof value);
    return value;
}
template <>
inline int32_t Payload<int32_t>(void* argument) { return Copied<int32_t>(argument); }
template <>
inline uint32_t Payload<uint32_t>(void* argument) { return Copied<uint32_t>(argument); }
template <>
inline double Payload<double>(void* argument) { return Copied<double>(argument); }
template <>
inline bool Payload<bool>(void* argument) { return Copied<uint32_t>(argument) != 0; }
template <>
inline const char16_t* Payload<const char16_t*>(void* argument) {
    return argument ? static_cast<const char16_t*>(argument) : u"";
}
template <>
inline const cabi::FontValue* Payload<const cabi::FontValue*>(void* argument) {
    return static_cast<const cabi::FontValue*>(argument);
}
template <>
inline ImageValue Payload<ImageValue>(void* argument) {
    return ImageValue{Payload<uint32_t>(argument)};
}
// The argument points to the VM's byte-buffer handle; the copy shares it.
template <>
inline Bytes Payload<Bytes>(void* argument) {
    frame::CXScriptBuffer borrowed;
    if (argument) borrowed.AttachData(*static_cast<void**>(argument));
    Bytes shared{borrowed};
    borrowed.Detach();
    return shared;
}

inline void HandOver(cabi::CallRecord* call, const void* result, uint32_t code) {
    if (call && call->callObject)
        static_cast<cabi::VMCallObject*>(call->callObject)->SetCallResult(call->callHandle, result, code);
}

inline void HandResult(cabi::CallRecord* call, bool value) {
    const uint32_t word = value ? 1 : 0;
    HandOver(call, &word, kResultTruth);
}
inline void HandResult(cabi::CallRecord* call, int32_t value) { HandOver(call, &value, kResultInteger); }
inline void HandResult(cabi::CallRecord* call, double value) { HandOver(call, &value, kResultReal); }
inline void HandResult(cabi::CallRecord* call, const CXString& text) {
    const frame::CXScriptString string(text.GetText());
    const char16_t* handle = string.Text();
    HandOver(call, &handle, kResultString);
}
inline void HandResult(cabi::CallRecord* call, const CXValue& cell) { HandOver(call, &cell, kResultCell); }

template <typename R, typename... A, size_t... I>
void RunStub(R (*implementation)(PrintComponentProxy&, A...), cabi::CallRecord* call, PrintComponentProxy& proxy,
             void** args, std::index_sequence<I...>) {
    std::tuple<std::decay_t<A>...> payloads{Payload<std::decay_t<A>>(args[I])...};
    if constexpr (std::is_void_v<R>) {
        std::apply([&](auto&... values) { implementation(proxy, values...); }, payloads);
    } else {
        const R result = std::apply([&](auto&... values) { return implementation(proxy, values...); }, payloads);
        HandResult(call, result);
    }
}

template <typename F>
struct ArgumentsOf;
template <typename R, typename... A>
struct ArgumentsOf<R (*)(PrintComponentProxy&, A...)> {
    using type = std::tuple<A...>;
};

template <auto Implementation>
uint32_t Stub(void* record, void* object, void** args) {
    auto* proxy = static_cast<PrintComponentProxy*>(static_cast<cabi::ComponentProxy*>(object));
    if (!proxy) return 0;
    proxy->StartScriptCall();
    RunStub(Implementation, static_cast<cabi::CallRecord*>(record), *proxy, args,
            std::make_index_sequence<std::tuple_size_v<typename ArgumentsOf<decltype(Implementation)>::type>>());
    return 0;
}

}  // namespace print

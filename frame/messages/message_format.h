// Message texts formatted with inserts in the FormatMessageW syntax ("%1",
// "%1!u!"). Inserts are passed with their count, so that a text naming more
// inserts than were given keeps the extra ones as they stand.
#pragma once
#include <array>
#include <concepts>
#include <cstdint>

class CXString;

namespace frame {

class MessageInserts {
public:
    static constexpr uint32_t kMaxInserts = 16;

    MessageInserts() = default;
    template <typename... Args>
    explicit MessageInserts(Args... args) : values_{Word(args)...}, count_(sizeof...(Args)) {
        static_assert(sizeof...(Args) <= kMaxInserts);
    }

    const uintptr_t* Values() const { return values_.data(); }
    uint32_t Count() const { return count_; }

private:
    template <std::integral T>
    static uintptr_t Word(T value) { return uintptr_t(value); }
    template <typename T>
    static uintptr_t Word(const T* pointer) { return reinterpret_cast<uintptr_t>(pointer); }

    std::array<uintptr_t, kMaxInserts> values_{};
    uint32_t count_ = 0;
};

// Into a string: the length, 0 on failure (the string is then emptied).
int32_t nFormatMessageText(const char16_t* format, CXString& out, const MessageInserts& inserts);
// Into a buffer the system allocates (release it with LocalFree).
int32_t nFormatMessageToBuffer(const char16_t* format, char16_t** out,
                               const MessageInserts& inserts);

// The text of a message number, formatted.
int32_t bFormatMessageIdList(uint32_t number, CXString& out, const MessageInserts& inserts);
int32_t nFormatMessageIdArgs(uint32_t number, char16_t** out, const MessageInserts& inserts);

template <typename... Args>
int32_t bFormatMessageIdV(uint32_t number, CXString& out, Args... inserts) {
    return bFormatMessageIdList(number, out, MessageInserts(inserts...));
}

template <typename... Args>
int32_t nFormatMessageId(uint32_t number, char16_t** out, Args... inserts) {
    return nFormatMessageIdArgs(number, out, MessageInserts(inserts...));
}

}  // namespace frame

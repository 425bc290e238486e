// The compiler's error codes: each row gives a code its severity, the id of
// its message text and the flags its error object carries.
#pragma once
#include <cstdint>

namespace compiler {

enum class Severity : uint32_t { Information = 0, Warning = 1, Error = 2 };

inline constexpr uint32_t kInformationFlags = 0x20000001;
inline constexpr uint32_t kWarningFlags = 0x40000001;
inline constexpr uint32_t kErrorFlags = 0x80000001;
// The class of errors that are raised when the code runs.
inline constexpr uint32_t kRunTimeErrorClass = 0x80000040;

struct ErrorRow {
    uint32_t code;
    Severity kind;
    uint32_t messageId;
    uint32_t flags;
};

// In ascending code order, ended by a row whose code is 0.
extern const ErrorRow kErrorTable[];
extern const uint32_t kErrorTableRows;

// The row of a code, by a scan from the first row; null for 0 or an unknown code.
const ErrorRow* FindErrorRow(uint32_t code);

namespace error {
inline constexpr uint32_t kSyntaxUnavailable = 55;
inline constexpr uint32_t kUnknownIdentifier = 301;
inline constexpr uint32_t kUnknownIdentifierTolerated = 309;
inline constexpr uint32_t kMissingReturnValue = 838;
inline constexpr uint32_t kFunctionRemoved = 2106;
inline constexpr uint32_t kSixteenBitCall = 2107;
inline constexpr uint32_t kFunctionRemovedToo = 2109;
inline constexpr uint32_t kFunctionReplaced = 2111;
}  // namespace error

// Message ids the reporter uses beside the table's.
namespace message {
inline constexpr uint32_t kIncludedFilePrefix = 1181;
}  // namespace message

}  // namespace compiler

// Checks that a printf-style format taken from a message text asks for
// exactly the arguments its caller passes, so that a text from the VM or
// the catalogue can never read arguments that are not there.
#pragma once

namespace frame {

// `kinds`: one letter per argument, 's' a UTF-16 text, 'd' a 32-bit
// integer. Accepts "%%", flags, decimal widths and precisions; rejects "*",
// size prefixes and every other conversion.
bool PrintfFormatMatches(const char16_t* format, const char* kinds);

}  // namespace frame

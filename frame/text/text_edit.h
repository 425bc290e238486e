// In-place edits and rewrites of NUL-terminated UTF-16 texts.
#pragma once
#include <cstdint>

namespace frame {

void TrimSpace(char16_t* text);
void TrimLeftSpace(char16_t* text);
void TrimRightSpace(char16_t* text);
void TrimChar(char16_t* text, char16_t unit);
void TrimLeftChar(char16_t* text, char16_t unit);
void TrimRightChar(char16_t* text, char16_t unit);
void RemoveSpaces(char16_t* text);

// Pads with the unit up to size - 1 units, cutting a longer text there; a
// size of 0 leaves the text untouched.
void PadText(char16_t* text, int32_t size, char16_t unit);
void PadText8(char* text, int32_t size, char unit);

// Modes: 0 keep the head, 1 head and tail around the ellipsis, 2 keep the tail.
// The output needs max + 1 units; nothing is written when max is below 3.
void AbbreviateText(char16_t* out, const char16_t* text, int32_t max, int32_t mode);

const char16_t* pFindLastOf(const char16_t* text, const char16_t* set);
char16_t* pReplaceAllAlloc(const char16_t* text, const char16_t* before, const char16_t* after);

}  // namespace frame

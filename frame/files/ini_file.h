// Profile files: string and integer values by section and key in 8-bit INI
// files, read and written in place. Lines end with CR LF; sections start
// with "[name]"; entries are written "key = value"; ";" starts a comment.
// Reading ignores case, writing matches sections and keys exactly.
#pragma once
#include <cstdint>
#include <cstdio>

class CXOsFile;
class CXStringA;

namespace frame {

int32_t nGetPrivateProfileString(const char16_t* section, const char16_t* key, const char16_t* fallback,
                                 char16_t* out, uint32_t size, const char16_t* path);
int32_t nGetProfileString(const char16_t* section, const char16_t* key, const char16_t* fallback, char16_t* out,
                          uint32_t size);
int32_t nGetPrivateProfileInt(const char16_t* section, const char16_t* key, int32_t fallback, const char16_t* path);
int32_t nGetProfileInt(const char16_t* section, const char16_t* key, int32_t fallback);
int32_t bWritePrivateProfileString(const char16_t* section, const char16_t* key, const char16_t* value,
                                   const char16_t* path);
int32_t bWriteProfileString(const char16_t* section, const char16_t* key, const char16_t* value);
int32_t bDefaultIniPath(char16_t* buffer);

int32_t nGetPrivateProfileString8(const char* section, const char* key, const char* fallback, char* out,
                                  uint32_t size, const char16_t* path);
int32_t bWritePrivateProfileString8(const char* section, const char* key, const char* value, const char16_t* path);

// One line up to CR LF, read in 80-byte pieces: the bytes consumed, -1
// when nothing could be read.
int32_t nReadIniLine(CXStringA& line, int32_t* length, CXOsFile& file);
int32_t nReadStreamLine(CXStringA& line, int32_t* length, FILE* stream);
// Bounded copy and append of 8-bit text (count -1: the whole text); always
// terminated within size; the bytes copied.
int32_t nCopyText8(char* out, uint32_t size, const char* text, int32_t count);
int32_t nAppendText8(char* out, uint32_t size, const char* text, int32_t count);

} // namespace frame

// Input sources: the compile's input as a code page 1252 byte stream, led
// by a marker line (a compile-kind keyword, then CR LF).
#pragma once
#include <cstdint>
#include <string>

class CXOsFile;

namespace compiler {

class InputSource {
public:
    explicit InputSource(std::string marker) : marker_(std::move(marker)) {}
    InputSource(const InputSource&) = delete;
    InputSource& operator=(const InputSource&) = delete;
    virtual ~InputSource() = default;

    // Bytes placed in the buffer; 0 at the end.
    virtual int32_t Read(char* buffer, uint32_t capacity) = 0;

protected:
    // The marker line when it is still pending (0 when it is not or does not fit).
    int32_t ReadMarker(char* buffer, uint32_t capacity);
    bool markerPending_ = true;

private:
    std::string marker_;
};

class StringSource : public InputSource {
public:
    StringSource(std::string marker, std::string text) : InputSource(std::move(marker)), text_(std::move(text)) {}
    int32_t Read(char* buffer, uint32_t capacity) override;

private:
    std::string text_;
    size_t position_ = 0;
};

// A file ends with one extra CR LF; a failed read ends the input.
class FileSource : public InputSource {
public:
    explicit FileSource(std::string marker);
    ~FileSource() override;

    // The name as given, else joined with the first directory, else with the second.
    bool Open(const char16_t* name, const char16_t* firstDirectory, const char16_t* secondDirectory);
    int32_t Read(char* buffer, uint32_t capacity) override;

private:
    bool OpenExisting(const std::u16string& path);

    CXOsFile* file_ = nullptr;
    bool endReached_ = false;
};

// UTF-16 to code page 1252; characters the code page lacks become '?'.
std::string To1252(const char16_t* text, int32_t length = -1);

}  // namespace compiler

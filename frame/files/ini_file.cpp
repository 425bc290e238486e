#include "frame/files/ini_file.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "frame/files/os_file.h"
#include "frame/support/number_text.h"
#include "frame/text/cx_string_a.h"
#include "platform/files/file_api.h"
#include "platform/text/code_pages.h"

namespace frame {
namespace {

constexpr uint32_t kPieceBytes = 80;
constexpr char16_t kDefaultIni[] = u"\\Windows\\win.ini";
constexpr uint32_t kShare = FILE_SHARE_READ | FILE_SHARE_WRITE;

struct Ansi {
    explicit Ansi(const char16_t* text) : bytes(text ? pWideToAnsiAlloc(text, -1) : nullptr) {}
    ~Ansi() { std::free(bytes); }
    char* bytes;
};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsAlnum8(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

std::string LeftTrimmed(const char* text) {
    while (*text && std::isspace(static_cast<unsigned char>(*text)))
        ++text;
    return text;
}

bool StartsWith(const std::string& text, const std::string& head, bool ignoreCase) {
    if (text.size() < head.size())
        return false;
    return ignoreCase ? strncasecmp(text.c_str(), head.c_str(), head.size()) == 0
                      : text.compare(0, head.size(), head) == 0;
}

bool IsHeader(const std::string& line) { return !line.empty() && line[0] == '[' && line.find(']') != std::string::npos; }

// A line holding `key`: it begins with it, goes on, and the next character
// is no letter or digit.
bool IsKeyLine(const std::string& line, const std::string& key, bool ignoreCase) {
    return StartsWith(line, key, ignoreCase) && line.size() > key.size() && !IsAlnum8(line[key.size()]);
}

class OpenFile {
public:
    OpenFile(const char16_t* path, uint32_t access, uint32_t creation) : file_(new CXOsFile) {
        file_->AddRef();
        open_ = file_->Open(path, access, kShare, creation, FILE_FLAG_RANDOM_ACCESS, nullptr);
    }
    ~OpenFile() {
        file_->Close();
        file_->Release();
    }
    bool IsOpen() const { return open_; }
    CXOsFile& operator*() { return *file_; }

private:
    CXOsFile* file_;
    bool open_;
};

int32_t Fallback(const char* fallback, char* out, uint32_t size) {
    return fallback ? nCopyText8(out, size, fallback, -1) : 0;
}

std::string Entry(const char* key, const char* value) { return std::string(key) + " = " + value + "\r\n"; }

// Replaces the bytes from start to end with `text`, keeping what follows.
int32_t bReplaceIniRange(CXOsFile& file, uint64_t start, uint64_t end, const std::string& text) {
    int64_t size = file.GetSize();
    if (size < 0 || uint64_t(size) < end)
        return 0;
    std::vector<char> rest;
    try {
        rest.resize(size_t(uint64_t(size) - end));
    } catch (...) {
        return 0;
    }
    uint32_t got = 0, put = 0;
    if (!rest.empty() && (!file.ReadAt(end, rest.data(), uint32_t(rest.size()), &got) || got != rest.size()))
        return 0;
    if (!file.Seek(int64_t(start), FILE_BEGIN))
        return 0;
    if (!text.empty() && (!file.Write(text.data(), uint32_t(text.size()), &put) || put != text.size()))
        return 0;
    if (!rest.empty() && (!file.Write(rest.data(), uint32_t(rest.size()), &put) || put != rest.size()))
        return 0;
    return file.SetEnd(int64_t(file.GetPosition()), 0);
}

// Writes at the end, after a CR LF when the last line has none.
int32_t AppendText(CXOsFile& file, std::string text) {
    int64_t size = file.GetSize();
    if (size < 0)
        return 0;
    if (size >= 1) {
        char last[2] = {};
        uint32_t got = 0;
        uint64_t from = size >= 2 ? uint64_t(size) - 2 : 0;
        file.ReadAt(from, last, uint32_t(uint64_t(size) - from), &got);
        bool endsWithCrLf = got == 2 && last[0] == '\r' && last[1] == '\n';
        if (!endsWithCrLf)
            text = "\r\n" + text;
    }
    uint32_t put = 0;
    return file.WriteAt(uint64_t(size), text.data(), uint32_t(text.size()), &put) && put == text.size();
}

} // namespace

int32_t nCopyText8(char* out, uint32_t size, const char* text, int32_t count) {
    if (!out || size == 0)
        return 0;
    out[0] = 0;
    return nAppendText8(out, size, text, count);
}

int32_t nAppendText8(char* out, uint32_t size, const char* text, int32_t count) {
    if (!out || size == 0)
        return 0;
    size_t have = strnlen(out, size - 1);
    size_t n = text ? std::strlen(text) : 0;
    if (count >= 0 && size_t(count) < n)
        n = size_t(count);
    if (n > size - 1 - have)
        n = size - 1 - have;
    if (n)
        std::memcpy(out + have, text, n);
    out[have + n] = 0;
    return int32_t(n);
}

int32_t nReadIniLine(CXStringA& line, int32_t* length, CXOsFile& file) {
    line.Empty();
    uint64_t before = file.GetPosition();
    bool any = false;
    std::string collected;
    for (;;) {
        char piece[kPieceBytes];
        uint32_t got = 0;
        if (!file.Read(piece, kPieceBytes, &got))
            break;
        if (got == 0)
            break;
        any = true;
        std::string_view text(piece, got);
        if (!collected.empty() && collected.back() == '\r' && piece[0] == '\n') {
            collected.pop_back();
            file.Seek(int64_t(before + collected.size() + 2), FILE_BEGIN);
            break;
        }
        size_t end = text.find("\r\n");
        if (end != std::string_view::npos) {
            collected.append(text.substr(0, end));
            int64_t back = int64_t(end + 2) - int64_t(got);
            if (!file.Seek(back, FILE_CURRENT) && !file.Seek(int64_t(before + collected.size() + 2), FILE_BEGIN))
                return -1;
            break;
        }
        collected.append(text);
        if (got < kPieceBytes)
            break;
    }
    if (!any)
        return -1;
    line.AssignN(collected.data(), int32_t(collected.size()));
    if (length)
        *length = int32_t(collected.size());
    return int32_t(file.GetPosition() - before);
}

int32_t nReadStreamLine(CXStringA& line, int32_t* length, FILE* stream) {
    line.Empty();
    std::string collected;
    bool any = false;
    for (;;) {
        char piece[kPieceBytes];
        size_t got = std::fread(piece, 1, kPieceBytes, stream);
        if (got == 0)
            break;
        any = true;
        std::string_view text(piece, got);
        size_t end = text.find("\r\n");
        if (end != std::string_view::npos) {
            collected.append(text.substr(0, end));
            std::fseek(stream, long(end + 2) - long(got), SEEK_CUR);
            line.AssignN(collected.data(), int32_t(collected.size()));
            if (length)
                *length = int32_t(collected.size());
            return 1;
        }
        collected.append(text);
        if (got < kPieceBytes) {
            line.AssignN(collected.data(), int32_t(collected.size()));
            if (length)
                *length = int32_t(collected.size());
            return 1;
        }
    }
    if (!any)
        return -1;
    line.AssignN(collected.data(), int32_t(collected.size()));
    if (length)
        *length = int32_t(collected.size());
    return int32_t(collected.size());
}

int32_t nGetPrivateProfileString8(const char* section, const char* key, const char* fallback, char* out,
                                  uint32_t size, const char16_t* path) {
    if (!out || size == 0)
        return 0;
    out[0] = 0;
    OpenFile file(path, GENERIC_READ, OPEN_EXISTING);
    if (!file.IsOpen())
        return Fallback(fallback, out, size);
    CXStringA raw;
    int32_t length = 0;
    if (!section || !*section) {
        while (nReadIniLine(raw, &length, *file) >= 0) {
            std::string line = LeftTrimmed(raw.GetText());
            if (!IsHeader(line))
                continue;
            nAppendText8(out, size, line.c_str() + 1, int32_t(line.find(']') - 1));
            nAppendText8(out, size, "\r\n", -1);
        }
        return int32_t(std::strlen(out));
    }
    std::string header = std::string("[") + section + "]";
    bool inSection = false;
    while (!inSection && nReadIniLine(raw, &length, *file) >= 0)
        inSection = StartsWith(LeftTrimmed(raw.GetText()), header, true);
    if (!inSection)
        return Fallback(fallback, out, size);
    bool listed = false;
    while (nReadIniLine(raw, &length, *file) >= 0) {
        std::string line = LeftTrimmed(raw.GetText());
        if (IsHeader(line))
            break;
        if (line.empty() || line[0] == ';')
            continue;
        size_t equals = line.find('=');
        if (equals == std::string::npos)
            continue;
        if (key && *key) {
            if (!IsKeyLine(line, key, true))
                continue;
            size_t value = equals + 1;
            while (value < line.size() && IsBlank(line[value]))
                ++value;
            nAppendText8(out, size, line.c_str() + value, -1);
            return int32_t(std::strlen(out));
        }
        std::string name = line.substr(0, equals);
        while (!name.empty() && std::isspace(static_cast<unsigned char>(name.back())))
            name.pop_back();
        nAppendText8(out, size, name.c_str(), -1);
        nAppendText8(out, size, "\r\n", -1);
        listed = true;
    }
    if (listed)
        return int32_t(std::strlen(out));
    return Fallback(fallback, out, size);
}

int32_t bWritePrivateProfileString8(const char* section, const char* key, const char* value, const char16_t* path) {
    if (!section)
        return 0;
    OpenFile file(path, GENERIC_READ | GENERIC_WRITE, OPEN_ALWAYS);
    if (!file.IsOpen())
        return 0;
    CXOsFile& f = *file;
    std::string header = std::string("[") + section + "]";
    CXStringA raw;
    int32_t length = 0;
    bool found = false;
    while (!found && nReadIniLine(raw, &length, f) >= 0)
        found = StartsWith(raw.GetText(), header, false);
    bool hasKey = key && *key;
    if (!found) {
        if (!hasKey)
            return 1;
        return AppendText(f, header + "\r\n" + (value ? Entry(key, value) : std::string()));
    }
    uint64_t bodyStart = f.GetPosition();
    for (;;) {
        uint64_t lineStart = f.GetPosition();
        if (nReadIniLine(raw, &length, f) < 0) {
            if (!hasKey)
                return bReplaceIniRange(f, bodyStart, lineStart, "");
            return value ? AppendText(f, Entry(key, value)) : 1;
        }
        std::string line = raw.GetText();
        if (!hasKey) {
            if (IsHeader(line))
                return bReplaceIniRange(f, bodyStart, lineStart, "");
            continue;
        }
        if (IsKeyLine(line, key, false))
            return bReplaceIniRange(f, lineStart, f.GetPosition(), value ? Entry(key, value) : "");
        bool blank = line.empty() || line[0] == '\r' || line[0] == '\n';
        if (line[0] == '[' || blank)
            return bReplaceIniRange(f, lineStart, lineStart, value ? Entry(key, value) : "");
    }
}

namespace {

// The 8-bit result back in UTF-16 through the default code page.
int32_t Widen(const char* text, char16_t* out, uint32_t size) {
    if (size == 0)
        return 0;
    int n = MultiByteToWideChar(CP_ACP, 0, text, -1, out, int(size));
    if (n <= 0) {
        out[size - 1] = 0;
        MultiByteToWideChar(CP_ACP, 0, text, int(size - 1), out, int(size - 1));
        return int32_t(std::char_traits<char16_t>::length(out));
    }
    return n - 1;
}

} // namespace

int32_t nGetPrivateProfileString(const char16_t* section, const char16_t* key, const char16_t* fallback,
                                 char16_t* out, uint32_t size, const char16_t* path) {
    if (!out || size == 0)
        return 0;
    Ansi s(section), k(key), d(fallback);
    std::vector<char> buffer(size_t(size) + 1);
    int32_t result = nGetPrivateProfileString8(s.bytes, k.bytes, d.bytes, buffer.data(), size + 1, path);
    buffer[size] = 0;
    Widen(buffer.data(), out, size);
    return result;
}

int32_t nGetProfileString(const char16_t* section, const char16_t* key, const char16_t* fallback, char16_t* out,
                          uint32_t size) {
    return nGetPrivateProfileString(section, key, fallback, out, size, kDefaultIni);
}

int32_t nGetPrivateProfileInt(const char16_t* section, const char16_t* key, int32_t fallback, const char16_t* path) {
    char16_t text[20], def[20];
    std::string digits = std::to_string(fallback);
    for (size_t i = 0; i <= digits.size(); ++i)
        def[i] = char16_t(digits.c_str()[i]);
    if (nGetPrivateProfileString(section, key, def, text, 20, path) == 0)
        return fallback;
    std::string narrow;
    for (const char16_t* p = text; *p && *p < 128; ++p)
        narrow += char(*p);
    return int32_t(std::strtol(narrow.c_str(), nullptr, 10));
}

int32_t nGetProfileInt(const char16_t* section, const char16_t* key, int32_t fallback) {
    return nGetPrivateProfileInt(section, key, fallback, kDefaultIni);
}

int32_t bWritePrivateProfileString(const char16_t* section, const char16_t* key, const char16_t* value,
                                   const char16_t* path) {
    Ansi s(section), k(key), v(value);
    return bWritePrivateProfileString8(s.bytes, k.bytes, v.bytes, path);
}

int32_t bWriteProfileString(const char16_t* section, const char16_t* key, const char16_t* value) {
    return bWritePrivateProfileString(section, key, value, kDefaultIni);
}

int32_t bDefaultIniPath(char16_t* buffer) {
    std::memcpy(buffer, kDefaultIni, sizeof(kDefaultIni));
    return 1;
}

} // namespace frame

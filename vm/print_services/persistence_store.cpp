#include "vm/print_services/persistence_store.h"

#include <cstring>
#include <fstream>
#include <new>
#include <string>
#include <vector>

#include "platform/files/ce_path.h"
#include "vm/binding/utf8_text.h"

namespace vm {
namespace {

constexpr char16_t kStoreFile[] = u"\\Persistance.txt";

struct Entry {
    std::string section, key, value;
};

std::string Lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return text;
}

bool HostFile(std::string& out) {
    platform::files::HostPath host;
    if (platform::files::ResolvePath(reinterpret_cast<LPCWSTR>(kStoreFile), host) != 0) return false;
    out = host.host;
    return true;
}

std::vector<Entry> ReadEntries() {
    std::vector<Entry> entries;
    std::string path;
    if (!HostFile(path)) return entries;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        const size_t first = line.find('\t');
        const size_t second = first == std::string::npos ? first : line.find('\t', first + 1);
        if (second == std::string::npos) continue;
        entries.push_back({line.substr(0, first), line.substr(first + 1, second - first - 1), line.substr(second + 1)});
    }
    return entries;
}

char16_t* Copy(const std::u16string& text) {
    auto* copy = new (std::nothrow) char16_t[text.size() + 1];
    if (!copy) return nullptr;
    std::memcpy(copy, text.c_str(), (text.size() + 1) * sizeof(char16_t));
    return copy;
}

class PersistenceStore final : public cabi::VMPersistence {
public:
    void Release() override { delete this; }
    char16_t* ReadValue(const char16_t* section, const char16_t* key, const char16_t* defaultValue) override {
        const std::string wantedSection = Lower(Utf8(section ? section : u""));
        const std::string wantedKey = Lower(Utf8(key ? key : u""));
        for (const Entry& entry : ReadEntries())
            if (Lower(entry.section) == wantedSection && Lower(entry.key) == wantedKey)
                return Copy(Utf16(entry.value.data(), int(entry.value.size())));
        return Copy(defaultValue ? defaultValue : u"");
    }
    void FreeText(char16_t* text) override { delete[] text; }
    uint32_t WriteValue(const char16_t* section, const char16_t* key, const char16_t* value) override {
        const std::string newSection = Utf8(section ? section : u""), newKey = Utf8(key ? key : u"");
        std::vector<Entry> entries = ReadEntries();
        std::erase_if(entries, [&](const Entry& entry) {
            return Lower(entry.section) == Lower(newSection) && Lower(entry.key) == Lower(newKey);
        });
        entries.push_back({newSection, newKey, Utf8(value ? value : u"")});
        std::string path;
        if (!HostFile(path)) return 0;
        std::ofstream out(path, std::ios::trunc);
        for (const Entry& entry : entries) out << entry.section << '\t' << entry.key << '\t' << entry.value << '\n';
        return out.good() ? 1 : 0;
    }
};

}  // namespace

cabi::VMPersistence* NewPersistenceStore() { return new (std::nothrow) PersistenceStore(); }

}  // namespace vm

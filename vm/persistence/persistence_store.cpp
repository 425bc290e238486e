#include "vm/persistence/persistence_store.h"

#include <fstream>
#include <iterator>
#include <vector>

#include "platform/files/ce_path.h"
#include "vm/binding/utf8_text.h"

namespace vm {

const char16_t kStoreFile[] = u"\\persistance.dat";

namespace {

constexpr char kHeader[] = "Razora persistence store 1";
constexpr char kEnd[] = "end";

struct StoredValue {
    std::u16string name, value;
};
struct Section {
    std::u16string name;
    std::vector<StoredValue> values;
};
using Store = std::vector<Section>;

std::string HostFile() {
    platform::files::HostPath path;
    platform::files::ResolvePath(reinterpret_cast<LPCWSTR>(kStoreFile), path);
    return path.host;
}

std::string Escaped(std::u16string_view text) {
    std::string out;
    for (char c : Utf8(std::u16string(text).c_str(), int(text.size()))) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '=': out += "\\="; break;
            case ']': out += "\\]"; break;
            default: out += c;
        }
    }
    return out;
}

// Reads an escaped text up to `stop` (or the line's end when `stop` is 0);
// false for an unknown escape or a missing stop.
bool Unescape(const std::string& line, size_t& at, char stop, std::u16string& text) {
    std::string bytes;
    for (; at < line.size() && line[at] != stop; ++at) {
        if (line[at] != '\\') {
            bytes += line[at];
            continue;
        }
        if (++at == line.size()) return false;
        switch (line[at]) {
            case '\\': bytes += '\\'; break;
            case 'n': bytes += '\n'; break;
            case 'r': bytes += '\r'; break;
            case '=': bytes += '='; break;
            case ']': bytes += ']'; break;
            default: return false;
        }
    }
    if (stop && at == line.size()) return false;
    text = Utf16(bytes.data(), int(bytes.size()));
    return true;
}

// False when the file is damaged; a missing file is an empty store.
bool Load(Store& store) {
    store.clear();
    std::ifstream in(HostFile(), std::ios::binary);
    if (!in) return true;
    std::string line;
    if (!std::getline(in, line) || line != kHeader) return false;
    while (std::getline(in, line)) {
        if (line == kEnd) return in.peek() == std::char_traits<char>::eof();
        size_t at = 0;
        if (line.size() >= 2 && line[0] == '[') {
            Section section;
            at = 1;
            if (!Unescape(line, at, ']', section.name) || at + 1 != line.size()) return false;
            store.push_back(std::move(section));
            continue;
        }
        StoredValue value;
        if (store.empty() || !Unescape(line, at, '=', value.name)) return false;
        ++at;
        if (!Unescape(line, at, 0, value.value)) return false;
        store.back().values.push_back(std::move(value));
    }
    return false;
}

bool Save(const Store& store) {
    std::string text = std::string(kHeader) + "\n";
    for (const Section& section : store) {
        text += "[" + Escaped(section.name) + "]\n";
        for (const StoredValue& value : section.values) text += Escaped(value.name) + "=" + Escaped(value.value) + "\n";
    }
    text += std::string(kEnd) + "\n";
    std::ofstream out(HostFile(), std::ios::binary | std::ios::trunc);
    out << text;
    return bool(out);
}

template <typename T>
T* Named(std::vector<T>& list, std::u16string_view name) {
    for (T& item : list)
        if (platform::files::SameName(item.name, name)) return &item;
    return nullptr;
}

}  // namespace

StoreRead ReadStoredValue(std::u16string_view section, std::u16string_view name, std::u16string& value) {
    Store store;
    if (!Load(store)) return StoreRead::Damaged;
    Section* found = Named(store, section);
    StoredValue* stored = found ? Named(found->values, name) : nullptr;
    if (!stored) return StoreRead::Missing;
    value = stored->value;
    return StoreRead::Found;
}

bool WriteStoredValue(std::u16string_view section, std::u16string_view name, std::u16string_view value) {
    Store store;
    if (!Load(store)) store.clear();
    Section* found = Named(store, section);
    if (!found) found = &store.emplace_back(Section{std::u16string(section), {}});
    StoredValue* stored = Named(found->values, name);
    if (!stored) stored = &found->values.emplace_back(StoredValue{std::u16string(name), {}});
    stored->value = value;
    return Save(store);
}

}  // namespace vm

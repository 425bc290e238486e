/*
 * Keeps a tree of named keys and values in memory and mirrors it to one file under the root
 * folder. The registry functions, RegCloseKey apart, start with a Call, which takes the lock,
 * loads the file if needed and gives a first status. They then resolve the handle to a root and
 * path, walk the tree, and after a change rewrite the whole file through Writer. Reader parses the
 * same layout, so the two must change together. Handles hold names rather than nodes, so a key
 * deleted through one handle is simply not found through another.
 */
#include "platform/registry/registry.h"

#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/core/error_codes.h"
#include "platform/files/ce_path.h"

namespace {

using platform::registry::RegistryCall;

constexpr char kFileName[] = "/registry.dat";
constexpr char kMagic[] = "RZRG";
// Reader's side accepts exactly this number; a file with another one counts as damaged.
constexpr uint32_t kFormatVersion = 1;
constexpr int kRootCount = 4;
// The deepest level Reader::Tree accepts, the roots being level 0; it bounds the recursion on a
// malformed file.
constexpr int kMaxDepth = 256;

struct Value {
    std::u16string name;
    DWORD type = REG_NONE;
    std::vector<BYTE> data;
};

struct Node {
    std::u16string name;
    std::vector<Value> values;
    std::vector<std::unique_ptr<Node>> children;
};

// Raises ASCII and Latin-1 letters, whose capitals lie 32 lower: 0xE9 becomes 0xC9. 0xF7 is the
// division sign and 0xFF has its capital outside Latin-1, so both stay as they are.
char16_t Fold(char16_t c) {
    if ((c >= u'a' && c <= u'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) return char16_t(c - 32);
    return c;
}

bool SameName(const std::u16string& a, const std::u16string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Fold(a[i]) != Fold(b[i])) return false;
    return true;
}

std::vector<std::u16string> SplitPath(LPCWSTR path) {
    std::vector<std::u16string> parts;
    std::u16string part;
    for (const char16_t* p = path ? path : u""; ; ++p) {
        if (*p == u'\\' || *p == 0) {
            if (!part.empty()) parts.push_back(part);
            part.clear();
            if (*p == 0) break;
        } else {
            part += *p;
        }
    }
    return parts;
}

// The file, read and written field by field, little-endian.
class Writer {
public:
    // 0x01020304 becomes the bytes 04 03 02 01.
    void Word(uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes.push_back(char((v >> (8 * i)) & 0xFF));
    }
    // The length counts 16-bit units, not bytes: "AB" is written as 4 + 4 bytes.
    void Text(const std::u16string& text) {
        Word(uint32_t(text.size()));
        for (char16_t c : text) {
            bytes.push_back(char(c & 0xFF));
            bytes.push_back(char(c >> 8));
        }
    }
    // Depth first: a node's name and values come before its children. Each list follows its count,
    // which is how Reader knows where it ends.
    void Tree(const Node& node) {
        Text(node.name);
        Word(uint32_t(node.values.size()));
        for (const Value& value : node.values) {
            Text(value.name);
            Word(value.type);
            Word(uint32_t(value.data.size()));
            bytes.append(value.data.begin(), value.data.end());
        }
        Word(uint32_t(node.children.size()));
        for (const auto& child : node.children) Tree(*child);
    }
    std::string bytes;
};

class Reader {
public:
    // Keeps a reference, so the data must outlive the reader.
    explicit Reader(const std::string& data) : data_(data) {}
    bool Word(uint32_t& v) {
        // at_ moves only after a check like this one, so it never passes the end and the
        // subtraction cannot wrap.
        if (data_.size() - at_ < 4) return false;
        v = 0;
        for (int i = 0; i < 4; ++i) v |= uint32_t(uint8_t(data_[at_ + size_t(i)])) << (8 * i);
        at_ += 4;
        return true;
    }
    bool Text(std::u16string& text) {
        uint32_t count = 0;
        // Halving the bytes left, rather than doubling count, avoids a 32-bit overflow. The test
        // precedes the resize, so a huge count in a short file allocates nothing.
        if (!Word(count) || (data_.size() - at_) / 2 < count) return false;
        text.resize(count);
        for (uint32_t i = 0; i < count; ++i, at_ += 2)
            text[i] = char16_t(uint8_t(data_[at_]) | (uint8_t(data_[at_ + 1]) << 8));
        return true;
    }
    bool Tree(Node& node, int depth) {
        uint32_t count = 0;
        if (depth > kMaxDepth || !Text(node.name) || !Word(count)) return false;
        for (uint32_t i = 0; i < count; ++i) {
            Value value;
            uint32_t size = 0;
            if (!Text(value.name) || !Word(value.type) || !Word(size) || data_.size() - at_ < size) return false;
            value.data.assign(data_.begin() + long(at_), data_.begin() + long(at_ + size));
            at_ += size;
            node.values.push_back(std::move(value));
        }
        if (!Word(count)) return false;
        for (uint32_t i = 0; i < count; ++i) {
            // Attached before it is read, so a failure leaves a partial tree behind; EnsureLoaded
            // then empties the roots.
            node.children.push_back(std::make_unique<Node>());
            if (!Tree(*node.children.back(), depth + 1)) return false;
        }
        return true;
    }
    bool AtEnd() const { return at_ == data_.size(); }

private:
    const std::string& data_;
    size_t at_ = 0;
};

}  // namespace

// An open key: its root and path, found again at every call.
struct RegistryKey {
    int root;
    std::vector<std::u16string> path;
};

namespace {

class Registry {
public:
    // The members below take no lock themselves: callers hold this one, through Call or directly.
    std::recursive_mutex lock;

    // Reads the file when the root folder changed or a reload was asked.
    void EnsureLoaded() {
        const std::string file = platform::files::RootFolder() + kFileName;
        if (file == loadedFile_) return;
        // Noted before reading, so that a missing or damaged file is not tried again at every
        // call; Save also writes to this path.
        loadedFile_ = file;
        damaged_ = false;
        for (Node& root : roots_) root = Node{};
        std::ifstream in(file, std::ios::binary);
        // A missing file means an empty registry, not a damaged one.
        if (!in) return;
        const std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        Reader reader(data);
        uint32_t magic = 0, version = 0;
        bool ok = reader.Word(magic) && magic == Magic() && reader.Word(version) && version == kFormatVersion;
        for (int i = 0; ok && i < kRootCount; ++i) ok = reader.Tree(roots_[i], 0);
        // Bytes left over after the last root count as damage too.
        if (ok && reader.AtEnd()) return;
        damaged_ = true;
        for (Node& root : roots_) root = Node{};
    }
    // An empty name cannot equal a path ending in kFileName, so the next EnsureLoaded reads the
    // file again.
    void Reload() { loadedFile_.clear(); }
    bool Damaged() const { return damaged_; }

    // Writes all the roots, whatever changed. Clearing damaged_ is what lets a create or set made
    // on a damaged registry end the ERROR_BADDB answers.
    bool Save() {
        Writer writer;
        writer.Word(Magic());
        writer.Word(kFormatVersion);
        for (const Node& root : roots_) writer.Tree(root);
        std::ofstream out(loadedFile_, std::ios::binary | std::ios::trunc);
        out << writer.bytes;
        if (!out) return false;
        damaged_ = false;
        return true;
    }

    // The root index of a predefined key, else -1.
    static int RootIndex(HKEY key) {
        // Predefined keys are numbers, not pointers: 0x80000002 is root 2, while 0x80000004 is
        // past the last root and gives -1.
        const uintptr_t value = reinterpret_cast<uintptr_t>(key);
        return value >= 0x80000000 && value < 0x80000000 + kRootCount ? int(value - 0x80000000) : -1;
    }
    // The root and path a key names, with `subKey` below it; false for an
    // unknown handle.
    static bool Resolve(HKEY key, LPCWSTR subKey, int& root, std::vector<std::u16string>& path) {
        root = RootIndex(key);
        path.clear();
        if (root < 0) {
            if (!key) return false;
            root = key->root;
            path = key->path;
        }
        for (std::u16string& part : SplitPath(subKey)) path.push_back(std::move(part));
        return true;
    }
    // Walks down one part at a time; an empty path answers the root. With `create`, missing levels
    // are added in the caller's spelling: A\B\C where only A exists makes B and C. `created` is
    // set but never cleared, so the caller must start it at false.
    Node* Find(int root, const std::vector<std::u16string>& path, bool create, bool* created = nullptr) {
        Node* node = &roots_[root];
        for (const std::u16string& part : path) {
            Node* next = nullptr;
            for (auto& child : node->children)
                if (SameName(child->name, part)) next = child.get();
            if (!next) {
                if (!create) return nullptr;
                node->children.push_back(std::make_unique<Node>());
                next = node->children.back().get();
                next->name = part;
                if (created) *created = true;
            }
            node = next;
        }
        return node;
    }
    // Works from the parent, whose vector owns the node; erasing it there frees the whole subtree.
    // A root has no parent and cannot be removed.
    bool Remove(int root, const std::vector<std::u16string>& path) {
        if (path.empty()) return false;
        std::vector<std::u16string> parentPath(path.begin(), path.end() - 1);
        Node* parent = Find(root, parentPath, false);
        if (!parent) return false;
        for (auto it = parent->children.begin(); it != parent->children.end(); ++it) {
            if (!SameName((*it)->name, path.back())) continue;
            parent->children.erase(it);
            return true;
        }
        return false;
    }

    LONG Failure(RegistryCall call) {
        auto found = failures_.find(call);
        return found == failures_.end() ? LONG(ERROR_SUCCESS) : found->second;
    }
    // Stays in force until ClearFailures; setting ERROR_SUCCESS acts like no failure at all.
    void Fail(RegistryCall call, LONG error) { failures_[call] = error; }
    void ClearFailures() { failures_.clear(); }

private:
    // The first letter goes in the low byte, matching Word, so the file begins with the letters in
    // reading order.
    static uint32_t Magic() {
        return uint32_t(uint8_t(kMagic[0])) | uint32_t(uint8_t(kMagic[1])) << 8 | uint32_t(uint8_t(kMagic[2])) << 16 |
               uint32_t(uint8_t(kMagic[3])) << 24;
    }

    Node roots_[kRootCount];
    std::string loadedFile_;
    bool damaged_ = false;
    std::map<RegistryCall, LONG> failures_;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

// The registry locked and loaded for one call, with its first answer: an
// injected failure, else ERROR_BADDB while the file is damaged.
struct Call {
    explicit Call(RegistryCall call) : registry(TheRegistry()), hold(registry.lock) {
        registry.EnsureLoaded();
        status = registry.Failure(call);
        if (status == LONG(ERROR_SUCCESS) && registry.Damaged()) status = ERROR_BADDB;
    }
    // Must stay declared before `hold`: members are initialised in this order, and `hold` locks
    // through it.
    Registry& registry;
    std::lock_guard<std::recursive_mutex> hold;
    LONG status;
};

// The result is set to null first, so a failed call leaves no stale handle. The key is allocated
// last, when nothing more can be refused, so no error path has to free it; the caller does, with
// RegCloseKey.
LONG OpenOrCreate(HKEY key, LPCWSTR subKey, bool create, HKEY* result, DWORD* disposition) {
    if (!result) return LONG(ERROR_INVALID_PARAMETER);
    *result = nullptr;
    Call call(create ? RegistryCall::Create : RegistryCall::Open);
    // Damage does not stop a create: the roots are empty by then, and saving the new key replaces
    // the file.
    if (call.status != LONG(ERROR_SUCCESS) && !(create && call.status == ERROR_BADDB)) return call.status;
    int root = 0;
    std::vector<std::u16string> path;
    if (!Registry::Resolve(key, subKey, root, path)) return LONG(ERROR_INVALID_HANDLE);
    bool created = false;
    // With `create` Find does not answer null, so this is an open of a missing key.
    if (!call.registry.Find(root, path, create, &created)) return LONG(ERROR_FILE_NOT_FOUND);
    if (created && !call.registry.Save()) return LONG(ERROR_ACCESS_DENIED);
    if (disposition) *disposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
    *result = new RegistryKey{root, path};
    return LONG(ERROR_SUCCESS);
}

// Null for a null handle and also for a key deleted since it was opened. The node may be used only
// while `call` lives, as that holds the lock.
Node* OpenNode(Call& call, HKEY key) {
    int root = 0;
    std::vector<std::u16string> path;
    if (!Registry::Resolve(key, nullptr, root, path)) return nullptr;
    return call.registry.Find(root, path, false);
}

// A null name and an empty one both mean the key's unnamed value.
const Value* FindValue(const Node& node, LPCWSTR name) {
    const std::u16string wanted(name ? name : u"");
    for (const Value& value : node.values)
        if (SameName(value.name, wanted)) return &value;
    return nullptr;
}

}  // namespace

// Options and access rights are ignored, here and in RegCreateKeyExW: a handle serves for reading
// and writing alike.
LONG RegOpenKeyExW(HKEY key, LPCWSTR subKey, DWORD, REGSAM, HKEY* result) {
    return OpenOrCreate(key, subKey, false, result, nullptr);
}

LONG RegCreateKeyExW(HKEY key, LPCWSTR subKey, DWORD, LPWSTR, DWORD, REGSAM, void*, HKEY* result,
                     DWORD* disposition) {
    return OpenOrCreate(key, subKey, true, result, disposition);
}

// The index is a position in the stored list, where new keys go last. Deleting child 0 makes the
// former child 1 the new child 0, so a caller deleting as it enumerates must not step forward.
LONG RegEnumKeyExW(HKEY key, DWORD index, LPWSTR name, DWORD* nameSize, DWORD*, LPWSTR, DWORD*, FILETIME*) {
    Call call(RegistryCall::Enum);
    if (call.status != LONG(ERROR_SUCCESS)) return call.status;
    if (!name || !nameSize) return LONG(ERROR_INVALID_PARAMETER);
    Node* node = OpenNode(call, key);
    if (!node) return LONG(ERROR_INVALID_HANDLE);
    if (index >= node->children.size()) return ERROR_NO_MORE_ITEMS;
    const std::u16string& child = node->children[index]->name;
    // The size includes the terminator on entry but not on return: "Abc" needs 4 and gives back 3.
    // When the room is too small, both name and size are left alone.
    if (child.size() + 1 > *nameSize) return LONG(ERROR_MORE_DATA);
    std::copy(child.begin(), child.end(), name);
    name[child.size()] = 0;
    *nameSize = DWORD(child.size());
    return LONG(ERROR_SUCCESS);
}

LONG RegQueryValueExW(HKEY key, LPCWSTR name, DWORD*, DWORD* type, BYTE* data, DWORD* dataSize) {
    Call call(RegistryCall::Query);
    if (call.status != LONG(ERROR_SUCCESS)) return call.status;
    Node* node = OpenNode(call, key);
    if (!node) return LONG(ERROR_INVALID_HANDLE);
    const Value* value = FindValue(*node, name);
    if (!value) return LONG(ERROR_FILE_NOT_FOUND);
    if (type) *type = value->type;
    // With neither buffer nor size the call just tests for the value and gives its type; a buffer
    // of unknown size is refused.
    if (!dataSize) return data ? LONG(ERROR_INVALID_PARAMETER) : LONG(ERROR_SUCCESS);
    const DWORD size = DWORD(value->data.size());
    // Read before the same variable receives the true size. A value of 8 bytes with room for 4
    // answers ERROR_MORE_DATA, a size of 8 and an untouched buffer.
    const DWORD room = *dataSize;
    *dataSize = size;
    if (!data) return LONG(ERROR_SUCCESS);
    if (size > room) return LONG(ERROR_MORE_DATA);
    std::copy(value->data.begin(), value->data.end(), data);
    return LONG(ERROR_SUCCESS);
}

LONG RegSetValueExW(HKEY key, LPCWSTR name, DWORD, DWORD type, const BYTE* data, DWORD dataSize) {
    Call call(RegistryCall::Set);
    // Damage is let through, as for a create, so that setting a value can start the file anew.
    if (call.status != LONG(ERROR_SUCCESS) && call.status != ERROR_BADDB) return call.status;
    if (!data && dataSize) return LONG(ERROR_INVALID_PARAMETER);
    Node* node = OpenNode(call, key);
    if (!node) return LONG(ERROR_INVALID_HANDLE);
    // The node itself is not const, so casting away what FindValue added is allowed.
    Value* value = const_cast<Value*>(FindValue(*node, name));
    if (!value) {
        node->values.push_back(Value{name ? name : u"", type, {}});
        // Taken after the push, which may have moved the other values.
        value = &node->values.back();
    }
    value->type = type;
    value->data.assign(data, data + dataSize);
    return call.registry.Save() ? LONG(ERROR_SUCCESS) : LONG(ERROR_ACCESS_DENIED);
}

LONG RegDeleteValueW(HKEY key, LPCWSTR name) {
    Call call(RegistryCall::Delete);
    if (call.status != LONG(ERROR_SUCCESS)) return call.status;
    Node* node = OpenNode(call, key);
    if (!node) return LONG(ERROR_INVALID_HANDLE);
    const std::u16string wanted(name ? name : u"");
    for (auto it = node->values.begin(); it != node->values.end(); ++it) {
        if (!SameName(it->name, wanted)) continue;
        node->values.erase(it);
        // Returns at once, as the erase has invalidated the loop's iterator.
        return call.registry.Save() ? LONG(ERROR_SUCCESS) : LONG(ERROR_ACCESS_DENIED);
    }
    return LONG(ERROR_FILE_NOT_FOUND);
}

// Deletes the key with everything below it. A null or empty subKey deletes the key the handle
// names, but a predefined key by itself answers ERROR_FILE_NOT_FOUND.
LONG RegDeleteKeyW(HKEY key, LPCWSTR subKey) {
    Call call(RegistryCall::Delete);
    if (call.status != LONG(ERROR_SUCCESS)) return call.status;
    int root = 0;
    std::vector<std::u16string> path;
    if (!Registry::Resolve(key, subKey, root, path)) return LONG(ERROR_INVALID_HANDLE);
    if (!call.registry.Remove(root, path)) return LONG(ERROR_FILE_NOT_FOUND);
    return call.registry.Save() ? LONG(ERROR_SUCCESS) : LONG(ERROR_ACCESS_DENIED);
}

// Takes no lock, since it touches only the handle and not the tree; changes were saved by the
// calls that made them. Predefined keys were never allocated, so they must be answered before the
// delete.
LONG RegCloseKey(HKEY key) {
    if (Registry::RootIndex(key) >= 0) return LONG(ERROR_SUCCESS);
    if (!key) return LONG(ERROR_INVALID_HANDLE);
    delete key;
    return LONG(ERROR_SUCCESS);
}

namespace platform::registry {

// Locks directly rather than through Call, which would also load the file.
void FailRegistryCall(RegistryCall call, LONG error) {
    std::lock_guard<std::recursive_mutex> hold(TheRegistry().lock);
    TheRegistry().Fail(call, error);
}

void ClearRegistryFailures() {
    std::lock_guard<std::recursive_mutex> hold(TheRegistry().lock);
    TheRegistry().ClearFailures();
}

// Only marks the file as not loaded; the next Call reads it.
void ReloadRegistry() {
    std::lock_guard<std::recursive_mutex> hold(TheRegistry().lock);
    TheRegistry().Reload();
}

}  // namespace platform::registry

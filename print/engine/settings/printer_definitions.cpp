/*
 * Stores printer definitions in the registry, one subkey per definition under a common key of
 * HKEY_LOCAL_MACHINE, named after the definition. LoadDefinition and SaveDefinition move one
 * definition field by field through small read and write helpers, which open and close the key for
 * each single value. The list builds on them: LoadAll enumerates the subkeys, SaveAll writes the
 * entries back, and Remove deletes both the subkey and the entry. Lookups search the entries held
 * in the list.
 */
#include "print/engine/settings/printer_definitions.h"

#include <string>

#include "frame/text/locale_compare.h"
#include "platform/core/error_codes.h"
#include "platform/registry/registry.h"
#include "platform/text/compare_string.h"

namespace print {

const char16_t kPrinterDefinitionsKey[] = u"SOFTWARE\\Marvolt\\VX Pocket\\8.0\\Print";

namespace {

constexpr DWORD kNameCapacity = 261;  // 260 characters and the terminator
// Written by SaveDefinition; LoadDefinition reads the COM value only from version 1 on.
constexpr DWORD kDefinitionVersion = 1;

struct DwordValue {
    const char16_t* name;
    int32_t PrinterDefinition::*field;
};

CXString KeyOf(const char16_t* name) { return CXString::FromFormat(u"%s\\%s", kPrinterDefinitionsKey, name); }

// False when the key or the value is missing, or when the value is larger than size bytes.
bool ReadValue(const char16_t* name, const char16_t* value, BYTE* data, DWORD size) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, KeyOf(name).GetText(), 0, KEY_READ, &key) != LONG(ERROR_SUCCESS))
        return false;
    DWORD type = 0;
    const bool read = RegQueryValueExW(key, value, nullptr, &type, data, &size) == LONG(ERROR_SUCCESS);
    RegCloseKey(key);
    return read;
}

bool ReadDword(const char16_t* name, const char16_t* value, int32_t& out) {
    DWORD word = 0;
    if (!ReadValue(name, value, reinterpret_cast<BYTE*>(&word), sizeof word)) return false;
    out = static_cast<int32_t>(word);
    return true;
}

bool ReadText(const char16_t* name, const char16_t* value, CXString& out) {
    // Room for 522 bytes; the cleared buffer and the forced last zero end the text even when the
    // stored value has no terminator.
    char16_t buffer[kNameCapacity] = {};
    if (!ReadValue(name, value, reinterpret_cast<BYTE*>(buffer), sizeof buffer)) return false;
    buffer[kNameCapacity - 1] = 0;
    out = buffer;
    return true;
}

bool WriteValue(const char16_t* name, const char16_t* value, DWORD type, const BYTE* data, DWORD size) {
    HKEY key = nullptr;
    // Creates the subkey if it does not exist yet, so the first value written also adds a new
    // definition.
    if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, KeyOf(name).GetText(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                        nullptr) != LONG(ERROR_SUCCESS))
        return false;
    const bool written = RegSetValueExW(key, value, 0, type, data, size) == LONG(ERROR_SUCCESS);
    RegCloseKey(key);
    return written;
}

bool WriteDword(const char16_t* name, const char16_t* value, DWORD word) {
    return WriteValue(name, value, REG_DWORD, reinterpret_cast<const BYTE*>(&word), sizeof word);
}

bool WriteText(const char16_t* name, const char16_t* value, const CXString& text) {
    // The size is in bytes and includes the terminator: a text of 3 characters gives (3 + 1) * 2 =
    // 8.
    return WriteValue(name, value, REG_SZ, reinterpret_cast<const BYTE*>(text.GetText()),
                      DWORD(text.GetLength() + 1) * 2);
}

bool SameName(const char16_t* a, const char16_t* b) {
    return frame::nCompareText(a, b, NORM_IGNORECASE | NORM_IGNORENONSPACE) == 0;
}

}  // namespace

// A backslash separates registry keys, so a name containing one would reach a key nested below
// another definition.
bool IsValidDefinitionName(const char16_t* name) {
    if (!name || !*name) return false;
    return std::u16string(name).find(u'\\') == std::u16string::npos;
}

uint32_t LoadDefinition(PrinterDefinition& definition, const char16_t* name) {
    definition.name = name ? name : u"";
    if (!IsValidDefinitionName(name)) return 0;
    int32_t version = 0;
    bool ok = ReadDword(name, u"Version", version);
    // The read stands before the && so that it runs even after an earlier failure; a field whose
    // read fails keeps its previous value.
    ok = ReadDword(name, u"Default", definition.isDefault) && ok;
    ok = ReadText(name, u"Printer", definition.printerType) && ok;
    ok = ReadText(name, u"URL", definition.url) && ok;
    ok = ReadText(name, u"File", definition.file) && ok;
    ok = ReadDword(name, u"Connection", definition.connection) && ok;
    if (version >= 1) ok = ReadDword(name, u"COM", definition.comPort) && ok;
    return ok ? 1 : 0;
}

uint32_t SaveDefinition(const PrinterDefinition& definition) {
    const char16_t* name = definition.name.GetText();
    if (!IsValidDefinitionName(name)) return 0;
    bool ok = WriteDword(name, u"Version", kDefinitionVersion);
    ok = WriteDword(name, u"Default", DWORD(definition.isDefault)) && ok;
    ok = WriteText(name, u"Printer", definition.printerType) && ok;
    ok = WriteText(name, u"URL", definition.url) && ok;
    ok = WriteText(name, u"File", definition.file) && ok;
    ok = WriteDword(name, u"Connection", DWORD(definition.connection)) && ok;
    ok = WriteDword(name, u"COM", DWORD(definition.comPort)) && ok;
    return ok ? 1 : 0;
}

uint32_t PrinterDefinitionList::LoadAll() {
    HKEY base = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, kPrinterDefinitionsKey, 0, KEY_READ, &base) != LONG(ERROR_SUCCESS)) return 0;
    std::vector<std::u16string> names;
    for (DWORD index = 0;; ++index) {
        char16_t name[kNameCapacity];
        // RegEnumKeyExW takes the capacity in size and returns the length without the terminator
        // there, so it is set anew for each key.
        DWORD size = kNameCapacity;
        if (RegEnumKeyExW(base, index, name, &size, nullptr, nullptr, nullptr, nullptr) != LONG(ERROR_SUCCESS)) break;
        names.emplace_back(name, size);
    }
    RegCloseKey(base);
    // The old entries go only once the key has been opened; a failed open leaves the list as it
    // was. Subkeys that do not load completely are left out, and the result is still 1.
    items_.clear();
    for (const std::u16string& name : names) {
        auto definition = std::make_unique<PrinterDefinition>();
        if (LoadDefinition(*definition, name.c_str())) items_.push_back(std::move(definition));
    }
    return 1;
}

uint32_t PrinterDefinitionList::SaveAll() const {
    uint32_t all = 1;
    // One failed entry turns the result to 0, but the remaining ones are still written.
    for (const auto& definition : items_)
        if (!SaveDefinition(*definition)) all = 0;
    return all;
}

void PrinterDefinitionList::Remove(int32_t index) {
    PrinterDefinition* definition = At(index);
    if (!definition) return;
    if (IsValidDefinitionName(definition->name.GetText())) {
        HKEY base = nullptr;
        if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, kPrinterDefinitionsKey, 0, KEY_ALL_ACCESS, &base) == LONG(ERROR_SUCCESS)) {
            RegDeleteKeyW(base, definition->name.GetText());
            RegCloseKey(base);
        }
    }
    // The entry goes even if its subkey could not be deleted, and the indexes after it move down
    // by one.
    items_.erase(items_.begin() + index);
}

int32_t PrinterDefinitionList::DefaultIndex() const {
    for (size_t i = 0; i < items_.size(); ++i)
        if (items_[i]->isDefault) return static_cast<int32_t>(i);
    return -1;
}

PrinterDefinition* PrinterDefinitionList::DefaultDefinition() { return At(DefaultIndex()); }

// A null name is compared as an empty one; the first match wins, and -1 means none.
int32_t PrinterDefinitionList::FindIndexByName(const char16_t* name) const {
    for (size_t i = 0; i < items_.size(); ++i)
        if (SameName(items_[i]->name.GetText(), name ? name : u"")) return static_cast<int32_t>(i);
    return -1;
}

PrinterDefinition* PrinterDefinitionList::FindByName(const char16_t* name) { return At(FindIndexByName(name)); }

}  // namespace print

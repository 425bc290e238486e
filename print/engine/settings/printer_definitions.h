// Printer definitions: one registry key per printer under the print
// settings' base key, each with its connection, default flag, printer type,
// URL, file and serial port; the list keeps the registry's order.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "frame/text/xstring.h"

namespace print {

// Connections.
enum PrinterConnection : int32_t {
    kSerialConnection = 0,
    kInfraredConnection = 1,
    kUrlConnection = 2,
    kFileConnection = 3,
};

struct PrinterDefinition {
    CXString name;
    int32_t connection = kInfraredConnection;
    int32_t isDefault = 0;
    CXString printerType;
    CXString url;
    CXString file;
    int32_t comPort = 1;
};

// The base key under HKEY_LOCAL_MACHINE.
extern const char16_t kPrinterDefinitionsKey[];

// A name that can be a key of its own: not empty, no backslash.
bool IsValidDefinitionName(const char16_t* name);
// 1 only when every value was read; the fields read keep their values.
uint32_t LoadDefinition(PrinterDefinition& definition, const char16_t* name);
// 1 only when every write succeeded.
uint32_t SaveDefinition(const PrinterDefinition& definition);

class PrinterDefinitionList {
public:
    // 0, the list unchanged, when the base key cannot be opened.
    uint32_t LoadAll();
    uint32_t SaveAll() const;
    // Deletes the definition's key, then the definition.
    void Remove(int32_t index);
    int32_t DefaultIndex() const;
    PrinterDefinition* DefaultDefinition();
    // Case and accents ignored.
    int32_t FindIndexByName(const char16_t* name) const;
    PrinterDefinition* FindByName(const char16_t* name);

    void Append(std::unique_ptr<PrinterDefinition> definition) { items_.push_back(std::move(definition)); }
    int32_t Count() const { return static_cast<int32_t>(items_.size()); }
    PrinterDefinition* At(int32_t index) {
        return index >= 0 && index < Count() ? items_[size_t(index)].get() : nullptr;
    }

private:
    std::vector<std::unique_ptr<PrinterDefinition>> items_;
};

}  // namespace print

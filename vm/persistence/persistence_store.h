// The VM's persistence store: texts by section and value name, kept in one
// file under the root ("\persistance.dat"). Sections and names match
// whatever their case. The file is UTF-8 text: a header line, then
// "[section]" lines each followed by its "name=value" lines, then "end";
// "\\", "\n", "\r", "\=" and "\]" escape those characters in names and
// values. A file that is cut short or not in that form is damaged: every
// read fails until a write replaces it.
#pragma once
#include <string>
#include <string_view>

namespace cabi {
class VMPersistenceStore;
}

namespace vm {

enum class StoreRead { Found, Missing, Damaged };

StoreRead ReadStoredValue(std::u16string_view section, std::u16string_view name, std::u16string& value);
// Adds or replaces one value (a damaged file starts again empty); false
// when the file cannot be written.
bool WriteStoredValue(std::u16string_view section, std::u16string_view name, std::u16string_view value);
// The store's CE path.
extern const char16_t kStoreFile[];

// The "Persistance" object over the store file.
cabi::VMPersistenceStore* NewPersistenceStore();
// Store objects handed out and not yet released.
int LivePersistenceStores();

}  // namespace vm

// The description table of the VM's data file: one row per item of each
// data file (vm/README.md gives its columns). Every name an operation is
// given is looked up here, ignoring ASCII case, by a bound parameter; SQL
// texts use only the names the table holds.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vm::database {

class SqliteConnection;

// Key options.
constexpr uint32_t kKeyIgnoreCase = 1, kKeyIgnorableCharacters = 2, kKeyIgnoreAccents = 4;

struct ItemDescription {
    std::string file;        // the data file (table) as the description names it
    std::string item;        // the item as the description names it
    uint32_t type = 0;       // script type code
    uint32_t size = 0;       // size in bytes
    uint32_t kind = 0;       // description kind
    uint32_t databaseType = 0;
    uint32_t elements = 1;   // array elements; 1 for a plain item
    bool key = false;        // an indexed column records can be browsed on
    uint32_t keyOptions = 0;

    // The column of element `index` (1-based; 0 and -1 the first).
    std::string Column(int32_t index) const;
    bool HasElement(int32_t index) const { return index <= int32_t(elements); }
};

// The name of the description table.
extern const char kDescriptionTable[];

// Whether the connection's file holds a description table, or the table named.
bool HasDescriptionTable(SqliteConnection& connection);
bool HasTable(SqliteConnection& connection, const char* table);
// The file as the description names it, or nothing.
std::optional<std::string> FindFile(SqliteConnection& connection, const char16_t* file);
std::optional<ItemDescription> FindItem(SqliteConnection& connection, const char16_t* file, const char16_t* item);
// The object type the table nx_file sets for a file (vm/README.md), or 55:
// a data file addressed by record number.
uint32_t FileObjectType(SqliteConnection& connection, const std::string& file);
// Every file the description names, in the order of their first item.
std::vector<std::string> DescribedFiles(SqliteConnection& connection);
// Every item of a file as the description names it, in the description's order.
std::vector<ItemDescription> FileItems(SqliteConnection& connection, const std::string& file);
// The same with the names as the description holds them.
std::optional<ItemDescription> FindItemNamed(SqliteConnection& connection, const std::string& file,
                                             const std::string& item);

}  // namespace vm::database

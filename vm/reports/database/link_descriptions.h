// The link description of a data file, made from the SQLite file's foreign
// keys: one line per link between the file and another described file,
// lines ended by LF, fields separated by TAB (vm/README.md):
//   link name, file holding the key, that key, "1:n", linked file, its item.
#pragma once
#include <string>

namespace vm::database {

class SqliteConnection;

// The description of `file` (as the description names it); empty when it
// has no link. False when a foreign-key list could not be read.
bool DescribeLinks(SqliteConnection& connection, const std::string& file, std::string& text);

}  // namespace vm::database

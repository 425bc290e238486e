// Every query execution of the database contexts, one line each, so that
// tests see what ran: "NAME [TEXT]: SQL with its values".
#pragma once
#include <string>
#include <vector>

namespace vm::database {

void RecordQueryExecution(const std::u16string& name, const std::u16string& text, const std::string& sql);
std::vector<std::string> QueryExecutions();
void ClearQueryExecutions();

}  // namespace vm::database

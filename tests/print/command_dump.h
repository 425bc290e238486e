// A test dump of recorded page commands: the opcode's name and each cell
// as its kind letter and value ("OpText(t\"A\",i0,i0,r0,r0)"), reals in the
// shortest form that reads back.
#pragma once
#include <string>
#include <vector>

namespace print {
class PageCommand;
class PrintController;
}  // namespace print

namespace printtest {

std::string DumpCommand(const print::PageCommand& command);
// The job's queue from `first`, replayed (deleted) commands left out.
std::vector<std::string> DumpQueue(print::PrintController& job, int32_t first = 0);

}  // namespace printtest

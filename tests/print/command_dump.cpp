/*
 * Turns recorded page commands into one line of text each, so that tests can compare them as
 * strings. DumpQueue walks the job's commands and passes each one to DumpCommand, which joins the
 * cells formatted by Cell.
 */
#include "tests/print/command_dump.h"

#include <cstdio>

#include "frame/text/xstring.h"
#include "print/engine/page_command.h"
#include "print/engine/page_opcodes.h"
#include "print/engine/print_controller.h"
#include "tests/print/recording_destination.h"

namespace printtest {
namespace {

std::string Real(double value) {
    char text[40];
    std::snprintf(text, sizeof text, "%.15g", value);
    return text;
}

std::string Cell(const print::CommandArgument& cell) {
    switch (cell.Kind()) {
        case print::kCellInteger: return "i" + std::to_string(int32_t(cell.GetWord()));
        case print::kCellColour: return "c" + std::to_string(uint32_t(cell.GetWord()));
        case print::kCellReal: return "r" + Real(cell.GetReal());
        case print::kCellText: return "t\"" + Utf8(cell.GetText()) + "\"";
        // Bytes, owned and shared cells show just their kind letter, so a difference in their
        // contents does not appear in a dump.
        case print::kCellBytes: return "b";
        case print::kCellOwned: return "o";
        case print::kCellShared: return "s";
        default: return "-";
    }
}

}  // namespace

std::string DumpCommand(const print::PageCommand& command) {
    // The opcode is checked against the table's size before it is used as an index; one out of
    // range prints as "Op?".
    std::string line = command.Opcode() < print::kOpcodeCount ? print::kOpcodes[command.Opcode()].name : "Op?";
    line += "(";
    for (uint32_t i = 0; i < command.CellCount(); ++i) line += (i ? "," : "") + Cell(*command.Cell(i));
    return line + ")";
}

std::vector<std::string> DumpQueue(print::PrintController& job, int32_t first) {
    std::vector<std::string> lines;
    for (int32_t i = first; i < job.GetCommandCount(); ++i)
        if (const print::PageCommand* command = job.GetCommand(i)) lines.push_back(DumpCommand(*command));
    return lines;
}

}  // namespace printtest

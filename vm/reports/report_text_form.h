// The text form of a project's report, from which the VM builds its
// compiled description through the report component's report-building
// interface. One setting per line, "#" comments, blank lines skipped:
//
//     report FACTURES            # starts the report; its name
//     sourceKind 1
//     leftMargin 10.5
//     sortItem CLIENT.VILLE 1    # a sort criterion of the report: an item
//                                # or expression, 1 ascending (0 descending),
//                                # then optionally its link path; the built
//                                # description carries it compiled
//     block CORPS                # a block, appended in order
//     type 4
//     rect 0 40 0 190            # top bottom left right
//     control TOTAL              # a control of the last block
//     type 14
//     caption "Total TTC"
//
//     procedure 15               # the event procedure of the element just
//     RENVOYER 1                 # begun (report, block or control) for
//     end                        # event 0x50000 + 15: its lines up to "end"
//
// Texts are in double quotes (\" \\ inside) or a single word; numbers are
// decimal (0x for hexadecimal words); records are eight words, fonts a face
// in quotes, a height and a weight. Keys left out keep the model's
// defaults. Unknown keys and malformed lines are errors with their line.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace cabi {
class ReportBuilderInterface;
}

namespace vm {

struct ReportTextError {
    int line;
    std::string message;
};

struct ReportText;

struct ParsedReport {
    std::shared_ptr<ReportText> text;  // null when there are errors
    std::vector<ReportTextError> errors;
};

ParsedReport ParseReportText(std::string_view source);
// The encoded description the builder makes of a parsed report; empty
// when the builder refuses a part.
std::vector<uint8_t> BuildDescription(const ReportText& text, cabi::ReportBuilderInterface& builder);
// The parsed report's name.
std::u16string ReportTextName(const ReportText& text);

struct ReportProcedure;
// Its event procedures, on the elements' identifiers (uniqueId).
std::vector<ReportProcedure> ReportTextProcedures(const ReportText& text);

}  // namespace vm

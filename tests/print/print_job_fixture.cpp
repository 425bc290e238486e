/*
 * Turns lists of lettered cells into page commands, and gives each test a fresh print job that is
 * taken down completely afterwards. TearDown waits for the print thread before it asks for the
 * job's deletion, then joins the threads and checks that no destination is left alive.
 */
#include "tests/print/print_job_fixture.h"

#include "abi/layout_object.h"
#include "frame/streams/memory_stream.h"
#include "frame/text/xstring.h"
#include "platform/window/message_box_script.h"
#include "print/engine/page_command.h"
#include "print/engine/print_thread.h"

namespace printtest {

bool Record(print::PrintController& job, uint32_t opcode, const std::vector<Cell>& cells) {
    print::PageCommand* command = job.BeginRecording(opcode, uint32_t(cells.size()));
    if (!command) return false;
    for (const Cell& cell : cells) {
        switch (cell.kind) {
            case 'i': command->AddInteger(cell.word); break;
            case 'c': command->AddColour(uint32_t(cell.word)); break;
            case 'r': command->AddReal(cell.real); break;
            case 't': command->AddText(CXString(cell.text.c_str())); break;
            case 'b': {
                CXMemoryStream stream;
                for (char16_t unit : cell.text) stream.WriteByte(uint8_t(unit));
                command->AddBytes(stream);
                break;
            }
            // The pointer crosses a void*, so O() must be given exactly an OwnedCellObject* and
            // S() a LayoutObject*; a derived pointer converted straight to void* may end up
            // misaligned with its base.
            case 'o': command->AddObject(static_cast<print::OwnedCellObject*>(cell.object)); break;
            case 's': command->AddSharedObject(static_cast<cabi::LayoutObject*>(cell.object)); break;
        }
    }
    job.FinishRecording();
    return true;
}

void PrintJobTest::SetUp() {
    Use();
    platform::window::ResetMessageBoxScript();
    job = new print::PrintController(nullptr, nullptr);
    job->SetDestinationCode(0);
}

void PrintJobTest::TearDown() {
    job->WaitPrintThread();
    job->RequestDelete();
    EXPECT_EQ(print::JoinPrintThreads(10000), 1u);
    EXPECT_EQ(LiveDestinations(), 0);
    Use();
}

}  // namespace printtest

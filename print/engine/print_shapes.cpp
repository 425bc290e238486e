// The print job's lines, frames, ellipses, rounded frames and bar codes:
// one command each (two for a shaded frame with sides), replayed later by
// the print thread; and the image sizes.
#include "abi/output_destination.h"
#include "print/engine/destinations/output_destination_base.h"
#include "print/engine/page_command.h"
#include "print/engine/page_opcodes.h"
#include "print/engine/print_controller.h"

namespace print {

// Records seven cells: five reals, the colour and the style. The print thread later reads cells by
// number and checks their kinds against the opcode's list, and a command that does not match is
// passed over without drawing, so the order here must follow the replay handler. Returns 0 when no
// command could be begun.
uint32_t PrintController::DrawLine(double x1, double y1, double x2, double y2, double thickness, uint32_t colour,
                                   int32_t style) {
    PageCommand* command = BeginRecording(OpLine, 7);
    if (!command) return 0;
    for (double value : {x1, y1, x2, y2, thickness}) command->AddReal(value);
    command->AddColour(colour);
    command->AddInteger(style);
    FinishRecording();
    return 1;
}

namespace {

// The last four cells of ellipses, rounded frames and polygons.
void AddShapeTail(PageCommand& command, int32_t shade, uint32_t colour, int32_t style, int32_t brush) {
    // A polygon's handler finds these cells by counting on from the thickness: shade at plus one,
    // colour at plus two, style at plus three, brush at plus four.
    command.AddInteger(shade);
    command.AddColour(colour);
    command.AddInteger(style);
    command.AddInteger(brush);
}

}  // namespace

// Vertical and horizontal lines share this cell layout and differ in the opcode alone, so a change
// of the cells here has to be made in both replay handlers.
uint32_t PrintController::RecordAxisLine(uint32_t opcode, double a, double b, double thickness, uint32_t colour,
                                         int32_t style) {
    PageCommand* command = BeginRecording(opcode, 5);
    if (!command) return 0;
    for (double value : {a, b, thickness}) command->AddReal(value);
    command->AddColour(colour);
    command->AddInteger(style);
    FinishRecording();
    return 1;
}

uint32_t PrintController::DrawVerticalLine(double a, double b, double thickness, uint32_t colour, int32_t style) {
    return RecordAxisLine(OpVerticalLine, a, b, thickness, colour, style);
}

uint32_t PrintController::DrawHorizontalLine(double a, double b, double thickness, uint32_t colour, int32_t style) {
    return RecordAxisLine(OpHorizontalLine, a, b, thickness, colour, style);
}

// The integer stands between the coordinates and the last real, which is why the reals are added
// in two steps: cell 4 is read back as an integer, cell 5 as a real.
uint32_t PrintController::DrawNewLine(double x1, double y1, double x2, double y2, int32_t value, double real,
                                      uint32_t colour) {
    PageCommand* command = BeginRecording(OpRule, 7);
    if (!command) return 0;
    for (double coordinate : {x1, y1, x2, y2}) command->AddReal(coordinate);
    command->AddInteger(value);
    command->AddReal(real);
    command->AddColour(colour);
    FinishRecording();
    return 1;
}

// In mode 1 the shading and the outline are separate commands, the fill first so that the outline
// is drawn over it. With mode 1, shade 50, thickness 0.1 and sides 15 it records a fill in the
// shaded colour, then an outline with shade 0. Other modes record one command that carries the
// shade itself.
uint32_t PrintController::DrawFrame(double y1, double x1, double y2, double x2, double thickness, int32_t shade,
                                    uint32_t colour, int32_t style, int32_t mode, uint32_t sides) {
    const bool filled = mode == 1;
    if (filled && shade > 0) {
        PageCommand* fill = BeginRecording(OpFrameSimple, 5);
        if (!fill) return 0;
        // The fill takes x before y, unlike the outline below, because its handler passes the
        // cells on in the order recorded.
        for (double value : {x1, y1, x2, y2}) fill->AddReal(value);
        fill->AddColour(OutputDestinationBase::ColourShade(colour, shade));
        FinishRecording();
    }
    // Without sides or thickness there is no outline left to draw. This counts as success even
    // when the shade was zero or less and nothing was recorded.
    if (filled && (sides == 0 || thickness <= 0.0)) return 1;
    PageCommand* command = BeginRecording(OpFrame, 10);
    if (!command) return 0;
    for (double value : {y1, x1, y2, x2, thickness}) command->AddReal(value);
    // The fill command has already painted the shade, so the outline must not carry it again.
    command->AddInteger(filled ? 0 : shade);
    command->AddColour(colour);
    command->AddInteger(style);
    command->AddInteger(filled ? 1 : mode);
    // The handler reads this cell back as an unsigned word, so the bits of the sides survive the
    // cast.
    command->AddInteger(int32_t(sides));
    FinishRecording();
    return 1;
}

uint32_t PrintController::DrawEllipse(double y1, double x1, double y2, double x2, double thickness, int32_t shade,
                                      uint32_t colour, int32_t style, int32_t brush) {
    PageCommand* command = BeginRecording(OpEllipse, 9);
    if (!command) return 0;
    // Cells keep the caller's order, y before x; the replay handler swaps each pair for the
    // destination.
    for (double value : {y1, x1, y2, x2, thickness}) command->AddReal(value);
    AddShapeTail(*command, shade, colour, style, brush);
    FinishRecording();
    return 1;
}

uint32_t PrintController::DrawRoundFrame(double y1, double x1, double y2, double x2, double cornerWidth,
                                         double cornerHeight, double thickness, int32_t shade, uint32_t colour,
                                         int32_t style, int32_t brush) {
    PageCommand* command = BeginRecording(OpRoundFrame, 11);
    if (!command) return 0;
    // Seven reals and the four cells of the tail make the eleven announced to BeginRecording.
    for (double value : {y1, x1, y2, x2, cornerWidth, cornerHeight, thickness}) command->AddReal(value);
    AddShapeTail(*command, shade, colour, style, brush);
    FinishRecording();
    return 1;
}

uint32_t PrintController::PrintBarCode(const char16_t* text, int32_t kind, double y1, double x1, double y2,
                                       double x2, uint32_t value) {
    PageCommand* command = BeginRecording(OpBarCode, 7);
    if (!command) return 0;
    // A null text is recorded as an empty one, so that cell 0 is still a text cell and the command
    // passes the replay check.
    command->AddText(CXString(text ? text : u""));
    command->AddInteger(kind);
    for (double coordinate : {y1, x1, y2, x2}) command->AddReal(coordinate);
    command->AddInteger(int32_t(value));
    FinishRecording();
    return 1;
}

// Needs one cell for the count, two for each point, one for the thickness and four for the tail.
// Three points give 2 * (3 + 3) = 12 cells: the count in 0, coordinates in 1 to 6, thickness in 7
// and the tail in 8 to 11. The replay check works out the same sum.
uint32_t PrintController::DrawPolygon(const cabi::PolygonPoint* points, int32_t count, double thickness,
                                      int32_t shade, uint32_t colour, int32_t style, int32_t brush) {
    // Checked before a command is begun, so a refused polygon leaves nothing in the queue.
    if (!points || count <= 0 || count > kMaxPolygonPoints) return 0;
    PageCommand* command = BeginRecording(OpPolygon, 2 * (uint32_t(count) + 3));
    if (!command) return 0;
    command->AddInteger(count);
    for (int32_t i = 0; i < count; ++i) {
        command->AddReal(points[i].x);
        command->AddReal(points[i].y);
    }
    command->AddReal(thickness);
    AddShapeTail(*command, shade, colour, style, brush);
    FinishRecording();
    return 1;
}

// Asks the measuring destination directly and records nothing, so the answer does not wait for the
// print thread. A stopped job or one without a measuring destination gives 0.0.
double PrintController::GetImageHeight(const char16_t* file) {
    if (IsStopped() || !measuringDestination_) return 0.0;
    const CXString name(file ? file : u"");
    return measuringDestination_->GetImageHeight(&name);
}

double PrintController::GetImageWidth(const char16_t* file) {
    if (IsStopped() || !measuringDestination_) return 0.0;
    const CXString name(file ? file : u"");
    return measuringDestination_->GetImageWidth(&name);
}

}  // namespace print

/*
 * Turns each call made on a print destination into a line of text that a test can read back. Use()
 * fills the destination factory with MakeRecording, so the destinations the print code asks for
 * are RecordingDestination objects, and their recorded operations go through Note(). Note()
 * appends to one journal shared by all the destinations, then blocks or raises if the shared
 * settings name that operation. A test calls Use() first, changes Settings() next, runs the print
 * code and finally reads Journal() or JournalOf().
 */
#include "tests/print/recording_destination.h"

#include "abi/layout_object.h"
#include "abi/vm_picture.h"

#include <cstdio>

#include "frame/containers/xarray.h"
#include "frame/streams/memory_stream.h"
#include "platform/system/synchronization.h"
#include "print/engine/destination_factory.h"
#include "print/engine/page_command.h"
#include "print/engine/print_exceptions.h"

namespace printtest {
namespace {

// The lock guards the lines because Note() may run on the print thread while a test reads or
// clears the journal.
struct Recorder {
    std::mutex lock;
    std::vector<std::string> lines;
};

// The static is built on first use, which C++ makes thread-safe, so it is ready whichever thread
// records first.
Recorder& TheRecorder() {
    static Recorder recorder;
    return recorder;
}

// Goes up in the constructor and down in the destructor. Use() leaves it alone, because a
// destination still alive at that point will decrement it later and a reset would drive it below
// zero.
std::atomic<int32_t> gLive{0};
std::atomic<int32_t> gMade{0};

std::string Utf8Of(const char16_t* text) {
    std::string out;
    for (; text && *text; ++text) out += *text < 0x80 ? char(*text) : '?';
    return out;
}

// %g keeps six significant digits and drops trailing zeros: 40.0 is written "40", 12.5 stays
// "12.5" and 1234567.0 becomes "1.23457e+06". Expected lines in tests must use this form.
std::string Arg(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", value);
    return buffer;
}
std::string Arg(int32_t value) { return std::to_string(value); }
std::string Arg(uint32_t value) { return std::to_string(value); }
// The quotes tell an empty text ("") from a missing one (null). Quotes inside the text are not
// escaped.
std::string Arg(const CXString* text) { return text ? "\"" + Utf8(text) + "\"" : "null"; }
// Takes the pointers that have no closer overload. Addresses change from run to run, so only null
// or not null is written, which keeps the lines comparable.
std::string Arg(const void* pointer) { return pointer ? "obj" : "null"; }

// Joins the arguments with commas, left to right, choosing the Arg overload by static type:
// Args(1.0, 0.5, 255u) gives "1,0.5,255". At least one argument is needed; operations without any
// use Note()'s default empty text.
template <typename First, typename... Rest>
std::string Args(First first, Rest... rest) {
    std::string out = Arg(first);
    ((out += "," + Arg(rest)), ...);
    return out;
}

// The new object is released through Destroy(), which deletes it, so it has to come from new.
cabi::OutputDestination* MakeRecording(int32_t kind, const print::DestinationRequest& request) {
    return new RecordingDestination(kind, request.name);
}

}  // namespace

std::string Utf8(const CXString* text) { return text ? Utf8Of(text->GetText()) : ""; }

// One object for all destinations, read without a lock. Change it only while no other thread is
// calling a destination.
RecordingSettings& Settings() {
    static RecordingSettings settings;
    return settings;
}

// The settings go back to their defaults first, which also forgets the event handles without
// closing them; the test that created them still has to do that.
void Use(std::initializer_list<int32_t> kinds, bool overBuiltIns) {
    Settings() = RecordingSettings{};
    // Clears kinds 1 to 11, so that a constructor left by an earlier test does not answer for a
    // kind this test did not ask for.
    for (int32_t kind = 1; kind < 12; ++kind) print::RegisterDestinationConstructor(kind, nullptr);
    // The built-in constructors go in before the recording ones, so that the kinds listed end up
    // recording and only the others keep the built-in destination.
    if (overBuiltIns) print::RegisterBuiltInDestinations();
    for (int32_t kind : kinds) print::RegisterDestinationConstructor(kind, MakeRecording);
    ClearJournal();
    gMade = 0;
}

void Unregister(int32_t kind) { print::RegisterDestinationConstructor(kind, nullptr); }

// Returns a copy made under the lock, so the caller can walk it while destinations go on
// recording.
std::vector<std::string> Journal() {
    std::lock_guard guard(TheRecorder().lock);
    return TheRecorder().lines;
}

// The name goes through the same conversion as in Note(), so accented names still match. The colon
// is part of the prefix, which keeps "A" from picking up the lines of "AB". Names that differ only
// in non-ASCII characters share their lines.
std::vector<std::string> JournalOf(const std::u16string& name) {
    const std::string prefix = Utf8Of(name.c_str()) + ":";
    std::vector<std::string> out;
    for (const std::string& line : Journal())
        if (line.rfind(prefix, 0) == 0) out.push_back(line.substr(prefix.size()));
    return out;
}

void ClearJournal() {
    std::lock_guard guard(TheRecorder().lock);
    TheRecorder().lines.clear();
}

int32_t LiveDestinations() { return gLive; }
int32_t DestinationsMade() { return gMade; }

RecordingDestination::RecordingDestination(int32_t kind, const char16_t* name) : kind_(kind), name_(name) {
    ++gLive;
    ++gMade;
}

RecordingDestination::~RecordingDestination() { --gLive; }

// The caller must not touch the object after this call, since it no longer exists.
void RecordingDestination::Destroy() { delete this; }

// The line is written before any wait or exception, so the journal shows the operation even when
// it blocks or fails. The operation text given here is what blockOn and raiseOn are compared with.
void RecordingDestination::Note(const std::string& operation, const std::string& arguments) {
    {
        // The inner scope frees the lock before the wait below. If it were still held, a test
        // calling Journal() while this thread is blocked would hang too.
        std::lock_guard guard(TheRecorder().lock);
        TheRecorder().lines.push_back(Utf8(&name_) + ":" + operation + "(" + arguments + ")");
    }
    const RecordingSettings& settings = Settings();
    // Without a release event there is no wait, so setting blockOn alone has no effect. `blocked`
    // is signalled before waiting, which lets the test know that this thread has reached the
    // operation.
    if (operation == settings.blockOn && settings.release) {
        if (settings.blocked) SetEvent(settings.blocked);
        WaitForSingleObject(settings.release, INFINITE);
    }
    // Checked after the wait, so one operation can first block and then raise. An empty raiseOn
    // matches nothing, as each operation has a name.
    if (operation == settings.raiseOn)
        print::Raise(print::PrintException(settings.raiseCode, u"Panne du périphérique", false,
                                           settings.raiseContinuable));
}

uint32_t RecordingDestination::ApplySettings(const CXString* text, uint32_t keepExisting, uint32_t apply) {
    Note("ApplySettings", Args(text, keepExisting, apply));
    return 1;
}

void RecordingDestination::ResetDocument() { Note("ResetDocument"); }

void RecordingDestination::SetMargins(double left, double top, double right, double bottom) {
    Note("SetMargins", Args(left, top, right, bottom));
}

void RecordingDestination::ClearCanvasOffsets() { Note("ClearCanvasOffsets"); }

double RecordingDestination::SetHPos(double mm) {
    Note("SetHPos", Args(mm));
    return mm;
}

double RecordingDestination::SetVPos(double mm) {
    Note("SetVPos", Args(mm));
    return mm;
}

// The answer comes from the settings and is 0 unless the test changes it; the count has no
// influence on it.
uint32_t RecordingDestination::SkipLines(int32_t count) {
    Note("SkipLines", Args(count));
    return Settings().skipLinesNewPage;
}

uint32_t RecordingDestination::CreateFont(int32_t id, int32_t size, uint32_t style, uint32_t family,
                                          uint32_t colour, uint32_t value) {
    Note("CreateFont", Args(id, size, style, family, colour, value));
    return 1;
}

uint32_t RecordingDestination::CreateNamedFont(int32_t id, int32_t size, uint32_t style, const CXString* face,
                                               uint32_t colour, uint32_t value, uint32_t flag) {
    Note("CreateNamedFont", Args(id, size, style, face, colour, value, flag));
    return 1;
}

// The face is a plain char16_t pointer, which Arg() would take as const void* and write as "obj",
// so it is spelled out here. It has no quotes: a null face gives "9,0,1,null,0,1,0".
uint32_t RecordingDestination::CreateFontFromDescription(int32_t id, uint32_t zero, int32_t size,
                                                         const char16_t* face, uint32_t a, uint32_t b, uint32_t c) {
    Note("CreateFontFromDescription", Args(id, zero, size) + "," + (face ? Utf8Of(face) : "null") + "," +
                                          Args(a, b, c));
    return 1;
}

// Only the name and the parameter are recorded, and the two output parameters are left unwritten.
// The event is kept for StartPage() and stays the caller's: it is not closed here.
uint32_t RecordingDestination::StartDocument(const CXString* name, uint32_t parameter, void* openedEvent,
                                             CXString*, uint32_t*) {
    Note("StartDocument", Args(name, parameter));
    openedEvent_ = openedEvent;
    return Settings().startDocument;
}

uint32_t RecordingDestination::EndDocument() {
    Note("EndDocument");
    return 1;
}

uint32_t RecordingDestination::AbortDocument(uint32_t flag) {
    Note("AbortDocument", Args(flag));
    return 1;
}

uint32_t RecordingDestination::StartPage() {
    Note("StartPage");
    // The handle is not cleared afterwards, so each page signals it again. It must stay valid for
    // as long as pages can start.
    if (openedEvent_) SetEvent(openedEvent_);
    return 1;
}

uint32_t RecordingDestination::EndPage() {
    Note("EndPage");
    return 1;
}

void RecordingDestination::PrintZone(const CXString* text, double x1, double y1, double x2, double y2,
                                     uint32_t flags) {
    Note("PrintZone", Args(text, x1, y1, x2, y2, flags));
}

// Appends one full copy of the text per page in textPages: 1 gives one entry, 3 give three equal
// ones, 0 leaves the array alone. The text must not be null unless textPages is 0. The copies are
// allocated here and not freed here.
uint32_t RecordingDestination::PrintText(const CXString* text, int32_t breakFlag, int32_t lineEnd,
                                         CXArray* overflow) {
    Note("PrintText", Args(text, breakFlag, lineEnd));
    for (int32_t page = 0; page < Settings().textPages; ++page) {
        auto* part = new CXString(text->GetText());
        // The array receives the address of the element, and the element is itself a pointer,
        // hence the address of `part`.
        overflow->Append(&part);
    }
    return 1;
}

// One call can leave up to four lines: the call itself, then ZoneAt, ZoneKind and ZoneText read
// from the layout. The item must really point to a LayoutObject, since the cast from void* checks
// nothing.
void RecordingDestination::DrawZoneItem(void* command, void* hostModule, void* item, uint32_t itemValue,
                                        void* companion) {
    Note("DrawZoneItem", Args(command, hostModule, item, itemValue, companion));
    if (!item) return;
    // Where the page flow put the layout, its kind and frame flags, and its
    // text.
    auto* layout = static_cast<cabi::LayoutObject*>(item);
    cabi::LayoutRect rect{};
    layout->GetRect(&rect);
    Note("ZoneAt", Args(rect.top, rect.bottom));
    Note("ZoneKind", Args(uint32_t(layout->GetTypeCode()), uint32_t(layout->GetFlags())));
    // A layout without control text leaves no ZoneText line, while an empty text leaves
    // ZoneText("").
    if (const CXString* text = layout->GetControlText()) Note("ZoneText", Args(text));
}

void RecordingDestination::DrawSegment(double x1, double y1, double x2, double y2, double thickness, uint32_t colour,
                                       int32_t style) {
    Note("DrawSegment", Args(x1, y1, x2, y2, thickness, colour, style));
}

void RecordingDestination::DrawVLineAtHPos(double y1, double y2, double thickness, uint32_t colour, int32_t style) {
    Note("DrawVLineAtHPos", Args(y1, y2, thickness, colour, style));
}

void RecordingDestination::DrawHLineAtVPos(double x1, double x2, double thickness, uint32_t colour, int32_t style) {
    Note("DrawHLineAtVPos", Args(x1, x2, thickness, colour, style));
}

// The style comes before thickness and colour here, whereas DrawSegment() has it last. The
// recorded line follows each method's own parameter order.
void RecordingDestination::DrawLine(double x1, double y1, double x2, double y2, int32_t style, double thickness,
                                    uint32_t colour) {
    Note("DrawLine", Args(x1, y1, x2, y2, style, thickness, colour));
}

void RecordingDestination::DrawFrame(void* brushSource, double x1, double y1, double x2, double y2,
                                     double thickness, int32_t shade, uint32_t colour, int32_t style,
                                     int32_t brushValue, uint32_t borders) {
    Note("DrawFrame", Args(brushSource, x1, y1, x2, y2, thickness, shade, colour, style, brushValue, borders));
}

void RecordingDestination::DrawEllipse(double x1, double y1, double x2, double y2, double thickness, int32_t shade,
                                       uint32_t colour, int32_t style, int32_t brushValue) {
    Note("DrawEllipse", Args(x1, y1, x2, y2, thickness, shade, colour, style, brushValue));
}

// Semicolons separate the count, each point and the closing values. A triangle reads
// "3;0,0;10,0;10,5;1,0,255,1,1", and a count of 0 reads no point.
void RecordingDestination::DrawPolygon(const cabi::PolygonPoint* points, int32_t count, double thickness,
                                       int32_t shade, uint32_t colour, int32_t style, int32_t brushValue) {
    std::string list = Args(count);
    for (int32_t i = 0; i < count; ++i) list += ";" + Args(points[i].x, points[i].y);
    Note("DrawPolygon", list + ";" + Args(thickness, shade, colour, style, brushValue));
}

void RecordingDestination::DrawRoundFrame(void* brushSource, double x1, double y1, double x2, double y2,
                                          double cornerWidth, double cornerHeight, double thickness, int32_t shade,
                                          uint32_t colour, int32_t style, int32_t brushValue) {
    Note("DrawRoundFrame", Args(brushSource, x1, y1, x2, y2, cornerWidth, cornerHeight, thickness, shade, colour,
                                style, brushValue));
}

// Exactly eight option values are read, so the array must hold that many. Only their sum is
// recorded, so a changed value usually shows, but not two values that swap places.
void RecordingDestination::PrintBarCode(const CXString* value, int32_t type, double x1, double y1, double x2,
                                        double y2, uint32_t options, const uint32_t* optionValues) {
    uint32_t sum = 0;
    for (int i = 0; i < 8; ++i) sum += optionValues[i];
    Note("PrintBarCode", Args(value, type, x1, y1, x2, y2, options, sum));
}

void RecordingDestination::FillArea(void* command, double x1, double y1, double x2, double y2, uint32_t colour) {
    Note("FillArea", Args(command, x1, y1, x2, y2, colour));
}

// Records the length of the stream and not its content. The stream must not be null.
void RecordingDestination::PrintRtfZone(void* command, CXMemoryStream* text, double x1, double y1, double x2,
                                        double y2, int32_t a, int32_t b) {
    Note("PrintRtfZone", Args(command, text->GetLength(), x1, y1, x2, y2, a, b));
}

void RecordingDestination::PrintLink(const CXString* text, const CXString* link, int32_t value, const CXString* a,
                                     const CXString* b) {
    Note("PrintLink", Args(text, link, value, a, b));
}

// The picture is not part of the recorded line, and a missing placement is written as 0,0. The
// added reference lets the caller release the result without using up the reference held by the
// picture's owner.
void* RecordingDestination::LoadImageFromObject(void* picture, int32_t quality, const cabi::ImagePlacement* place) {
    Note("LoadImageFromObject", Args(quality, place ? place->x1 : 0.0, place ? place->y1 : 0.0));
    if (picture) static_cast<cabi::VMPicture*>(picture)->AddReference();
    return picture;
}

// The 6 in the parameter is not enforced by the language, so the caller has to supply six values.
// Six zeros are recorded as a sum of 0.
void RecordingDestination::PrintImageFile(void* picture, const uint32_t reserved[6]) {
    uint32_t sum = 0;
    for (int i = 0; i < 6; ++i) sum += reserved[i];
    Note("PrintImageFile", Args(picture, sum));
}

void RecordingDestination::SetDestinationValue(void* command, int32_t value) {
    Note("SetDestinationValue", Args(command, value));
}

void RecordingDestination::SetPageValue(uint32_t value) { Note("SetPageValue", Args(value)); }

uint32_t RecordingDestination::SelectFont(int32_t id) {
    Note("SelectFont", Args(id));
    return 1;
}

// Recorded as "Page", not under the method's name, so tests must look for "Page" and use it in
// blockOn or raiseOn.
void RecordingDestination::SetWaitWindowPage(int32_t page) { Note("Page", Args(page)); }

void RecordingDestination::SetBackgroundColour(uint32_t colour) { Note("SetBackgroundColour", Args(colour)); }

}  // namespace printtest

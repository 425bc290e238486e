/*
 * Builds each journal entry as one string and appends it to the configured file in a single locked
 * step. Call, Document, Format and Element all start their line with the op key, add members
 * through Number and Field, and hand the result to Write. Texts pass through JsonText, so a line
 * break inside a value cannot split an entry.
 */
#include "vm/page_object/record_log.h"

#include <cstdio>
#include <mutex>

#include "vm/binding/utf8_text.h"
#include "vm/page_object/page_object.h"

namespace vm {
namespace {

// Shared by all RecordLog objects, so entries from different threads do not mix within a line.
std::mutex gLogLock;

// The comma comes first, so a member can only follow another one; that is why every entry opens
// with op. Names are inserted without escaping and must be plain literals.
std::string Number(const char* name, int64_t value) { return std::string(",\"") + name + "\":" + std::to_string(value); }
std::string Field(const char* name, const std::u16string& value) {
    return std::string(",\"") + name + "\":" + JsonText(value);
}
// A null text is logged as an empty one, so the journal does not tell the two apart.
std::u16string Text(const char16_t* text) { return text ? std::u16string(text) : std::u16string(); }

}  // namespace

std::string JsonText(const std::u16string& text) {
    std::string out = "\"";
    for (char c : Utf8(text)) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            // Room for the six characters of the escape and the terminator.
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", byte);
            out += escape;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

void RecordLog::Write(const std::string& line) {
    // The setting is read for each entry, so a changed path applies from the next line. The file
    // is opened and closed every time, and an entry whose file cannot be opened is dropped.
    const std::string path = PageObjectConfiguration().logPath;
    if (path.empty()) return;
    std::lock_guard guard(gLogLock);
    if (FILE* file = std::fopen(path.c_str(), "ab")) {
        std::fputs(line.c_str(), file);
        std::fputc('\n', file);
        std::fclose(file);
    }
}

void RecordLog::Call(const char* operation, int64_t result) {
    Write(std::string("{\"op\":\"") + operation + "\"" + Number("kind", kind_) + Number("result", result) + "}");
}

void RecordLog::Document(const char16_t* path, const cabi::PageDocumentRecord& record) {
    // The image object is logged only as present or absent, since its address would differ from
    // run to run.
    Write(std::string("{\"op\":\"OpenDocument\"") + Number("kind", kind_) + Field("path", Text(path)) +
          Number("size", record.size) + Number("version", record.version) + Number("styleSheets", record.styleSheets) +
          Number("word16", record.one16) + Number("background", record.background) + Number("word76", record.one76) +
          Field("imagePrefix", Text(record.imagePrefix)) + Number("imageObject", record.imageObject ? 1 : 0) +
          Number("flags", record.flags) + Field("pdfText1", Text(record.pdfText1)) +
          Number("pdfNumber", record.pdfNumber) + Field("temporaryFolder", Text(record.temporaryFolder)) +
          Number("word308", record.pdfWord308) + Field("pdfText2", Text(record.pdfText2)) +
          Field("target", Text(record.deliveryTarget)) + "}");
}

void RecordLog::Format(const cabi::PageFormatRecord& record) {
    std::string line = std::string("{\"op\":\"SetPageFormat\"") + Number("kind", kind_) + Number("size", record.size) +
                       Number("version", record.version) + Number("hasOrientation", record.hasOrientation) +
                       Number("orientation", record.orientation) + Number("hasWidth", record.hasWidth) +
                       Number("width", record.width) + Number("hasHeight", record.hasHeight) +
                       Number("height", record.height);
    line += ",\"margins\":[";
    // Each margin is a pair of flag and value. The value is stored unsigned and printed signed:
    // 0xFFFFFFFF appears as -1.
    for (int i = 0; i < 4; ++i)
        line += (i ? ",[" : "[") + std::to_string(record.hasMargin[i][0]) + "," +
                std::to_string(int32_t(record.hasMargin[i][1])) + "]";
    line += "]" + Number("hasPaperCode", record.hasPaperCode) + Number("paperCode", record.paperCode) +
            Number("printerValue", record.printerValue) + "}";
    Write(line);
}

// The font size is logged in tenths to keep the number whole: 10.5 gives 105. Of the picture only
// the dimensions are recorded, not the pixels. The face name is widened byte by byte, which suits
// ASCII names.
void RecordLog::Element(const PageElement& e) {
    Write(std::string("{\"op\":\"AddElement\"") + Number("kind", kind_) + Number("type", e.type) +
          Field("text", e.text) + Number("left", e.left) + Number("top", e.top) + Number("right", e.right) +
          Number("bottom", e.bottom) + Number("width", e.width) + Number("height", e.height) +
          Number("thickness", e.thickness) + Number("mode", e.mode) + Field("face", std::u16string(e.face.begin(), e.face.end())) +
          Number("size10", int64_t(e.size * 10 + 0.5)) + Number("italic", e.italic) + Number("bold", e.bold) +
          Number("faceStyle", e.widthStyle) + Number("decoration", e.decoration) + Number("colour", e.colour) +
          Number("fill", e.fill) + Number("hAlign", e.horizontalAlign) + Number("vAlign", e.verticalAlign) +
          Field("image", e.imageName) + Number("border", e.borderThickness) + Number("borderColour", e.borderColour) +
          Number("lineStyle", e.lineStyle) + Number("newLine", e.newLine) + Field("address", e.linkAddress) +
          Field("link", e.link) + Field("target", e.target) + Number("angle", e.angle) +
          Number("displayWidth", e.displayWidth) + Number("displayHeight", e.displayHeight) +
          Number("cornerWidth", e.cornerWidth) + Number("cornerHeight", e.cornerHeight) +
          Number("pictureWidth", e.picture.width) + Number("pictureHeight", e.picture.height) +
          Field("barCode", e.barCodeValue) + Number("barCodeType", e.barCodeType) + "}");
}

}  // namespace vm

// Element, document and page format records as the destinations fill them,
// and a fresh device root per test for the page object's files.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "abi/page_object.h"
#include "platform/devices/ports.h"
#include "platform/files/file_faults.h"
#include "vm/page_object/page_object.h"

namespace pagetest {

struct Element {
    cabi::PageElementRecord record{};
    // The unit depends on the kind of page object: hundredths of an inch for HTML, micrometres for
    // PDF and PCL. Right and bottom are derived once, so 50 + 400 gives right 450; a test that
    // moves an edge later must update its partner itself.
    Element(uint32_t type, int32_t left, int32_t top, int32_t width, int32_t height) {
        record.size = sizeof(record);
        record.recordClass = 53;
        record.type = type;
        record.left = left;
        record.top = top;
        record.width = width;
        record.height = height;
        record.right = left + width;
        record.bottom = top + height;
        record.one128 = 1;
    }
    // The record keeps the bare pointer, so the text must live until AddElement has read it.
    // Returning the element lets a test fill it and take the address of its record in one
    // expression.
    Element& Text(const char16_t* text, const char* face = "Arial", double size = 12.0) {
        record.text = text;
        record.mode = 3;
        record.style.SizeUnit = 6;
        record.style.Size = size;
        cabi::ElementStyle::SetName(&record.style.FaceName, face);
        return *this;
    }
    Element& Border(int32_t thickness, uint32_t colour = 0) {
        record.thickness = thickness;
        // Lines read one thickness and boxes the other in these tests' records, so a border sets
        // both.
        record.borderThickness = thickness;
        record.borderColour = colour;
        return *this;
    }
};

inline cabi::PageDocumentRecord Document(const char16_t* temporary = u"\\Temp") {
    cabi::PageDocumentRecord record{};
    record.size = sizeof(record);
    record.version = 32;
    record.one16 = 1;
    record.background = 0xFFFFFF;
    record.one76 = 1;
    record.temporaryFolder = temporary;
    return record;
}

// A4 with the four margins in micrometres (top, bottom, left, right).
inline cabi::PageFormatRecord Format(int32_t top, int32_t bottom, int32_t left, int32_t right) {
    cabi::PageFormatRecord record{};
    record.size = sizeof(record);
    record.version = 3;
    record.hasOrientation = 1;
    record.hasWidth = record.hasHeight = 1;
    // The paper size is in hundredths of a millimetre, ten times coarser than the margins: 21000
    // is 210 mm, while a margin of 20000 is 20 mm.
    record.width = 21000;
    record.height = 29700;
    const int32_t margins[4] = {top, bottom, left, right};
    for (int i = 0; i < 4; ++i) {
        // Slot 0 says that the margin is given and slot 1 holds its value, so a margin of 0 still
        // counts as given.
        record.hasMargin[i][0] = 1;
        record.hasMargin[i][1] = uint32_t(margins[i]);
    }
    return record;
}

class PageObjectTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X characters in place, so it needs a writable buffer, and `base`
        // holds the real name only after the call.
        std::string base = std::filesystem::temp_directory_path() / "razora-page-XXXXXX";
        ASSERT_NE(mkdtemp(base.data()), nullptr);
        root = base;
        setenv("RAZORA_ROOT", root.c_str(), 1);
        std::filesystem::create_directories(root / "Temp");
        // The reset must come before logPath is set, since it would clear the path again.
        vm::PageObjectConfiguration() = {};
        vm::PageObjectConfiguration().logPath = (root / "records.jsonl").string();
        platform::devices::ResetPorts();
        platform::files::ResetFileFaults();
    }
    void TearDown() override {
        vm::PageObjectConfiguration() = {};
        platform::devices::ResetPorts();
        platform::files::ResetFileFaults();
        std::filesystem::remove_all(root);
    }
    std::string Host(const std::string& relative) const { return (root / relative).string(); }
    std::string HostFile(const std::string& relative) const {
        // Binary mode keeps the bytes as written. A file that cannot be opened reads as an empty
        // string.
        std::ifstream in(Host(relative), std::ios::binary);
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    }
    std::filesystem::path root;
};

}  // namespace pagetest

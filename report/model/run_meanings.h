// Where the report run finds, in a block or a control, each meaning it
// reads: one row per meaning with the field that holds it and a reader of
// that field as a word (a pointer for objects, the bits for reals).
#pragma once
#include <cstdint>

namespace report {

class PositionedElement;
class ReportObject;

enum class MeaningOf : uint8_t { kBlock, kControl, kReport };

struct RunMeaning {
    const char* meaning;
    MeaningOf element;
    const char* field;
    uintptr_t (*read)(const PositionedElement& element);
    // The reader of the report's rows, whose `read` is null.
    uintptr_t (*readReport)(const ReportObject& report) = nullptr;
};

extern const RunMeaning kRunMeanings[];
extern const uint32_t kRunMeaningCount;

// The row of a meaning, or null.
const RunMeaning* FindRunMeaning(const char* meaning);

}  // namespace report

// The operations a compile context answers, by slot: one table says which
// role each slot plays for the expression and statement compilers, how the
// project context answers and how a run-time compile answers in each mode.
#pragma once
#include <cstdint>

namespace compiler {

// The yes-or-no questions of slots 0 to 4.
enum class ContextQuestion : uint8_t {
    CodeContext = 0,
    NamesMayStayUnresolved = 1,  // names left for the run time to find
    ObjectContext = 2,           // `Objet` names an object
    CallsResolvedAtRunTime = 3,  // calls are not resolved while compiling
    LocalsMayBeDeclared = 4,
};

enum class SlotForm : uint8_t {
    Question,      // a fixed answer: the base one, or the run-time one of the mode
    Operation,     // behaviour of its own (a virtual operation of the context)
    AttributeWord, // a word in its false or true form
    Nothing,       // does nothing in either context
};

struct ContextSlotRow {
    uint32_t slot;
    const char* role;
    SlotForm form;
    uint32_t baseAnswer;    // questions
    uint8_t dynamicModes;   // questions: bit n set when mode n answers 1
    uint32_t falseWord;     // attribute words
    uint32_t trueWord;
    bool forcedInRunTimeCode;  // attribute words: the true form in modes 1 to 3
};

inline constexpr uint32_t kContextSlotCount = 28;
extern const ContextSlotRow kContextSlots[kContextSlotCount];

inline constexpr uint8_t kAllModes = 0x0F;
inline constexpr uint8_t kWatchModes = 0x0A;  // modes 1 and 3

// The callers of the attribute words. Each word decodes back to its caller:
// the kind words differ in their top nibble (bit 28 the by-value flag,
// bit 30 a call by name), and the mode byte of 27 is never 0 or 1, which
// the creation form of 27 takes.
enum class CallWord : uint8_t {
    CallMode,        // the byte after the syntax number of 32
    NamedCallKind,   // a call by name of an unresolved element
    FirstCallKind,   // a procedure called by its identification
    SecondCallKind,  // a method called by its identification, with a second name
    ThirdCallKind,   // a method called by name, directly
    Mode27,          // the Automation access of 27
};

struct CallWordRow {
    CallWord word;
    uint32_t slot;
};
inline constexpr uint32_t kCallWordCount = 6;
extern const CallWordRow kCallWordSlots[kCallWordCount];

// The answer of a question slot; `mode` < 0 for the project context.
uint32_t SlotAnswer(ContextQuestion question, int32_t mode);
// Slots 16 to 22.
uint32_t AttributeWord(uint32_t slot, bool flag, int32_t mode);
// The slot of a caller's word.
uint32_t CallWordSlot(CallWord word);

}  // namespace compiler

/*
 * Answers a context's fixed questions and attribute words from one table, so that project code and
 * run-time modes differ by data, not by branches in the callers. CodeGenContext passes its Mode()
 * in; for a call word, CallWordSlot first gives the slot that AttributeWord then reads.
 */
#include "compiler/context/context_slots.h"

namespace compiler {

#define Q(slot, role, base, modes) {slot, role, SlotForm::Question, base, modes, 0, 0, false}
#define OP(slot, role) {slot, role, SlotForm::Operation, 0, 0, 0, 0, false}
#define WORD(slot, off, on, forced) {slot, "attribute word", SlotForm::AttributeWord, 0, 0, off, on, forced}
#define NOTHING(slot) {slot, "no operation", SlotForm::Nothing, 0, 0, 0, 0, false}

// Rows are indexed directly by slot number, so each must stay at the position equal to its slot.
const ContextSlotRow kContextSlots[kContextSlotCount] = {
    Q(0, "code context", 1, kAllModes),
    Q(1, "names may stay unresolved until run time", 0, kAllModes),
    Q(2, "an object context exists", 0, kWatchModes),
    Q(3, "calls are not resolved here", 0, 0x08),
    Q(4, "locals may be declared", 1, 0x01),
    OP(5, "name of a structure type"),
    OP(6, "sub-element of a name"),
    OP(7, "name lookup"),
    NOTHING(8),
    OP(9, "type name"),
    OP(10, "use of a type of the running program"),
    NOTHING(11),
    OP(12, "constant definition"),
    OP(13, "identifier into an access path"),
    OP(14, "watch-only names"),
    OP(15, "forbidden-call check"),
    WORD(16, 0, 1, true),
    WORD(17, 0x40000001, 0x50000001, true),
    WORD(18, 0x00000001, 0x10000001, true),
    WORD(19, 0x20000001, 0x30000001, true),
    WORD(20, 0xC0000001, 0xD0000001, false),
    WORD(21, 4, 5, true),
    WORD(22, 10, 11, true),
    OP(23, "typed lookup in the registry"),
    NOTHING(24),
    NOTHING(25),
    NOTHING(26),
    NOTHING(27),
};

const CallWordRow kCallWordSlots[kCallWordCount] = {
    {CallWord::CallMode, 16},
    {CallWord::NamedCallKind, 17},
    {CallWord::FirstCallKind, 18},
    {CallWord::SecondCallKind, 19},
    {CallWord::ThirdCallKind, 20},
    {CallWord::Mode27, 21},
};

#undef Q
#undef OP
#undef WORD
#undef NOTHING

uint32_t SlotAnswer(ContextQuestion question, int32_t mode) {
    const ContextSlotRow& row = kContextSlots[uint32_t(question)];
    if (mode < 0) return row.baseAnswer;
    // The shift binds before the mask: with modes 0x0A, mode 1 gives 1 and mode 2 gives 0. Modes
    // of 8 and above have no bit and answer 0.
    return mode < 8 && (row.dynamicModes >> mode & 1) ? 1 : 0;
}

uint32_t AttributeWord(uint32_t slot, bool flag, int32_t mode) {
    if (slot < 16 || slot > 22) return 0;
    const ContextSlotRow& row = kContextSlots[slot];
    // Mode 0 still follows the caller's flag. In mode 1, slot 17 gives 0x50000001 even for a false
    // flag, while slot 20, not forced, gives 0xC0000001.
    if (mode > 0 && row.forcedInRunTimeCode) flag = true;
    return flag ? row.trueWord : row.falseWord;
}

uint32_t CallWordSlot(CallWord word) {
    for (const CallWordRow& row : kCallWordSlots)
        if (row.word == word) return row.slot;
    // Slot 0 is a question, so AttributeWord turns this fallback into a word of 0.
    return 0;
}

}  // namespace compiler

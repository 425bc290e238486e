// Scans arbitrary bytes as a compiled text: every scan ends (one token per
// byte at most, then the end) and asks each literal for its value; the
// first byte chooses the session's context flags.
#include <cstddef>
#include <cstdint>
#include <string>

#include "compiler/front/ast_node.h"
#include "compiler/front/counted_value.h"
#include "compiler/front/keyword_table.h"
#include "compiler/front/scanner_session.h"
#include "compiler/front/token_codes.h"
#include "compiler/symbols/name_hash_table.h"
#include "frame/memory/allocator_settings.h"
#include "frame/memory/component_allocator.h"

namespace {

class Owner : public compiler::ScannerOwner {
public:
    void AddSyntaxError(const compiler::SyntaxErrorReport&, uint32_t) override { ++errors; }
    size_t errors = 0;
};

// Values live in VM blocks: the default allocator, as the VM installs it.
uint32_t gThreadMode = 0;

// Built on the first call and shared by every later session; the allocator and the thread mode
// flag are set before the table is created and filled.
compiler::NameHashTable& Keywords() {
    static compiler::NameHashTable* table = [] {
        frame::CreateDefaultAllocator();
        frame::SetThreadModeFlag(&gThreadMode);
        auto* t = new compiler::NameHashTable(109);
        compiler::RegisterKeywords(*t);
        return t;
    }();
    return *table;
}

// Depends on the session's current token, so call it after NextToken has returned nonzero and
// before the next call. Tokens that are not literals give null, which the caller must check.
compiler::CountedValue* ValueOf(compiler::ScannerSession& session) {
    using namespace compiler::token;
    switch (session.TokenCode()) {
        case kString: return session.StringValue();
        case kMultiLineLine: return session.MultiLineValue();
        case kInteger: return session.IntegerValue();
        case kHexInteger: return session.HexValue();
        case kByte: return session.ByteValue();
        case kHexByte: return session.HexByteValue();
        case kReal: return session.RealValue();
        default: return nullptr;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0 || size > 1 << 20) return 0;
    const uint8_t flags = data[0];
    std::u16string text;
    for (size_t i = 1; i < size; ++i) text.push_back(data[i]);
    // Declared outside the inner block so that it outlives the session, which is given its
    // address.
    Owner owner;
    {
        compiler::ScannerSession session(&Keywords(), &owner);
        session.OpenStringSource(text.c_str(), static_cast<int32_t>(text.size()), compiler::marker_keyword::kDynamic);
        if (flags & 1) session.DisableKeywords();
        if (flags & 2) session.SetTypeContext();
        if (flags & 4) session.SetTargetContext();
        if (flags & 8) session.SetErrorCaseContext();
        session.SetStringsMaySpanLines(flags & 16);
        if (flags & 32) session.SetCaseColonCheck();
        // The last field takes the high four bits of the flags. The record is pushed only when bit
        // 6 is set, so a pushed one holds 4 to 7 or 12 to 15: flags 0x50 give 5.
        compiler::BlockRecord block{0, 1, 0, 1, 3, 0, flags >> 4};
        if (flags & 64) session.BlockRecords().Push(&block);
        // The marker line adds its own tokens.
        const size_t limit = size + 64;
        size_t tokens = 0;
        while (session.NextToken() != 0) {
            // A 10-byte input may yield 74 tokens; the 75th traps.
            if (++tokens > limit) __builtin_trap();
            if (compiler::CountedValue* value = ValueOf(session)) {
                // The pair is balanced, so the loop keeps no reference of its own.
                value->AddRef();
                value->Release();
            }
            // With bit 7 set, an error is reported after every token and scanning must still reach
            // the end.
            if (flags & 128) session.SyntaxError("parse error");
        }
        session.SyntaxError("parse error");
        // The end must be stable: once NextToken has returned 0 it must return 0 again, even after
        // an error report.
        if (session.NextToken() != 0) __builtin_trap();
    }
    // Checked after the block has destroyed the session, so nodes freed by its destructor don't
    // count as left behind.
    if (compiler::OrphanCount() != 0) __builtin_trap();
    return 0;
}

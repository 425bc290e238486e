// iSubstBloc's step on a report: a block printed in another block's place.
#pragma once

namespace report {

class BlockObject;
class ReportObject;

// The block a name designates: an element of that name when it is a block,
// else the block of that kind name; null otherwise. A group the lookup
// made is released.
BlockObject* FindBlockNamed(ReportObject* report, const char16_t* name);

// Makes `replacement` print in place of `block`, or clears the block's
// replacement when `replacement` is empty or names the block itself, or
// clears the replacement's own when it is already replaced by the block.
// Answers the name no block has, or null when done.
const char16_t* SubstituteBlockIn(ReportObject* report, const char16_t* block, const char16_t* replacement);

}  // namespace report

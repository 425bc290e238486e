// What later stages attach to syntax-tree nodes outside a tree arena, held
// in one table beside the tree: few nodes have an attachment, and a node
// keeps only a flag (an arena node's attachment is in its arena's table).
// Used under the compile lock, like the orphan list.
#pragma once

class CXRefCounted;

namespace compiler::attachments {

// The node's attachment; null when it has none.
CXRefCounted* Find(const void* node);
// The node's attachment becomes `attachment` (not null); the one it replaces
// goes to `replaced`. False when the table cannot grow.
bool Store(const void* node, CXRefCounted* attachment, CXRefCounted** replaced);
// Removes the node's attachment and returns it; null when it had none.
CXRefCounted* Take(const void* node);

}  // namespace compiler::attachments

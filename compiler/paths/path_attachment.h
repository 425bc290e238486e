// A syntax-tree node keeps the access path of its resolved identifier
// through the path's attachment, which holds one reference on the path.
#pragma once
#include "compiler/paths/access_path.h"

namespace compiler {

class AstNode;

// The node's path, or null.
AccessPath* AttachedPath(const AstNode* node);
// False when memory is short.
bool AttachPath(AstNode* node, AccessPath* path);

}  // namespace compiler

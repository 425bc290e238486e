#include "compiler/paths/path_attachment.h"

#include <new>

#include "compiler/front/ast_node.h"

namespace compiler {

AccessPath* AttachedPath(const AstNode* node) {
    auto* holder = node ? dynamic_cast<PathAttachment*>(node->Attachment()) : nullptr;
    return holder ? holder->Path() : nullptr;
}

bool AttachPath(AstNode* node, AccessPath* path) {
    auto* holder = new (std::nothrow) PathAttachment(path);
    if (!holder) return false;
    if (node->SetAttachment(holder)) return true;
    delete holder;
    return false;
}

}  // namespace compiler

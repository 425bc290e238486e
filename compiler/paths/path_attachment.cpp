#include "compiler/paths/path_attachment.h"

#include <new>
#include <typeinfo>

#include "compiler/front/ast_node.h"

namespace compiler {

// The holder class is final: comparing the exact type answers as the cast
// would, without the general cast's walk of the class tree.
AccessPath* AttachedPath(const AstNode* node) {
    CXRefCounted* attachment = node ? node->Attachment() : nullptr;
    if (!attachment || typeid(*attachment) != typeid(PathAttachment)) return nullptr;
    return static_cast<PathAttachment*>(attachment)->Path();
}

bool AttachPath(AstNode* node, AccessPath* path) {
    auto* holder = new (std::nothrow) PathAttachment(path);
    if (!holder) return false;
    if (node->SetAttachment(holder)) return true;
    delete holder;
    return false;
}

}  // namespace compiler

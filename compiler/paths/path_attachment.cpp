#include "compiler/paths/path_attachment.h"

#include <typeinfo>

#include "compiler/front/ast_node.h"

namespace compiler {

// The holder's own count only follows the nodes; the path's count decides.
int32_t PathAttachment::Release() {
    const int32_t left = path_.References() - 1;
    path_.Release();
    return left;
}

// The holder class is final: comparing the exact type answers as the cast
// would, without the general cast's walk of the class tree.
AccessPath* AttachedPath(const AstNode* node) {
    CXRefCounted* attachment = node ? node->Attachment() : nullptr;
    if (!attachment || typeid(*attachment) != typeid(PathAttachment)) return nullptr;
    return static_cast<PathAttachment*>(attachment)->Path();
}

bool AttachPath(AstNode* node, AccessPath* path) {
    path->AddRef();
    if (node->SetAttachment(&path->Attachment())) return true;
    path->Release();
    return false;
}

}  // namespace compiler

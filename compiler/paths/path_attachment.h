// The access path a syntax-tree node keeps once its identifier is resolved:
// a counted holder of one reference on the path.
#pragma once
#include "compiler/paths/access_path.h"
#include "compiler/paths/recycled_blocks.h"
#include "frame/object/ref_counted.h"

namespace compiler {

class AstNode;

// Made for most identifiers of a compile: its blocks are kept for reuse.
class PathAttachment final : public CXRefCounted, public Recycled<PathAttachment> {
public:
    explicit PathAttachment(AccessPath* path) : path_(path) { path_->AddRef(); }
    ~PathAttachment() override { path_->Release(); }
    AccessPath* Path() const { return path_; }

private:
    AccessPath* path_;
};

// The node's path, or null.
AccessPath* AttachedPath(const AstNode* node);
// False when memory is short.
bool AttachPath(AstNode* node, AccessPath* path);

}  // namespace compiler

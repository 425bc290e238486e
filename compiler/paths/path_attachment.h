// The access path a syntax-tree node keeps once its identifier is resolved:
// a counted holder of one reference on the path.
#pragma once
#include "compiler/paths/access_path.h"
#include "compiler/paths/recycled_blocks.h"
#include "frame/object/ref_counted.h"

namespace compiler {

class AstNode;

// Made for most identifiers of a compile: its blocks are kept for reuse.
// They come through Recycled's functions rather than a second base, which
// would slow the casts that find the attachment.
class PathAttachment final : public CXRefCounted {
public:
    static void* operator new(size_t size) { return Recycled<PathAttachment>::operator new(size); }
    static void* operator new(size_t size, const std::nothrow_t& tag) noexcept {
        return Recycled<PathAttachment>::operator new(size, tag);
    }
    static void operator delete(void* block, size_t size) noexcept { Recycled<PathAttachment>::operator delete(block, size); }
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

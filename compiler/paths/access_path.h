// AccessPath: the resolved form of one identifier expression, an ordered
// list of steps (a variable, a member, a control, a property, an index, a
// call ...), each tagged with its identifier kind. Counted: 1 at creation.
// Every operation that adds or changes a step sets flag bit 3; the first
// error report attached to a path stays.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "compiler/paths/control_element.h"
#include "compiler/paths/inline_list.h"
#include "compiler/paths/recycled_blocks.h"
#include "compiler/symbols/source_span.h"
#include "compiler/types/type_desc.h"
#include "frame/object/ref_counted.h"
#include "values/value.h"

namespace cabi {
class IProgramElement;
struct RegistryRecord;
struct SyntaxRecord;
}

namespace compiler {

class AstNode;
class StepElement;
class AccessPath;

// The counted value of a built-in constant step (kind 2), 1 at creation.
class ConstantValueHolder {
public:
    ConstantValueHolder() = default;
    ConstantValueHolder(const ConstantValueHolder&) = delete;
    ConstantValueHolder& operator=(const ConstantValueHolder&) = delete;
    void AddRef() { ++references_; }
    void Release() {
        if (--references_ <= 0) delete this;
    }
    int32_t References() const { return references_; }
    CXValue value;

private:
    ~ConstantValueHolder() = default;
    int32_t references_ = 1;
};

// The value holder a step of the kind holds one reference to, or null.
ConstantValueHolder* HeldConstant(int32_t kind, void* object);

inline constexpr uint32_t kPathForWriting = 1;
inline constexpr uint32_t kPathLateBinding = 2;
inline constexpr uint32_t kPathChanged = 8;

inline constexpr int32_t kSyntaxInArgB = 255;

struct IndexGroup {
    const AstNode* expressions;
    uint32_t runningCount;
};

// A plain record owned by its path; the path copies it field by field.
struct PathStep : Recycled<PathStep> {
    PathStep() = default;
    // A new step of the kind, named, typed as at creation.
    PathStep(int32_t kind, const char16_t* name, int32_t argA, void* object);
    // Field by field; the type takes its own reference on a description.
    PathStep(const PathStep& from);
    PathStep& operator=(const PathStep&) = delete;

    int32_t kind = 0;
    TypeDesc type;
    std::u16string name;
    std::u16string secondName;
    int32_t argA = 0;
    int32_t argB = 0;
    // The registry record of a built-in (2, 13, 93), or the parent step's kind.
    uintptr_t record = 0;
    void* object = nullptr;
    void* auxiliary = nullptr;
    uint32_t line = 0, endLine = 0, column = 0, endColumn = 0;
    std::vector<IndexGroup> indexGroups;
    uint32_t offset = 0;

    // The procedure of a procedure or method step, else null.
    StepElement* GetElement() const;
    // The step's place in the source.
    void GetPosition(SourceSpan& out) const;
};

// The counted holder a syntax-tree node keeps for a path. It lives in its
// path: the node's release of it lets go of a reference on the path.
class PathAttachment final : public CXRefCounted {
public:
    explicit PathAttachment(AccessPath& path) : path_(path) {}
    int32_t Release() override;
    AccessPath* Path() const { return &path_; }

private:
    AccessPath& path_;
};

class AccessPath : public Recycled<AccessPath> {
public:
    AccessPath(bool forWriting, bool lateBinding);
    AccessPath(const AccessPath&) = delete;
    AccessPath& operator=(const AccessPath&) = delete;

    void AddRef() { ++references_; }
    // Destroys the path with its last reference.
    void Release();
    int32_t References() const { return references_; }
    PathAttachment& Attachment() { return attachment_; }

    int32_t AddStep(int32_t kind, const char16_t* name, void* object);
    int32_t AddStepWithArg(int32_t kind, int32_t argA, void* object);
    int32_t InsertStep(int32_t kind, const char16_t* name, void* object);
    int32_t InsertStepWithArg(int32_t kind, int32_t argA, void* object);
    void SetCurrentKind(int32_t kind);
    void ReplaceCurrent(int32_t kind, const char16_t* name, void* object);
    void RenameCurrent(const char16_t* name);
    void ExtendCurrentName(const char16_t* text);
    // Null detaches the report; a report is kept only when none is.
    void SetError(cabi::IProgramElement* report);
    cabi::IProgramElement* Error() const { return error_; }
    void CopyFrom(const AccessPath& source);
    void AddIndexGroup(uint32_t count, const AstNode* node);
    uint32_t IndexGroupCount() const;
    const AstNode* IndexGroupNode(uint32_t n) const;
    uint32_t LastRunningCount() const;
    void SetOffset(uint32_t offset);
    uint32_t GetOffset() const;

    uint32_t flags = 0;
    int32_t current = -1;
    InlineList<std::unique_ptr<PathStep>, 3> steps;

    PathStep* Current() { return Step(current); }
    PathStep* Step(int32_t n) const { return n >= 0 && size_t(n) < steps.size() ? steps[n].get() : nullptr; }

    // Getters of step n: the name (a function's in the language: 1 French,
    // 0 English, from code page 1252), the type code, the type descriptor,
    // the object, the storage attributes.
    const char16_t* GetStepName(int32_t n, uint32_t language) const;
    uint16_t GetStepType(int32_t n) const;
    void GetStepTypeDesc(int32_t n, TypeDesc& out) const;
    void* GetStepObject(int32_t n) const;
    uint32_t GetStepAttributes(int32_t n) const;
    // The chosen syntax of a kind 14 step, else null.
    const cabi::SyntaxRecord* GetStepSyntax(int32_t n) const;
    // From the current step back to the first, the first named one; -1 when none.
    int32_t LastNamedStep() const;
    StepControl GetStepControl(int32_t n) const;

private:
    ~AccessPath();
    void ReleaseStep(PathStep& step);
    int32_t Append(std::unique_ptr<PathStep> step);
    int32_t Insert(std::unique_ptr<PathStep> step);

    int32_t references_ = 1;
    PathAttachment attachment_{*this};
    cabi::IProgramElement* error_ = nullptr;
    mutable std::u16string nameScratch_;
};


}  // namespace compiler

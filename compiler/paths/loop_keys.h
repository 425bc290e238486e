// Items named inside a data-file traversal: the traversal's browsing
// function says (KeyOfLoop) whether the argument it reads must be a key or a
// composite key, and an item that is neither gets a warning. The compile
// services' own answer is that no loop asks a key.
#pragma once
#include <cstdint>

namespace compiler {

class CodeGenContext;
struct ContextServices;
struct PathStep;

namespace loop_key {
inline constexpr uint32_t kNone = 0;
inline constexpr uint32_t kKey = 15;
inline constexpr uint32_t kCompositeKey = 16;
// An item step's arg B: the item is a key, a composite key.
inline constexpr int32_t kItemIsKey = 0x1;
inline constexpr int32_t kItemIsCompositeKey = 0x2;
}  // namespace loop_key

// What a browsing function answers when the compile services are given one.
class LoopKeyService {
public:
    virtual uint32_t KeyOfLoop(uint32_t component, uint32_t index, uint32_t loopLevel) = 0;

protected:
    ~LoopKeyService() = default;
};

// 15 when the loop needs a key, 16 a composite key, other values otherwise;
// 0 without a service.
uint32_t KeyOfLoop(const ContextServices& services, uint32_t component, uint32_t index, uint32_t loopLevel);

// 412 or 413 for an item (step 28) that is not the key the innermost
// data-file loop asks for; 0 otherwise or outside such a loop.
uint32_t ItemKeyWarning(CodeGenContext& context, const PathStep& item);

}  // namespace compiler

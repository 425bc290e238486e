// Blocks of one size kept for reuse on their thread: a compile makes and
// drops paths, their steps and short lists of them by the thousand, and the
// allocator costs far more than a list pop. A class takes them by deriving
// from Recycled<Class>, a short vector through RecycledAllocator.
#pragma once
#include <cstddef>
#include <memory>
#include <new>
#include <vector>

namespace compiler {

template <size_t Size>
class RecycledBlocks {
public:
    static void* Take() noexcept {
        if (!head_) return ::operator new(Size, std::nothrow);
        Free* block = head_;
        head_ = block->next;
        --count_;
        return block;
    }
    static void Give(void* block) noexcept {
        if (!block) return;
        if (count_ >= kKept) return ::operator delete(block);
        if (!swept_) {
            static thread_local Sweeper sweeper;
            (void)sweeper;
            swept_ = true;
        }
        head_ = new (block) Free{head_};
        ++count_;
    }

private:
    static_assert(Size >= sizeof(void*));
    static constexpr size_t kKept = 4096;
    struct Free {
        Free* next;
    };
    // The shelf: plain initial-exec thread-locals, so that reaching one is
    // one load from the thread's static block (the library's few
    // thread-locals fit the room the loader keeps for libraries opened
    // later). Scalars rather than a struct bound by reference, which GCC 12
    // miscompiles under the undefined-behaviour sanitizer's null checks.
    // The sweeper, made with the first block kept, frees the shelf's blocks
    // when the thread ends.
    __attribute__((tls_model("initial-exec"))) static inline thread_local constinit Free* head_ = nullptr;
    __attribute__((tls_model("initial-exec"))) static inline thread_local constinit size_t count_ = 0;
    __attribute__((tls_model("initial-exec"))) static inline thread_local constinit bool swept_ = false;
    struct Sweeper {
        ~Sweeper() {
            while (head_) {
                Free* next = head_->next;
                ::operator delete(head_);
                head_ = next;
            }
            count_ = 0;
        }
    };
};

// The class's own new and delete, plain and nothrow; a derived class of
// another size goes to the global ones.
template <class Class>
struct Recycled {
    static void* operator new(size_t size) {
        if (size != sizeof(Class)) return ::operator new(size);
        void* block = RecycledBlocks<sizeof(Class)>::Take();
        if (!block) throw std::bad_alloc();
        return block;
    }
    static void* operator new(size_t size, const std::nothrow_t&) noexcept {
        return size == sizeof(Class) ? RecycledBlocks<sizeof(Class)>::Take() : ::operator new(size, std::nothrow);
    }
    static void operator delete(void* block, size_t size) noexcept {
        if (size == sizeof(Class)) return RecycledBlocks<sizeof(Class)>::Give(block);
        ::operator delete(block);
    }
};

// Storage of up to four pointers from the shelf, longer from the heap.
template <class T>
struct RecycledAllocator {
    using value_type = T;
    static constexpr size_t kShort = 4 * sizeof(void*);

    RecycledAllocator() = default;
    template <class U>
    RecycledAllocator(const RecycledAllocator<U>&) noexcept {}

    T* allocate(size_t n) {
        if (n * sizeof(T) > kShort) return std::allocator<T>().allocate(n);
        void* block = RecycledBlocks<kShort>::Take();
        if (!block) throw std::bad_alloc();
        return static_cast<T*>(block);
    }
    void deallocate(T* block, size_t n) noexcept {
        if (n * sizeof(T) > kShort) return std::allocator<T>().deallocate(block, n);
        RecycledBlocks<kShort>::Give(block);
    }
    template <class U>
    bool operator==(const RecycledAllocator<U>&) const noexcept {
        return true;
    }
};

// A short vector's first block holds four pointers, whatever it asks for:
// taking them at once spares the blocks of its growth to two and four.
template <class T>
void ReserveShort(std::vector<T, RecycledAllocator<T>>& list) {
    if (list.capacity() == 0) list.reserve(RecycledAllocator<T>::kShort / sizeof(T));
}

}  // namespace compiler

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
        Shelf& shelf = Local();
        if (!shelf.head) return ::operator new(Size, std::nothrow);
        Free* block = shelf.head;
        shelf.head = block->next;
        --shelf.count;
        return block;
    }
    static void Give(void* block) noexcept {
        if (!block) return;
        Shelf& shelf = Local();
        if (shelf.count >= kKept) return ::operator delete(block);
        if (!shelf.swept) {
            static thread_local Sweeper sweeper;
            (void)sweeper;
            shelf.swept = true;
        }
        shelf.head = new (block) Free{shelf.head};
        ++shelf.count;
    }

private:
    static_assert(Size >= sizeof(void*));
    static constexpr size_t kKept = 4096;
    struct Free {
        Free* next;
    };
    // Plain and initial-exec, so that reaching it is one load from the
    // thread's static block (the library's few thread-locals fit the room
    // the loader keeps for libraries opened later); the sweeper, made with
    // the first block kept, frees the shelf's blocks when the thread ends.
    struct Shelf {
        Free* head;
        size_t count;
        bool swept;
    };
    struct Sweeper {
        ~Sweeper() {
            Shelf& shelf = Local();
            while (shelf.head) {
                Free* next = shelf.head->next;
                ::operator delete(shelf.head);
                shelf.head = next;
            }
            shelf.count = 0;
        }
    };
    static Shelf& Local() noexcept {
        __attribute__((tls_model("initial-exec"))) static thread_local constinit Shelf shelf{nullptr, 0, false};
        return shelf;
    }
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

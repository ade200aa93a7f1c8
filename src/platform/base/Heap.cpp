#include "platform/base/Heap.h"

#include <cstdlib>  // first, for it tells which C library this is

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace kestrune::Heap {

/// bytes; left to itself the C library raises it to the largest block freed, and then keeps such blocks in the heap
constexpr int LargeBlock = 256 * 1024;
constexpr int Heaps = 2;

#if defined(__GLIBC__)
void Configure() {
    mallopt(M_MMAP_THRESHOLD, LargeBlock);
    mallopt(M_ARENA_MAX, Heaps);
}
void GiveBackFreePages() { malloc_trim(0); }
#else
void Configure() {}
void GiveBackFreePages() {}
#endif

}  // namespace kestrune::Heap

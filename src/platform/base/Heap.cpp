#include "platform/base/Heap.h"

#include <cstdlib>  // first, for it tells which C library this is

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace kestrune::Heap {

/// bytes; left to itself the C library raises it to the largest block freed, and then keeps such blocks in the heap
constexpr int LargeBlock = 256 * 1024;
constexpr int Heaps = 2;
/// bytes of free space that may stay at the top of a heap. Setting the threshold above fixes this one at 128 kB, and
/// the software renderer fills and frees some 20 MB of small blocks in every frame: trimmed each time, they came back
/// as fresh pages, and faulting them in took half the drawing thread's time. What is left goes back at a change of
/// scene.
constexpr int KeptTop = 24 << 20;

#if defined(__GLIBC__)
void GiveLargeBlocksPagesOfTheirOwn() { mallopt(M_MMAP_THRESHOLD, LargeBlock); }
void Configure() {
    GiveLargeBlocksPagesOfTheirOwn();
    mallopt(M_ARENA_MAX, Heaps);
    mallopt(M_TRIM_THRESHOLD, KeptTop);
}
void GiveBackFreePages() { malloc_trim(0); }
#else
void GiveLargeBlocksPagesOfTheirOwn() {}
void Configure() {}
void GiveBackFreePages() {}
#endif

}  // namespace kestrune::Heap

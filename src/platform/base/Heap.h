#pragma once

/// How the process's memory goes back to the system. Meshes and pictures are large and come and go with the cars
/// shown, and a heap that keeps what they freed grows race after race.
namespace kestrune::Heap {

/// Gives each large block pages of its own, which go back as soon as it is freed, and keeps the threads to a couple of
/// heaps, since the renderer's many threads would otherwise each keep a heap of their own. A frame's worth of free
/// space stays at the top of each heap. Call it once, at start.
void Configure();

/// Gives each large block pages of its own, as `Configure` does, and leaves the number of heaps and what stays at their
/// tops to the C library: for the server, whose network threads are slowed by sharing a couple of heaps. Call it once,
/// at start.
void GiveLargeBlocksPagesOfTheirOwn();

/// Gives back the free pages between the blocks still in use, as after a scene has gone.
void GiveBackFreePages();

}  // namespace kestrune::Heap

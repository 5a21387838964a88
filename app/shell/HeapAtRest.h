#pragma once

// The C library's heap kept to what the program holds at rest.
namespace HeapAtRest {

// Heaps a few busy threads may share; the default grows to eight per core,
// each keeping pages of its own. To be called before any thread starts.
constexpr int ThreadHeaps = 2;

void limitThreadHeaps();

// Hands the free pages at the ends and in the middle of the heaps back to the
// system, once what start-up or a page switch left behind has been freed. It
// runs on a thread of the pool's, one at a time: after a large page went the
// trim walks its many free blocks for up to a tenth of a second, which the
// window, at rest but shown, would stop for.
void release();

} // namespace HeapAtRest

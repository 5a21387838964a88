#pragma once

// The C library's heap kept to what the program holds at rest.
namespace HeapAtRest {

// Heaps a few busy threads may share; the default grows to eight per core,
// each keeping pages of its own. To be called before any thread starts.
constexpr int ThreadHeaps = 2;

void limitThreadHeaps();

// Hands the free pages at the ends and in the middle of the heaps back to the
// system, once what start-up or a page switch left behind has been freed.
void release();

} // namespace HeapAtRest

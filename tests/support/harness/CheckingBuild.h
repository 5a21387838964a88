#pragma once

// How many times longer a process takes to start and end in a checking
// build (the leak check at exit, whole stacks for every allocation): the
// factor for waits on whole processes, not for what a test measures inside.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr int kCheckingBuildSlowdown = 4;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr int kCheckingBuildSlowdown = 4;
#else
constexpr int kCheckingBuildSlowdown = 1;
#endif
#else
constexpr int kCheckingBuildSlowdown = 1;
#endif

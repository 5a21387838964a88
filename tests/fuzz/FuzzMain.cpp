// The libFuzzer entry of every target: TAVIX_FUZZ_TARGET names the one this
// run feeds (scripts/fuzz sets it).

#include "FuzzSupport.h"

#include <cstdio>
#include <cstdlib>

namespace {

const Fuzz::Target* chosen = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    chosen = Fuzz::find(qEnvironmentVariable("TAVIX_FUZZ_TARGET"));
    if (!chosen) {
        std::fprintf(stderr, "Set TAVIX_FUZZ_TARGET to one of:\n");
        for (const Fuzz::Target& target : Fuzz::targets())
            std::fprintf(stderr, "  %s\n", target.name);
        std::exit(2);
    }
    Fuzz::setUp(*argc, *argv);
    // The opened devices close while the application is still there.
    std::atexit(Fuzz::closeOpened);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size)
{
    chosen->run(QByteArray(reinterpret_cast<const char*>(data), int(size)));
    return 0;
}

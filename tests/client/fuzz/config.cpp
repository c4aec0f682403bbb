// Whatever the settings file holds, reading it does no harm, and what was read survives being saved.
#include "client/config.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    quorrel::TConfig read;
    read.Parse({reinterpret_cast<const char*>(data), size});
    quorrel::TConfig readAgain;
    readAgain.Parse(read.ToJson());
    if (readAgain != read)
        std::abort();
    return 0;
}

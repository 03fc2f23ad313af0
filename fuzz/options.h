// Flags a target gives its own command line before libFuzzer reads it.
#pragma once

#include <cstring>
#include <vector>

namespace mfuzz {

// Adds flag ("-name=value") unless the command line sets that name already.
// Call it from LLVMFuzzerInitialize, once.
inline void defaultFlag(int* argc, char*** argv, const char* flag)
{
    const size_t name = std::strcspn(flag, "=") + 1;
    for (int i = 1; i < *argc; ++i)
        if (std::strncmp((*argv)[i], flag, name) == 0)
            return;
    static std::vector<char*> args;
    args.assign(*argv, *argv + *argc);
    args.push_back(const_cast<char*>(flag));
    args.push_back(nullptr);
    *argc = int(args.size()) - 1;
    *argv = args.data();
}

} // namespace mfuzz

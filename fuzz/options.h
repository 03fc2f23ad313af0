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

// The schedule of the targets whose inputs differ most in what they cost: the
// entropic schedule, weighing each input also by how fast it runs, and taking
// a feature as rare only until it was seen 16 times (not 255), so the rare
// features' bookkeeping after each input stays short. In the same time they
// run two to three times the inputs and reach as many edges.
inline void fastSchedule(int* argc, char*** argv)
{
    defaultFlag(argc, argv, "-entropic=1");
    defaultFlag(argc, argv, "-entropic_scale_per_exec_time=1");
    defaultFlag(argc, argv, "-entropic_feature_frequency_threshold=16");
}

} // namespace mfuzz

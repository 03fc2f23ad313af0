// What every fuzz target shares: one Qt application and one host application
// for the process, the host objects of an input made and released by that
// input, and the check after each input that nothing the library took from
// the host or handed to it is left over.
#pragma once

#include <cstddef>
#include <cstdint>
#include <fuzzer/FuzzedDataProvider.h>

#include "testhost/testhost.h"

namespace mfuzz {

// The host of the process; made on first use.
testhost::TestHost& host();

// Brackets one input: the counts are taken when it begins; when it ends the
// posted events run, the counts must be back (the process aborts otherwise)
// and the host goes back to where it was.
class Input {
public:
    Input();
    ~Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

private:
    size_t m_mark;
    int m_objects;
    long m_strings;
    long m_arrays;
};

// A document with a view and its sub-objects in a state the input chooses:
// permissions, read-only, XFA, security, the document's modes.
testhost::TestHost::OpenDocument openFuzzedDocument(FuzzedDataProvider& data);

// Releases every value the dispatcher's items hold, as a host does when it
// is done with its menus.
void releaseHeldValues(IActionTarget* target);

} // namespace mfuzz

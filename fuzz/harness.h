// What every fuzz target shares: one Qt application and one host for the
// process, a stage of host objects and sinks built once and put back to their
// defaults after each input, and the check after each input that nothing the
// library took from the host or handed to it is left over.
#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>
#include <fuzzer/FuzzedDataProvider.h>
#include <vector>

#include "testhost/services.h"
#include "testhost/testhost.h"

namespace mfuzz {

// The host of the process; made on first use, with its settings store.
testhost::TestHost& host();

// The objects the targets keep for the whole process, built on first use: the
// main window wired to the application with its service provider and host
// command target, the main-window sink (made once, so every command registers
// once), the UI service and one open document with its view. After each
// input they are as a new host has them again: fields, scripted results and
// answers, wiring, the document active.
struct Stage {
    testhost::MainWindowRig main {};
    IActionTarget* mainSink = nullptr;
    testhost::TestUiService* ui = nullptr;
    testhost::TestHost::OpenDocument doc;
    // Host objects made by a target for the process, put back by the target's
    // own restore; references held on them at the start of an input are the
    // baseline of the reference check.
    std::vector<testhost::HostObject*> kept;
    // Runs after the stage is put back, for what a target keeps besides.
    void (*restore)() = nullptr;
};
// A target takes it before its first input begins.
Stage& stage();

// Brackets one input: the counts are taken when it begins; when it ends the
// posted events run, the counts must be back (the process aborts otherwise),
// the host goes back to where it was and the stage, once built, to its defaults.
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
    std::vector<int> m_held;
};

// The stage's document in a state the input chooses: pages, permissions,
// read-only, XFA, security, the document's modes.
const testhost::TestHost::OpenDocument& fuzzedDocument(FuzzedDataProvider& data);

// A document of the input's own, opened and made active in the same states.
testhost::TestHost::OpenDocument openFuzzedDocument(FuzzedDataProvider& data);

// Takes the stage's document out of the application: no active document,
// view or window, no document manager or window collection.
void withoutDocument();

// Wide text as a host hands it over: the input's next bytes (at most
// `maxBytes`) as little-endian UTF-16 code units, any of them, a lone
// surrogate or a byte-order mark included. Built in one allocation, with room
// for a short suffix.
QString wideText(FuzzedDataProvider& data, size_t maxBytes);

// Releases the values the dispatcher's items hold, as a host does when it is
// done with its menus: of the commands given, and of every command when any
// value is left over after that.
void releaseHeldValues(IActionTarget* target, const std::vector<uint32_t>& commands);
// The same through the application's dispatcher.
void releaseHeldValues(ICommandDispatcherEx* dispatcher, const std::vector<uint32_t>& commands);

} // namespace mfuzz

// Host services the application sink reaches through the application.
#pragma once

#include "framework/host/application.h"
#include "framework/host/command.h"
#include "platform/com/com.h"

// The PDF application is the same operation set as the application: the
// application answers IID_IZApplication and IID_IZPdfApplication with the same
// object.
using IZPdfApplication = IZApplication;

// The application's service provider (IZApplication::GetServiceProvider);
// a main-window sink cannot be made without one.
struct IZServiceProvider : IUnknown {
    // The object implementing the service `iid`, with a reference. For
    // IID_IZHostCommandTarget: S_OK with the host's command target, or S_OK
    // with null when the host has none; a failure code makes
    // _PdCreateMainWindowEvent fail with it. The library asks for nothing
    // else here.
    virtual HRESULT QueryService(REFIID iid, void** out) = 0;
};

// The host's own command chain; it is offered a command before the dispatcher.
// The main-window sink releases the reference QueryService gave it at once
// and keeps the pointer: the host keeps its target alive as long as the sink.
// Execute answers 0, 1, 2 or DISP_E_MEMBERNOTFOUND_2 to end the command with
// that answer; any other (S_CMD_NOTHANDLED, E_NOTIMPL) passes it on to the
// library's command.
struct IZHostCommandTarget : IUnknown {
    virtual HRESULT Execute(int64_t hostArg, uint32_t cmdId, uint32_t flags,
                            IZCommandParams* params) = 0;
};
constexpr IID IID_IZHostCommandTarget = guidFromString("{00000000-0001-4442-98BC-C14B1985B64F}");

// Names the file a new blank document is created in.
struct IZNewFileProvider : IUnknown {
    // The path as a new BSTR that the caller frees.
    virtual HRESULT GetPath(BSTR* out) = 0;
};

// Host services the application sink reaches through the application.
#pragma once

#include "framework/host/application.h"
#include "framework/host/command.h"
#include "platform/com/com.h"

// The PDF application is the same operation set as the application.
using IZPdfApplication = IZApplication;

struct IZServiceProvider : IUnknown {
    // The object implementing the service `iid`, with a reference.
    virtual HRESULT QueryService(REFIID iid, void** out) = 0;
};

// The host's own command chain; it is offered a command before the dispatcher.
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

// The library's exports. The host calls _PdInitUIL, then creates its sinks.
#pragma once

#include "framework/host/application.h"
#include "framework/host/command.h"
#include "framework/host/export.h"

struct IZMainWindow;
struct IZWindow;
struct IZPdfView;
class ZCommandDispatcherEx;

namespace morane {
MORANE_API HRESULT _PdInitUIL(IZApplication* app, IZUilGlobal** out);
MORANE_API HRESULT _PdInitializeUilGbl(IZUilGlobal* global);
MORANE_API HRESULT _PdTerminateUilGbl(IZUilGlobal* global);
MORANE_API ICommandDispatcherEx* _PdGetCmdDispatcher(IZApplication* app);
// The application's dispatcher as the library's own sinks use it; made on first use.
ZCommandDispatcherEx* applicationDispatcher(IZApplication* app);
MORANE_API HRESULT _PdGetPdfCmdDispatcher(IZApplication* app, ICommandDispatcherEx** out);
MORANE_API HRESULT _PdCreateSubWindowEvent(IZWindow* window, IActionTarget** out);
// Declared here too, so a host needs this header only; built with their sinks.
MORANE_API HRESULT _PdCreateMainWindowEvent(IZMainWindow* mainWindow, IActionTarget** out);
MORANE_API HRESULT _PdCreateViewEvent(IZPdfView* view, IActionTarget** out);
MORANE_API HRESULT _PdConnectReviewPaneEvent(IZPdfView* view, IActionTarget** out);
MORANE_API HRESULT _PdConnectThumbnailsEvent(IZPdfView* view, IActionTarget** out);
MORANE_API HRESULT _PdDisconnectViewEvent(IZPdfView* view, IActionTarget* target);
MORANE_API HRESULT _PdRegisterViewCommand(ICommandDispatcherEx* dispatcher);
MORANE_API HRESULT _PdRegisterCreateShapeCommand(ICommandDispatcherEx* dispatcher);
MORANE_API HRESULT _PdRegisterTarvoDrawingCommand(ICommandDispatcherEx* dispatcher);

// The module's count of live reference-counted objects. Nothing in the
// library reads it and it is not exported; the tests read it.
int moduleObjectCount();
} // namespace morane

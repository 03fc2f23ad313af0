// The library's entry points: the header a host includes first.
//
// A host is the application around the library. It gives the library its
// application, main window, views and documents as the interfaces of
// framework/host/, and calls the library through the functions below and the
// sinks they make, all from one thread: the one running the Qt event loop,
// since the sinks run timers.
//
// The order of calls:
//
//  1. The suite's factory. Before _PdInitUIL the host installs the maker of
//     its IZUilGlobal through the suite layer:
//       zsuite::config::setUilGlobalFactory(make);   // platform/suite/zsuite_config.h
//     make(app, &global) hands out the host's global with a reference; its
//     GetApplication answers the application (with a reference, or null).
//     Without a factory _PdInitUIL answers E_NOTIMPL.
//  2. _PdInitUIL(app, &global) makes the global and the application's
//     dispatcher. The host keeps the global and releases it after teardown.
//  3. The main-window sink. _PdCreateMainWindowEvent(mainWindow, &sink) needs
//     mainWindow->GetApplication(), that application's GetServiceProvider()
//     and the provider's answer to QueryService(IID_IZHostCommandTarget):
//     S_OK with the host's command target, or S_OK with null for none (a
//     failure code fails the call). The sink keeps the target's pointer
//     without a reference: the host keeps its command target alive as long
//     as the sink. The first main-window sink registers every command with
//     the application's dispatcher (entry/commands.h lists them).
//  4. Command states. For each command the host shows: a refresh, then each
//     property it needs read once (framework/host/command.h, "Reading a
//     command's state"), through the sink's or the dispatcher's
//     QueryCommandState: both read the same values.
//  5. Execute. sink->ExecuteCommand(hostArg, id, flags, params) offers the
//     command to the active view's action target, then to the host's command
//     target, then runs the library's command.
//  6. The view sink. For each PDF view, once the view has its panes
//     (GetPanes), _PdCreateViewEvent(view, &viewSink). The view, its
//     application and document, and the application's UI service and
//     tooltip window, are borrowed: they live as long as the sink.
//  7. Events: IGeneralEvent::OnEvent on the main-window sink; the view
//     sink's IViewEvent (framework/host/view_event.h, codes in
//     framework/host/view_input.h) for the view's input.
//  8. Disconnect. _PdDisconnectViewEvent does nothing; releasing the view
//     sink is what ends it, and comes before the view goes.
//  9. Teardown: the view sinks, then the views; the main-window sink, then
//     the command target; _PdTerminateUilGbl(global), then the global and
//     the application. The application's dispatcher lives until the library
//     is unloaded.
//
// What a first host implements. The walk above calls, of the host:
// IZUilGlobal::GetApplication; IZMainWindow::GetApplication;
// IZApplication::GetServiceProvider, GetMainWindow, GetActiveView,
// GetActiveDocument, GetUiService, GetTooltipWindow; IZServiceProvider::QueryService;
// IZHostCommandTarget::Execute; IZPdfView::GetApplication, GetDocument,
// GetPanes, GetActionTarget, GetTimerService, GetCursorService,
// GetMeasureObject, IsInputEnabled (pointer and key input reach a sink whose
// view had a document when it was made); IZPdfViewPanes::EnablePane, and its
// input operations answering S_CMD_NOTHANDLED. QueryInterface answers each
// object's own id, and for the application, main window and document also
// their PDF id (IID_IZPdfApplication...) with the same object. Every other
// operation may answer nothing: null for an object, 0, false or an empty
// value, E_NOTIMPL for a result code, with its out-pointers set to null. The
// library takes a null object as "not there" and a failure as "not done";
// the commands that need what was not given report themselves disabled or
// do nothing. tests/install/host in the source tree is such a host: every
// command refreshes and executes against it without harm.
//
// Result codes: S_OK (0) done; S_FALSE (1) a success with the reservation
// the call's comment names (refused, half done); S_CMD_NOTHANDLED (0x00020001) is a success code
// that says "not mine, pass it on" (unknown command, event the sink does not take); failure codes
// are negative: E_POINTER and E_INVALIDARG for a null argument the call needs, E_OUTOFMEMORY,
// E_NOTIMPL. Test results with SUCCEEDED/FAILED, or compare with S_OK where "done" is meant.
//
// Ownership: what a call hands out through an out-pointer carries a
// reference (release it), unless its comment says borrowed; what a getter
// returns is borrowed. The sinks hold the host's objects they use without a
// reference, so each must outlive the sink that uses it.
#pragma once

#include "entry/helpers.h"
#include "framework/host/application.h"
#include "framework/host/command.h"
#include "framework/host/export.h"

struct IZMainWindow;
struct IZWindow;
struct IZPdfView;

namespace morane {
// Makes the UI-layer global through the suite's factory (E_NOTIMPL without
// one) and initialises it as _PdInitializeUilGbl does. *out carries a
// reference whenever it is not null, also when initialising failed; E_POINTER
// for a null out.
MORANE_API HRESULT _PdInitUIL(IZApplication* app, IZUilGlobal** out);
// Makes the dispatcher of the global's application: the failure of
// GetApplication, E_OUTOFMEMORY, or S_OK. E_POINTER for null.
MORANE_API HRESULT _PdInitializeUilGbl(IZUilGlobal* global);
// The application takes no more usage events; the host may free it after
// this. Releases nothing; always S_OK.
MORANE_API HRESULT _PdTerminateUilGbl(IZUilGlobal* global);
// The application's dispatcher, the one the main-window sinks use; made on
// first use. Borrowed: the host must not release it. It lives until the
// library is unloaded. Null only when memory ran out.
MORANE_API ICommandDispatcherEx* _PdGetCmdDispatcher(IZApplication* app);
// A new, empty dispatcher of the host's own, with a reference: no command is
// registered with it until the host registers one. E_POINTER for null out.
MORANE_API HRESULT _PdGetPdfCmdDispatcher(IZApplication* app, ICommandDispatcherEx** out);
// A sub-window's sink, with a reference; it keeps no pointer to the window.
// Its OnEvent answers S_FALSE to 784 and S_CMD_NOTHANDLED to the rest.
MORANE_API HRESULT _PdCreateSubWindowEvent(IZWindow* window, IActionTarget** out);
// The main window's sink, with a reference (step 3 above). It also answers
// IGeneralEvent for the application's events. E_INVALIDARG for a null
// argument or without a service provider, the provider's failure code; *out
// is written only on success.
MORANE_API HRESULT _PdCreateMainWindowEvent(IZMainWindow* mainWindow, IActionTarget** out);
// A view's sink, with a reference (step 6 above); query it for IViewEvent.
// S_FALSE when the view has no panes yet: the sink is then half attached
// (no tooltips, no measuring) and the host should release it and create
// another once the panes are there. A null view gives a sink that takes no
// event. E_POINTER for a null out.
MORANE_API HRESULT _PdCreateViewEvent(IZPdfView* view, IActionTarget** out);
// The review and thumbnail panes have no sink of their own: S_OK, *out left
// as it was.
MORANE_API HRESULT _PdConnectReviewPaneEvent(IZPdfView* view, IActionTarget** out);
MORANE_API HRESULT _PdConnectThumbnailsEvent(IZPdfView* view, IActionTarget** out);
// Does nothing and answers S_OK; releasing the sink is what detaches it.
MORANE_API HRESULT _PdDisconnectViewEvent(IZPdfView* view, IActionTarget* target);
// Kept for hosts that call them: every command is registered by the first
// main-window sink. S_OK, nothing registered.
MORANE_API HRESULT _PdRegisterViewCommand(ICommandDispatcherEx* dispatcher);
MORANE_API HRESULT _PdRegisterCreateShapeCommand(ICommandDispatcherEx* dispatcher);
MORANE_API HRESULT _PdRegisterTarvoDrawingCommand(ICommandDispatcherEx* dispatcher);
} // namespace morane

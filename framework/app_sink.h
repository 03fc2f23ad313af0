// The main window's sink: executes commands through the host's chain and the
// dispatcher, passes state queries and registrations on, answers group states
// and takes the application's events.
#pragma once

#include "framework/action_target_base.h"
#include "framework/host/command.h"
#include "framework/host/export.h"

struct IZApplication;
struct IZMainWindow;
struct IZHostCommandTarget;
class ZCommandDispatcherEx;

class ZPdfAppEvent : public ZActionTargetBase, public IGeneralEvent, public ICommandDispatcher {
public:
    ZPdfAppEvent(IZApplication* app, IZMainWindow* mainWindow);

    HRESULT QueryInterface(REFIID iid, void** out) override;
    HRESULT QueryCommandState(int64_t unused, uint32_t key, int64_t hostArg, void* out) override;
    HRESULT ExecuteCommand(
        int64_t hostArg, uint32_t cmdId, uint32_t flags, IZCommandParams* params) override;
    HRESULT QueryGroupState(const GUID* key, int* state) override;
    virtual ~ZPdfAppEvent();

    HRESULT OnEvent(uint32_t eventId, IROStringsMap* args, IROStringsMap* namedArgs) override;

    HRESULT RegisterCommand(
        uint32_t cmdId, uint32_t propId, ICommandHandle* handler, int32_t defaultValue) override;

    // Set while the sink is created.
    void setHostCommandTarget(IZHostCommandTarget* target) { m_hostTarget = target; }
    void setDispatcher(ZCommandDispatcherEx* dispatcher) { m_dispatcher = dispatcher; }

private:
    HRESULT openStartupFiles(IROStringsMap* args, IROStringsMap* namedArgs);
    HRESULT newFileRequest(IROStringsMap* args);
    void createBlankFile(int number);
    HRESULT openFileList(IROStringsMap* args);
    HRESULT handFilesToMainWindow(IROStringsMap* args);
    void showMainWindow();

    IZApplication* m_app; // borrowed from the main window
    IZMainWindow* m_mainWindow; // borrowed
    IZHostCommandTarget* m_hostTarget = nullptr; // the host keeps it alive
    ZCommandDispatcherEx* m_dispatcher = nullptr; // held by the application-to-dispatcher map
};

namespace morane {
MORANE_API HRESULT _PdCreateMainWindowEvent(IZMainWindow* mainWindow, IActionTarget** out);
} // namespace morane

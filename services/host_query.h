// The PDF-side interfaces of the application's objects, each asked for once
// and released by the holder.
#pragma once

#include "framework/host/application.h"
#include "framework/host/command.h"
#include "framework/host/document.h"
#include "framework/host/mainwindow.h"
#include "framework/host/settings.h"
#include "platform/com/com.h"

namespace moranehelper {

template <typename T> ComPtr<T> queryHost(IUnknown* object, REFIID iid)
{
    ComPtr<T> out;
    if (object && FAILED(object->QueryInterface(iid, out.putVoid())))
        out.reset();
    return out;
}

inline ComPtr<IZPdfMainWindow> PdfMainWindowOf(IZApplication* app)
{
    return app ? queryHost<IZPdfMainWindow>(app->GetMainWindow(), IID_IZPdfMainWindow)
               : ComPtr<IZPdfMainWindow>();
}

inline ComPtr<IZPdfWindow> ActivePdfWindowOf(IZApplication* app)
{
    return app ? queryHost<IZPdfWindow>(app->GetActiveWindow(), IID_IZPdfWindow)
               : ComPtr<IZPdfWindow>();
}

inline ComPtr<IZPdfDocument> ActivePdfDocumentOf(IZApplication* app)
{
    return app ? queryHost<IZPdfDocument>(app->GetActiveDocument(), IID_IZPdfDocument)
               : ComPtr<IZPdfDocument>();
}

// The application's settings store, or null.
inline ComPtr<IZSettingsService> SettingsServiceOf(IZApplication* app)
{
    ComPtr<IZSettingsService> settings;
    if (app && FAILED(app->QueryService(IID_IZSettingsService, settings.putVoid())))
        settings.reset();
    return settings;
}

// The Value (518) the host handed over with command cmdId (its entrance);
// 0 without parameters or when the host gave none.
inline int32_t CommandEntrance(IZCommandParams* params, uint32_t cmdId, int64_t hostArg = 0)
{
    int32_t value = 0;
    if (params && params->QueryProperty(hostArg, commandKey(PropValue, cmdId), 0, &value) != S_OK)
        value = 0;
    return value;
}

} // namespace moranehelper

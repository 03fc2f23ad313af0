// The host's UI service and the dialogs it creates.
#pragma once

#include <QVariant>

#include "framework/host/application.h"
#include "platform/com/com.h"

struct IROStringsMap;
struct PdfBackupService;

struct IZDialog : IUnknown {
    // ---- helpers (command helpers, string maps, notification records)

    // ---- commands and application sink

    // ---- permission checks and view/edit helpers
    // The user's answer: 1 OK, 2 Cancel, 6 Yes, 7 No.
    virtual int Exec() = 0;

    // ---- settings

    // ---- usage events, engine loader, filters, backup

    // ---- view event sink
    // Data the dialog works with during Exec; what it is depends on the dialog
    // (the signing warning: a std::function<void(bool)> for its check box).
    virtual HRESULT SetData(const void* data) = 0;

    // ---- page dialogs
    // Non-zero refuses what was handed over.
    virtual HRESULT SetPageSelection(const struct PdfPageSelection* selection) = 0;
    virtual HRESULT SetPageSelection(const struct PdfPageOperationRequest* request) = 0;

    // ---- insert, delete and replace pages
    // A parameter map for a dialog created without one.
    virtual HRESULT SetParams(IUnknown* params) = 0;
};

struct IZUiService : IUnknown {
    // ---- helpers (command helpers, string maps, notification records)
    // Whether a plugin of the suite may run, and whether its entry is shown.
    virtual bool CheckPlugin(const QString& pluginId) = 0;
    virtual bool CheckPluginEntry(const QString& pluginId) = 0;

    // ---- commands and application sink
    virtual bool AllowNewFile(bool ask) = 0;

    // ---- permission checks and view/edit helpers
    // A host dialog by id; params is a parameter map or another object the
    // dialog reads. The dialog arrives with a reference.
    virtual HRESULT CreateDialog(uint32_t id, IUnknown* params, int32_t reserved1,
        int32_t reserved2, const void* data, IZDialog** out)
        = 0;

    // ---- settings

    // ---- usage events, engine loader, filters, backup
    // The backup service record (borrowed), or null.
    virtual PdfBackupService* GetBackupService() = 0;
    // A host value by numeric id (41034: document-information events may go out).
    virtual QVariant GetValue(int id) = 0;
    virtual void SetNamedValue(const QString& group, const QString& name, const QVariant& value)
        = 0;

    // ---- file dialogs
    // The host's file dialog (0x3000) with a parameter map; non-zero when the
    // user confirmed it, with the result map ("FileNames"...) in result.
    virtual int ShowFileDialog(
        uint32_t id, IUnknown* params, IROStringsMap** result, int32_t reserved1, int32_t reserved2)
        = 0;

    // ---- view event sink
    // The host's display state; what the values mean is the host's.
    virtual int32_t GetDisplayState() = 0;

};

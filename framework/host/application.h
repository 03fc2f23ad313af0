// The host's application and the UI-layer global. Getters return borrowed
// pointers (null when the host has none); what arrives through an
// out-pointer carries a reference. Of the application a first host answers
// GetServiceProvider, GetMainWindow, GetActiveView, GetActiveDocument,
// GetUiService and GetTooltipWindow (each may be null but the provider);
// entry/entry.h says what the rest may answer.
#pragma once

#include "framework/host/command.h"
#include "platform/com/com.h"

#include <string>

struct IZMainWindow;
struct IZPdfView;
struct IZDocument;
struct IZUiService;
struct IZWindow;
struct IZServiceProvider;
struct IZTooltipWindow;

// Lives until the host has called _PdTerminateUilGbl and released every sink.
struct IZApplication : IUnknown {
    virtual IZMainWindow* GetMainWindow() = 0;
    // The view and document the commands work on; null for none.
    virtual IZPdfView* GetActiveView() = 0;
    virtual IZDocument* GetActiveDocument() = 0;
    // The UI service the commands open dialogs through; null for none. A
    // view sink keeps it for its life.
    virtual IZUiService* GetUiService() = 0;
    // The settings service and the word breaker, with a reference;
    // E_NOINTERFACE with null for one the host does not have.
    virtual HRESULT QueryService(REFIID iid, void** out) = 0;
    // The document manager, to be queried for IZDocumentManager.
    virtual IUnknown* GetDocuments() = 0;
    // Required by _PdCreateMainWindowEvent (framework/host/services.h).
    virtual IZServiceProvider* GetServiceProvider() = 0;
    virtual IZWindow* GetActiveWindow() = 0;

    // ---- helpers (command helpers, string maps, notification records)
    virtual HRESULT Notify(struct tvoNotify* record) = 0;

    // ---- commands and application sink
    virtual struct IZNewFileProvider* GetNewFileProvider() = 0;
    virtual HRESULT CreateBlankFile(const WCHAR* path) = 0;
    virtual HRESULT PrepareNewFile() = 0;
    virtual HRESULT FinishNewFile(int reserved1, int reserved2) = 0;
    virtual HRESULT BeginOpenFileList(bool begin) = 0;

    // ---- permission checks and view/edit helpers

    // ---- settings

    // ---- usage events, engine loader, filters, backup

    // ---- view event sink
    // Null for none; a view sink keeps it for its life.
    virtual IZTooltipWindow* GetTooltipWindow() = 0;

    // ---- free text, notes, form filling
    // The host's file picker: the chosen path in *out (empty when cancelled;
    // the caller frees it). flags are the picker's option bits.
    virtual HRESULT BrowseForFiles(
        BSTR* out, uint32_t flags, const WCHAR* filter, int32_t a, int32_t b)
        = 0;
    // The suite's component service, with a reference; null when there is none.
    virtual HRESULT GetComponentService(struct IZComponentService** out) = 0;
    // ---- open, save and print
    virtual HRESULT Quit() = 0;

    // ---- recent files, open folder and save commands
    // The recent-file list (borrowed), or null.
    virtual struct IZRecentFiles* GetRecentFiles() = 0;
    // The document windows (borrowed), to be queried for IZWindowCollection.
    virtual IUnknown* GetWindows() = 0;
    virtual void SetBusy(bool busy) = 0;

    // ---- undo, tools, search, task pane and reading mode
    virtual void SetHandToolActive(bool on) = 0;

    // ---- fill-sign, links, image insertion, portfolio
    // Whether a key press starts text editing.
    virtual bool GetAutoTextEditKeyPress() = 0;
    virtual void SetAutoTextEditKeyPress(bool on) = 0;

    // ---- insert, delete and replace pages
    // The host's file picker for one file: the path in *path (the caller frees
    // it; null when cancelled) and, with a reference, the result map that
    // answers "FilterIndex".
    virtual HRESULT BrowseForFile(BSTR* path, uint32_t flags, const std::wstring* filter,
        int32_t filterIndex, int32_t reserved, struct IROStringsMap** result)
        = 0;
    // The same for several files, their paths joined by '|'.
    virtual HRESULT BrowseForFiles(BSTR* paths, uint32_t flags, const std::wstring* filter,
        int32_t filterIndex, struct IROStringsMap** result)
        = 0;
    // The document at path, opened as the source of a page operation, with a
    // reference; null when it cannot be opened.
    virtual IZDocument* OpenDocument(BSTR path, int32_t flags) = 0;

    // ---- new documents, capture and launches
    // What a new blank document is opened with: the host's open flags and the
    // main window that shows it.
    virtual int32_t GetOpenFlags() = 0;
    virtual IZMainWindow* GetOpenContext() = 0;
    // True when no scanner can be used.
    virtual bool IsScanUnavailable() = 0;
};
constexpr IID IID_IZApplication = guidFromString("{1C2A9E70-35B1-4D7E-9A40-6E2F1B0C5D11}");
constexpr IID IID_IZPdfApplication = guidFromString("{D83F1E78-D767-41E0-AD5D-4F60500F8671}");

// The recent-file list and its entries.
struct IZRecentFileItem : IUnknown {
    // Opens the file; what arrives in out carries a reference.
    virtual HRESULT Open(IUnknown** out) = 0;
};
struct IZRecentFiles : IUnknown {
    // The entry of path, with a reference; an error and null when it is not listed.
    virtual HRESULT FindItem(const WCHAR* path, IZRecentFileItem** item) = 0;
};

// Which optional components of the suite are installed.
struct IZComponentService : IUnknown {
    virtual bool IsFormComponentReady() = 0;
};
constexpr IID IID_IZComponentService = guidFromString("{DC260E3A-F15C-4DC2-9EB6-C6CC49E69648}");

// The UI-layer global, made by the factory the host installs before
// _PdInitUIL (entry/entry.h).
struct IZUilGlobal : IUnknown {
    // The application, with a reference; S_OK with null for none.
    virtual HRESULT GetApplication(IZApplication** out) = 0;
};
constexpr IID IID_IZUilGlobal = guidFromString("{4B6E8D12-9F3A-4C5B-8E71-2D0A6C9B3F42}");

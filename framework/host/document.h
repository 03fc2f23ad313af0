// The host's documents and their sub-objects. IZPdfDocument is the same
// operation set as IZDocument.
#pragma once

#include "framework/host/application.h"
#include "platform/com/com.h"

struct tvoNotify;

struct IZDocument : IUnknown {
    // ---- helpers (command helpers, string maps, notification records)

    // ---- commands and application sink
    virtual HRESULT SetStartupSource(const WCHAR* source) = 0;
    virtual HRESULT SetContentChanged(int changed) = 0;
    virtual HRESULT SetModified(bool modified) = 0;

    // ---- permission checks and view/edit helpers

    // ---- settings

    // ---- usage events, engine loader, filters, backup

    // ---- view event sink

};
using IZPdfDocument = IZDocument;
constexpr IID IID_IZDocument = guidFromString("{9E3C1A57-2B6D-4F80-A1C2-3D4E5F607182}");
constexpr IID IID_IZPdfDocument = guidFromString("{3913EA21-44CF-44AD-B6AE-EFB2D2A8A4EE}");

struct IZDocumentManager : IUnknown {
    // ---- helpers (command helpers, string maps, notification records)

    // ---- commands and application sink
    // The arguments after `out` are the requested number, the main window
    // that shows the document and the scan flag; the others are the host's.
    virtual HRESULT Open(const WCHAR* path, int a, int b, int c, int d, int e, IZDocument** out,
                         int number, IZMainWindow* mainWindow, int scan) = 0;
    virtual HRESULT OpenFile(const WCHAR* path, int a, int b, int c) = 0;

    // ---- permission checks and view/edit helpers

    // ---- settings

    // ---- usage events, engine loader, filters, backup

    // ---- view event sink

};
constexpr IID IID_IZDocumentManager = guidFromString("{C8CAC237-5606-413E-956F-99992D67B15F}");

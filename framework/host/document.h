// The host's documents and their sub-objects. IZPdfDocument is the same
// operation set as IZDocument.
#pragma once

#include "framework/host/application.h"
#include "platform/com/com.h"

struct tvoNotify;

struct IZDocument : IUnknown {
    // ---- helpers (command helpers, string maps, notification records)
    virtual int IsXfa() = 0;
    virtual HRESULT Notify(tvoNotify* record) = 0;

    // ---- commands and application sink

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

    // ---- permission checks and view/edit helpers

    // ---- settings

    // ---- usage events, engine loader, filters, backup

    // ---- view event sink

};
constexpr IID IID_IZDocumentManager = guidFromString("{C8CAC237-5606-413E-956F-99992D67B15F}");

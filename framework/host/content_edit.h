// Host objects the content-edit commands drive besides the editor: the
// attachment panel and the view's image tool.
#pragma once

#include <QStringList>
#include <QString>
#include <cstdint>

#include "platform/com/com.h"
#include "services/text_segment.h"

struct IZPdfAttachmentPanel : IUnknown {
    virtual void ClearSelection() = 0;

    // ---- attachment commands; source is the entrance position
    virtual void Add(const QString& source) = 0;
    virtual void Open(const QString& source) = 0;
    virtual void SaveAs(const QString& source) = 0;
    virtual void Delete(const QString& source) = 0;
    virtual int32_t GetSelectedCount() = 0;
};
constexpr IID IID_IZPdfAttachmentPanel = guidFromString("{B3D5E7F9-1A2C-4E6B-8D0F-2A4C6E8A0B1D}");

// The object the image tool has selected; both fields non-zero when there is one.
struct PdfObjectRef {
    uint64_t page = 0;
    uint64_t object = 0;
};

struct IZPdfImageTool : IUnknown {
    virtual void Deactivate() = 0;
    virtual void GetSelectedObject(PdfObjectRef* out) = 0;
    virtual void SetActive(bool active) = 0;

    // ---- image insertion and links
    virtual bool IsActive() = 0;
    // The rectangles of the selected page objects; false when there are none.
    virtual bool GetSelectionRects(PdfTextSegments* out) = 0;
    // Places a picture file; how it is scaled and stored is the host's.
    virtual void InsertImageFile(const QString& path) = 0;
    // ---- rotate, split and crop pages
    // Non-zero while the tool is working on an image.
    virtual int IsBusy() = 0;
    virtual void Cancel() = 0;
};
constexpr IID IID_IZPdfImageTool = guidFromString("{C4E6F8A0-2B3D-4F7C-9E1A-3B5D7F9B1C2E}");

struct IZPdfPendingTask : IUnknown {
    virtual void Finish() = 0;

    // ---- reading order, labelling and replace text
    // The document's reading-order object: 0 none, 1 structure, 2 content.
    virtual void SetReadingOrderMode(int mode) = 0;
    virtual bool IsReadingOrderShown() = 0;
    virtual void SetReadingOrderShown(bool shown) = 0;
    virtual bool IsReplaceTextMode() = 0;
    virtual void SetReplaceTextMode(bool on) = 0;
};
constexpr IID IID_IZPdfPendingTask = guidFromString("{D5F7A9B1-3C4E-4A8D-8F2B-4C6E8A0C2D3F}");

// The navigation panel of a view's side panels.
struct IZPdfNavigationPanel : IUnknown {
    // 2 = shown.
    virtual int GetState() = 0;
    // The tab shown; 3 = the annotation list.
    virtual int GetCurrentTab() = 0;

    // ---- reading order, labelling and replace text
    // 0 hidden, 1 close the open tab, 2 open on its current tab.
    virtual void SetState(int state, int flags) = 0;
    // 6 = the reading-order tab.
    virtual void SelectTab(int tab) = 0;
};
constexpr IID IID_IZPdfNavigationPanel = guidFromString("{E6A8B0C2-4D5F-4B9E-9A3C-5D7F9B1D3E4A}");

struct IZPdfSidePanels : IUnknown {
    // Borrowed, or null.
    virtual IZPdfNavigationPanel* GetNavigationPanel() = 0;
};
constexpr IID IID_IZPdfSidePanels = guidFromString("{F7B9C1D3-5E6A-4CAF-8B4D-6E8A0C2E4F5B}");

// ---- reading order, labelling and replace text
// Automatic labelling of a document's structure.
struct IZPdfAutoLabeler : IUnknown {
    virtual bool IsRunning() = 0;
    virtual void Start(bool interactive) = 0;
};
constexpr IID IID_IZPdfAutoLabeler = guidFromString("{2A6C8E0F-7B1D-4C3E-9F5A-8B0D2F4A6C7E}");

// The highlighted texts of a document and the font of each, in parallel lists.
struct IZPdfHighlightExporter : IUnknown {
    virtual void GetHighlightTexts(QStringList* texts, QStringList* fontNames) = 0;
};
constexpr IID IID_IZPdfHighlightExporter = guidFromString("{08C1D3E5-6F7A-4BB0-9C5E-7F9B1D3F5A6C}");

// The host's windows. IZPdfMainWindow is the same operation set as IZMainWindow:
// a main window answers both interface ids with the same object.
#pragma once

#include <QMap>
#include <QVariant>

#include <QImage>
#include <QRectF>
#include <QString>
#include <string>

#include "framework/host/application.h"
#include "platform/com/com.h"
#include "services/annotation_handle.h"

struct tvoNotify;

struct IZWindow : IUnknown {
    // ---- helpers (command helpers, string maps, notification records)

    // ---- commands and application sink

    // ---- permission checks and view/edit helpers

    // ---- settings

    // ---- usage events, engine loader, filters, backup

    // ---- view event sink
};

struct IZMainWindow : IUnknown {
    // ---- helpers (command helpers, string maps, notification records)
    // A property the host attached to the control that invoked the command; 0 when found.
    virtual HRESULT GetCommandTriggerProperty(
        IZCommandParams* params, const QString& key, QString* out)
        = 0;
    virtual HRESULT Notify(tvoNotify* record) = 0;

    // ---- commands and application sink
    // Borrowed. The main-window sink is made for this application: it must
    // answer it, with a service provider.
    virtual IZApplication* GetApplication() = 0;
    virtual int IsShown() = 0;
    virtual HRESULT Show(int show) = 0;
    virtual HRESULT OpenFiles(const WCHAR* const* files, int count) = 0;

    // ---- permission checks and view/edit helpers
    virtual int GetTool() = 0;
    virtual void SetTool(int tool) = 0;
    virtual void SetActiveAnnotationType(int type) = 0;
    virtual int GetInkPenType() = 0;
    virtual void SetInkPenType(int pen) = 0;
    virtual int GetSelectedPenType() = 0;
    virtual void SetSelectedPenType(int pen) = 0;
    virtual void SetGraffitiMode(bool on) = 0;
    virtual void UpdateContextualTab(const WCHAR* tab) = 0;
    virtual void SetImageEditMode(bool on) = 0;
    virtual void SetTextEditMode(bool on) = 0;
    virtual void SetPathEditMode(bool on) = 0;
    virtual void SetOtherEditMode(bool on) = 0;
    virtual int GetPointerMode() = 0;
    // The current ribbon item, with a reference; null when there is none.
    virtual HRESULT GetCurrentItem(struct IZCurrentItem** out) = 0;
    virtual void ResetCurrentItem(int kind, int flags) = 0;

    // ---- settings

    // ---- usage events, engine loader, filters, backup
    virtual int GetEraserSize() = 0;

    // ---- view event sink
    // 1 hand, 3 page screenshot.
    virtual void SetPointerMode(int32_t mode) = 0;
    virtual bool IsGraffitiMode() = 0;
    // Signs the signature field; the handle is the caller's.
    virtual void StartFieldSignature(const PdfAnnotationHandle* field) = 0;

    // The command bars, with a reference.
    virtual HRESULT GetCommandBars(struct IZCommandBars** out, int32_t flags) = 0;

    // ---- press on page objects
    // The cursor image of the date tool.
    virtual QImage GetFormFillCursorImage() = 0;
    virtual void ShowFormPluginDownload() = 0;

    // ---- saving before an operation
    virtual HRESULT SaveActiveDocument(bool interactive) = 0;
    // Non-zero when the document was saved.
    virtual int SaveDocumentAs(bool interactive, int format, const QMap<QString, QVariant>& options)
        = 0;
    virtual HRESULT StartCompress() = 0;

    // ---- content editing, review states and free text
    virtual void SetFreeTextBoxMode(bool on) = 0;
    virtual void SetTextCommentBoxMode(bool on) = 0;
    virtual void SetInstructBoxMode(bool on) = 0;
    virtual bool IsTextCommentBoxMode() = 0;
    virtual bool IsInstructBoxMode() = 0;
    virtual bool IsFreeTextBoxMode() = 0;
    virtual void SetThumbnailViewMode(bool on) = 0;
    // Offers recognition of a scan; params may be null, what the number
    // tunes is the host's.
    virtual void StartAiOcrToPdf(IZCommandParams* params, int b, const QVariant& options) = 0;
    virtual int ShouldShowScanEditTip() = 0;
    virtual void ShowScanEditTip() = 0;
    // ---- zoom, layout and navigation commands
    virtual bool ShouldHideViewCommands() = 0;
    // ---- ink and correction fluid commands
    // True while the ink eraser removes parts of strokes, false for whole strokes.
    virtual bool IsEraserPartMode() = 0;
    virtual void SetEraserPartMode(bool part) = 0;
    // Correction fluid: mode 1 pen, 2 rectangle; the tool started from an entrance.
    virtual int GetCorrectionFluidMode() = 0;
    virtual void SetCorrectionFluidMode(int mode) = 0;
    virtual void EnterCorrectionFluid(const WCHAR* source) = 0;
    virtual bool IsAiPictureEraseAvailable() = 0;
    virtual bool IsAiPictureEraseMode() = 0;
    virtual void SetAiPictureEraseMode(bool on) = 0;

    // ---- open, save and print
    // The document windows, with a reference; null when there are none.
    virtual HRESULT GetDocumentWindows(struct IZWindowCollection** out) = 0;
    virtual HRESULT ShowFeedback() = 0;
    virtual HRESULT StartAddPageNumber() = 0;

    // ---- fill-sign, links, image insertion, portfolio
    virtual void ShowFindDialog() = 0;

    // ---- auto-scroll commands
    // The contextual ribbon tab shown ("CT_Graffiti" while inking), empty when none.
    virtual QString GetContextualTab() = 0;
    // ---- conversion and plugin hand-offs
    // The features of the suite's plugins. params may be null; entrance
    // tells the feature where it was started from, source is empty or an int.
    // Conversion types: 0 Word, 1 merge, 2 split, 3 PowerPoint, 4 Excel, 5 Word
    // chosen in the scanned-document prompt.
    virtual void StartConversion(int type, IZCommandParams* params, int reserved,
        const char* entrance, const QVariant& source)
        = 0;
    virtual void StartAiOcr(IZCommandParams* params) = 0;
    virtual void StartAreaScreenshot(IZCommandParams* params) = 0;
    virtual void StartPageScreenshot(IZCommandParams* params) = 0;
    virtual void StartPictureToPdf(IZCommandParams* params, int a, int b) = 0;
    virtual void StartPdfToPicture(IZCommandParams* params, int reserved, const char* entrance) = 0;
    virtual void StartTranslation(const QString& source, IZCommandParams* params) = 0;
    // Kinds 1 to 8: where the text is recognised (page, picture, area...).
    virtual void StartOcrTextExtraction(int kind, IZCommandParams* params) = 0;

    // ---- eraser, scanned-document prompts and tool previews in the view
    // Where the ink eraser is, view pixels.
    virtual void OnEraserPoint(int32_t x, int32_t y) = 0;
    // The scan prompts already shown, as a string list; an added record makes
    // the entry path + kind appear in it.
    virtual void GetScanPromptRecords(QVariant* out) = 0;
    virtual void AddScanPromptRecord(const QString& kind, const QString& path) = 0;
    // Where the image of the placement tool would go for the view point: its
    // page, the target and the image's rectangle (view pixels); false: nowhere.
    virtual bool GetImagePlacement(
        int32_t x, int32_t y, int32_t* page, QRectF* target, QRectF* imageRect)
        = 0;
    virtual void GetPlacementImage(QImage* out) = 0;
    // ---- security and signature commands
    // Non-zero when a digital signature may not start now.
    virtual int IsSignatureStartBlocked() = 0;
    // False when no signature was started; what the two numbers tune is the host's.
    virtual bool StartDigitalSignature(int a, int b) = 0;
    // The certificate tip of that kind ("caTabType", "caVerResultType").
    virtual void ShowCaTip(const WCHAR* kind) = 0;

    // ---- form design and form filling
    // Leaves the contextual ribbon tab of that name.
    virtual void LeaveContextualTab(const QString& tab) = 0;

    // ---- recent files, open folder and save commands
    // 0 while recent files cannot be opened.
    virtual int CanOpenRecentFiles() = 0;
    // Saves a compressed copy; the request is the caller's and lives for the call.
    virtual void StartSaveAsCompressed(const struct PdfCompressSaveAsRequest* request) = 0;

    // ---- undo, tools, search, task pane and reading mode
    virtual void ExitThumbnailMode() = 0;
    // Makes the search pane ready; GetSearchPane then answers it (borrowed), or null.
    virtual void PrepareSearchPane() = 0;
    virtual struct IZSearchPane* GetSearchPane() = 0;
    // Borrowed, or null.
    virtual struct IZSidePanelHost* GetSidePanelHost() = 0;
    // 0 none, 1 and 2 shown.
    virtual int GetSidePanelState() = 0;
    virtual void SetSidePanelState(int state) = 0;
    virtual bool IsFloatToolBarVisible() = 0;
    virtual void SetFloatToolBarVisible(bool visible) = 0;
};

// The search pane of the main window.
struct IZSearchPane : IUnknown {
    // 2 = shown.
    virtual int GetState() = 0;
    virtual void Close() = 0;
    virtual void Reactivate() = 0;
    virtual void SetReplaceMode(bool replace) = 0;
    virtual void SetKeyword(const QString& keyword) = 0;
};

// What the main window's side panel can show.
struct IZSidePanelHost : IUnknown {
    // Non-zero when the first of its two kinds can be shown.
    virtual int IsFirstKindAvailable() = 0;
};

// What the compressed save-as is handed: the copy PrepareSaveCopy wrote (empty
// when it was not asked for) and the document's own path.
struct PdfCompressSaveAsRequest {
    int32_t kind = 0;
    QString preparedPath;
    QString filePath;
    std::u16string note;
};
using IZPdfMainWindow = IZMainWindow;

// A document window of the PDF application.
struct IZPdfWindow : IUnknown {
    virtual IZDocument* GetDocument() = 0;
    // ---- open, save and print
    // Borrowed; null when the window shows no portfolio.
    virtual struct IZPortfolioPanel* GetPortfolioPanel() = 0;
    // ---- recent files, open folder and save commands
    virtual HRESULT Notify(tvoNotify* record) = 0;

    // ---- security and signature commands
    // Opens or closes a side panel (2: signatures).
    virtual void ShowPanel(int panel, bool show) = 0;
};

// The file list a window shows for a PDF portfolio. The window owns it: a
// command uses it while it holds the window and never releases it.
struct IZPortfolioPanel : IUnknown {
    virtual void SaveAs() = 0;
    virtual void SortByName() = 0;
    virtual void SortByCreateTime() = 0;
    virtual void SortByModifyTime() = 0;
    virtual void SortBySize() = 0;
    virtual HRESULT Print() = 0;
    virtual void ShowFileAttributes() = 0;
    virtual void SelectAll() = 0;
    // Non-zero when the panel can print.
    virtual int CanPrint() = 0;
};
constexpr IID IID_IZPortfolioPanel = guidFromString("{B16E3C9A-F7D8-45CA-A071-82D3F495A0C6}");

// A window that shows a document.
struct IZDocumentWindow : IUnknown {
    virtual HRESULT Close() = 0;
    // Borrowed; null when it shows no view.
    virtual IZPdfView* GetView() = 0;

    // ---- full screen and slide show commands
    // Non-zero while the window cannot go full screen.
    virtual int BlocksFullScreen() = 0;
};
constexpr IID IID_IZDocumentWindow = guidFromString("{C27F4DAB-08E9-46DB-B182-93E4A5A6B1D7}");

// The document windows of the application, by index.
struct IZWindowCollection : IUnknown {
    virtual int GetCount() = 0;
    // Borrowed; null outside 0..count-1.
    virtual IUnknown* GetItem(int index) = 0;
};
constexpr IID IID_IZWindowCollection = guidFromString("{ECF1D681-DF80-46F8-81E3-E3CD87547389}");
constexpr IID IID_IZPdfWindow = guidFromString("{ECE62242-CE8D-4B0A-A44A-DD6E0E6F30A1}");

constexpr IID IID_IZMainWindow = guidFromString("{6A0E2F3B-1C4D-4E5F-8A9B-0C1D2E3F4A5B}");
constexpr IID IID_IZPdfMainWindow = guidFromString("{128482DE-7B98-46AE-9436-55B49D700CFD}");

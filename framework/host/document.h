// The host's documents and their sub-objects. IZPdfDocument is the same
// operation set as IZDocument: a document answers both interface ids with the
// same object.
#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QVector>

#include "framework/host/application.h"
#include "framework/host/signature.h"
#include "framework/host/view_services.h"
#include "platform/com/com.h"

#include "services/page_selection.h"
#include <QSet>
#include <QString>

struct IZPdfDocumentInfo;
struct tvoNotify;

// Objects by kind, each a 16-byte reference the host gives its meaning.
struct PdfBlockingObject {
    uint64_t first = 0;
    uint64_t second = 0;
};
using PdfBlockingObjects = QMap<int32_t, QList<PdfBlockingObject>>;

// The document repair service.
struct IZPdfRepairService : IUnknown {
    virtual bool IsAvailable() = 0;
    virtual bool IsRepairing() = 0;
    virtual void StartRepair() = 0;
    virtual void StopRepair() = 0;
};
constexpr IID IID_IZPdfRepairService = guidFromString("{5D2F7A9C-3E4B-4B1D-8C6A-9E0F1B2C3D4E}");

// The document's outline. Nodes are the host's handles.
struct IZPdfOutline : IUnknown {
    virtual int64_t GetRoot() = 0;
    // The children of a node, as a handle that CollectNodes reads.
    virtual int64_t GetChildNodes(int64_t node, int32_t flags) = 0;
    // The nodes of a children handle, in order.
    virtual QVector<int64_t> CollectNodes(int64_t children) = 0;
    // Non-zero for a node that leads to a page.
    virtual int IsUsableNode(int64_t node) = 0;
    virtual QString GetTitle(int64_t node) = 0;
    // The 0-based page the node leads to.
    virtual int32_t GetPage(int64_t node) = 0;
};
constexpr IID IID_IZPdfOutline = guidFromString("{5E2B9C47-81D3-4F6A-B0E5-C47A3D1F8B26}");

// A document the host has open. A first host may have none: the
// application's GetActiveDocument answers null, and the commands that need
// one do nothing.
struct IZDocument : IUnknown {
    // ---- helpers (command helpers, string maps, notification records)
    virtual int IsXfa() = 0;
    virtual HRESULT Notify(tvoNotify* record) = 0;

    // ---- commands and application sink
    virtual HRESULT SetStartupSource(const WCHAR* source) = 0;
    virtual HRESULT SetModified(bool modified) = 0;

    // ---- permission checks and view/edit helpers
    virtual struct IZPdfOperationGuard* GetOperationGuard() = 0;
    virtual struct IZPdfEditLock* GetEditLock() = 0;
    virtual uint32_t GetPermissions() = 0;
    // Non-zero when the permission bits are enforced.
    virtual int IsPermissionRestricted() = 0;
    // 2 = permission-password security.
    virtual int GetSecurityType() = 0;
    virtual int CanModify() = 0;
    virtual int IsReadOnly() = 0;
    virtual void SetContentChanged(int changed) = 0;
    virtual void SetModifiedPage(int page) = 0;
    virtual bool AreAnnotationsHidden() = 0;
    virtual void SetAnnotationsHidden(bool hidden) = 0;
    virtual struct IZPdfAnnotationManager* GetAnnotationManager() = 0;
    virtual IZPdfView* GetView() = 0;
    virtual struct IZPdfEditor* GetEditor() = 0;
    virtual struct IZPdfPageSelection* GetPageSelection() = 0;
    virtual int GetEditKind() = 0;
    virtual void SetEditKind(int kind) = 0;
    virtual void SetEditState(int state) = 0;
    virtual void SetTextEditing(bool on) = 0;
    virtual void SetImageEditing(bool on) = 0;
    virtual void SetPathEditing(bool on) = 0;
    virtual void SetOtherEditing(bool on) = 0;
    virtual void SetFormEditMode(bool on) = 0;
    virtual void SetHandTool(bool on, bool refresh) = 0;

    // ---- settings

    // ---- usage events, engine loader, filters, backup
    // The document-information object, with a reference.
    virtual HRESULT GetDocumentInfo(IZPdfDocumentInfo** out) = 0;
    // Non-zero with the value in out (the caller frees it) when the property exists.
    virtual int GetCustomProperty(const WCHAR* name, const WCHAR* type, BSTR* out) = 0;
    // What the three numbers tune is the host's.
    virtual bool DetectScannedFile(int, int, int) = 0;

    // ---- view event sink
    virtual IZPdfTextSelection* GetTextSelection() = 0;
    virtual IZPdfFormManager* GetFormManager() = 0;
    virtual IZPdfMediaManager* GetMediaManager() = 0;
    virtual IZPdfFormEditTool* GetFormEditTool() = 0;
    virtual bool IsPlacementMode() = 0;
    virtual void SetPlacementMode(bool on) = 0;
    virtual bool IsFormEditMode() = 0;
    virtual bool IsSuperNoteMode() = 0;
    // A portfolio.
    virtual bool IsCollection() = 0;
    // Negative when nothing resizable is selected.
    virtual int32_t GetResizableSelection() = 0;
    virtual bool IsSigned() = 0;
    virtual HRESULT PrepareInteraction() = 0;

    // ---- view keys, scrolling, host events, paint and menus
    // Borrowed; null when the document has none.
    virtual IZPdfFillSignManager* GetFillSignManager() = 0;
    virtual IZPdfMeasureController* GetMeasureController() = 0;
    virtual IZPdfCatalog* GetCatalog() = 0;
    virtual IZPdfReadingOrder* GetReadingOrder() = 0;
    virtual bool IsFormFillMode() = 0;
    virtual int GetEditState() = 0;
    // 0 to 3 quarter turns.
    virtual int32_t GetPageRotation(int32_t page) = 0;

    // ---- signature fields and e-books in the view
    // Whether the user is warned before a certificate signature.
    virtual bool IsSignRemindEnabled() = 0;
    virtual void SetSignRemindEnabled(bool on) = 0;
    // The signatures verified when the document was opened, as copies.
    virtual HRESULT GetSignatureInfos(QList<PdfSignatureInfo>* out) = 0;
    virtual void UpdateSignatureInfo(PdfSignatureInfo info, int32_t index) = 0;
    // A portfolio's member document being shown (borrowed), or null.
    virtual IZDocument* GetCurrentMember() = 0;
    virtual bool CanSelectEbookText() = 0;
    // Borrowed; null when the document has none.
    virtual struct IZEbookSelection* GetEbookSelection() = 0;

    // Null unless the document is rights-managed.
    virtual struct IZPdfRightsPolicy* GetRightsPolicy() = 0;

    // ---- pointer: clicks, drags, cursor, text selection
    virtual bool IsImageEditing() = 0;
    // Opens an embedded file: the host asks the user first, saves it under
    // its base name and never runs it.
    virtual HRESULT OpenAttachment(const WCHAR* source, PdfAttachmentInfo* record) = 0;

    // ---- free text, notes, form filling, press on page objects
    virtual bool IsEditingRestricted() = 0;
    virtual void ApplyInsertTextTool() = 0;
    virtual bool IsTypewriterFillEnabled() = 0;
    virtual bool IsPathEditing() = 0;
    virtual bool IsOtherEditing() = 0;

    // ---- annotation and viewing commands
    // 2 while the document is busy.
    virtual int GetDocumentState() = 0;
    // Turns the pages of the selection by a quarter: code 1 clockwise, 3 the other way.
    virtual HRESULT RotateViewPages(const PdfPageSelection* pages, int code, int flags) = 0;
    // Whether the document is a scan; what the argument tunes is the host's.
    virtual bool IsScanned(int flags) = 0;

    // ---- saving before an operation, page operations
    virtual bool IsModified() = 0;
    // The host's save prompt; answers 2 cancelled, 6 yes, 7 no.
    virtual int PromptSave(
        const WCHAR* message, bool flag1, bool withMessage, bool flag2, QString* text, int reserved)
        = 0;
    virtual bool IsOutputRestricted() = 0;
    virtual struct IZPdfDocumentHost* GetHost() = 0;
    virtual void SetFormFillMode(bool on) = 0;
    virtual bool RequiresSaveBeforeErase() = 0;
    virtual bool IsContentEditorOpen() = 0;
    virtual bool IsTextEditing() = 0;
    virtual void CommitTextEditing() = 0;
    virtual bool HasUnsavedEditorChanges() = 0;
    // 0 when the operation was carried out.
    virtual int ApplyPageOperation(const struct PdfPageOperationRequest* request, int reserved) = 0;

    // ---- open, save and print
    // 0 PDF, 1 and 2 the e-book kinds.
    virtual int GetDocumentType() = 0;
    // 0, 8 and 16: a modified document is saved before printing.
    virtual int GetSaveKind() = 0;
    virtual bool IsInteractionPending() = 0;
    virtual void FinishFreeTextInput(int a, int b) = 0;

    // ---- content editing, review states and free text
    // Edits of a signed document are guarded by its signature.
    virtual bool IsSignatureGuarded() = 0;
    // The attachment panel (borrowed), or null.
    virtual struct IZPdfAttachmentPanel* GetAttachmentPanel() = 0;
    virtual void SetInteractionPending(bool pending) = 0;
    // What the option means is the host's.
    virtual void SetEditOption(int option) = 0;
    // The document's path as a new BSTR the caller frees.
    virtual HRESULT GetFileInfo(BSTR* path) = 0;
    // Whether the document has a text layer under its scans; the argument is the host's.
    virtual bool IsDoubleLayer(int flags) = 0;
    virtual void SetSuperNoteMode(bool on, bool refresh) = 0;
    // Work the document has pending (borrowed), or null.
    virtual struct IZPdfPendingTask* GetPendingTask() = 0;
    // ---- zoom, layout and navigation commands
    // Borrowed; null when the document keeps none.
    virtual struct IZPdfNavigationHistory* GetNavigationHistory() = 0;
    virtual bool IsEncrypted() = 0;

    // ---- touch and gestures
    virtual int32_t GetPageOrientation(int32_t page) = 0;

    // ---- tables, object alignment, paths and e-books
    virtual void SetMode10Editing(bool on) = 0;
    virtual HRESULT Save(bool ask) = 0;
    // ---- geometry and shading commands; the host gives the two values their meaning
    virtual void AddGeometry(double x, double y, int32_t kind) = 0;
    virtual void EditGeometry(double x, double y) = 0;
    virtual void EditShading(double x, double y) = 0;
    virtual void AnnotTest(double x, double y) = 0;

    // ---- audio, video and image insertion
    // The media manager or the image tool holds a new object.
    virtual void NotifyObjectInserted() = 0;
    // ---- reading order, labelling and replace text
    // Borrowed; null when the document has none.
    virtual struct IZPdfAutoLabeler* GetAutoLabeler() = 0;

    // ---- new documents, capture and launches
    // True when objects block the custom settings; the host fills out by kind.
    virtual bool QueryBlockingObjects(PdfBlockingObjects* out) = 0;
    // Borrowed; null when the document has none.
    virtual struct IZPdfRepairService* GetRepairService() = 0;

    // ---- eraser and ink in the view
    // (SaveInPlace, under "recent files, open folder and save commands")
    // ---- full screen and slide show commands
    // Non-zero when the document may not be shown full screen.
    virtual int IsFullScreenRefused() = 0;
    // The outline with a reference; null when the document has none.
    virtual HRESULT GetOutline(IZPdfOutline** out) = 0;

    // ---- security and signature commands
    // The permission word of the document's encryption; the low two bits are reserved.
    virtual uint32_t GetPermissionValue() = 0;
    // Non-zero when the host has verification results to show.
    virtual int VerifyAllSignatures(bool interactive) = 0;
    virtual void SetSignatureStatusShown(bool shown) = 0;

    // ---- insert, delete and replace pages
    virtual int32_t GetPageCount() = 0;
    // Around a deletion the document carries out itself.
    virtual void BeforePageDeletion() = 0;
    virtual void AfterPageDeletion() = 0;

    // ---- rotate, split and crop pages
    // Turns the pages by a quarter: code 1 clockwise, 3 the other way.
    virtual HRESULT RotatePages(const PdfPageSelection* pages, int code, int a, int b) = 0;
    // Counts one rotation of selected pages; the count is the document's.
    virtual void CountPageRotation() = 0;
    virtual int64_t GetPageRotationCount() = 0;
    // Borrowed; null when the document keeps none.
    virtual struct IZPdfUndoStack* GetUndoStack() = 0;

    // ---- recent files, open folder and save commands
    // The path the backup service knows the document by, as a new BSTR the caller frees.
    virtual HRESULT GetFilePath(BSTR* path) = 0;
    // A document without a file location of its own.
    virtual bool HasNoFileLocation() = 0;
    // A new document living in a temporary file.
    virtual bool IsUntitled() = 0;
    // Whether a processing record of this name ("pdfocr", "scannedpro") was
    // kept for the document.
    virtual bool HasProcessRecord(const QString& name) = 0;
    // The saves; 0 = saved. SaveInPlace keeps the document's own file (the
    // eraser commits its pending edits with it too).
    virtual HRESULT SaveInPlace(bool ask) = 0;
    virtual HRESULT SaveBackupDocument(int32_t kind, bool ask) = 0;
    virtual HRESULT SaveToPath(const QString& path) = 0;
    // Non-zero while a save is still being completed.
    virtual int GetSaveState() = 0;
    // Writes a copy to save from into *path; non-zero = do not go on.
    virtual HRESULT PrepareSaveCopy(QString* path, bool temporary) = 0;

    // ---- undo, tools, search, task pane and reading mode
    // Non-zero when the document opens with the hand tool.
    virtual int IsHandToolPreferred() = 0;
    // Whether the pages' content looks scanned; the numbers tune the host's test.
    virtual bool IsScannedByContent(int a, int b, int c, int d, bool e, int f, bool g) = 0;

    // ---- form design and form filling
    // Redraws the fields after the form manager's highlight was switched.
    virtual HRESULT RefreshFormHighlight() = 0;
    // Whether field highlighting can be offered; the argument is the host's.
    virtual bool IsFormHighlightAvailable(int flags) = 0;
    // The tip shown on entering form filling, until it is switched off.
    virtual bool ShouldShowFormFillTip() = 0;
    virtual void SetShowFormFillTip(bool show) = 0;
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
        int number, IZMainWindow* mainWindow, int scan)
        = 0;
    virtual HRESULT OpenFile(const WCHAR* path, int a, int b, int c) = 0;

    // ---- recent files, open folder and save commands
    virtual int GetCount() = 0;
    // Borrowed; null outside 0..count-1.
    virtual IUnknown* GetItem(int index) = 0;

    // ---- permission checks and view/edit helpers

    // ---- settings

    // ---- usage events, engine loader, filters, backup

    // ---- view event sink
};
// What a document knows of the window that shows it.
struct IZPdfDocumentHost : IUnknown {
    virtual IZMainWindow* GetMainWindow() = 0;
};
constexpr IID IID_IZPdfDocumentHost = guidFromString("{6C1F8D4B-A2E3-4075-9B2C-3D8EAF405B71}");

// ---- rotate, split and crop pages
// The document's undo steps.
struct IZPdfUndoStack : IUnknown {
    // Non-zero when every step the stack holds is named in names.
    virtual int ConsistsOf(const QSet<QString>& names) = 0;
    // ---- undo, tools, search, task pane and reading mode
    virtual HRESULT Undo() = 0;
    virtual HRESULT Redo() = 0;
    virtual int CanUndo() = 0;
    virtual int CanRedo() = 0;
};
constexpr IID IID_IZPdfUndoStack = guidFromString("{4E2B7C19-8A3D-4F56-B1E0-7C9D2A4F6B83}");

constexpr IID IID_IZDocumentManager = guidFromString("{C8CAC237-5606-413E-956F-99992D67B15F}");

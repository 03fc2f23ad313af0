#pragma once

#include <functional>

#include "framework/host/docinfo.h"
#include "framework/host/document.h"
#include "services/page_operation.h"
#include "testhost/application.h"
#include "testhost/hostobject.h"
#include "testhost/notify.h"

namespace testhost {

class TestDocument : public IZDocument, public HostObject {
public:
    explicit TestDocument(const QString& name = QStringLiteral("Document"))
        : HostObject(name)
    {
        setAnswerKind(QStringLiteral("<doc>"));
    }
    TESTHOST_REFCOUNT
    HRESULT QueryInterface(REFIID iid, void** out) override;

    // Extra interfaces answered by QueryInterface.
    QVector<QPair<IID, IUnknown*>> interfaces;

    // ---- helpers (command helpers, string maps, notification records)
    int IsXfa() override;
    HRESULT Notify(tvoNotify* record) override;
    int xfa = 0;
    // Answers scripted per notification code.
    NotifyScript notify;

    // ---- commands and application sink
    HRESULT SetStartupSource(const WCHAR* source) override;
    HRESULT SetModified(bool modified) override;
    QString startupSource;
    bool modified = false;

    // ---- permission checks and view/edit helpers
    IZPdfOperationGuard* GetOperationGuard() override;
    IZPdfEditLock* GetEditLock() override;
    uint32_t GetPermissions() override;
    int IsPermissionRestricted() override;
    int GetSecurityType() override;
    int CanModify() override;
    int IsReadOnly() override;
    void SetContentChanged(int changed) override;
    void SetModifiedPage(int page) override;
    bool AreAnnotationsHidden() override;
    void SetAnnotationsHidden(bool hidden) override;
    IZPdfAnnotationManager* GetAnnotationManager() override;
    IZPdfView* GetView() override;
    IZPdfEditor* GetEditor() override;
    IZPdfPageSelection* GetPageSelection() override;
    int GetEditKind() override;
    void SetEditKind(int kind) override;
    void SetEditState(int state) override;
    void SetTextEditing(bool on) override;
    void SetImageEditing(bool on) override;
    void SetPathEditing(bool on) override;
    void SetOtherEditing(bool on) override;
    void SetFormEditMode(bool on) override;
    void SetHandTool(bool on, bool refresh) override;

    // Sub-objects the getters answer (borrowed, owned by the test host; null = none).
    IZPdfOperationGuard* operationGuard = nullptr;
    IZPdfEditLock* editLock = nullptr;
    IZPdfAnnotationManager* annotationManager = nullptr;
    IZPdfView* view = nullptr;
    IZPdfEditor* editor = nullptr;
    IZPdfPageSelection* pageSelection = nullptr;
    // The standard bits, all granted, on an unsecured, unrestricted document.
    uint32_t permissions = 0xF3C;
    int permissionRestricted = 0;
    int securityType = 0;
    int canModify = 1;
    int readOnly = 0;
    int pageCount = 1;
    int contentChanged = 0;
    int modifiedPage = -1;
    bool annotationsHidden = false;
    int editKind = 0;
    int editState = 0;
    bool textEditing = false;
    bool imageEditing = false;
    bool pathEditing = false;
    bool otherEditing = false;
    bool formEditMode = false;
    bool handTool = false;

    // ---- settings

    // ---- usage events, engine loader, filters, backup
    HRESULT GetDocumentInfo(IZPdfDocumentInfo** out) override;
    int GetCustomProperty(const WCHAR* name, const WCHAR* type, BSTR* out) override;
    bool DetectScannedFile(int a, int b, int c) override;
    // The information object handed out with a reference (borrowed here), or null.
    IZPdfDocumentInfo* documentInfo = nullptr;
    // Custom properties by name; a missing name answers 0.
    QHash<QString, QString> customProperties;
    bool scanned = false;

    // ---- view event sink
    IZPdfTextSelection* GetTextSelection() override;
    IZPdfFormManager* GetFormManager() override;
    IZPdfMediaManager* GetMediaManager() override;
    IZPdfFormEditTool* GetFormEditTool() override;
    bool IsPlacementMode() override;
    void SetPlacementMode(bool on) override;
    bool IsFormEditMode() override;
    bool IsSuperNoteMode() override;
    bool IsCollection() override;
    int32_t GetResizableSelection() override;
    bool IsSigned() override;
    HRESULT PrepareInteraction() override;
    IZPdfRightsPolicy* GetRightsPolicy() override;
    // Borrowed; null = not rights-managed.
    IZPdfRightsPolicy* rightsPolicy = nullptr;
    bool IsImageEditing() override;
    HRESULT OpenAttachment(const WCHAR* source, PdfAttachmentInfo* record) override;
    bool IsEditingRestricted() override;
    void ApplyInsertTextTool() override;
    bool IsTypewriterFillEnabled() override;
    bool IsPathEditing() override;
    bool IsOtherEditing() override;
    bool editingRestricted = false;
    bool typewriterFill = false;

    // Sub-objects the getters answer (borrowed, owned by the test host; null = none).
    IZPdfTextSelection* textSelection = nullptr;
    IZPdfFormManager* formManager = nullptr;
    IZPdfMediaManager* mediaManager = nullptr;
    IZPdfFormEditTool* formEditTool = nullptr;
    bool placementMode = false;
    bool superNoteMode = false;
    bool collection = false;
    // Negative: nothing resizable is selected.
    int32_t resizableSelection = -1;
    bool isSigned = false;

    // ---- view keys, scrolling, host events, paint and menus
    IZPdfFillSignManager* GetFillSignManager() override;
    IZPdfMeasureController* GetMeasureController() override;
    IZPdfCatalog* GetCatalog() override;
    IZPdfReadingOrder* GetReadingOrder() override;
    bool IsFormFillMode() override;
    int GetEditState() override;
    int32_t GetPageRotation(int32_t page) override;

    // Sub-objects the getters answer (borrowed, owned by the test host; null = none).
    IZPdfFillSignManager* fillSignManager = nullptr;
    IZPdfMeasureController* measureController = nullptr;
    IZPdfCatalog* catalog = nullptr;
    IZPdfReadingOrder* readingOrder = nullptr;
    bool formFillMode = false;
    // Quarter turns by page; 0 when not set.
    QHash<int32_t, int32_t> pageRotations;

    // ---- signature fields and e-books in the view
    bool IsSignRemindEnabled() override;
    void SetSignRemindEnabled(bool on) override;
    HRESULT GetSignatureInfos(QList<PdfSignatureInfo>* out) override;
    void UpdateSignatureInfo(PdfSignatureInfo info, int32_t index) override;
    IZDocument* GetCurrentMember() override;
    bool CanSelectEbookText() override;
    IZEbookSelection* GetEbookSelection() override;

    bool signRemind = true;
    // The signatures verified on opening, by value.
    QList<PdfSignatureInfo> signatureInfos;
    IZDocument* currentMember = nullptr;
    bool canSelectEbookText = true;
    IZEbookSelection* ebookSelection = nullptr;

    // ---- annotation and viewing commands
    int GetDocumentState() override;
    HRESULT RotateViewPages(const PdfPageSelection* pages, int code, int flags) override;
    // 2 = busy.
    int documentState = 0;
    bool IsScanned(int flags) override;

    // ---- saving before an operation, page operations
    bool IsModified() override;
    int PromptSave(const WCHAR* message, bool flag1, bool withMessage, bool flag2, QString* text,
        int reserved) override;
    bool IsOutputRestricted() override;
    IZPdfDocumentHost* GetHost() override;
    void SetFormFillMode(bool on) override;
    bool RequiresSaveBeforeErase() override;
    bool IsContentEditorOpen() override;
    bool IsTextEditing() override;
    void CommitTextEditing() override;
    bool HasUnsavedEditorChanges() override;
    int ApplyPageOperation(const PdfPageOperationRequest* request, int reserved) override;

    // What PromptSave answers; with promptSaves, an answer of 6 saves the document.
    int promptAnswer = 6;
    bool promptSaves = true;
    bool outputRestricted = false;
    // Borrowed; null = none.
    IZPdfDocumentHost* documentHost = nullptr;
    bool requiresSaveBeforeErase = false;
    bool contentEditorOpen = false;
    bool unsavedEditorChanges = false;
    // What ApplyPageOperation answers (0 = carried out).
    int applyResult = 0;

    // ---- open, save and print
    int GetDocumentType() override;
    int documentType = 0;
    int GetSaveKind() override;
    bool IsInteractionPending() override;
    void FinishFreeTextInput(int a, int b) override;
    int saveKind = 0;

    // ---- content editing, review states and free text
    IZPdfAttachmentPanel* GetAttachmentPanel() override;
    void SetInteractionPending(bool pending) override;
    void SetEditOption(int option) override;
    HRESULT GetFileInfo(BSTR* path) override;
    bool IsDoubleLayer(int flags) override;
    // Borrowed; null = none.
    IZPdfAttachmentPanel* attachmentPanel = nullptr;
    bool interactionPending = false;
    int editOption = 0;
    // What GetFileInfo answers.
    QString filePath;
    bool doubleLayer = false;
    void SetSuperNoteMode(bool on, bool refresh) override;
    IZPdfPendingTask* GetPendingTask() override;
    // Borrowed; null = none.
    IZPdfPendingTask* pendingTask = nullptr;
    // ---- zoom, layout and navigation commands
    IZPdfNavigationHistory* GetNavigationHistory() override;
    // Borrowed; null = none.
    IZPdfNavigationHistory* navigationHistory = nullptr;
    bool IsEncrypted() override;
    bool encrypted = false;

    // ---- geometry and shading commands
    void AddGeometry(double x, double y, int32_t kind) override;
    void EditGeometry(double x, double y) override;
    void EditShading(double x, double y) override;
    void AnnotTest(double x, double y) override;

    // ---- audio, video and image insertion
    void NotifyObjectInserted() override;

    // ---- touch and gestures
    int32_t GetPageOrientation(int32_t page) override;
    // Orientation codes by page; 0 for the others.
    QHash<int32_t, int32_t> pageOrientations;
    bool IsSignatureGuarded() override;
    bool signatureGuarded = false;

    // ---- tables, object alignment, paths and e-books
    void SetMode10Editing(bool on) override;
    HRESULT Save(bool ask) override;
    bool mode10Editing = false;

    // ---- recent files, open folder and save commands (testhost/save_ops.cpp)
    HRESULT GetFilePath(BSTR* path) override;
    bool HasNoFileLocation() override;
    bool IsUntitled() override;
    bool HasProcessRecord(const QString& name) override;
    HRESULT SaveInPlace(bool ask) override;
    HRESULT SaveBackupDocument(int32_t kind, bool ask) override;
    HRESULT SaveToPath(const QString& path) override;
    int GetSaveState() override;
    HRESULT PrepareSaveCopy(QString* path, bool temporary) override;
    // What GetFilePath answers: the path the backup service knows.
    QString backupText;
    bool noFileLocation = false;
    bool untitled = false;
    // The processing records kept for the document ("pdfocr", "scannedpro").
    QStringList processRecords;
    // After a Save that answers 0, GetFileInfo names this path (empty: unchanged).
    QString savedPath;
    int saveState = 0;
    // What PrepareSaveCopy writes and answers.
    QString preparedCopy;
    HRESULT prepareResult = S_OK;

    // ---- undo, tools, search, task pane and reading mode (testhost/reading_ops.cpp)
    int IsHandToolPreferred() override;
    bool IsScannedByContent(int a, int b, int c, int d, bool e, int f, bool g) override;
    int handToolPreferred = 0;
    bool scannedByContent = false;

    // ---- reading order, labelling and replace text (testhost/reading_order_ops.cpp)
    IZPdfAutoLabeler* GetAutoLabeler() override;
    // Borrowed; null = none.
    IZPdfAutoLabeler* autoLabeler = nullptr;

    // ---- new documents, capture and launches (testhost/launch_ops.cpp)
    // Answers blocking (or "set host"); fills in blockingObjects.
    bool QueryBlockingObjects(PdfBlockingObjects* out) override;
    IZPdfRepairService* GetRepairService() override;
    bool blocking = false;
    PdfBlockingObjects blockingObjects;
    // Borrowed; null = none.
    IZPdfRepairService* repairService = nullptr;

    // ---- eraser and ink in the view (testhost/drawing_tools.cpp)
    // What SaveInPlace answers unless a result is scripted.
    int32_t saveInPlaceResult = 0;
    // ---- full screen and slide show commands (testhost/slide_show_ops.cpp)
    int IsFullScreenRefused() override;
    HRESULT GetOutline(IZPdfOutline** out) override;
    int fullScreenRefused = 0;
    // Handed out with a reference (borrowed here); null = no outline.
    IZPdfOutline* outline = nullptr;

    // ---- security and signature commands (testhost/security_ops.cpp)
    uint32_t GetPermissionValue() override;
    int VerifyAllSignatures(bool interactive) override;
    void SetSignatureStatusShown(bool shown) override;
    uint32_t permissionValue = 0xFFFFFFFC;
    // What VerifyAllSignatures answers.
    int verifyResult = 1;
    bool signatureStatusShown = false;

    // ---- insert, delete and replace pages
    int32_t GetPageCount() override;
    void BeforePageDeletion() override;
    void AfterPageDeletion() override;

    // ---- rotate, split and crop pages
    HRESULT RotatePages(const PdfPageSelection* pages, int code, int a, int b) override;
    void CountPageRotation() override;
    int64_t GetPageRotationCount() override;
    IZPdfUndoStack* GetUndoStack() override;
    // Counted by CountPageRotation.
    int64_t rotationCount = 0;
    // Borrowed; null = none.
    IZPdfUndoStack* undoStack = nullptr;

    // ---- form design and form filling
    HRESULT RefreshFormHighlight() override;
    bool IsFormHighlightAvailable(int flags) override;
    bool ShouldShowFormFillTip() override;
    void SetShowFormFillTip(bool show) override;
    bool formHighlightAvailable = true;
    bool showFormFillTip = true;
};

// An outline of top-level nodes only. The root is node 0, its children
// handle 1, and the nodes are 1..N in order.
class TestOutline : public IZPdfOutline, public HostObject {
public:
    explicit TestOutline(const QString& name = QStringLiteral("Outline"))
        : HostObject(name)
    {
    }
    TESTHOST_REFCOUNT
    HRESULT QueryInterface(REFIID iid, void** out) override;
    int64_t GetRoot() override;
    int64_t GetChildNodes(int64_t node, int32_t flags) override;
    QVector<int64_t> CollectNodes(int64_t children) override;
    int IsUsableNode(int64_t node) override;
    QString GetTitle(int64_t node) override;
    int32_t GetPage(int64_t node) override;
    struct Node {
        QString title;
        int32_t page;
        bool usable;
    };
    QVector<Node> nodes;
};

// ---- rotate, split and crop pages
class TestUndoStack : public IZPdfUndoStack, public HostObject {
public:
    explicit TestUndoStack(const QString& name = QStringLiteral("UndoStack"))
        : HostObject(name)
    {
    }
    TESTHOST_REFCOUNT
    HRESULT QueryInterface(REFIID iid, void** out) override;
    int ConsistsOf(const QSet<QString>& names) override;
    // The names of the steps, oldest first; an empty stack consists of nothing.
    QStringList steps;

    // ---- undo, tools, search, task pane and reading mode (testhost/reading_ops.cpp)
    HRESULT Undo() override;
    HRESULT Redo() override;
    int CanUndo() override;
    int CanRedo() override;
    // Steps undone, the last first to redo.
    QStringList undone;
};

// ---- new documents, capture and launches
class TestRepairService : public IZPdfRepairService, public HostObject {
public:
    TestRepairService()
        : HostObject(QStringLiteral("RepairService"))
    {
    }
    TESTHOST_REFCOUNT
    HRESULT QueryInterface(REFIID iid, void** out) override;
    bool IsAvailable() override;
    bool IsRepairing() override;
    // Repairing from then on, and no longer.
    void StartRepair() override;
    void StopRepair() override;
    bool available = true;
    bool repairing = false;
};

class TestDocumentManager : public IZDocumentManager, public HostObject {
public:
    explicit TestDocumentManager(const QString& name = QStringLiteral("Documents"))
        : HostObject(name)
    {
    }
    TESTHOST_REFCOUNT
    HRESULT QueryInterface(REFIID iid, void** out) override;

    // Extra interfaces answered by QueryInterface.
    QVector<QPair<IID, IUnknown*>> interfaces;

    // ---- helpers (command helpers, string maps, notification records)

    // ---- commands and application sink
    HRESULT Open(const WCHAR* path, int a, int b, int c, int d, int e, IZDocument** out, int number,
        IZMainWindow* mainWindow, int scan) override;
    HRESULT OpenFile(const WCHAR* path, int a, int b, int c) override;
    // Answers of Open and OpenFile by path (S_OK when not set).
    QHash<QString, HRESULT> openResults;
    // What Open hands back, with a reference (null: nothing).
    IZDocument* openedDocument = nullptr;
    // Runs inside Open, before it answers (a host that drops a sink there).
    std::function<void()> whenOpened;

    // ---- recent files, open folder and save commands (testhost/save_ops.cpp)
    int GetCount() override;
    IUnknown* GetItem(int index) override;
    // Borrowed; openDocument adds each document.
    QVector<IUnknown*> items;

    // ---- permission checks and view/edit helpers

    // ---- settings

    // ---- usage events, engine loader, filters, backup

    // ---- view event sink
};

} // namespace testhost

#pragma once

#include "framework/host/mainwindow.h"
#include "testhost/application.h"
#include "testhost/hostobject.h"
#include "testhost/menus.h"
#include "testhost/notify.h"

namespace testhost {

class TestMainWindow : public IZMainWindow, public HostObject {
public:
    explicit TestMainWindow(const QString& name = QStringLiteral("MainWindow"))
        : HostObject(name)
    {
        commandBars = &bars;
    }
    TESTHOST_REFCOUNT
    HRESULT QueryInterface(REFIID iid, void** out) override;

    // Extra interfaces answered by QueryInterface.
    QVector<QPair<IID, IUnknown*>> interfaces;

    // ---- helpers (command helpers, string maps, notification records)
    HRESULT GetCommandTriggerProperty(
        IZCommandParams* params, const QString& key, QString* out) override;
    HRESULT Notify(tvoNotify* record) override;
    // Answers scripted per notification code.
    NotifyScript notify;

    // ---- commands and application sink
    IZApplication* GetApplication() override;
    int IsShown() override;
    HRESULT Show(int show) override;
    HRESULT OpenFiles(const WCHAR* const* files, int count) override;
    IZApplication* application = nullptr;
    int shown = 0;
    // Every list OpenFiles received.
    QVector<QStringList> openedFiles;

    // ---- permission checks and view/edit helpers
    int GetTool() override;
    void SetTool(int tool) override;
    void SetActiveAnnotationType(int type) override;
    int GetInkPenType() override;
    void SetInkPenType(int pen) override;
    int GetSelectedPenType() override;
    void SetSelectedPenType(int pen) override;
    void SetGraffitiMode(bool on) override;
    void UpdateContextualTab(const WCHAR* tab) override;
    void SetImageEditMode(bool on) override;
    void SetTextEditMode(bool on) override;
    void SetPathEditMode(bool on) override;
    void SetOtherEditMode(bool on) override;
    int GetPointerMode() override;
    HRESULT GetCurrentItem(IZCurrentItem** out) override;
    void ResetCurrentItem(int kind, int flags) override;

    int tool = 0;
    int activeAnnotationType = 0;
    int inkPenType = 0;
    int selectedPenType = 0;
    bool graffitiMode = false;
    bool imageEditMode = false;
    bool textEditMode = false;
    bool pathEditMode = false;
    bool otherEditMode = false;
    int pointerMode = 0;
    // The current ribbon item (borrowed; null = none).
    IZCurrentItem* currentItem = nullptr;

    // ---- settings

    // ---- usage events, engine loader, filters, backup
    int GetEraserSize() override;
    int eraserSize = 0;

    // ---- view event sink
    void SetPointerMode(int32_t mode) override;
    bool IsGraffitiMode() override;
    void StartFieldSignature(const PdfAnnotationHandle* field) override;

    HRESULT GetCommandBars(IZCommandBars** out, int32_t flags) override;
    QImage GetFormFillCursorImage() override;
    void ShowFormPluginDownload() override;
    // The date tool's cursor image.
    // Shared by every window until one draws its own.
    QImage formFillCursor = defaultFormFillCursor();
    static QImage defaultFormFillCursor();
    // Handed out with a reference; null = none. Every name is found unless
    // listed in bars.unknown.
    IZCommandBars* commandBars = nullptr;
    TestCommandBars bars;

    // ---- saving before an operation
    HRESULT SaveActiveDocument(bool interactive) override;
    int SaveDocumentAs(
        bool interactive, int format, const QMap<QString, QVariant>& options) override;
    HRESULT StartCompress() override;

    // ---- zoom, layout and navigation commands
    // Whether a save clears the active document's modified flag; what SaveDocumentAs answers.
    bool saveSucceeds = true;
    int saveAsResult = 1;
    bool ShouldHideViewCommands() override;
    bool hideViewCommands = false;
    HRESULT GetDocumentWindows(IZWindowCollection** out) override;
    HRESULT ShowFeedback() override;
    HRESULT StartAddPageNumber() override;
    // Borrowed; null = none.
    IZWindowCollection* documentWindows = nullptr;

    // ---- ink and correction fluid commands (testhost/ink_ops.cpp)
    bool IsEraserPartMode() override;
    void SetEraserPartMode(bool part) override;
    bool eraserPartMode = false;
    int GetCorrectionFluidMode() override;
    void SetCorrectionFluidMode(int mode) override;
    void EnterCorrectionFluid(const WCHAR* source) override;
    bool IsAiPictureEraseAvailable() override;
    bool IsAiPictureEraseMode() override;
    void SetAiPictureEraseMode(bool on) override;
    int correctionFluidMode = 0;
    bool aiPictureEraseAvailable = true;
    bool aiPictureEraseMode = false;
    // The application whose active document a save acts on (not a host call).
    class TestApplication* owner = nullptr;

    // ---- content editing, review states and free text
    void SetFreeTextBoxMode(bool on) override;
    void SetTextCommentBoxMode(bool on) override;
    void SetInstructBoxMode(bool on) override;
    bool IsTextCommentBoxMode() override;
    bool IsInstructBoxMode() override;
    bool IsFreeTextBoxMode() override;
    void SetThumbnailViewMode(bool on) override;
    void StartAiOcrToPdf(IZCommandParams* params, int b, const QVariant& options) override;
    int ShouldShowScanEditTip() override;
    void ShowScanEditTip() override;
    bool freeTextBoxMode = false;
    bool textCommentBoxMode = false;
    bool instructBoxMode = false;
    bool thumbnailViewMode = false;
    int scanEditTip = 0;

    // ---- fill-sign, links, image insertion, portfolio
    void ShowFindDialog() override;

    // ---- recent files, open folder and save commands (testhost/save_ops.cpp)
    int CanOpenRecentFiles() override;
    void StartSaveAsCompressed(const PdfCompressSaveAsRequest* request) override;
    int canOpenRecentFiles = 1;

    // ---- undo, tools, search, task pane and reading mode (testhost/reading_ops.cpp)
    void ExitThumbnailMode() override;
    void PrepareSearchPane() override;
    IZSearchPane* GetSearchPane() override;
    IZSidePanelHost* GetSidePanelHost() override;
    int GetSidePanelState() override;
    void SetSidePanelState(int state) override;
    bool IsFloatToolBarVisible() override;
    void SetFloatToolBarVisible(bool visible) override;
    // Borrowed; null = none.
    IZSearchPane* searchPane = nullptr;
    IZSidePanelHost* sidePanelHost = nullptr;
    int sidePanelState = 0;
    bool floatToolBarVisible = true;

    // ---- auto-scroll commands
    QString GetContextualTab() override;
    QString contextualTab;
    // ---- conversion and plugin hand-offs (testhost/handoff_ops.cpp)
    // Each start is logged with what it was handed: params as "params" or "null",
    // the entrance quoted, the source as "empty" or its number.
    void StartConversion(int type, IZCommandParams* params, int reserved, const char* entrance,
        const QVariant& source) override;
    void StartAiOcr(IZCommandParams* params) override;
    void StartAreaScreenshot(IZCommandParams* params) override;
    void StartPageScreenshot(IZCommandParams* params) override;
    void StartPictureToPdf(IZCommandParams* params, int a, int b) override;
    void StartPdfToPicture(IZCommandParams* params, int reserved, const char* entrance) override;
    void StartTranslation(const QString& source, IZCommandParams* params) override;
    void StartOcrTextExtraction(int kind, IZCommandParams* params) override;

    // ---- eraser, scanned-document prompts and tool previews (testhost/drawing_tools.cpp)
    void OnEraserPoint(int32_t x, int32_t y) override;
    void GetScanPromptRecords(QVariant* out) override;
    void AddScanPromptRecord(const QString& kind, const QString& path) override;
    bool GetImagePlacement(
        int32_t x, int32_t y, int32_t* page, QRectF* target, QRectF* imageRect) override;
    void GetPlacementImage(QImage* out) override;
    // The entries path + kind.
    QStringList scanPromptRecords;
    // The placement tool's image goes to page placementPage, into
    // placementImageRect, when placesImage is set.
    bool placesImage = false;
    int32_t placementPage = 0;
    QRectF placementTarget;
    QRectF placementImageRect;
    QImage placementImage;
    // ---- security and signature commands (testhost/security_ops.cpp)
    int IsSignatureStartBlocked() override;
    bool StartDigitalSignature(int a, int b) override;
    void ShowCaTip(const WCHAR* kind) override;
    int signatureStartBlocked = 0;
    // What StartDigitalSignature answers.
    bool signatureStarts = true;

    // ---- form design and form filling
    void LeaveContextualTab(const QString& tab) override;
};

// A document window; it is a PDF window (answers IZPdfWindow) when pdf is set.
class TestWindow : public IZWindow, public IZPdfWindow, public IZDocumentWindow, public HostObject {
public:
    explicit TestWindow(const QString& name = QStringLiteral("Window"))
        : HostObject(name)
    {
        setAnswerKind(QStringLiteral("PdfWindow"));
    }
    TESTHOST_REFCOUNT
    HRESULT QueryInterface(REFIID iid, void** out) override;

    // Extra interfaces answered by QueryInterface.
    QVector<QPair<IID, IUnknown*>> interfaces;

    // ---- helpers (command helpers, string maps, notification records)

    // ---- commands and application sink

    // ---- permission checks and view/edit helpers

    // ---- settings

    // ---- usage events, engine loader, filters, backup

    // ---- view event sink

    // ---- saving before an operation
    IZDocument* GetDocument() override;
    IZPortfolioPanel* GetPortfolioPanel() override;
    HRESULT Close() override;
    IZPdfView* GetView() override;
    bool pdf = false;
    // Borrowed; null = none.
    IZPortfolioPanel* portfolioPanel = nullptr;
    IZPdfView* view = nullptr;
    // Borrowed; null = none.
    IZDocument* document = nullptr;

    // ---- full screen and slide show commands (testhost/slide_show_ops.cpp)
    int BlocksFullScreen() override;
    int blocksFullScreen = 0;

    // ---- security and signature commands (testhost/security_ops.cpp)
    void ShowPanel(int panel, bool show) override;
    // Ids of the panels shown.
    QVector<int> shownPanels;

    // ---- recent files, open folder and save commands (testhost/save_ops.cpp)
    HRESULT Notify(tvoNotify* record) override;
    NotifyScript notify;
};

// ---- undo, tools, search, task pane and reading mode
class TestSearchPane : public IZSearchPane, public HostObject {
public:
    TestSearchPane()
        : HostObject(QStringLiteral("SearchPane"))
    {
    }
    TESTHOST_REFCOUNT
    HRESULT QueryInterface(REFIID iid, void** out) override;
    int GetState() override;
    void Close() override;
    void Reactivate() override;
    void SetReplaceMode(bool replace) override;
    void SetKeyword(const QString& keyword) override;
    // 2 = shown.
    int state = 0;
    bool replaceMode = false;
    QString keyword;
};

class TestSidePanelHost : public IZSidePanelHost, public HostObject {
public:
    TestSidePanelHost()
        : HostObject(QStringLiteral("SidePanelHost"))
    {
    }
    TESTHOST_REFCOUNT
    HRESULT QueryInterface(REFIID iid, void** out) override;
    int IsFirstKindAvailable() override;
    int firstKind = 1;
};

class TestPortfolioPanel : public IZPortfolioPanel, public HostObject {
public:
    explicit TestPortfolioPanel(const QString& name = QStringLiteral("PortfolioPanel"))
        : HostObject(name)
    {
    }
    TESTHOST_REFCOUNT
    HRESULT QueryInterface(REFIID iid, void** out) override;
    HRESULT Print() override;
    int CanPrint() override;
    int canPrint = 1;
    // ---- fill-sign, links, image insertion, portfolio
    void SaveAs() override;
    void SortByName() override;
    void SortByCreateTime() override;
    void SortByModifyTime() override;
    void SortBySize() override;
    void ShowFileAttributes() override;
    void SelectAll() override;
};

class TestWindowCollection : public IZWindowCollection, public HostObject {
public:
    explicit TestWindowCollection(const QString& name = QStringLiteral("Windows"))
        : HostObject(name)
    {
    }
    TESTHOST_REFCOUNT
    HRESULT QueryInterface(REFIID iid, void** out) override;
    int GetCount() override;
    IUnknown* GetItem(int index) override;
    // Borrowed.
    QVector<IUnknown*> items;
};

} // namespace testhost

#pragma once

#include <QColor>
#include <QPair>
#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QVector>
#include <map>
#include <set>

#include "framework/host/annotmanager.h"
#include "testhost/hostobject.h"
#include "testhost/notify.h"

namespace testhost {

class TestAnnotationManager : public IZPdfAnnotationManager, public HostObject {
public:
    explicit TestAnnotationManager(const QString& name = QStringLiteral("AnnotationManager"))
        : HostObject(name)
    {
    }
    TESTHOST_REFCOUNT
    HRESULT QueryInterface(REFIID iid, void** out) override;

    // ---- permission checks and view/edit helpers
    void ClearSelection() override;
    const PdfAnnotationSet& GetSelectedAnnotation() override;
    int GetAnnotationType(const PdfAnnotationHandle& handle, int flags) override;
    // Selects a new annotation of the type; its handle's first word numbers it.
    PdfAnnotationHandle select(int type);
    PdfAnnotationSet selected;
    std::map<PdfAnnotationHandle, int, PdfAnnotationHandleOrder> types;

    // ---- usage events, engine loader, filters, backup
    int GetUnderlineKind() override;
    int underlineKind = 5;

    // ---- view event sink
    HRESULT OnPointer(
        uint32_t message, uint32_t button, uint32_t flags, int32_t x, int32_t y) override;
    PdfAnnotationHandle HitTest(const QPoint& point, int32_t flags, int32_t mode) override;
    bool IsValid(const PdfAnnotationHandle& handle) override;
    PdfAnnotationHandle GetEditingAnnotation() override;
    bool IsMoving() override;
    bool IsResizing() override;
    bool IsMoveBlocked() override;
    bool IsFormFieldType(int32_t type) override;
    bool IsMediaAnnotation(const PdfAnnotationHandle& handle) override;
    bool CanResizeType(int32_t type) override;
    bool HasVertexHandles(int32_t type) override;
    HRESULT OpenPopupNote(
        const PdfAnnotationHandle& handle, int32_t flags, int32_t select) override;
    void RemoveFromSelection(const PdfAnnotationHandle& handle) override;
    HRESULT CreateAnnotationInRect(const QRect& rect, int32_t type) override;
    QRectF GetAnnotationBounds(const PdfAnnotationHandle& handle) override;
    void BeginMove(
        const PdfAnnotationHandle& handle, const QRectF& bounds, const QPoint& point) override;
    void ResetFieldHover() override;
    void SetFieldHover(const PdfAnnotationHandle& handle) override;
    bool GetAttachmentInfo(PdfAttachmentInfo* record, const PdfAnnotationHandle* handle) override;
    void OnEditDoubleClick(int32_t x, int32_t y) override;
    void OnEditTripleClick(int32_t x, int32_t y) override;
    void EndMeasurementAt(int32_t x, int32_t y) override;
    void SetMeasureArmed(bool armed) override;
    void SetHoverAnnotation(const PdfAnnotationHandle& handle) override;
    bool HasHoverAnnotation() override;
    void ClearHoverAnnotation() override;
    PdfAnnotationHandle HitTestAt(const QPoint& point, int32_t mode) override;
    void SetTextHover(bool on) override;
    void OnPointerDown(int32_t x, int32_t y) override;
    void OnPointerMove(int32_t x, int32_t y, bool shift) override;
    void OnPointerUp(int32_t x, int32_t y) override;
    void OnPointerClick(int32_t x, int32_t y) override;
    int32_t HandleAtPoint(const PdfAnnotationHandle& handle, int32_t x, int32_t y) override;
    int32_t CreateNoteAt(int32_t page, int32_t x, int32_t y, PdfAnnotationHandle* out) override;
    int32_t AddFileAttachmentAt(int32_t page, int32_t x, int32_t y, const WCHAR* path) override;
    bool IsSecondaryDragging() override;
    bool HitsTarget(const QPointF& point) override;
    void GetPendingTextEdits(QStringList* out) override;
    void GetEditedFreeText(PdfAnnotationHandle* out, QVariant* value) override;
    void CloseTextEditSession() override;
    QString GetAnnotationText(const PdfAnnotationHandle& handle) override;
    uint32_t GetAnnotationTag(const PdfAnnotationHandle& handle) override;
    PdfAnnotationHandle GetActiveAnnotation() override;
    void DeleteAnnotation(const PdfAnnotationHandle& handle) override;
    bool IsActivatableField(const PdfAnnotationHandle& handle) override;
    bool IsFieldReadOnly(const PdfAnnotationHandle& handle) override;
    int32_t GetSignatureState(const PdfAnnotationHandle& handle) override;
    int32_t IsSignatureFieldLocked(const PdfAnnotationHandle& handle) override;
    bool NeedsFormPlugin(const PdfAnnotationHandle& handle) override;
    void BeginMeasurementAt(int32_t x, int32_t y) override;
    bool AddMeasurePoint(int32_t x, int32_t y) override;
    void MeasureTo(int32_t x, int32_t y, bool shift) override;
    void TrackMeasureHover(const QPoint& point) override;
    void FinishMeasurement() override;
    void MoveTo(const QPoint& point) override;
    void EndMove(const QPoint& point, bool flag) override;
    void GetMovingAnnotation(PdfAnnotationHandle* out) override;
    void BeginResize(int32_t x, int32_t y) override;
    void ResizeTo(int32_t x, int32_t y, bool shift) override;
    void SetResizeModifier(bool on) override;
    void EndResize(bool flag) override;
    void GetResizingAnnotation(PdfAnnotationHandle* out) override;
    void BeginSecondaryDrag(int32_t x, int32_t y) override;
    void SecondaryDragTo(int32_t x, int32_t y) override;
    void EndSecondaryDrag(int32_t x, int32_t y) override;
    // AddMeasurePoint completes the measurement.
    bool pointCompletes = false;
    // The annotation a move or resize began on.
    PdfAnnotationHandle movingAnnotation;
    // CreateNoteAt and AddFileAttachmentAt succeed unless set to 0.
    int32_t createsNotes = 1;
    int32_t addsAttachments = 1;
    bool secondaryDragging = false;
    bool hitsTarget = false;
    QStringList pendingTextEdits;
    PdfAnnotationHandle editedFreeText;
    // Texts and tags by second word; none = empty text, tag 0.
    std::map<quint64, QString> texts;
    std::map<quint64, uint32_t> tags;
    PdfAnnotationHandle active;
    // Second words of activatable and read-only fields, of locked and of
    // signed signature fields, of fields that need the form plug-in.
    std::set<quint64> activatableFields;
    std::set<quint64> readOnlyFields;
    std::set<quint64> lockedFields;
    std::set<quint64> signedStates;
    std::set<quint64> needsPlugin;

    // The annotation every HitTest finds (the empty handle: none); every
    // handle but the empty one is valid.
    PdfAnnotationHandle atPoint;
    PdfAnnotationHandle editing;
    bool moving = false;
    bool resizing = false;
    bool moveBlocked = false;
    std::set<int32_t> formFieldTypes;
    std::set<int32_t> resizableTypes;
    // Second words of the media annotations.
    std::set<quint64> media;
    // Second words of the attachments.
    std::set<quint64> attachments;
    std::set<int32_t> vertexTypes;
    PdfAnnotationHandle hover;
    // The resize handle under the point, by second word (-1 none).
    std::map<quint64, int32_t> handlesAtPoint;

    // ---- annotation and viewing commands
    HRESULT MarkSelection(const PdfTextSegments& segments, int type) override;
    void BeginBatchEdit(int a, int b) override;
    HRESULT ChangeAnnotationType(const PdfAnnotationHandle& handle, int type, bool notify) override;
    void EndBatchEdit() override;
    void SetUnderlineKind(int kind) override;
    void SelectAnnotation(const PdfAnnotationHandle& handle) override;
    // ---- view keys, scrolling, host events, paint and menus
    bool IsAnnotationEditing() override;
    bool IsInking() override;
    bool IsMeasuring() override;
    bool IsErasing() override;
    void NudgeSelection(const PdfAnnotationSet& selected, uint32_t key, int32_t step) override;
    void SetShiftPressed(bool pressed) override;
    void EndAnnotationEditing() override;
    bool GetEscapeLatch() override;
    void SetEscapeLatch(bool on) override;
    PdfAnnotationHandle GetParentAnnotation(const PdfAnnotationHandle& handle) override;
    uint32_t HasContextMenu(const PdfAnnotationHandle& handle) override;
    void SetCurrentAnnotation(const PdfAnnotationHandle& handle) override;
    bool IsBatchSignature(const PdfAnnotationHandle& handle) override;
    PdfAnnotationHandle GetPopupOf(const PdfAnnotationHandle& handle) override;
    bool IsPopupOpen(const PdfAnnotationHandle& popup) override;
    bool IsSignedSignatureField(const PdfAnnotationHandle& handle) override;
    bool IsSignableSignatureField(const PdfAnnotationHandle& handle) override;
    void ActivateSignatureAt(const QPoint& point) override;
    void FocusSignature(bool focus, int32_t page) override;
    int32_t GetActiveSignatureIndex() override;
    void GetActiveSignatureInfo(PdfSignatureInfo* out) override;
    int32_t activeSignatureIndex = 0;
    // The active signature's failure text; empty: verified.
    QString signatureFailure;

    bool annotationEditing = false;
    bool inking = false;
    bool measuring = false;
    bool erasing = false;
    bool escapeLatch = false;
    // Parents by the child's second word; none = the empty handle.
    std::map<quint64, PdfAnnotationHandle> parents;
    // Second words of the annotations without a context menu.
    std::set<quint64> withoutMenu;
    // Second words of batch signatures, of annotations whose pop-up note is
    // open, of signed and of signable signature fields.
    std::set<quint64> batchSignatures;
    std::set<quint64> openPopups;
    std::set<quint64> signedFields;
    std::set<quint64> signableFields;
    PdfAnnotationHandle current;

    // ---- saving before an operation, page operations
    uint8_t FinishPendingEdits(int a, int b, int c) override;
    void ResetAfterFinish(bool flag) override;
    void ResetBeforeCompress(int flags) override;
    uint8_t finishPendingEdits = 1;

    // ---- content editing, review states and free text
    void SetEditingAnnotation(const PdfAnnotationHandle& handle) override;
    bool editingBusy = false;
    void OnSuperNoteModeOn() override;
    void OnSuperNoteModeOff() override;
    // ---- zoom, layout and navigation commands
    bool IsEditingBusy() override;
    bool IsCreatingBusy() override;
    int GetPendingEraseCount() override;
    // ---- audio and video commands
    // Takes the handles out of the selection.
    void DeleteAnnotations(const PdfAnnotationSet& handles) override;
    int pendingEraseCount = 0;
    // ---- form design and form filling
    // Answers whether `selected` is empty.
    int32_t IsSelectionEmpty() override;
    bool creatingBusy = false;
    PdfAnnotationHandle GetMenuAnnotation() override;
    void GetHitAnnotation(PdfAnnotationHandle* out) override;
    HRESULT SetReviewState(PdfAnnotationHandle* out, const PdfAnnotationHandle& target, int state,
        bool notify) override;
    int GetReviewState(const PdfAnnotationHandle& handle) override;
    void GetIntent(std::string* out, const PdfAnnotationHandle& handle) override;
    IZPdfHighlightExporter* GetHighlightExporter() override;
    PdfAnnotationHandle menuAnnotation;
    // What GetHitAnnotation answers.
    PdfAnnotationHandle hitAnnotation;
    // Review states and intents by the annotation's second word.
    std::map<quint64, int> reviewStates;
    std::map<quint64, std::string> intents;
    // Borrowed; null = none.
    IZPdfHighlightExporter* highlightExporter = nullptr;

    // ---- touch and gestures
    QPoint GetSnapPoint(
        const PdfAnnotationHandle& handle, int32_t x, int32_t y, int32_t tolerance) override;
    // Hot points by the handle's second word; GetSnapPoint answers the one
    // within the tolerance, else (0, 0).
    std::map<quint64, QPoint> snapPoints;

    // ---- ink and correction fluid commands (testhost/ink_ops.cpp)
    void GetInkColor(QColor* out) override;
    void GetInkColorForIndex(QColor* out, int index) override;
    int GetInkColorIndex(const QColor& colour) override;
    void SetInkColor(const QColor& colour) override;
    uint16_t GetInkOpacity() override;
    uint16_t GetInkOpacityForIndex(int index) override;
    int GetInkOpacityIndex(uint16_t opacity) override;
    void SetInkOpacity(uint16_t opacity) override;
    double GetInkWidth(int flags) override;
    uint32_t GetInkWidthForIndex(int index) override;
    int GetInkWidthIndex(uint32_t width) override;
    void SetInkWidth(uint32_t width) override;
    void SetAnnotationsColor(
        const PdfAnnotationSet& handles, int r, int g, int b, bool notify) override;
    void SetAnnotationOpacity(
        const PdfAnnotationHandle& handle, uint16_t opacity, bool notify) override;
    void SetAnnotationWidth(
        const PdfAnnotationHandle& handle, uint16_t width, bool notify) override;
    void DeleteAllInk() override;
    void SetActiveControlName(const WCHAR* name) override;
    QString activeControlName;
    int GetCorrectionFluidCap() override;
    void SetCorrectionFluidCap(int cap) override;
    int GetCorrectionFluidStyle() override;
    void SetCorrectionFluidStyle(int style) override;
    int GetCorrectionFluidStyleForIndex(int index) override;
    int GetCorrectionFluidStyleIndex(int style) override;
    bool GetCorrectionFluidColorFlag() override;
    void RefreshCorrectionFluid() override;
    void EraseTextSelection(const PdfTextSegments& segments) override;
    void SetTypeProperty(int type, const QString& name, const QString& value) override;
    int correctionFluidCap = 32;
    int correctionFluidStyle = 6;
    // The line styles by list index.
    QVector<int> correctionFluidStyles;
    bool correctionFluidColorFlag = false;
    // The pen's values, and the lists by index: an index outside a list has
    // no value (an invalid colour, 65535, 0xFFFFFFFF); a value not in its list has index -1.
    QColor inkColor = QColor(0xF5, 0x22, 0x22);
    uint16_t inkOpacity = 70;
    double inkWidth = 2.0;
    QVector<QColor> inkColors;
    QVector<uint16_t> inkOpacities;
    QVector<uint32_t> inkWidths;

    // ---- slide-show pens
    void UsePlayArrow(bool on) override;
    void UsePlayLaserPen(bool on) override;
    void UsePlayBallpointPen(bool on) override;
    void UsePlayWatercolorPen(bool on) override;
    void UsePlayHighlighter(bool on) override;
    void UsePlayEraserOne(bool on) override;
    void ErasePlayInkAll(bool on) override;
    int32_t HasPlayInk() override;
    QColor GetPlayInkColor() override;
    void SetPlayInkColor(const QColor& colour) override;
    QColor GetPlayInkColorAt(int32_t index) override;
    QString GetPlayInkColorName(int32_t index) override;
    int32_t IndexOfPlayInkColor(const QColor& colour) override;

    int32_t playInk = 0;
    QColor playInkColor { 0xFF, 0, 0 };
    // The slide-show ink palette: names and colours, by index.
    // Red, green and blue; every manager shares one list until it changes its own.
    QVector<QPair<QString, QColor>> playPalette = defaultPlayPalette();
    static QVector<QPair<QString, QColor>> defaultPlayPalette();
    void GetDefaultLineColor(int type, int* r, int* g, int* b) override;
    void GetDefaultFillColor(int type, int* r, int* g, int* b) override;
    int GetDefaultBorderStyle(int type) override;
    int GetDefaultLineWidth(int type) override;
    int GetDefaultLineEnding(int type) override;
    int GetDefaultOpacity(int type) override;
    QString GetDefaultStyleString(int type) override;
    void SetDefaultAppearance(const WCHAR* name, const PdfAnnotationDefaultStyle& style) override;
    // The defaults every type answers; -1 components are unset.
    int defaultLineColor[3] = { -1, -1, -1 };
    int defaultFillColor[3] = { -1, -1, -1 };
    int defaultBorderStyle = 0;
    int defaultLineWidth = 1;
    int defaultLineEnding = 0;
    int defaultOpacity = 100;
    QString defaultStyleString;

    // ---- measurement commands
    HRESULT Notify(tvoNotify* record) override;
    NotifyScript notify;

    // ---- eraser, ink, correction fluid and markup areas (testhost/drawing_tools.cpp)
    void BeginCorrection(int32_t x, int32_t y) override;
    void CorrectionTo(int32_t x, int32_t y) override;
    void EndCorrection(int32_t x, int32_t y) override;
    bool IsCorrecting() override;
    void BeginInk(int32_t x, int32_t y) override;
    void InkTo(int32_t x, int32_t y) override;
    void EndInk(int32_t x, int32_t y) override;
    void BeginErase(int32_t x, int32_t y) override;
    void EraseTo(int32_t x, int32_t y) override;
    void EndErase(int32_t x, int32_t y) override;
    void ClearPressState() override;
    void SuspendUpdates(bool suspend) override;
    bool HitsErasable(const QPointF& point) override;
    bool CanShowEraserMenu(const QPoint& point) override;
    HRESULT MarkArea(const QRect& rect, int32_t type) override;
    // Begin sets these, End clears them (inking and erasing above).
    bool correcting = false;
    bool hitsErasable = false;
    bool showsEraserMenu = false;
    // ---- full screen and slide show commands (testhost/slide_show_ops.cpp)
    int IsPendingOperation() override;
    void EndPendingOperation() override;
    bool IsPlayToolbarShown() override;
    void SetPlayToolbarShown(bool shown) override;
    int pendingOperation = 0;
    bool playToolbarShown = true;
};

} // namespace testhost

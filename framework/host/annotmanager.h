// The document's annotation manager.
#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>
#include <string>

#include "framework/host/annotation_set.h"
#include "framework/host/signature.h"
#include "platform/com/com.h"
#include "services/annotation_handle.h"
#include "services/text_segment.h"

struct IZPdfAnnotationManager : IUnknown {
    // ---- content editing, review states and free text
    // Per-type defaults; each colour component is -1 when unset.
    virtual void GetDefaultLineColor(int type, int* r, int* g, int* b) = 0;
    virtual void GetDefaultFillColor(int type, int* r, int* g, int* b) = 0;
    virtual int GetDefaultBorderStyle(int type) = 0;
    virtual int GetDefaultLineWidth(int type) = 0;
    virtual int GetDefaultLineEnding(int type) = 0;
    // Percent.
    virtual int GetDefaultOpacity(int type) = 0;
    virtual QString GetDefaultStyleString(int type) = 0;
    virtual void SetDefaultAppearance(
        const WCHAR* name, const struct PdfAnnotationDefaultStyle& style)
        = 0;
    // The empty handle ends the editing of an annotation.
    virtual void SetEditingAnnotation(const PdfAnnotationHandle& handle) = 0;
    virtual void OnSuperNoteModeOn() = 0;
    virtual void OnSuperNoteModeOff() = 0;

    // ---- permission checks and view/edit helpers
    virtual void ClearSelection() = 0;
    virtual const PdfAnnotationSet& GetSelectedAnnotation() = 0;
    // The PdfAnnotationType of an annotation.
    virtual int GetAnnotationType(const PdfAnnotationHandle& handle, int flags) = 0;

    // ---- usage events, engine loader, filters, backup
    // The kind of underline new underline annotations get (a PdfAnnotationType).
    virtual int GetUnderlineKind() = 0;

    // ---- view event sink
    virtual HRESULT OnPointer(
        uint32_t message, uint32_t button, uint32_t flags, int32_t x, int32_t y)
        = 0;
    // The annotation at a view point; an invalid handle when there is none.
    virtual PdfAnnotationHandle HitTest(const QPoint& point, int32_t flags, int32_t mode) = 0;
    virtual bool IsValid(const PdfAnnotationHandle& handle) = 0;
    virtual PdfAnnotationHandle GetEditingAnnotation() = 0;
    virtual bool IsMoving() = 0;
    virtual bool IsResizing() = 0;
    virtual bool IsMoveBlocked() = 0;
    virtual bool IsFormFieldType(int32_t type) = 0;
    virtual bool IsMediaAnnotation(const PdfAnnotationHandle& handle) = 0;
    virtual bool CanResizeType(int32_t type) = 0;
    virtual bool HasVertexHandles(int32_t type) = 0;
    // The annotation's own hot point near (x, y) within the tolerance; (0, 0) none.
    virtual QPoint GetSnapPoint(
        const PdfAnnotationHandle& handle, int32_t x, int32_t y, int32_t tolerance)
        = 0;
    // Opens the note and adds the annotation to the selection.
    virtual HRESULT OpenPopupNote(const PdfAnnotationHandle& handle, int32_t flags, int32_t select)
        = 0;
    virtual void RemoveFromSelection(const PdfAnnotationHandle& handle) = 0;
    virtual HRESULT CreateAnnotationInRect(const QRect& rect, int32_t type) = 0;
    virtual QRectF GetAnnotationBounds(const PdfAnnotationHandle& handle) = 0;
    virtual void BeginMove(
        const PdfAnnotationHandle& handle, const QRectF& bounds, const QPoint& point)
        = 0;
    virtual void ResetFieldHover() = 0;
    virtual void SetFieldHover(const PdfAnnotationHandle& handle) = 0;

    // ---- annotation and viewing commands
    // Makes markup annotations of the type over the segments.
    virtual HRESULT MarkSelection(const PdfTextSegments& segments, int type) = 0;
    virtual void BeginBatchEdit(int a, int b) = 0;
    virtual HRESULT ChangeAnnotationType(const PdfAnnotationHandle& handle, int type, bool notify)
        = 0;
    virtual void EndBatchEdit() = 0;
    // 5 straight, 6 wavy, 0 none.
    virtual void SetUnderlineKind(int kind) = 0;
    virtual void SelectAnnotation(const PdfAnnotationHandle& handle) = 0;
    // ---- view keys, scrolling, host events, paint and menus
    virtual bool IsAnnotationEditing() = 0;
    virtual bool IsInking() = 0;
    virtual bool IsMeasuring() = 0;
    virtual bool IsErasing() = 0;

    // ---- pointer: clicks, drags, moves, cursor, text selection
    // False when no attachment lies at the handle.
    virtual bool GetAttachmentInfo(
        struct PdfAttachmentInfo* record, const PdfAnnotationHandle* handle)
        = 0;
    virtual void OnEditDoubleClick(int32_t x, int32_t y) = 0;
    virtual void OnEditTripleClick(int32_t x, int32_t y) = 0;
    virtual void EndMeasurementAt(int32_t x, int32_t y) = 0;
    virtual void SetMeasureArmed(bool armed) = 0;
    virtual void SetHoverAnnotation(const PdfAnnotationHandle& handle) = 0;
    virtual bool HasHoverAnnotation() = 0;
    virtual void ClearHoverAnnotation() = 0;
    // The manager's other hit test.
    virtual PdfAnnotationHandle HitTestAt(const QPoint& point, int32_t mode) = 0;
    virtual void SetTextHover(bool on) = 0;
    // The manager's own pointer interaction (text selection, shape points).
    virtual void OnPointerDown(int32_t x, int32_t y) = 0;
    virtual void OnPointerMove(int32_t x, int32_t y, bool shift) = 0;
    virtual void OnPointerUp(int32_t x, int32_t y) = 0;
    virtual void OnPointerClick(int32_t x, int32_t y) = 0;
    // The resize handle 0 to 7 of the annotation under the point, -1 none.
    virtual int32_t HandleAtPoint(const PdfAnnotationHandle& handle, int32_t x, int32_t y) = 0;

    // ---- free text, notes, form filling, press on page objects
    // Non-zero when the note was created; its handle in *out.
    virtual int32_t CreateNoteAt(int32_t page, int32_t x, int32_t y, PdfAnnotationHandle* out) = 0;
    virtual int32_t AddFileAttachmentAt(int32_t page, int32_t x, int32_t y, const WCHAR* path) = 0;
    virtual bool IsSecondaryDragging() = 0;
    virtual bool HitsTarget(const QPointF& point) = 0;
    virtual void GetPendingTextEdits(QStringList* out) = 0;
    virtual void GetEditedFreeText(PdfAnnotationHandle* out, QVariant* value) = 0;
    virtual void CloseTextEditSession() = 0;
    virtual QString GetAnnotationText(const PdfAnnotationHandle& handle) = 0;
    virtual uint32_t GetAnnotationTag(const PdfAnnotationHandle& handle) = 0;
    virtual PdfAnnotationHandle GetActiveAnnotation() = 0;
    virtual void DeleteAnnotation(const PdfAnnotationHandle& handle) = 0;
    virtual bool IsActivatableField(const PdfAnnotationHandle& handle) = 0;
    virtual bool IsFieldReadOnly(const PdfAnnotationHandle& handle) = 0;
    // 1 signed.
    virtual int32_t GetSignatureState(const PdfAnnotationHandle& handle) = 0;
    virtual int32_t IsSignatureFieldLocked(const PdfAnnotationHandle& handle) = 0;
    virtual bool NeedsFormPlugin(const PdfAnnotationHandle& handle) = 0;

    // ---- measurement, annotation move, resize and secondary drag
    virtual void BeginMeasurementAt(int32_t x, int32_t y) = 0;
    // True when the point completed the measurement.
    virtual bool AddMeasurePoint(int32_t x, int32_t y) = 0;
    virtual void MeasureTo(int32_t x, int32_t y, bool shift) = 0;
    virtual void TrackMeasureHover(const QPoint& point) = 0;
    virtual void FinishMeasurement() = 0;
    virtual void MoveTo(const QPoint& point) = 0;
    virtual void EndMove(const QPoint& point, bool flag) = 0;
    virtual void GetMovingAnnotation(PdfAnnotationHandle* out) = 0;
    virtual void BeginResize(int32_t x, int32_t y) = 0;
    virtual void ResizeTo(int32_t x, int32_t y, bool shift) = 0;
    virtual void SetResizeModifier(bool on) = 0;
    virtual void EndResize(bool flag) = 0;
    virtual void GetResizingAnnotation(PdfAnnotationHandle* out) = 0;
    virtual void BeginSecondaryDrag(int32_t x, int32_t y) = 0;
    virtual void SecondaryDragTo(int32_t x, int32_t y) = 0;
    virtual void EndSecondaryDrag(int32_t x, int32_t y) = 0;
    // Moves the selected annotations by step in the arrow key's direction.
    virtual void NudgeSelection(const PdfAnnotationSet& selected, uint32_t key, int32_t step) = 0;
    virtual void SetShiftPressed(bool pressed) = 0;
    virtual void EndAnnotationEditing() = 0;
    // Set while an Esc is already being handled by the annotation's editor.
    virtual bool GetEscapeLatch() = 0;
    virtual void SetEscapeLatch(bool on) = 0;
    virtual PdfAnnotationHandle GetParentAnnotation(const PdfAnnotationHandle& handle) = 0;
    // 0 when the annotation has no context menu.
    virtual uint32_t HasContextMenu(const PdfAnnotationHandle& handle) = 0;
    virtual void SetCurrentAnnotation(const PdfAnnotationHandle& handle) = 0;
    virtual bool IsBatchSignature(const PdfAnnotationHandle& handle) = 0;
    virtual PdfAnnotationHandle GetPopupOf(const PdfAnnotationHandle& handle) = 0;
    virtual bool IsPopupOpen(const PdfAnnotationHandle& popup) = 0;
    virtual bool IsSignedSignatureField(const PdfAnnotationHandle& handle) = 0;
    virtual bool IsSignableSignatureField(const PdfAnnotationHandle& handle) = 0;
    virtual void ActivateSignatureAt(const QPoint& point) = 0;

    // ---- signature fields in the view
    virtual void FocusSignature(bool focus, int32_t page) = 0;
    virtual int32_t GetActiveSignatureIndex() = 0;
    virtual void GetActiveSignatureInfo(PdfSignatureInfo* out) = 0;

    // ---- saving before an operation, page operations
    // A byte: 1 when the pending edits could be finished. The view sink's
    // pointer paths go on only for 1; the commands stop only for 0.
    virtual uint8_t FinishPendingEdits(int a, int b, int c) = 0;
    virtual void ResetAfterFinish(bool flag) = 0;
    virtual void ResetBeforeCompress(int flags) = 0;

    // ---- zoom, layout and navigation commands
    virtual bool IsEditingBusy() = 0;
    virtual bool IsCreatingBusy() = 0;
    // The annotation a context menu was opened for.
    virtual PdfAnnotationHandle GetMenuAnnotation() = 0;
    // The annotation under the pointer.
    virtual void GetHitAnnotation(PdfAnnotationHandle* out) = 0;
    // out receives the host's handle of the changed annotation.
    virtual HRESULT SetReviewState(
        PdfAnnotationHandle* out, const PdfAnnotationHandle& target, int state, bool notify)
        = 0;
    virtual int GetReviewState(const PdfAnnotationHandle& handle) = 0;
    virtual void GetIntent(std::string* out, const PdfAnnotationHandle& handle) = 0;
    // Borrowed, or null.
    virtual struct IZPdfHighlightExporter* GetHighlightExporter() = 0;
    // ---- ink and correction fluid commands
    // The ink pen's colour, opacity and width, and the lists the ribbon picks
    // them from by index. No value for an index: an invalid colour, opacity
    // 65535, width 0xFFFFFFFF; no index for a value: -1.
    virtual void GetInkColor(QColor* out) = 0;
    virtual void GetInkColorForIndex(QColor* out, int index) = 0;
    virtual int GetInkColorIndex(const QColor& colour) = 0;
    virtual void SetInkColor(const QColor& colour) = 0;
    virtual uint16_t GetInkOpacity() = 0;
    virtual uint16_t GetInkOpacityForIndex(int index) = 0;
    virtual int GetInkOpacityIndex(uint16_t opacity) = 0;
    virtual void SetInkOpacity(uint16_t opacity) = 0;
    virtual double GetInkWidth(int flags) = 0;
    virtual uint32_t GetInkWidthForIndex(int index) = 0;
    virtual int GetInkWidthIndex(uint32_t width) = 0;
    virtual void SetInkWidth(uint32_t width) = 0;
    virtual void SetAnnotationsColor(
        const PdfAnnotationSet& handles, int r, int g, int b, bool notify)
        = 0;
    virtual void SetAnnotationOpacity(
        const PdfAnnotationHandle& handle, uint16_t opacity, bool notify)
        = 0;
    virtual void SetAnnotationWidth(const PdfAnnotationHandle& handle, uint16_t width, bool notify)
        = 0;
    virtual void DeleteAllInk() = 0;
    // The ribbon control the last pen value came from.
    virtual void SetActiveControlName(const WCHAR* name) = 0;
    // Correction fluid: cap 0 flat, 32 round; the line style and its list
    // (-1: no style at the index); whether it takes the page's colour.
    virtual int GetCorrectionFluidCap() = 0;
    virtual void SetCorrectionFluidCap(int cap) = 0;
    virtual int GetCorrectionFluidStyle() = 0;
    virtual void SetCorrectionFluidStyle(int style) = 0;
    virtual int GetCorrectionFluidStyleForIndex(int index) = 0;
    virtual int GetCorrectionFluidStyleIndex(int style) = 0;
    virtual bool GetCorrectionFluidColorFlag() = 0;
    virtual void RefreshCorrectionFluid() = 0;
    virtual void EraseTextSelection(const PdfTextSegments& segments) = 0;
    // A property of the tool of an annotation type.
    virtual void SetTypeProperty(int type, const QString& name, const QString& value) = 0;

    // ---- slide-show pens
    // The pointer tools while slides play; each takes true to switch on.
    virtual void UsePlayArrow(bool on) = 0;
    virtual void UsePlayLaserPen(bool on) = 0;
    virtual void UsePlayBallpointPen(bool on) = 0;
    virtual void UsePlayWatercolorPen(bool on) = 0;
    virtual void UsePlayHighlighter(bool on) = 0;
    virtual void UsePlayEraserOne(bool on) = 0;
    virtual void ErasePlayInkAll(bool on) = 0;
    // Non-zero while slide-show ink exists.
    virtual int32_t HasPlayInk() = 0;
    virtual QColor GetPlayInkColor() = 0;
    virtual void SetPlayInkColor(const QColor& colour) = 0;
    // The palette entry; an invalid colour outside the palette.
    virtual QColor GetPlayInkColorAt(int32_t index) = 0;
    virtual QString GetPlayInkColorName(int32_t index) = 0;
    // -1 when the colour is not in the palette.
    virtual int32_t IndexOfPlayInkColor(const QColor& colour) = 0;

    // ---- measurement commands
    virtual HRESULT Notify(struct tvoNotify* record) = 0;

    // ---- open, save and print
    // Correction-fluid marks not yet applied.
    virtual int GetPendingEraseCount() = 0;

    // ---- audio and video commands
    virtual void DeleteAnnotations(const PdfAnnotationSet& handles) = 0;
    // ---- eraser, ink, correction fluid and markup areas in the view
    // A stroke lives in the manager from its Begin to its End call.
    virtual void BeginCorrection(int32_t x, int32_t y) = 0;
    virtual void CorrectionTo(int32_t x, int32_t y) = 0;
    virtual void EndCorrection(int32_t x, int32_t y) = 0;
    virtual bool IsCorrecting() = 0;
    virtual void BeginInk(int32_t x, int32_t y) = 0;
    virtual void InkTo(int32_t x, int32_t y) = 0;
    virtual void EndInk(int32_t x, int32_t y) = 0;
    virtual void BeginErase(int32_t x, int32_t y) = 0;
    virtual void EraseTo(int32_t x, int32_t y) = 0;
    virtual void EndErase(int32_t x, int32_t y) = 0;
    virtual void ClearPressState() = 0;
    virtual void SuspendUpdates(bool suspend) = 0;
    // Whether something the eraser removes lies at the view point.
    virtual bool HitsErasable(const QPointF& point) = 0;
    virtual bool CanShowEraserMenu(const QPoint& point) = 0;
    // Marks a view rectangle with an annotation of the type.
    virtual HRESULT MarkArea(const QRect& rect, int32_t type) = 0;
    // ---- full screen and slide show commands
    // An operation the manager has begun and not finished (what it is is the host's).
    virtual int IsPendingOperation() = 0;
    virtual void EndPendingOperation() = 0;
    // The slide show's quick toolbar.
    virtual bool IsPlayToolbarShown() = 0;
    virtual void SetPlayToolbarShown(bool shown) = 0;

    // ---- form design and form filling
    // Non-zero when no annotation is selected.
    virtual int32_t IsSelectionEmpty() = 0;
};
constexpr IID IID_IZPdfAnnotationManager = guidFromString("{A4C71E2D-5B93-4F08-9E6A-1C3D5B7F9021}");

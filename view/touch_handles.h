// The caret and selection-end handles a view shows for touch input: their
// layout, painting, hit testing and dragging, and the soft keyboard after a drag.
#pragma once

#include <QLineF>
#include <QObject>
#include <QPolygonF>
#include <QRectF>
#include <QRegion>
#include <QVector>
#include <cstdint>

#include "framework/host/touch.h"
#include "platform/com/com.h"

class QTimer;
struct IZDocument;
struct IZPdfView;
struct IZObjectEditor;
struct IShellViewEvent;
struct PdfGestureEvent;

Q_DECLARE_INTERFACE(IZPdfTouchPointHelper, "IZPdfTouchPointHelper")

struct ZPdfTouchHandle {
    int32_t page = -1;
    // The text edge the handle hangs on, view coordinates.
    QLineF line;
    QRectF knob;
    // Touch area: the band around the line and the hit rectangle.
    QRegion region;
    QRectF hitRect;

    void reset() { *this = ZPdfTouchHandle(); }
};

class ZPdfTouchPointHelper : public QObject, public IZPdfTouchPointHelper {
    Q_OBJECT
    Q_INTERFACES(IZPdfTouchPointHelper)
public:
    ZPdfTouchPointHelper();
    ~ZPdfTouchPointHelper() override;

    void init(IZPdfView* view, IShellViewEvent* sink);

    // ---- IZPdfTouchPointHelper, called by the view
    void OnTap(const QPointF& viewPoint) override;
    void Paint(zpt::PainterExt* painter) override;
    void Update() override;

    // ---- called by the view sink
    // 0 taken, S_CMD_NOTHANDLED not, 1 without a sink to send to.
    HRESULT onTouch(PdfGestureEvent* record);
    bool outlineContains(const QPointF& point);
    void clampToOutline(QPointF& point);
    void setActiveHandle(int32_t handle) { m_activeHandle = handle; }
    void setDragging(bool dragging) { m_dragging = dragging ? 1 : 0; }
    void showCursorHandle(bool show);

    // ---- read by the host's diagnostics and the tests
    // 0 no handles, 2 caret handle, 3 selection handles.
    int32_t mode() const { return m_mode; }
    // 0 start, 1 end (also the caret).
    const ZPdfTouchHandle& handle(int index) const { return m_handles[index & 1]; }
    QTimer* hideTimer() const { return m_hideTimer; }

private:
    void layoutHandle(int index, const QLineF& line, int32_t page, bool start);
    void layoutEditingHandle(int index, int32_t charIndex, bool start, bool charRectForm);
    void layoutSelectionHandle(int index, const QVector<PdfTextSegment>& segments, bool start);
    // 0, 1 or -1 by the hit rectangles.
    int32_t hitTestHandle(const QPoint& point) const;
    bool dragged(int index) const { return m_dragging && m_activeHandle == index; }
    HRESULT caretDrag(PdfGestureEvent* record);
    HRESULT selectionDrag(PdfGestureEvent* record);
    void softKeyboardAt(const QPoint& point);
    int32_t charIndexAt(IZObjectEditor* editor, const QPointF& viewPoint) const;
    QPolygonF computeOutline() const;
    void sendPointer(uint32_t message, uint32_t button, int32_t x, int32_t y);

    IZDocument* m_document = nullptr;
    IZPdfView* m_view = nullptr;
    IShellViewEvent* m_sink = nullptr;
    int32_t m_activeHandle = -1;
    double m_scale = 1.0;
    int32_t m_knobDiameter = 12;
    int32_t m_bandWidth = 32;
    int32_t m_hitWidth = 32;
    int32_t m_hitLength = 38;
    int32_t m_dpi = 96;
    int32_t m_anchorIndex = -1;
    uint8_t m_handleTouched = 0;
    uint8_t m_dragging = 0;
    uint8_t m_selectionDrag = 0;
    uint8_t m_charRectForm = 0;
    ZPdfTouchHandle m_handles[2];
    int32_t m_mode = 0;
    QPointF m_dragPos { 0, 0 };
    QTimer* m_hideTimer = nullptr;
    QPolygonF m_outline;
    int32_t m_anchorPage = -1;
};

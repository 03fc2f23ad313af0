// What the host's gesture recogniser hands a view sink: one record per
// gesture step, and the kinetic scroller, gesture target and tracker behind it.
#pragma once

#include <QPoint>
#include <QPointF>
#include <cstddef>
#include <cstdint>

#include "platform/com/com.h"

// The host's kinetic scroller of a view.
struct IZGestureScroller : IUnknown {
    virtual void SetAxisMode(int32_t axis, int32_t mode) = 0;
    virtual int32_t GetAxisMode(int32_t axis) = 0;
    virtual void SetScrollEnabled(bool enabled) = 0;
    virtual bool IsScrollEnabled() = 0;
    virtual void SetSwipeThreshold(int32_t threshold) = 0;
    virtual void SetOvershoot(double overshoot) = 0;
    // Degrees.
    virtual double GetSwipeAngleTolerance() = 0;
};
constexpr IID IID_IZGestureScroller = guidFromString("{6C1D8E2A-4F3B-4A7C-9E15-2B8D0F6A3C41}");

// What the scroller moves. The snap range holds 8 values, the snap origin 4.
struct IZGestureTarget : IUnknown {
    virtual void Touch(int32_t kind) = 0;
    virtual bool TestFlag(int32_t flag) = 0;
    virtual void SetFlag(int32_t flag) = 0;
    virtual void ClearFlag(int32_t flag) = 0;
    virtual bool GetSnapRange(double* values, bool current) = 0;
    virtual void SetSnapRange(const double* values) = 0;
    virtual bool GetSnapOrigin(double* values, bool current) = 0;
    virtual void SetSnapOrigin(const double* values) = 0;
};
constexpr IID IID_IZGestureTarget = guidFromString("{8A5E3B71-2C9D-4E06-B3F4-7D1A6C0E9B52}");

// Follows the fingers of one gesture.
struct IZGestureTracker : IUnknown {
    virtual int32_t GetKind() = 0;
    // View pixels per second, y pointing down.
    virtual QPointF GetVelocity() = 0;
};
constexpr IID IID_IZGestureTracker = guidFromString("{1F7B4D93-6E2A-4C58-A0D7-3E9C5B8F1A63}");

// Borrowed from the host for the length of one record.
struct PdfGestureContext {
    IZGestureScroller* scroller;
    IZGestureTarget* target;
    // Only tested for null.
    IUnknown* third;
    IZGestureTracker* tracker;
};

// One step of a gesture. The host fixes the offsets; several fields mean
// different things by kind, so they are kept as the host writes them and read
// through the accessors.
struct PdfGestureEvent {
    // 0 pan, 1 tap, 2 press and hold, 3 drag for text selection, 4 pinch; 5 to 7 routed only.
    uint32_t kind;
    // 1 began, 2 updated, 3 finished, 4 finished with a fling.
    uint32_t phase;
    int32_t hotX;
    int32_t hotY;
    int32_t word10;
    int32_t word14;
    int32_t word18;
    int32_t word1C;
    uint32_t reserved20;
    // The pan goes straight to the pen entry.
    uint8_t direct;
    uint8_t lockHorizontal;
    // Looked at only when the horizontal lock is clear.
    uint8_t lockVertical;
    uint8_t reserved27;
    int32_t panX;
    int32_t panY;
    // Pinch scale since its begin.
    double scale;
    uint8_t reserved38[8];
    PdfGestureContext* context;
    uint8_t reserved48[12];
    // Pinch: 1 two-finger pan, 2 zoom.
    uint32_t pinchKind;

    QPoint hotPoint() const { return QPoint(hotX, hotY); }
    // Kinds 0 and 3.
    QPoint currentPoint() const { return QPoint(word10, word14); }
    QPoint delta() const { return QPoint(word18, word1C); }
    // Kind 1: 0 first, 1 second, 2 third tap; kind 5: sub-kind.
    uint32_t tapClass() const { return uint32_t(word10); }
    QPoint tapPoint() const { return QPoint(word14, word18); }
    // Kind 4.
    QPoint centre() const { return QPoint(word18, word1C); }
    // The movement with the locks applied.
    static QPoint locked(int32_t dx, int32_t dy, uint8_t lockH, uint8_t lockV)
    {
        if (lockH)
            return QPoint(0, dy);
        if (lockV)
            return QPoint(dx, 0);
        return QPoint(dx, dy);
    }
};
static_assert(offsetof(PdfGestureEvent, hotX) == 0x08, "host layout");
static_assert(offsetof(PdfGestureEvent, word10) == 0x10, "host layout");
static_assert(offsetof(PdfGestureEvent, word18) == 0x18, "host layout");
static_assert(offsetof(PdfGestureEvent, direct) == 0x24, "host layout");
static_assert(offsetof(PdfGestureEvent, lockVertical) == 0x26, "host layout");
static_assert(offsetof(PdfGestureEvent, panX) == 0x28, "host layout");
static_assert(offsetof(PdfGestureEvent, scale) == 0x30, "host layout");
static_assert(offsetof(PdfGestureEvent, context) == 0x40, "host layout");
static_assert(offsetof(PdfGestureEvent, pinchKind) == 0x54, "host layout");
static_assert(sizeof(PdfGestureEvent) == 0x58, "host layout");

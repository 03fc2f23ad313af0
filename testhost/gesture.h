// The test host's gesture context (kinetic scroller, gesture target, a third
// object, tracker) and the layout's page display, page transforms and the
// view's scroll area. Each logs every call and answers from its fields.
#pragma once

#include <QHash>
#include <QPointF>
#include <QRectF>
#include <QSet>

#include "framework/host/gesture.h"
#include "framework/host/touch.h"
#include "testhost/hostobject.h"

namespace testhost {

class TestGestureScroller : public IZGestureScroller, public HostObject {
public:
    TestGestureScroller();
    TESTHOST_REFCOUNT
    HRESULT QueryInterface(REFIID iid, void** out) override;
    void SetAxisMode(int32_t axis, int32_t mode) override;
    int32_t GetAxisMode(int32_t axis) override;
    void SetScrollEnabled(bool enabled) override;
    bool IsScrollEnabled() override;
    void SetSwipeThreshold(int32_t threshold) override;
    void SetOvershoot(double overshoot) override;
    double GetSwipeAngleTolerance() override;

    int32_t axisModes[2] = { 6, 6 };
    bool scrollEnabled = true;
    int32_t swipeThreshold = 0;
    double overshoot = 1.0;
    double angleTolerance = 30.0;
};

class TestGestureTarget : public IZGestureTarget, public HostObject {
public:
    TestGestureTarget();
    TESTHOST_REFCOUNT
    HRESULT QueryInterface(REFIID iid, void** out) override;
    void Touch(int32_t kind) override;
    bool TestFlag(int32_t flag) override;
    void SetFlag(int32_t flag) override;
    void ClearFlag(int32_t flag) override;
    bool GetSnapRange(double* values, bool current) override;
    void SetSnapRange(const double* values) override;
    bool GetSnapOrigin(double* values, bool current) override;
    void SetSnapOrigin(const double* values) override;

    // Bits of the flags set.
    uint32_t flags = 0;
    // What the snap getters answer, and what they write.
    bool hasSnapRange = true;
    bool hasSnapOrigin = true;
    double snapRange[8] = {};
    double snapOrigin[4] = {};
};

class TestGestureTracker : public IZGestureTracker, public HostObject {
public:
    TestGestureTracker();
    TESTHOST_REFCOUNT
    HRESULT QueryInterface(REFIID iid, void** out) override;
    int32_t GetKind() override;
    QPointF GetVelocity() override;

    int32_t kind = 0;
    QPointF velocity;
};

// The context's third object, only tested for null.
class TestGestureThird : public IUnknown, public HostObject {
public:
    TestGestureThird();
    TESTHOST_REFCOUNT
    HRESULT QueryInterface(REFIID iid, void** out) override;
};

// Page points are scaled by the zoom; rotation is ignored.
class TestPageTransform : public IZPdfPageTransform, public HostObject {
public:
    TestPageTransform();
    TESTHOST_REFCOUNT
    HRESULT QueryInterface(REFIID iid, void** out) override;
    QPointF PageToView(double x, double y, const QRectF& pageRect, int32_t rotation) override;

    double zoom = 1.0;
};

} // namespace testhost

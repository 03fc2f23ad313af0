// Test-host objects of the zoom, layout and navigation commands.
#pragma once

#include "framework/host/editing.h"
#include "testhost/hostobject.h"

namespace testhost {

// Hands fixed scroll margins to a view layout, whose marginProvider field can point here. The
// margins are public fields, so they can be changed directly between calls.
class TestScrollMarginProvider : public IZPdfScrollMarginProvider, public HostObject {
public:
    explicit TestScrollMarginProvider(const QString& name = QStringLiteral("ScrollMargins"))
        : HostObject(name)
    {
    }
    TESTHOST_REFCOUNT
    HRESULT QueryInterface(REFIID iid, void** out) override;
    void GetMargins(double* horizontal, double* vertical) override;
    double horizontal = 0;
    // Unless changed, GetMargins reports 0 horizontally and 30 vertically, so the two values
    // differ and a mix-up of the axes shows.
    double vertical = 30;
};

// Stands in for the play tool in both normal and slide-show commands. Its state is public, so a
// setup can write a field before a command runs and read it afterwards.
class TestPlayTool : public IZPdfPlayTool, public HostObject {
public:
    explicit TestPlayTool(const QString& name = QStringLiteral("PlayTool"))
        : HostObject(name)
    {
    }
    TESTHOST_REFCOUNT
    HRESULT QueryInterface(REFIID iid, void** out) override;
    void StartMagnifier() override;

    // ---- slide-show pens
    void SetPointerDisplay(int32_t mode) override;
    int32_t GetPointerDisplay() override;
    // Starts at 0, the value in place before a first SetPointerDisplay.
    int32_t pointerDisplay = 0;

    // ---- full screen and slide show commands (testhost/slide_show_ops.cpp)
    bool CanGoToLastViewed() override;
    void GoToLastViewed() override;
    bool CanPlayBack() override;
    void PlayBack() override;
    void ShowHelp() override;
    void SetToolbarVisible(bool visible) override;
    // The play tool's permissions start out true, unlike those of TestNavigationHistory, so a
    // setup has to switch them off to get a refusal.
    bool canGoToLastViewed = true;
    bool canPlayBack = true;
    bool toolbarVisible = true;
};

// Answers whether navigation is possible from two independent flags. No positions are stored, so
// the flags can describe any combination.
class TestNavigationHistory : public IZPdfNavigationHistory, public HostObject {
public:
    explicit TestNavigationHistory(const QString& name = QStringLiteral("History"))
        : HostObject(name)
    {
    }
    TESTHOST_REFCOUNT
    HRESULT QueryInterface(REFIID iid, void** out) override;
    bool CanGoBack() override;
    bool CanGoForward() override;
    void GoBack() override;
    void GoForward() override;
    // Both directions start closed, as in a history where nothing has been visited yet.
    bool canGoBack = false;
    bool canGoForward = false;
};

} // namespace testhost

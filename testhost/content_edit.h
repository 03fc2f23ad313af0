// The attachment panel and the image tool of the test host.
#pragma once

#include "framework/host/content_edit.h"
#include "testhost/hostobject.h"

namespace testhost {

// Records attachment commands without keeping any attachments: the methods log their source and
// nothing else. The selection is just a number the test chooses.
class TestAttachmentPanel : public IZPdfAttachmentPanel, public HostObject {
public:
    TestAttachmentPanel()
        : HostObject(QStringLiteral("AttachmentPanel"))
    {
    }
    TESTHOST_REFCOUNT
    HRESULT QueryInterface(REFIID iid, void** out) override;
    void ClearSelection() override;

    // ---- attachment commands
    void Add(const QString& source) override;
    void Open(const QString& source) override;
    void SaveAs(const QString& source) override;
    void Delete(const QString& source) override;
    int32_t GetSelectedCount() override;
    // Fallback answer of GetSelectedCount. Add, Delete and ClearSelection do not adjust it, so a
    // test that needs another count after a command sets it itself.
    int32_t selectedCount = 0;
};

// Stands in for the image tool with a small state of its own: SetActive and Deactivate write the
// same active flag, and GetSelectedObject copies out selected.
class TestImageTool : public IZPdfImageTool, public HostObject {
public:
    TestImageTool()
        : HostObject(QStringLiteral("ImageTool"))
    {
    }
    TESTHOST_REFCOUNT
    HRESULT QueryInterface(REFIID iid, void** out) override;
    void Deactivate() override;
    // Copies into the caller's object, so later changes to selected do not reach a copy already
    // handed out.
    void GetSelectedObject(PdfObjectRef* out) override;
    void SetActive(bool active) override;
    // What GetSelectedObject answers.
    PdfObjectRef selected;
    // Starts false and follows the last SetActive or Deactivate call.
    bool active = false;

    // ---- image insertion and links
    bool IsActive() override;
    bool GetSelectionRects(PdfTextSegments* out) override;
    void InsertImageFile(const QString& path) override;
    // What GetSelectionRects answers; empty answers false.
    PdfTextSegments selectionRects;
    // The files handed to InsertImageFile, in order.
    QStringList insertedFiles;
    // ---- rotate, split and crop pages
    int IsBusy() override;
    void Cancel() override;
    bool busy = false;
};

} // namespace testhost

namespace testhost {

// A task that does no work: Finish leaves a log entry and changes none of the mode fields below.
class TestPendingTask : public IZPdfPendingTask, public HostObject {
public:
    TestPendingTask()
        : HostObject(QStringLiteral("PendingTask"))
    {
    }
    TESTHOST_REFCOUNT
    HRESULT QueryInterface(REFIID iid, void** out) override;
    void Finish() override;

    // ---- reading order, labelling and replace text (testhost/reading_order_ops.cpp)
    void SetReadingOrderMode(int mode) override;
    bool IsReadingOrderShown() override;
    void SetReadingOrderShown(bool shown) override;
    bool IsReplaceTextMode() override;
    void SetReplaceTextMode(bool on) override;
    // -1 until a mode is set.
    int readingOrderMode = -1;
    bool readingOrderShown = false;
    bool replaceTextMode = false;
};

// Answers the panel's state and tab from plain fields, which a test fills in before it runs a
// command.
class TestNavigationPanel : public IZPdfNavigationPanel, public HostObject {
public:
    TestNavigationPanel()
        : HostObject(QStringLiteral("NavigationPanel"))
    {
    }
    TESTHOST_REFCOUNT
    HRESULT QueryInterface(REFIID iid, void** out) override;
    int GetState() override;
    int GetCurrentTab() override;
    // Fallback answers of GetState and GetCurrentTab, used when nothing is scripted under those
    // names. Both start at 0.
    int state = 0;
    int currentTab = 0;

    // ---- reading order, labelling and replace text (testhost/reading_order_ops.cpp)
    void SetState(int state, int flags) override;
    void SelectTab(int tab) override;
};

class TestAutoLabeler : public IZPdfAutoLabeler, public HostObject {
public:
    TestAutoLabeler()
        : HostObject(QStringLiteral("AutoLabeler"))
    {
    }
    TESTHOST_REFCOUNT
    HRESULT QueryInterface(REFIID iid, void** out) override;
    bool IsRunning() override;
    // Running from then on.
    void Start(bool interactive) override;
    bool running = false;
};

// Gives access to the navigation panel without owning it. The panel must outlive this object or be
// unset first, since GetNavigationPanel returns the stored pointer as it is.
class TestSidePanels : public IZPdfSidePanels, public HostObject {
public:
    TestSidePanels()
        : HostObject(QStringLiteral("SidePanels"))
    {
    }
    TESTHOST_REFCOUNT
    HRESULT QueryInterface(REFIID iid, void** out) override;
    IZPdfNavigationPanel* GetNavigationPanel() override;
    // Borrowed; null = none.
    IZPdfNavigationPanel* navigation = nullptr;
};

} // namespace testhost

namespace testhost {

// Hands out prepared highlight data: GetHighlightTexts copies both lists below into the caller's
// lists.
class TestHighlightExporter : public IZPdfHighlightExporter, public HostObject {
public:
    TestHighlightExporter()
        : HostObject(QStringLiteral("HighlightExporter"))
    {
    }
    TESTHOST_REFCOUNT
    HRESULT QueryInterface(REFIID iid, void** out) override;
    void GetHighlightTexts(QStringList* texts, QStringList* fontNames) override;
    // Filled by the test. Nothing checks that it has as many entries as fontNames, so a test that
    // wants one font per text keeps the two in step.
    QStringList texts;
    QStringList fontNames;
};

} // namespace testhost

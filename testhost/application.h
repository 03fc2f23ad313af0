#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

#include <QHash>
#include <QVector>

#include "framework/host/application.h"
#include "testhost/hostobject.h"
#include "testhost/notify.h"

namespace testhost {

class TestApplication : public IZApplication, public HostObject {
public:
    TestApplication()
        : HostObject(QStringLiteral("Application"))
    {
    }
    TESTHOST_REFCOUNT
    HRESULT QueryInterface(REFIID iid, void** out) override;

    IZMainWindow* GetMainWindow() override;
    IZPdfView* GetActiveView() override;
    IZDocument* GetActiveDocument() override;
    IZUiService* GetUiService() override;
    HRESULT QueryService(REFIID iid, void** out) override;
    IUnknown* GetDocuments() override;
    IZServiceProvider* GetServiceProvider() override;
    IZWindow* GetActiveWindow() override;

    // ---- helpers (command helpers, string maps, notification records)
    HRESULT Notify(tvoNotify* record) override;
    // Answers scripted per notification code.
    NotifyScript notify;

    // What the getters answer (borrowed pointers, owned by the test host).
    IZMainWindow* mainWindow = nullptr;
    IZPdfView* activeView = nullptr;
    IZDocument* activeDocument = nullptr;
    IZUiService* uiService = nullptr;
    IUnknown* documents = nullptr;
    IZServiceProvider* serviceProvider = nullptr;
    IZWindow* activeWindow = nullptr;
    // Services answered by QueryService, by IID.
    QVector<QPair<IID, IUnknown*>> services;
    // Extra interfaces the application answers in QueryInterface.
    QVector<QPair<IID, IUnknown*>> interfaces;

    // ---- commands and application sink
    IZNewFileProvider* GetNewFileProvider() override;
    HRESULT CreateBlankFile(const WCHAR* path) override;
    HRESULT PrepareNewFile() override;
    HRESULT FinishNewFile(int reserved1, int reserved2) override;
    HRESULT BeginOpenFileList(bool begin) override;
    IZNewFileProvider* newFileProvider = nullptr;

    // ---- view event sink
    IZTooltipWindow* GetTooltipWindow() override;
    IZTooltipWindow* tooltipWindow = nullptr;

    // ---- open, save and print
    HRESULT Quit() override;

    // ---- recent files, open folder and save commands (testhost/save_ops.cpp)
    IZRecentFiles* GetRecentFiles() override;
    IUnknown* GetWindows() override;
    void SetBusy(bool busy) override;
    // Borrowed; null = none. openDocument makes the window collection and adds to it.
    IZRecentFiles* recentFiles = nullptr;
    IUnknown* windows = nullptr;
    bool busy = false;

    // ---- undo, tools, search, task pane and reading mode (testhost/reading_ops.cpp)
    void SetHandToolActive(bool on) override;
    bool handToolActive = false;

    // ---- fill-sign, links, image insertion, portfolio
    bool GetAutoTextEditKeyPress() override;
    void SetAutoTextEditKeyPress(bool on) override;
    bool autoTextEditKeyPress = false;
    HRESULT BrowseForFiles(
        BSTR* out, uint32_t flags, const WCHAR* filter, int32_t a, int32_t b) override;
    HRESULT GetComponentService(IZComponentService** out) override;
    // What the next file pickers answer; null: cancelled (a null text), empty
    // but not null: an empty text.
    QString pickerPath;
    // Handed out with a reference; null = none.
    IZComponentService* componentService = nullptr;

    // ---- insert, delete and replace pages
    HRESULT BrowseForFile(BSTR* path, uint32_t flags, const std::wstring* filter,
        int32_t filterIndex, int32_t reserved, IROStringsMap** result) override;
    HRESULT BrowseForFiles(BSTR* paths, uint32_t flags, const std::wstring* filter,
        int32_t filterIndex, IROStringsMap** result) override;
    IZDocument* OpenDocument(BSTR path, int32_t flags) override;
    // The "FilterIndex" of the pickers' result map (pickerPath is their path).
    QString pickerFilterIndex = QStringLiteral("1");
    // What OpenDocument opens, by path (borrowed, owned by the test host); a
    // path not listed opens nothing.
    QHash<QString, IZDocument*> sourceDocuments;
    // The result maps handed out, owned here.
    std::vector<std::unique_ptr<HostObject>> ownedMaps;

    // ---- new documents, capture and launches (testhost/launch_ops.cpp)
    int32_t GetOpenFlags() override;
    IZMainWindow* GetOpenContext() override;
    bool IsScanUnavailable() override;
    int32_t openFlags = 0;
    // Borrowed; null = none.
    IZMainWindow* openContext = nullptr;
    bool scanUnavailable = false;
};

// The recent-file list: an entry per path, each opened with the entry's answer.
class TestRecentFileItem : public IZRecentFileItem, public HostObject {
public:
    explicit TestRecentFileItem(const QString& path)
        : HostObject(QStringLiteral("RecentFile"))
        , path(path)
    {
    }
    TESTHOST_REFCOUNT
    HRESULT QueryInterface(REFIID iid, void** out) override;
    HRESULT Open(IUnknown** out) override;
    QString path;
    // What Open answers, and hands back with a reference (null: nothing).
    HRESULT openResult = S_OK;
    IUnknown* opened = nullptr;
};

class TestRecentFiles : public IZRecentFiles, public HostObject {
public:
    TestRecentFiles()
        : HostObject(QStringLiteral("RecentFiles"))
    {
    }
    TESTHOST_REFCOUNT
    HRESULT QueryInterface(REFIID iid, void** out) override;
    HRESULT FindItem(const WCHAR* path, IZRecentFileItem** item) override;
    // Replaces the list.
    void setPaths(const QStringList& paths);
    TestRecentFileItem* item(const QString& path) const;

private:
    std::vector<std::unique_ptr<TestRecentFileItem>> m_items;
};

class TestComponentService : public IZComponentService, public HostObject {
public:
    TestComponentService()
        : HostObject(QStringLiteral("ComponentService"))
    {
    }
    TESTHOST_REFCOUNT
    HRESULT QueryInterface(REFIID iid, void** out) override;
    bool IsFormComponentReady() override;

    bool formComponentReady = true;
};

class TestUilGlobal : public IZUilGlobal, public HostObject {
public:
    explicit TestUilGlobal(IZApplication* app)
        : HostObject(QStringLiteral("UilGlobal"))
        , app(app)
    {
    }
    TESTHOST_REFCOUNT
    HRESULT QueryInterface(REFIID iid, void** out) override;
    HRESULT GetApplication(IZApplication** out) override;

    IZApplication* app;
    // When set, GetApplication fails with this code and still hands the application back.
    bool returnAppOnFailure = false;
};

// Answers a QueryInterface from a list of (IID, interface) pairs; IUnknown is the first.
HRESULT answerInterface(const QVector<QPair<IID, IUnknown*>>& table, REFIID iid, void** out);
// The same for a table written in place; builds no list, so it allocates nothing.
HRESULT answerInterface(std::initializer_list<QPair<IID, IUnknown*>> table, REFIID iid, void** out);
// The object's own table written in place, then its extra interfaces; allocates nothing.
HRESULT answerInterface(std::initializer_list<QPair<IID, IUnknown*>> own,
    const QVector<QPair<IID, IUnknown*>>& extra, REFIID iid, void** out);

} // namespace testhost

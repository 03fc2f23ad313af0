// Recent files, the open-folder command and the save commands: the operations
// of the application, documents, windows and side panels.
#include "testhost/application.h"
#include "testhost/content_edit.h"
#include "testhost/document.h"
#include "testhost/editing.h"
#include "testhost/mainwindow.h"
#include "testhost/strings.h"

namespace testhost {

// ---- application
IZRecentFiles* TestApplication::GetRecentFiles()
{
    logCall(QStringLiteral("GetRecentFiles"));
    return recentFiles;
}

IUnknown* TestApplication::GetWindows()
{
    logCall(QStringLiteral("GetWindows"));
    return windows;
}

void TestApplication::SetBusy(bool on)
{
    logCall(QStringLiteral("SetBusy"), boolArg(on));
    busy = on;
}

// ---- the recent-file list
HRESULT TestRecentFileItem::QueryInterface(REFIID iid, void** out)
{
    return answerInterface({ { IID_IUnknown, this } }, iid, out);
}

HRESULT TestRecentFileItem::Open(IUnknown** out)
{
    logCall(QStringLiteral("Open"), path);
    if (!out)
        return E_POINTER;
    *out = opened;
    if (opened)
        opened->AddRef();
    return answerOr(QStringLiteral("Open"), int(openResult));
}

HRESULT TestRecentFiles::QueryInterface(REFIID iid, void** out)
{
    return answerInterface({ { IID_IUnknown, this } }, iid, out);
}

HRESULT TestRecentFiles::FindItem(const WCHAR* path, IZRecentFileItem** out)
{
    const QString wanted = fromWide(path);
    logCall(QStringLiteral("FindItem"), wanted);
    if (!out)
        return E_POINTER;
    *out = item(wanted);
    if (!*out)
        return S_FALSE;
    (*out)->AddRef();
    return S_OK;
}

void TestRecentFiles::setPaths(const QStringList& paths)
{
    m_items.clear();
    for (const QString& path : paths)
        m_items.emplace_back(new TestRecentFileItem(path));
}

TestRecentFileItem* TestRecentFiles::item(const QString& path) const
{
    for (const auto& entry : m_items)
        if (entry->path == path)
            return entry.get();
    return nullptr;
}

// ---- main window and document windows
int TestMainWindow::CanOpenRecentFiles()
{
    logCall(QStringLiteral("CanOpenRecentFiles"));
    return answerOr(QStringLiteral("CanOpenRecentFiles"), canOpenRecentFiles);
}

void TestMainWindow::StartSaveAsCompressed(const PdfCompressSaveAsRequest* request)
{
    if (!request) {
        logCall(QStringLiteral("StartSaveAsCompressed"), QStringLiteral("null"));
        return;
    }
    logCall(QStringLiteral("StartSaveAsCompressed"),
        QStringLiteral("kind=%1 prepared=%2 path=%3 note=%4")
            .arg(request->kind)
            .arg(request->preparedPath, request->filePath,
                QString::fromStdU16String(request->note)));
}

HRESULT TestWindow::Notify(tvoNotify* record) { return notify.deliver(*this, record); }

HRESULT TestSidePanels::Notify(tvoNotify* record) { return notify.deliver(*this, record); }

// ---- documents
HRESULT TestDocument::GetFilePath(BSTR* out)
{
    logCall(QStringLiteral("GetFilePath"));
    if (!out)
        return E_POINTER;
    *out = toBstr(backupText);
    return scriptedResult(QStringLiteral("GetFilePath"));
}

bool TestDocument::HasNoFileLocation()
{
    logCall(QStringLiteral("HasNoFileLocation"));
    return answerOr(QStringLiteral("HasNoFileLocation"), noFileLocation);
}

bool TestDocument::IsUntitled()
{
    logCall(QStringLiteral("IsUntitled"));
    return answerOr(QStringLiteral("IsUntitled"), untitled);
}

bool TestDocument::HasProcessRecord(const QString& name)
{
    logCall(QStringLiteral("HasProcessRecord"), name);
    return answerOr<bool>(QStringLiteral("HasProcessRecord"), processRecords.contains(name));
}

HRESULT TestDocument::SaveInPlace(bool ask)
{
    logCall(QStringLiteral("SaveInPlace"), boolArg(ask));
    return answerOr(QStringLiteral("SaveInPlace"),
        int(scriptedResult(QStringLiteral("SaveInPlace"), saveInPlaceResult)));
}

HRESULT TestDocument::SaveBackupDocument(int32_t kind, bool ask)
{
    logCall(
        QStringLiteral("SaveBackupDocument"), QStringLiteral("%1 %2").arg(kind).arg(boolArg(ask)));
    return answerOr(QStringLiteral("SaveBackupDocument"),
        int(scriptedResult(QStringLiteral("SaveBackupDocument"))));
}

HRESULT TestDocument::SaveToPath(const QString& path)
{
    logCall(QStringLiteral("SaveToPath"), path);
    return scriptedResult(QStringLiteral("SaveToPath"));
}

int TestDocument::GetSaveState()
{
    logCall(QStringLiteral("GetSaveState"));
    return answerOr(QStringLiteral("GetSaveState"), saveState);
}

HRESULT TestDocument::PrepareSaveCopy(QString* path, bool temporary)
{
    logCall(QStringLiteral("PrepareSaveCopy"), boolArg(temporary));
    if (path)
        *path = preparedCopy;
    return answerOr(QStringLiteral("PrepareSaveCopy"), int(prepareResult));
}

int TestDocumentManager::GetCount()
{
    logCall(QStringLiteral("GetCount"));
    return answerOr<int>(QStringLiteral("GetCount"), items.size());
}

IUnknown* TestDocumentManager::GetItem(int index)
{
    logCall(QStringLiteral("GetItem"), QString::number(index));
    return index >= 0 && index < items.size() ? items[index] : nullptr;
}

} // namespace testhost

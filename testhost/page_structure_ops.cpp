// Inserting, deleting, replacing, rotating, splitting and cropping pages:
// the pickers and source documents of the application, the document's page
// operations, rotation counter and undo stack, and the view's tools.
#include <QStringList>

#include "framework/host/strings.h"
#include "testhost/application.h"
#include "testhost/content_edit.h"
#include "testhost/document.h"
#include "testhost/editing.h"
#include "testhost/page_ops.h"
#include "testhost/strings.h"
#include "testhost/ui.h"
#include "testhost/view.h"
#include "testhost/view_services.h"

namespace testhost {
namespace {

QString filterArg(const std::wstring* filter)
{
    return filter ? QStringLiteral("\"%1\"").arg(QString::fromStdWString(*filter))
                  : QStringLiteral("null");
}

// The pickers' answer and result map: the path the test set, and a map
// that answers "FilterIndex".
HRESULT answerPicker(
    TestApplication& app, const QString& operation, BSTR* out, IROStringsMap** result)
{
    if (result)
        *result = nullptr;
    if (!out)
        return E_POINTER;
    const QString path = app.answerOr(operation, app.pickerPath);
    *out = path.isNull() ? nullptr : toBstr(path);
    if (path.isNull() || !result)
        return S_OK;
    QHash<QString, QString> named;
    if (!app.pickerFilterIndex.isEmpty())
        named.insert(QStringLiteral("FilterIndex"), app.pickerFilterIndex);
    auto* map = new TestStringsMap({}, named, QStringLiteral("PickerResult"));
    app.ownedMaps.emplace_back(map);
    map->AddRef();
    *result = map;
    return S_OK;
}

} // namespace

// ---- insert, delete and replace pages

HRESULT TestApplication::BrowseForFile(BSTR* path, uint32_t flags, const std::wstring* filter,
    int32_t filterIndex, int32_t reserved, IROStringsMap** result)
{
    logCall(QStringLiteral("BrowseForFile"),
        QStringLiteral("0x%1 %2 %3 %4")
            .arg(flags, 0, 16)
            .arg(filterArg(filter))
            .arg(filterIndex)
            .arg(reserved));
    return answerPicker(*this, QStringLiteral("BrowseForFile"), path, result);
}

HRESULT TestApplication::BrowseForFiles(BSTR* paths, uint32_t flags, const std::wstring* filter,
    int32_t filterIndex, IROStringsMap** result)
{
    logCall(QStringLiteral("BrowseForFiles"),
        QStringLiteral("0x%1 %2 %3").arg(flags, 0, 16).arg(filterArg(filter)).arg(filterIndex));
    return answerPicker(*this, QStringLiteral("BrowseForFiles"), paths, result);
}

IZDocument* TestApplication::OpenDocument(BSTR path, int32_t flags)
{
    const QString p = fromBstr(path);
    logCall(QStringLiteral("OpenDocument"), QStringLiteral("\"%1\" %2").arg(p).arg(flags));
    IZDocument* document = sourceDocuments.value(p);
    if (document)
        document->AddRef();
    return document;
}

int32_t TestDocument::GetPageCount()
{
    logCall(QStringLiteral("GetPageCount"));
    return answerOr(QStringLiteral("GetPageCount"), pageCount);
}

void TestDocument::BeforePageDeletion() { logCall(QStringLiteral("BeforePageDeletion")); }

void TestDocument::AfterPageDeletion() { logCall(QStringLiteral("AfterPageDeletion")); }

int TestPageSelection::GetDroppedFile(int32_t* out, QString* path)
{
    logCall(QStringLiteral("GetDroppedFile"));
    if (out)
        *out = 0;
    if (droppedFile.isEmpty())
        return 0;
    if (path)
        *path = droppedFile;
    return 1;
}

void TestPageSelection::GetFallbackPages(PdfPageSelection* result)
{
    logCall(QStringLiteral("GetFallbackPages"));
    if (result)
        *result = fallbackPages;
}

bool TestMediaManager::PreparePagesChange(const PdfPageSelection* pages)
{
    logCall(QStringLiteral("PreparePagesChange"),
        pages ? describeSelection(*pages) : QStringLiteral("null"));
    return answerOr(QStringLiteral("PreparePagesChange"), preparesPagesChange);
}

void TestView::NotifyPagesChanged(int code)
{
    logCall(QStringLiteral("NotifyPagesChanged"), QString::number(code));
}

HRESULT TestDialog::SetParams(IUnknown* params)
{
    QStringList shown;
    for (const auto& pair : mapPairs(params))
        shown << pair.first + QLatin1Char('=') + pair.second;
    logCall(
        QStringLiteral("SetParams"), QStringLiteral("[%1]").arg(shown.join(QStringLiteral(", "))));
    return S_OK;
}

// ---- rotate, split and crop pages

HRESULT TestDocument::RotatePages(const PdfPageSelection* pages, int code, int a, int b)
{
    logCall(QStringLiteral("RotatePages"),
        QStringLiteral("%1 %2 %3 %4")
            .arg(pages ? describeSelection(*pages) : QStringLiteral("null"))
            .arg(code)
            .arg(a)
            .arg(b));
    return S_OK;
}

void TestDocument::CountPageRotation()
{
    logCall(QStringLiteral("CountPageRotation"));
    ++rotationCount;
}

int64_t TestDocument::GetPageRotationCount()
{
    logCall(QStringLiteral("GetPageRotationCount"));
    return answerOr(QStringLiteral("GetPageRotationCount"), qint64(rotationCount));
}

IZPdfUndoStack* TestDocument::GetUndoStack()
{
    logCall(QStringLiteral("GetUndoStack"));
    return undoStack;
}

HRESULT TestUndoStack::QueryInterface(REFIID iid, void** out)
{
    return answerInterface({ { IID_IUnknown, static_cast<IZPdfUndoStack*>(this) },
                               { IID_IZPdfUndoStack, static_cast<IZPdfUndoStack*>(this) } },
        iid, out);
}

int TestUndoStack::ConsistsOf(const QSet<QString>& names)
{
    QStringList sorted = names.values();
    sorted.sort();
    logCall(QStringLiteral("ConsistsOf"),
        QStringLiteral("{%1}").arg(sorted.join(QStringLiteral(", "))));
    bool only = !steps.isEmpty();
    for (const QString& step : steps)
        only = only && names.contains(step);
    return answerOr(QStringLiteral("ConsistsOf"), only ? 1 : 0);
}

bool TestThumbnailPane::IsSelectionEmpty()
{
    logCall(QStringLiteral("IsSelectionEmpty"));
    return answerOr<bool>(QStringLiteral("IsSelectionEmpty"), selected.isEmpty());
}

int32_t TestThumbnailPane::GetFocusPage()
{
    logCall(QStringLiteral("GetFocusPage"));
    return answerOr(QStringLiteral("GetFocusPage"), focusPage);
}

void TestPageClipTool::SetEntranceKind(int kind)
{
    logCall(QStringLiteral("SetEntranceKind"), QString::number(kind));
}

void TestPageClipTool::SetTargetPage(int page)
{
    logCall(QStringLiteral("SetTargetPage"), QString::number(page));
}

void TestSplitTool::SetEntranceKind(int kind)
{
    logCall(QStringLiteral("SetEntranceKind"), QString::number(kind));
}

void TestSplitTool::SetPages(PdfPageSelection pages)
{
    logCall(QStringLiteral("SetPages"), describeSelection(pages));
}

void TestSplitTool::Prepare() { logCall(QStringLiteral("Prepare")); }

void TestSplitTool::SetActive(bool on)
{
    logCall(QStringLiteral("SetActive"), boolArg(on));
    active = on;
}

int TestImageTool::IsBusy()
{
    logCall(QStringLiteral("IsBusy"));
    return answerOr(QStringLiteral("IsBusy"), busy) ? 1 : 0;
}

void TestImageTool::Cancel()
{
    logCall(QStringLiteral("Cancel"));
    busy = false;
}

void TestView::OfferAutoRotate() { logCall(QStringLiteral("OfferAutoRotate")); }

} // namespace testhost

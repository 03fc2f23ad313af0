/*
 * Plays an open PDF document and the manager that opens documents: methods log the call and answer
 * from public fields set beforehand. State queries pass their own name and the matching field to
 * answerOr, while object getters return the stored pointer as it is. Setters write the same
 * fields, so SetPlacementMode changes what IsPlacementMode has to offer. Open and GetDocumentInfo
 * add a reference to what they hand out; the plain getters do not.
 */
#include "testhost/document.h"
#include "testhost/editing.h"

#include "framework/host/mainwindow.h"

namespace testhost {

// All three ids yield the same IZDocument pointer, so comparing objects through IUnknown works as
// COM requires. The interfaces list is passed along for ids outside this table.
HRESULT TestDocument::QueryInterface(REFIID iid, void** out)
{
    return answerInterface({ { IID_IUnknown, static_cast<IZDocument*>(this) },
                               { IID_IZDocument, static_cast<IZDocument*>(this) },
                               { IID_IZPdfDocument, static_cast<IZDocument*>(this) } },
        interfaces, iid, out);
}

HRESULT TestDocumentManager::QueryInterface(REFIID iid, void** out)
{
    return answerInterface({ { IID_IUnknown, static_cast<IZDocumentManager*>(this) },
                               { IID_IZDocumentManager, static_cast<IZDocumentManager*>(this) } },
        interfaces, iid, out);
}

// ---- helpers (command helpers, string maps, notification records)

int TestDocument::IsXfa()
{
    logCall(QStringLiteral("IsXfa"));
    return answerOr<int>(QStringLiteral("IsXfa"), xfa);
}

// There is no logCall here; the record goes straight to the notify script together with this
// object.
HRESULT TestDocument::Notify(tvoNotify* record) { return notify.deliver(*this, record); }

// ---- commands and application sink

HRESULT TestDocument::SetStartupSource(const WCHAR* source)
{
    // Converted once, so the field and the log hold the same text.
    startupSource = fromWide(source);
    logCall(QStringLiteral("SetStartupSource"), startupSource);
    return S_OK;
}

HRESULT TestDocument::SetModified(bool value)
{
    logCall(QStringLiteral("SetModified"), value ? QStringLiteral("true") : QStringLiteral("false"));
    modified = value;
    return S_OK;
}

HRESULT TestDocumentManager::Open(const WCHAR* path, int a, int b, int c, int d, int e,
                                  IZDocument** out, int number, IZMainWindow* mainWindow, int scan)
{
    const QString file = fromWide(path);
    // A null window and a window that is not a HostObject both end up as "null" in the log.
    const auto* window = dynamic_cast<HostObject*>(mainWindow);
    logCall(QStringLiteral("Open"),
            QStringLiteral("%1 %2 %3 %4 %5 %6 number=%7 window=%8 scan=%9")
                .arg(file).arg(a).arg(b).arg(c).arg(d).arg(e).arg(number)
                .arg(window ? window->objectName() : QStringLiteral("null"))
                .arg(scan));
    if (out) {
        *out = openedDocument;
        // The caller owns this reference. It is added whatever result follows, so a path mapped to
        // E_FAIL in openResults still hands out a document to release.
        if (openedDocument)
            openedDocument->AddRef();
    }
    // Runs after out is filled but before the answer is looked up, so the callback can still
    // change openResults for this very call.
    if (whenOpened)
        whenOpened();
    return scriptedResult(QStringLiteral("Open"), openResults.value(file, S_OK));
}

HRESULT TestDocumentManager::OpenFile(const WCHAR* path, int a, int b, int c)
{
    const QString file = fromWide(path);
    logCall(QStringLiteral("OpenFile"), QStringLiteral("%1 %2 %3 %4").arg(file).arg(a).arg(b).arg(c));
    // Unlike Open, this does not consult scriptedResult; the path's entry in openResults alone
    // decides.
    return openResults.value(file, S_OK);
}

// ---- permission checks and view/edit helpers

// ---- settings

// ---- usage events, engine loader, filters, backup

HRESULT TestDocument::GetDocumentInfo(IZPdfDocumentInfo** out)
{
    logCall(QStringLiteral("GetDocumentInfo"));
    if (!out)
        return E_POINTER;
    *out = documentInfo;
    // The caller's pointer is already null here, so no stale value survives the failure.
    if (!documentInfo)
        return E_FAIL;
    // The field is only borrowed; this extra reference is the caller's to release.
    documentInfo->AddRef();
    return S_OK;
}

// The type is logged but plays no part in the lookup. With "Key" mapped to "v", asking for "Key"
// under any type answers 1 and "v"; a property with an empty value also answers 1.
int TestDocument::GetCustomProperty(const WCHAR* name, const WCHAR* type, BSTR* out)
{
    const QString key = fromWide(name);
    logCall(QStringLiteral("GetCustomProperty"), key + QLatin1Char(' ') + fromWide(type));
    // Cleared before the lookup, so a missing name leaves null rather than the caller's old value.
    if (out)
        *out = nullptr;
    const auto it = customProperties.constFind(key);
    // A null out answers 0 even when the name exists.
    if (it == customProperties.constEnd() || !out)
        return 0;
    *out = toBstr(it.value());
    return 1;
}

bool TestDocument::DetectScannedFile(int a, int b, int c)
{
    logCall(QStringLiteral("DetectScannedFile"), QStringLiteral("%1 %2 %3").arg(a).arg(b).arg(c));
    // The three arguments show up in the log only and do not influence the answer.
    return answerOr<bool>(QStringLiteral("DetectScannedFile"), scanned);
}

// ---- view event sink
IZPdfTextSelection* TestDocument::GetTextSelection()
{
    logCall(QStringLiteral("GetTextSelection"));
    // Returned without AddRef, like the other managers and tools below, so a caller must not
    // release it.
    return textSelection;
}

IZPdfFormManager* TestDocument::GetFormManager()
{
    logCall(QStringLiteral("GetFormManager"));
    return formManager;
}

IZPdfMediaManager* TestDocument::GetMediaManager()
{
    logCall(QStringLiteral("GetMediaManager"));
    return mediaManager;
}

IZPdfFormEditTool* TestDocument::GetFormEditTool()
{
    logCall(QStringLiteral("GetFormEditTool"));
    return formEditTool;
}

bool TestDocument::IsPlacementMode()
{
    logCall(QStringLiteral("IsPlacementMode"));
    return answerOr<bool>(QStringLiteral("IsPlacementMode"), placementMode);
}

void TestDocument::SetPlacementMode(bool on)
{
    logCall(QStringLiteral("SetPlacementMode"), boolArg(on));
    placementMode = on;
}

bool TestDocument::IsFormEditMode()
{
    logCall(QStringLiteral("IsFormEditMode"));
    return answerOr<bool>(QStringLiteral("IsFormEditMode"), formEditMode);
}

bool TestDocument::IsSuperNoteMode()
{
    logCall(QStringLiteral("IsSuperNoteMode"));
    return answerOr<bool>(QStringLiteral("IsSuperNoteMode"), superNoteMode);
}

bool TestDocument::IsCollection()
{
    logCall(QStringLiteral("IsCollection"));
    return answerOr<bool>(QStringLiteral("IsCollection"), collection);
}

int32_t TestDocument::GetResizableSelection()
{
    logCall(QStringLiteral("GetResizableSelection"));
    return answerOr<int32_t>(QStringLiteral("GetResizableSelection"), resizableSelection);
}

bool TestDocument::IsSigned()
{
    logCall(QStringLiteral("IsSigned"));
    return answerOr(QStringLiteral("IsSigned"), isSigned);
}

HRESULT TestDocument::PrepareInteraction()
{
    logCall(QStringLiteral("PrepareInteraction"));
    // No script is consulted and no state changes; the log entry is the only trace of this step.
    return S_OK;
}

IZPdfRightsPolicy* TestDocument::GetRightsPolicy()
{
    logCall(QStringLiteral("GetRightsPolicy"));
    return rightsPolicy;
}

} // namespace testhost

// What documents, views, the main window and the UI service answer to the permission checks
// and the view, tool and edit-mode helpers.
#include <functional>

#include "framework/host/strings.h"
#include "testhost/annotmanager.h"
#include "testhost/document.h"
#include "testhost/editing.h"
#include "testhost/mainwindow.h"
#include "testhost/ui.h"
#include "testhost/view.h"

namespace testhost {

void TestAnnotationManager::ClearSelection()
{
    logCall(QStringLiteral("ClearSelection"));
    // Only the selection is emptied. The types map keeps its entries, so old handles still answer
    // their type and select() goes on numbering after them.
    selected.clear();
}

// Hands out the live set, not a copy: a later select() or ClearSelection() changes what the caller
// is looking at, so a caller that needs the earlier contents must copy them first.
const PdfAnnotationSet& TestAnnotationManager::GetSelectedAnnotation()
{
    logCall(QStringLiteral("GetSelectedAnnotation"));
    return selected;
}

int TestAnnotationManager::GetAnnotationType(const PdfAnnotationHandle& handle, int flags)
{
    logCall(
        QStringLiteral("GetAnnotationType"), QStringLiteral("%1 %2").arg(handle.word0).arg(flags));
    // Looked up with find, because operator[] would add an entry for an unknown handle and shift
    // the numbers select() derives from the map's size. An unknown handle answers type 0.
    const auto it = types.find(handle);
    return answerOr(QStringLiteral("GetAnnotationType"), it == types.end() ? 0 : it->second);
}

// Test-side helper that makes up an annotation of the given type and adds it to the selection,
// leaving those already selected in place. It writes no log entry.
PdfAnnotationHandle TestAnnotationManager::select(int type)
{
    PdfAnnotationHandle handle;
    // Numbered from the map's size, so the first handle gets 1 in both words, and with two types
    // stored the next gets 3. This stays unique only as long as entries are not removed from
    // types.
    handle.word0 = types.size() + 1;
    handle.word1 = handle.word0;
    types[handle] = type;
    selected.insert(handle);
    return handle;
}

IZPdfOperationGuard* TestDocument::GetOperationGuard()
{
    logCall(QStringLiteral("GetOperationGuard"));
    // Goes out without an AddRef here, unlike GetCurrentItem() below, which counts a reference for
    // its caller.
    return operationGuard;
}

IZPdfEditLock* TestDocument::GetEditLock()
{
    logCall(QStringLiteral("GetEditLock"));
    return editLock;
}

uint32_t TestDocument::GetPermissions()
{
    logCall(QStringLiteral("GetPermissions"));
    return answerOr<uint32_t>(QStringLiteral("GetPermissions"), permissions);
}

// Permissions, restriction, security type, CanModify and IsReadOnly each read a field of their own
// and none is derived from another. A test has to set every one that the check under test
// consults.
int TestDocument::IsPermissionRestricted()
{
    logCall(QStringLiteral("IsPermissionRestricted"));
    return answerOr<int>(QStringLiteral("IsPermissionRestricted"), permissionRestricted);
}

int TestDocument::GetSecurityType()
{
    logCall(QStringLiteral("GetSecurityType"));
    return answerOr<int>(QStringLiteral("GetSecurityType"), securityType);
}

int TestDocument::CanModify()
{
    logCall(QStringLiteral("CanModify"));
    return answerOr<int>(QStringLiteral("CanModify"), canModify);
}

int TestDocument::IsReadOnly()
{
    logCall(QStringLiteral("IsReadOnly"));
    return answerOr<int>(QStringLiteral("IsReadOnly"), readOnly);
}

void TestDocument::SetContentChanged(int changed)
{
    logCall(QStringLiteral("SetContentChanged"), QString::number(changed));
    contentChanged = changed;
}

void TestDocument::SetModifiedPage(int page)
{
    logCall(QStringLiteral("SetModifiedPage"), QString::number(page));
    modifiedPage = page;
}

bool TestDocument::AreAnnotationsHidden()
{
    logCall(QStringLiteral("AreAnnotationsHidden"));
    return answerOr<bool>(QStringLiteral("AreAnnotationsHidden"), annotationsHidden);
}

void TestDocument::SetAnnotationsHidden(bool hidden)
{
    logCall(QStringLiteral("SetAnnotationsHidden"), boolArg(hidden));
    annotationsHidden = hidden;
}

IZPdfAnnotationManager* TestDocument::GetAnnotationManager()
{
    logCall(QStringLiteral("GetAnnotationManager"));
    return annotationManager;
}

IZPdfView* TestDocument::GetView()
{
    logCall(QStringLiteral("GetView"));
    return view;
}

IZPdfEditor* TestDocument::GetEditor()
{
    logCall(QStringLiteral("GetEditor"));
    return editor;
}

IZPdfPageSelection* TestDocument::GetPageSelection()
{
    logCall(QStringLiteral("GetPageSelection"));
    return pageSelection;
}

int TestDocument::GetEditKind()
{
    logCall(QStringLiteral("GetEditKind"));
    return answerOr<int>(QStringLiteral("GetEditKind"), editKind);
}

void TestDocument::SetEditKind(int kind)
{
    logCall(QStringLiteral("SetEditKind"), QString::number(kind));
    // Leaves editState and the on/off editing flags alone; each has its own setter.
    editKind = kind;
}

void TestDocument::SetEditState(int state)
{
    logCall(QStringLiteral("SetEditState"), QString::number(state));
    editState = state;
}

void TestDocument::SetTextEditing(bool on)
{
    logCall(QStringLiteral("SetTextEditing"), boolArg(on));
    // The text, image, path and other flags are independent: turning one on does not turn another
    // off, so two stay on together unless the caller clears the first.
    textEditing = on;
}

void TestDocument::SetImageEditing(bool on)
{
    logCall(QStringLiteral("SetImageEditing"), boolArg(on));
    imageEditing = on;
}

void TestDocument::SetPathEditing(bool on)
{
    logCall(QStringLiteral("SetPathEditing"), boolArg(on));
    pathEditing = on;
}

void TestDocument::SetOtherEditing(bool on)
{
    logCall(QStringLiteral("SetOtherEditing"), boolArg(on));
    otherEditing = on;
}

void TestDocument::SetFormEditMode(bool on)
{
    logCall(QStringLiteral("SetFormEditMode"), boolArg(on));
    formEditMode = on;
}

void TestDocument::SetHandTool(bool on, bool refresh)
{
    // Both arguments are logged, as in "true false", but only the first is kept.
    logCall(QStringLiteral("SetHandTool"), boolArg(on) + QLatin1Char(' ') + boolArg(refresh));
    handTool = on;
}

IZApplication* TestView::GetApplication()
{
    logCall(QStringLiteral("GetApplication"));
    return application;
}

IZObjectEditor* TestView::GetObjectEditor()
{
    logCall(QStringLiteral("GetObjectEditor"));
    return objectEditor;
}

IZViewTool* TestView::GetToolController()
{
    logCall(QStringLiteral("GetToolController"));
    return toolController;
}

IZPdfViewPanes* TestView::GetPanes()
{
    logCall(QStringLiteral("GetPanes"));
    return panes;
}

IZPdfViewLayout* TestView::GetViewLayout()
{
    logCall(QStringLiteral("GetViewLayout"));
    return layout;
}

int TestView::GetCurrentPage()
{
    logCall(QStringLiteral("GetCurrentPage"));
    return answerOr<int>(QStringLiteral("GetCurrentPage"), currentPage);
}

bool TestView::IsPaneShown(int pane)
{
    logCall(QStringLiteral("IsPaneShown"), QString::number(pane));
    // A pane counts as shown when its id is in shownPanes. The answer key carries no pane id, so
    // an answer set for this method is not tied to one pane.
    return answerOr<bool>(QStringLiteral("IsPaneShown"), shownPanes.contains(pane));
}

void TestView::Refresh(int flags) { logCall(QStringLiteral("Refresh"), QString::number(flags)); }

namespace {
// Writes a null pointer as "null" instead of reading through it, so callers may pass no point.
QString pointArg(const QPointF* point)
{
    return point ? QStringLiteral("%1,%2").arg(point->x()).arg(point->y()) : QStringLiteral("null");
}
} // namespace

// The point only reaches the log; the same objectAtPoint is returned wherever it lies.
void* TestView::BeginObjectAtPoint(const QPointF* point)
{
    logCall(QStringLiteral("BeginObjectAtPoint"), pointArg(point));
    // Counts only objects really handed out, so a null result needs no matching
    // EndObjectAtPoint().
    if (objectAtPoint)
        ++objectsBegun;
    return objectAtPoint;
}

void TestView::EndObjectAtPoint(const QPointF* point)
{
    logCall(QStringLiteral("EndObjectAtPoint"), pointArg(point));
    // Drops the count unconditionally. One successful begin and one end return it to 0, while an
    // end after a null begin leaves it at -1, which a test can detect.
    --objectsBegun;
}

int TestMainWindow::GetTool()
{
    logCall(QStringLiteral("GetTool"));
    return answerOr<int>(QStringLiteral("GetTool"), tool);
}

void TestMainWindow::SetTool(int value)
{
    logCall(QStringLiteral("SetTool"), QString::number(value));
    tool = value;
}

void TestMainWindow::SetActiveAnnotationType(int type)
{
    logCall(QStringLiteral("SetActiveAnnotationType"), QString::number(type));
    activeAnnotationType = type;
}

int TestMainWindow::GetInkPenType()
{
    logCall(QStringLiteral("GetInkPenType"));
    return answerOr<int>(QStringLiteral("GetInkPenType"), inkPenType);
}

void TestMainWindow::SetInkPenType(int pen)
{
    logCall(QStringLiteral("SetInkPenType"), QString::number(pen));
    // Kept apart from selectedPenType; setting either pen leaves the other unchanged.
    inkPenType = pen;
}

int TestMainWindow::GetSelectedPenType()
{
    logCall(QStringLiteral("GetSelectedPenType"));
    return answerOr<int>(QStringLiteral("GetSelectedPenType"), selectedPenType);
}

void TestMainWindow::SetSelectedPenType(int pen)
{
    logCall(QStringLiteral("SetSelectedPenType"), QString::number(pen));
    selectedPenType = pen;
}

void TestMainWindow::SetGraffitiMode(bool on)
{
    logCall(QStringLiteral("SetGraffitiMode"), boolArg(on));
    graffitiMode = on;
}

void TestMainWindow::UpdateContextualTab(const WCHAR* tab)
{
    // A null tab is logged as "null" and never converted. The tab is not stored, so the log is the
    // only trace.
    logCall(QStringLiteral("UpdateContextualTab"), tab ? fromWide(tab) : QStringLiteral("null"));
}

void TestMainWindow::SetImageEditMode(bool on)
{
    logCall(QStringLiteral("SetImageEditMode"), boolArg(on));
    // The window's edit mode flags are separate from the document's editing flags; code that
    // switches a mode must call both objects for both to change.
    imageEditMode = on;
}

void TestMainWindow::SetTextEditMode(bool on)
{
    logCall(QStringLiteral("SetTextEditMode"), boolArg(on));
    textEditMode = on;
}

void TestMainWindow::SetPathEditMode(bool on)
{
    logCall(QStringLiteral("SetPathEditMode"), boolArg(on));
    pathEditMode = on;
}

void TestMainWindow::SetOtherEditMode(bool on)
{
    logCall(QStringLiteral("SetOtherEditMode"), boolArg(on));
    otherEditMode = on;
}

int TestMainWindow::GetPointerMode()
{
    logCall(QStringLiteral("GetPointerMode"));
    return answerOr<int>(QStringLiteral("GetPointerMode"), pointerMode);
}

// With no current item the result is S_FALSE and a null pointer. S_FALSE passes SUCCEEDED, so
// callers must check the pointer or compare with S_OK.
HRESULT TestMainWindow::GetCurrentItem(IZCurrentItem** out)
{
    logCall(QStringLiteral("GetCurrentItem"));
    if (!out)
        return E_POINTER;
    *out = currentItem;
    if (!currentItem)
        return S_FALSE;
    // This reference belongs to the caller, who has to release it.
    currentItem->AddRef();
    return S_OK;
}

void TestMainWindow::ResetCurrentItem(int kind, int flags)
{
    logCall(QStringLiteral("ResetCurrentItem"), QStringLiteral("%1 %2").arg(kind).arg(flags));
    // Whatever kind and flags are passed, the item is dropped, and GetCurrentItem() answers
    // S_FALSE until a test sets another.
    currentItem = nullptr;
}

// Reads a string map into a list, which keeps index order and any repeated keys. Null params or an
// object without IROStringsMap give an empty list, the same as an empty map.
QVector<QPair<QString, QString>> mapPairs(IUnknown* params)
{
    QVector<QPair<QString, QString>> pairs;
    ComPtr<IROStringsMap> map;
    if (!params || FAILED(params->QueryInterface(IID_IROStringsMap, map.putVoid())) || !map)
        return pairs;
    // Starts at 0 so that a GetCount that writes nothing leads to no iterations.
    uint32_t count = 0;
    map->GetCount(&count);
    for (uint32_t i = 0; i < count; ++i) {
        // Reset on each pass, so a getter that writes nothing cannot leave the string freed in the
        // pass before. SysFreeString accepts null.
        BSTR key = nullptr;
        BSTR value = nullptr;
        map->GetKey(int(i), &key);
        map->GetValue(int(i), &value);
        pairs.append({ fromBstr(key), fromBstr(value) });
        // Freed only after the texts were converted for the list; the getters hand ownership of
        // both strings to this loop.
        SysFreeString(key);
        SysFreeString(value);
    }
    return pairs;
}

// Logs and records the request first, so refused requests show up too. Then a null out pointer, a
// scripted failure and an id in failingDialogs are tried in that order, and only after them is a
// dialog built.
HRESULT TestUiService::CreateDialog(uint32_t id, IUnknown* params, int32_t reserved1,
    int32_t reserved2, const void* data, IZDialog** out)
{
    const QVector<QPair<QString, QString>> pairs = mapPairs(params);
    QStringList shown;
    for (const auto& pair : pairs)
        shown << pair.first + QLatin1Char('=') + pair.second;
    logCall(QStringLiteral("CreateDialog"),
        QStringLiteral("id=%1 [%2]").arg(id).arg(shown.join(QStringLiteral(", "))),
        describeDialogRecord(QStringLiteral("dialog"), id, params, data));
    dialogRequests.append({ id, pairs });
    if (data) {
        const QString record = describeDialogData(id, data);
        // A second log entry appears only when the record for this id has a description.
        if (!record.isEmpty())
            logCall(QStringLiteral("DialogData"), QStringLiteral("id=%1 %2").arg(id).arg(record));
    }
    if (!out)
        return E_POINTER;
    *out = nullptr;
    // Only a failure code ends the call here. A scripted success code such as S_FALSE is not
    // passed on; the call continues and returns S_OK.
    const HRESULT scripted = scriptedResult(QStringLiteral("CreateDialog"));
    if (FAILED(scripted))
        return scripted;
    if (failingDialogs.contains(id))
        return E_FAIL;
    auto* dialog = new TestDialog(QStringLiteral("Dialog%1").arg(id));
    // Defaults to 1, the answer on which Exec() writes values back.
    dialog->answer = dialogAnswers.value(id, 1);
    dialog->ticks = tickingDialogs.contains(id);
    dialog->pageSelectionResult = pageSelectionResults.value(id, S_OK);
    // Keeps the caller's pointer, not a copy, so the record must outlive the use of the dialog.
    dialog->createData = data;
    if (data && dialogData.contains(id)) {
        // Exec() writes through this pointer although it arrived as const, so the caller's record
        // must be a modifiable object.
        dialog->writeTarget = const_cast<void*>(data);
        // Values follow the order of dialogDataFields, and a field the test left out adds 0 to
        // keep later ones in position. With fields a, b, c and only a=5 and c=7 set, the list is
        // 5, 0, 7, and b is overwritten with 0.
        for (const QString& field : dialogDataFields(id))
            dialog->dataValues.append(dialogData.value(id).value(field, 0));
    }
    ownedDialogs.emplace_back(dialog);
    // Counts the reference returned through out, separate from the entry in ownedDialogs.
    dialog->AddRef();
    *out = dialog;
    return S_OK;
}

// Returns the preset answer at once instead of waiting for a user. The check box callable runs
// before any write-back, and whatever the answer is.
int TestDialog::Exec()
{
    logCall(QStringLiteral("Exec"), QString::number(answer));
    // A ticked check box tells the callable the dialog was handed.
    if (ticks && data)
        (*static_cast<const std::function<void(bool)>*>(data))(false);
    // Any answer other than 1 leaves the caller's record as it was.
    if (answer == 1 && writeTarget) {
        // Treats the record as consecutive 32-bit integers: the values 5, 0, 7 land at byte
        // offsets 0, 4 and 8. The field list must therefore match the record's memory order
        // without gaps and must not run past its end.
        auto* fields = static_cast<int32_t*>(writeTarget);
        for (int i = 0; i < dataValues.size(); ++i)
            fields[i] = dataValues[i];
    }
    return answer;
}

} // namespace testhost

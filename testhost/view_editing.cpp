// What the editing sub-objects and the annotation manager answer to the view
// sink. Defaults pass every pointer event on.
#include <algorithm>

#include "testhost/annotmanager.h"
#include "testhost/editing.h"
#include "testhost/view.h"
#include "testhost/view_services.h"

namespace testhost {

namespace {
// Logs position then size, not two corners: a rectangle at 10,20 that is 30 wide and 40 high
// becomes "10,20 30x40". A QRect argument converts to QRectF on the way in.
QString rectText(const QRectF& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}
} // namespace

// The macro supplies the parameters message, button, flags, x and y that the body names.
// offerPointer gets the object itself, so one helper can serve the editor, the panes, the view
// tool and the annotation manager.
HRESULT TestEditor::OnPointer(ZVIEW_HOST_POINTER_ARGS)
{
    return offerPointer(*this, message, button, flags, x, y);
}

int64_t TestEditor::GetCurrentObjectId()
{
    logCall(QStringLiteral("GetCurrentObjectId"));
    return answerOr<int64_t>(QStringLiteral("GetCurrentObjectId"), currentObjectId);
}

// Leaves currentObjectId untouched, so GetCurrentObjectId gives the same answer before and after a
// release unless a test changes the field.
void TestEditor::ReleaseCurrentObject(int flags)
{
    logCall(QStringLiteral("ReleaseCurrentObject"), QString::number(flags));
}

int TestEditor::GetPathShapeKind()
{
    logCall(QStringLiteral("GetPathShapeKind"));
    return answerOr<int>(QStringLiteral("GetPathShapeKind"), pathShapeKind);
}

bool TestEditor::IsDrawingShape()
{
    logCall(QStringLiteral("IsDrawingShape"));
    return answerOr<bool>(QStringLiteral("IsDrawingShape"), drawingShape);
}

void TestEditor::EndPointerAction() { logCall(QStringLiteral("EndPointerAction")); }

bool TestObjectEditor::IsActive()
{
    logCall(QStringLiteral("IsActive"));
    return answerOr<bool>(QStringLiteral("IsActive"), active);
}

bool TestObjectEditor::ExecuteCommand(uint32_t command, int flags)
{
    logCall(QStringLiteral("ExecuteCommand"), QStringLiteral("%1 %2").arg(command).arg(flags));
    return answerOr<bool>(QStringLiteral("ExecuteCommand"), executes);
}

bool TestObjectEditor::GetCaretRect(float (*rect)[4])
{
    logCall(QStringLiteral("GetCaretRect"));
    // Without a caret or a place to put it, the call fails and writes nothing. On success the four
    // floats are x, y, width and height in that order, so a caret 2 wide and 14 high at 10,20
    // gives 10, 20, 2, 14. Callers must not read the last two as a right and bottom edge.
    if (!hasCaret || !rect)
        return false;
    (*rect)[0] = float(caret.x());
    (*rect)[1] = float(caret.y());
    (*rect)[2] = float(caret.width());
    (*rect)[3] = float(caret.height());
    return true;
}

int64_t TestObjectEditor::GetObjectId(int kind)
{
    logCall(QStringLiteral("GetObjectId"), QString::number(kind));
    // The kind reaches the log but does not select the answer: one objectId serves for whatever
    // kind is asked.
    return answerOr<int64_t>(QStringLiteral("GetObjectId"), objectId);
}

int TestObjectEditor::GetObjectKind()
{
    logCall(QStringLiteral("GetObjectKind"));
    return answerOr<int>(QStringLiteral("GetObjectKind"), objectKind);
}

// Only the page's offset enters the result; rotation and flag are logged so a test can check what
// the sink passed. View point 150,220 on a page whose corner is at 100,200 gives 50,20.
QPointF TestObjectEditor::ViewToObject(
    int x, int y, const QRectF& pageRect, int rotation, bool flag)
{
    logCall(QStringLiteral("ViewToObject"),
        QStringLiteral("%1 %2 %3 %4 %5")
            .arg(x)
            .arg(y)
            .arg(rectText(pageRect))
            .arg(rotation)
            .arg(boolArg(flag)));
    // Object coordinates start at the page's top-left corner.
    return QPointF(x, y) - pageRect.topLeft();
}

void TestObjectEditor::ApplyToolAt(float x, float y)
{
    logCall(QStringLiteral("ApplyToolAt"), QStringLiteral("%1 %2").arg(x).arg(y));
}

void TestObjectEditor::EndEditing() { logCall(QStringLiteral("EndEditing")); }

HRESULT TestViewPanes::EnablePane(int id)
{
    logCall(QStringLiteral("EnablePane"), QString::number(id));
    return S_OK;
}

HRESULT TestViewPanes::OnPointer(ZVIEW_HOST_POINTER_ARGS)
{
    // The result is taken before the hook runs, so whatever whenPointed changes in the host
    // affects later events and not the answer to this one. The call is also logged ahead of
    // anything the hook logs.
    const HRESULT r = offerPointer(*this, message, button, flags, x, y);
    if (whenPointed)
        whenPointed();
    return r;
}

HRESULT TestViewPanes::OnCommand(uint32_t command)
{
    // Same order as in OnPointer: the command is answered first, then whenCommanded may change the
    // host's state.
    const HRESULT r = offerCommand(*this, command);
    if (whenCommanded)
        whenCommanded();
    return r;
}

int TestViewLayout::GetRotation()
{
    logCall(QStringLiteral("GetRotation"));
    return answerOr<int>(QStringLiteral("GetRotation"), rotation);
}

double TestViewLayout::GetZoom()
{
    logCall(QStringLiteral("GetZoom"));
    return answerOr<double>(QStringLiteral("GetZoom"), zoom);
}

// Finds the page through the view's pageIndexAt and answers 1, or 0 when there is no view or no
// page there. On 0 neither output is written, so callers must check the result before using them.
int TestViewLayout::PagePointAt(const QPoint& point, int* page, QPointF* pagePoint)
{
    logCall(QStringLiteral("PagePointAt"), QStringLiteral("%1 %2").arg(point.x()).arg(point.y()));
    const int32_t found = view ? view->pageIndexAt(point) : -1;
    if (found < 0)
        return 0;
    if (page)
        *page = found;
    // A found index of zero or more implies that view is set, so it can be used here without
    // another test. The point is made relative to the page's corner: 130,250 on a page at 100,200
    // gives 30,50. Zoom and rotation play no part.
    if (pagePoint)
        *pagePoint = QPointF(point) - view->pageRects[found].topLeft();
    return 1;
}

bool TestViewTool::IsActive()
{
    logCall(QStringLiteral("IsActive"));
    return answerOr<bool>(QStringLiteral("IsActive"), active);
}

HRESULT TestViewTool::OnPointer(ZVIEW_HOST_POINTER_ARGS)
{
    return offerPointer(*this, message, button, flags, x, y);
}

bool TestViewTool::IsSelecting()
{
    logCall(QStringLiteral("IsSelecting"));
    return answerOr<bool>(QStringLiteral("IsSelecting"), selecting);
}

HRESULT TestAnnotationManager::OnPointer(ZVIEW_HOST_POINTER_ARGS)
{
    return offerPointer(*this, message, button, flags, x, y);
}

PdfAnnotationHandle TestAnnotationManager::HitTest(const QPoint& point, int32_t flags, int32_t mode)
{
    logCall(QStringLiteral("HitTest"),
        QStringLiteral("%1 %2 %3 %4").arg(point.x()).arg(point.y()).arg(flags).arg(mode));
    // The configured handle is answered for whatever point, flags and mode are given, and it does
    // not go through answerOr. A test that wants a miss must set atPoint to an empty handle.
    return atPoint;
}

bool TestAnnotationManager::IsValid(const PdfAnnotationHandle& handle)
{
    logCall(QStringLiteral("IsValid"), handleText(handle));
    // By default a handle counts as valid when it is not empty; it is not looked up among the
    // known annotations.
    return answerOr<bool>(QStringLiteral("IsValid"), !handle.isEmpty());
}

PdfAnnotationHandle TestAnnotationManager::GetEditingAnnotation()
{
    logCall(QStringLiteral("GetEditingAnnotation"));
    return answerOr(QStringLiteral("GetEditingAnnotation"), editing);
}

bool TestAnnotationManager::IsMoving()
{
    logCall(QStringLiteral("IsMoving"));
    return answerOr<bool>(QStringLiteral("IsMoving"), moving);
}

bool TestAnnotationManager::IsResizing()
{
    logCall(QStringLiteral("IsResizing"));
    return answerOr<bool>(QStringLiteral("IsResizing"), resizing);
}

bool TestAnnotationManager::IsMoveBlocked()
{
    logCall(QStringLiteral("IsMoveBlocked"));
    return answerOr<bool>(QStringLiteral("IsMoveBlocked"), moveBlocked);
}

bool TestAnnotationManager::IsFormFieldType(int32_t type)
{
    logCall(QStringLiteral("IsFormFieldType"), QString::number(type));
    // The type sets hold what a test put there. A type missing from formFieldTypes answers false,
    // and the same scheme serves CanResizeType and HasVertexHandles.
    return answerOr<bool>(QStringLiteral("IsFormFieldType"), formFieldTypes.count(type) != 0);
}

bool TestAnnotationManager::IsMediaAnnotation(const PdfAnnotationHandle& handle)
{
    logCall(QStringLiteral("IsMediaAnnotation"), handleText(handle));
    // Looked up by word1 alone, so two handles that differ in another word count as the same
    // annotation here.
    return answerOr<bool>(QStringLiteral("IsMediaAnnotation"), media.count(handle.word1) != 0);
}

bool TestAnnotationManager::CanResizeType(int32_t type)
{
    logCall(QStringLiteral("CanResizeType"), QString::number(type));
    return answerOr<bool>(QStringLiteral("CanResizeType"), resizableTypes.count(type) != 0);
}

bool TestAnnotationManager::HasVertexHandles(int32_t type)
{
    logCall(QStringLiteral("HasVertexHandles"), QString::number(type));
    return answerOr<bool>(QStringLiteral("HasVertexHandles"), vertexTypes.count(type) != 0);
}

HRESULT TestAnnotationManager::OpenPopupNote(
    const PdfAnnotationHandle& handle, int32_t flags, int32_t select)
{
    logCall(QStringLiteral("OpenPopupNote"),
        QStringLiteral("%1 %2 %3").arg(handleText(handle)).arg(flags).arg(select));
    // A nonzero select puts the note's annotation in the selection, where RemoveFromSelection can
    // take it out again. openPopups is not touched, so IsPopupOpen does not follow from this call.
    if (select)
        selected.insert(handle);
    return S_OK;
}

void TestAnnotationManager::RemoveFromSelection(const PdfAnnotationHandle& handle)
{
    logCall(QStringLiteral("RemoveFromSelection"), handleText(handle));
    // Compares word1 instead of erasing by key, so entries that differ in another word go as well.
    // erase returns the next entry, and the iterator must advance only in the other branch, since
    // the erased one is no longer valid.
    for (auto it = selected.begin(); it != selected.end();) {
        if (it->word1 == handle.word1)
            it = selected.erase(it);
        else
            ++it;
    }
}

HRESULT TestAnnotationManager::CreateAnnotationInRect(const QRect& rect, int32_t type)
{
    logCall(QStringLiteral("CreateAnnotationInRect"),
        QStringLiteral("%1 %2").arg(rectText(rect)).arg(type));
    return S_OK;
}

QRectF TestAnnotationManager::GetAnnotationBounds(const PdfAnnotationHandle& handle)
{
    logCall(QStringLiteral("GetAnnotationBounds"), handleText(handle));
    // The default is a null rectangle. A test that needs real bounds, for instance to see them
    // passed on to BeginMove, has to script this answer.
    return answerOr<QRectF>(QStringLiteral("GetAnnotationBounds"), QRectF());
}

void TestAnnotationManager::BeginMove(
    const PdfAnnotationHandle& handle, const QRectF& bounds, const QPoint& point)
{
    logCall(QStringLiteral("BeginMove"),
        QStringLiteral("%1 %2 %3 %4")
            .arg(handleText(handle))
            .arg(rectText(bounds))
            .arg(point.x())
            .arg(point.y()));
    // The manager keeps the move it began.
    moving = true;
    // Stored together with the flag so that IsMoving and GetMovingAnnotation describe the same
    // move. EndMove later clears the flag but not this handle.
    movingAnnotation = handle;
}

void TestAnnotationManager::ResetFieldHover() { logCall(QStringLiteral("ResetFieldHover")); }

void TestAnnotationManager::SetFieldHover(const PdfAnnotationHandle& handle)
{
    logCall(QStringLiteral("SetFieldHover"), handleText(handle));
}

} // namespace testhost

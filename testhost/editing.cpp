/*
 * Scriptable objects for the editing interfaces, used to observe what calling code asks of the
 * host. Apart from QueryInterface, a call is first logged under its method name with its
 * arguments, then answered from a public field or stored into one. Getters of int and bool pass
 * through answerOr, so an answer set under the method's name can replace the field; selections and
 * panes come straight from the fields. A setter writes the field its getter reads, so a change
 * shows in the log and in later answers.
 */
#include "testhost/editing.h"

namespace testhost {

namespace {
template <typename I> HRESULT answerSelf(I* self, REFIID own, REFIID iid, void** out)
{
    return answerInterface({ { IID_IUnknown, self }, { own, self } }, iid, out);
}

} // namespace

HRESULT TestOperationGuard::QueryInterface(REFIID iid, void** out)
{
    // Naming the interface converts this to that base before the pointer enters the table;
    // deduction would pick the class, which also derives from HostObject.
    return answerSelf<IZPdfOperationGuard>(this, IID_IZPdfOperationGuard, iid, out);
}

int TestOperationGuard::IsRestricted()
{
    logCall(QStringLiteral("IsRestricted"));
    // The key must stay equal to the method name, since a set answer is found by it; otherwise the
    // field decides.
    return answerOr<int>(QStringLiteral("IsRestricted"), restricted);
}

HRESULT TestEditLock::QueryInterface(REFIID iid, void** out)
{
    return answerSelf<IZPdfEditLock>(this, IID_IZPdfEditLock, iid, out);
}

int TestEditLock::IsLocked(bool interactive)
{
    logCall(QStringLiteral("IsLocked"), boolArg(interactive));
    // The interactive argument reaches only the log, so both kinds of query get the same answer.
    return answerOr<int>(QStringLiteral("IsLocked"), locked);
}

HRESULT TestEditor::QueryInterface(REFIID iid, void** out)
{
    return answerSelf<IZPdfEditor>(this, IID_IZPdfEditor, iid, out);
}

int TestEditor::GetEditMode()
{
    logCall(QStringLiteral("GetEditMode"));
    return answerOr<int>(QStringLiteral("GetEditMode"), editMode);
}

void TestEditor::SetEditMode(int mode)
{
    logCall(QStringLiteral("SetEditMode"), QString::number(mode));
    // Stored without a range check, and no other field follows the mode.
    editMode = mode;
}

void TestEditor::SetPathShapeKind(int kind)
{
    logCall(QStringLiteral("SetPathShapeKind"), QString::number(kind));
    pathShapeKind = kind;
}

void TestEditor::SetFormatBrush(bool on)
{
    logCall(QStringLiteral("SetFormatBrush"), boolArg(on));
    formatBrush = on;
}

bool TestEditor::IsContentEditing()
{
    logCall(QStringLiteral("IsContentEditing"));
    return answerOr<bool>(QStringLiteral("IsContentEditing"), contentEditing);
}

void TestEditor::SetContentEditing(bool on)
{
    logCall(QStringLiteral("SetContentEditing"), boolArg(on));
    contentEditing = on;
}

HRESULT TestObjectEditor::QueryInterface(REFIID iid, void** out)
{
    return answerSelf<IZObjectEditor>(this, IID_IZObjectEditor, iid, out);
}

bool TestObjectEditor::IsModified()
{
    logCall(QStringLiteral("IsModified"));
    return answerOr<bool>(QStringLiteral("IsModified"), modified);
}

int TestObjectEditor::GetPageIndex(int kind)
{
    logCall(QStringLiteral("GetPageIndex"), QString::number(kind));
    // One page index serves every kind; a test tells the kinds apart by the log.
    return answerOr<int>(QStringLiteral("GetPageIndex"), pageIndex);
}

HRESULT TestPageSelection::QueryInterface(REFIID iid, void** out)
{
    return answerSelf<IZPdfPageSelection>(this, IID_IZPdfPageSelection, iid, out);
}

PdfPageSelection TestPageSelection::GetSelection()
{
    logCall(QStringLiteral("GetSelection"));
    return selection;
}

HRESULT TestThumbnailPane::QueryInterface(REFIID iid, void** out)
{
    return answerSelf<IZPdfThumbnailPane>(this, IID_IZPdfThumbnailPane, iid, out);
}

PdfPageSelection TestThumbnailPane::GetSelectedPages(bool flag)
{
    logCall(QStringLiteral("GetSelectedPages"), boolArg(flag));
    return selected;
}

HRESULT TestViewPanes::QueryInterface(REFIID iid, void** out)
{
    return answerSelf<IZPdfViewPanes>(this, IID_IZPdfViewPanes, iid, out);
}

IUnknown* TestViewPanes::GetPane(int id)
{
    logCall(QStringLiteral("GetPane"), QString::number(id));
    // An unknown id gives null. The pane is borrowed and no AddRef is made, so the caller must not
    // release it on account of this call.
    return panes.value(id, nullptr);
}

HRESULT TestViewLayout::QueryInterface(REFIID iid, void** out)
{
    return answerSelf<IZPdfViewLayout>(this, IID_IZPdfViewLayout, iid, out);
}

int TestViewLayout::GetPageLayout()
{
    logCall(QStringLiteral("GetPageLayout"));
    return answerOr<int>(QStringLiteral("GetPageLayout"), pageLayout);
}

HRESULT TestViewTool::QueryInterface(REFIID iid, void** out)
{
    return answerSelf<IZViewTool>(this, IID_IZViewTool, iid, out);
}

// Only the log records this; fields such as active, selecting and state keep their values.
void TestViewTool::Clear() { logCall(QStringLiteral("Clear")); }

HRESULT TestCurrentItem::QueryInterface(REFIID iid, void** out)
{
    return answerSelf<IZCurrentItem>(this, IID_IZCurrentItem, iid, out);
}

int TestCurrentItem::GetId()
{
    logCall(QStringLiteral("GetId"));
    return answerOr<int>(QStringLiteral("GetId"), id);
}

} // namespace testhost

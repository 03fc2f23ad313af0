// Test-host operations of the table, object-alignment, path and e-book commands.
#include "testhost/application.h"
#include "testhost/document.h"
#include "testhost/editing.h"
#include "testhost/ui.h"
#include "testhost/view.h"
#include "testhost/view_services.h"

namespace testhost {

namespace {
QString flag(bool on) { return boolArg(on); }
} // namespace

QStringList TestUiService::dialogDataFields(uint32_t id)
{
    // The one id with named fields here; any other id gets an empty list.
    if (id == 16556)
        return { QStringLiteral("rows"), QStringLiteral("cols") };
    return {};
}

// ---- the editor's tables
void TestEditor::SetPendingTable(const PdfTableInsertRecord* record)
{
    // A null record is logged and leaves the earlier pendingTable in place; it does not clear it.
    if (!record) {
        logCall(QStringLiteral("SetPendingTable"), QStringLiteral("null"));
        return;
    }
    // The log puts y before x and columns before rows: a pointer at x 10, y 20 with 3 columns and
    // 2 rows gives "y=20 x=10 cols=3 rows=2".
    logCall(QStringLiteral("SetPendingTable"),
        QStringLiteral("y=%1 x=%2 cols=%3 rows=%4")
            .arg(record->pointerY)
            .arg(record->pointerX)
            .arg(record->columns)
            .arg(record->rows));
    // Stored as a copy, so the caller's record need not outlive the call.
    pendingTable = *record;
}

void TestEditor::BeginTableInsert(bool start)
{
    // Does not look at pendingTable, so starting without a pending record is accepted too.
    logCall(QStringLiteral("BeginTableInsert"), flag(start));
}

void TestEditor::GetCellAlignment(int* code, int reserved)
{
    logCall(QStringLiteral("GetCellAlignment"), QString::number(reserved));
    // Asked for only when there is somewhere to write; a null code is logged and otherwise
    // ignored.
    if (code)
        *code = answerOr(QStringLiteral("GetCellAlignment"), cellAlignment);
}

void TestEditor::SetCellAlignment(int code, int reserved)
{
    logCall(QStringLiteral("SetCellAlignment"), QStringLiteral("%1 %2").arg(code).arg(reserved));
    // Read back by GetCellAlignment. The reserved value is logged and dropped.
    cellAlignment = code;
}

void TestEditor::SetTableBorders(uint32_t mask)
{
    logCall(QStringLiteral("SetTableBorders"), QString::number(mask));
}

int TestEditor::IsTableFeatureAvailable()
{
    logCall(QStringLiteral("IsTableFeatureAvailable"));
    return answerOr(QStringLiteral("IsTableFeatureAvailable"), tableFeatureAvailable);
}

bool TestEditor::IsTableRecognitionOn()
{
    logCall(QStringLiteral("IsTableRecognitionOn"));
    return answerOr(QStringLiteral("IsTableRecognitionOn"), tableRecognition);
}

void TestEditor::SwitchTableRecognition()
{
    logCall(QStringLiteral("SwitchTableRecognition"));
    // A toggle, so calling it twice restores the first state. It flips the field only; an answer
    // scripted for IsTableRecognitionOn is not changed by it.
    tableRecognition = !tableRecognition;
}

bool TestEditor::IsPreRecognitionAvailable()
{
    logCall(QStringLiteral("IsPreRecognitionAvailable"));
    return answerOr(QStringLiteral("IsPreRecognitionAvailable"), preRecognitionAvailable);
}

bool TestEditor::IsPreRecognitionOn()
{
    logCall(QStringLiteral("IsPreRecognitionOn"));
    return answerOr(QStringLiteral("IsPreRecognitionOn"), preRecognition);
}

void TestEditor::SwitchPreRecognition()
{
    logCall(QStringLiteral("SwitchPreRecognition"));
    // Flips without asking preRecognitionAvailable; checking availability first is left to the
    // caller.
    preRecognition = !preRecognition;
}

// ---- object alignment
void TestEditor::SetAlignReference(int reference)
{
    logCall(QStringLiteral("SetAlignReference"), QString::number(reference));
    alignReference = reference;
}

int TestEditor::GetAlignReference()
{
    logCall(QStringLiteral("GetAlignReference"));
    return answerOr(QStringLiteral("GetAlignReference"), alignReference);
}

void TestEditor::AlignObjects(int code)
{
    // Moves nothing and does not read alignReference; a test sees the chosen reference through its
    // own log entry or GetAlignReference.
    logCall(QStringLiteral("AlignObjects"), QString::number(code));
}

int TestEditor::GetSelectedObjectCount()
{
    logCall(QStringLiteral("GetSelectedObjectCount"));
    return answerOr(QStringLiteral("GetSelectedObjectCount"), selectedObjectCount);
}

// ---- paths
int TestEditor::GetPathState(int which)
{
    logCall(QStringLiteral("GetPathState"), QString::number(which));
    // The same state is answered for every value of which; the argument is only logged.
    return answerOr(QStringLiteral("GetPathState"), pathState);
}

IZPdfPathTransform* TestEditor::GetPathTransform()
{
    logCall(QStringLiteral("GetPathTransform"));
    // A transform set here wins in every path state, so the state is not even looked up.
    if (pathTransform)
        return pathTransform;
    // Uses the name GetPathState on purpose of the lookup, so an answer scripted for that method
    // also governs this one, yet no GetPathState call is logged.
    const int state = answerOr(QStringLiteral("GetPathState"), pathState);
    // States 3 and 12 count as having a selected path: 12 gives selectedPathTransform, 4 gives
    // null.
    return state == 3 || state == 12 ? selectedPathTransform : nullptr;
}

bool TestEditor::IsVertexEditing()
{
    logCall(QStringLiteral("IsVertexEditing"));
    return answerOr<bool>(QStringLiteral("IsVertexEditing"), vertexEditing);
}

void TestEditor::SetVertexEditing(bool on)
{
    logCall(QStringLiteral("SetVertexEditing"), flag(on));
    vertexEditing = on;
}

HRESULT TestPathTransform::QueryInterface(REFIID iid, void** out)
{
    // Both ids lead to the same interface pointer, which keeps the object's identity stable when
    // callers compare IUnknown pointers, as COM requires.
    return answerInterface({ { IID_IUnknown, static_cast<IZPdfPathTransform*>(this) },
                               { IID_IZPdfPathTransform, static_cast<IZPdfPathTransform*>(this) } },
        iid, out);
}

void TestPathTransform::Rotate(int degrees)
{
    // The angle is logged as given and not reduced to one turn: 450 stays 450.
    logCall(QStringLiteral("Rotate"), QString::number(degrees));
}
void TestPathTransform::Flip(int direction)
{
    logCall(QStringLiteral("Flip"), QString::number(direction));
}

void TestPathMaskTool::Activate()
{
    logCall(QStringLiteral("Activate"));
    // Undone by Deactivate, which clears the same flag.
    active = true;
}

// ---- the document, the view, the layout and the application
void TestDocument::SetMode10Editing(bool on)
{
    logCall(QStringLiteral("SetMode10Editing"), flag(on));
    mode10Editing = on;
}

HRESULT TestDocument::Save(bool ask)
{
    logCall(QStringLiteral("Save"), flag(ask));
    // The scripted result serves as the fallback, cast to int for answerOr, so an answer scripted
    // for "Save" takes precedence over it.
    const HRESULT r = answerOr(QStringLiteral("Save"), int(scriptedResult(QStringLiteral("Save"))));
    // A save may give the document its new file.
    if (r == S_OK && !savedPath.isEmpty())
        filePath = savedPath;
    // Only an exact S_OK moves filePath to savedPath, which GetFileInfo then reports; S_FALSE or
    // an error keeps the old path.
    return r;
}

} // namespace testhost

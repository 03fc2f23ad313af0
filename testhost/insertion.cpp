// Host operations of image and media insertion, the image tool's selection
// and the auto-scroll tool.
#include "testhost/content_edit.h"
#include "testhost/editing.h"

namespace testhost {

// ---- image insertion and links
bool TestImageTool::IsActive()
{
    logCall(QStringLiteral("IsActive"));
    return answerOr<bool>(QStringLiteral("IsActive"), active);
}

// The result says whether there are rectangles, whether or not out is given, so passing null
// merely asks the question. With no selection the empty list is still copied, which clears what
// the caller held.
bool TestImageTool::GetSelectionRects(PdfTextSegments* out)
{
    logCall(QStringLiteral("GetSelectionRects"));
    if (out)
        *out = selectionRects;
    return !selectionRects.isEmpty();
}

// The quotes make an empty path or a trailing space visible in the log. Paths pile up in call
// order, and inserting the same file twice leaves two entries.
void TestImageTool::InsertImageFile(const QString& path)
{
    logCall(QStringLiteral("InsertImageFile"), QStringLiteral("\"%1\"").arg(path));
    insertedFiles.append(path);
}

} // namespace testhost

#include "testhost/annotmanager.h"
#include "testhost/document.h"
#include "testhost/mainwindow.h"
#include "testhost/view.h"
#include "testhost/view_services.h"

namespace testhost {

// ---- audio, video and image insertion
bool TestEditor::EnterVideoEditing()
{
    logCall(QStringLiteral("EnterVideoEditing"));
    // On failure editMode keeps its earlier value, so a refused switch does not disturb the mode
    // that was running. Success sets 8 here and 9 for audio.
    if (!enterMediaFails)
        editMode = 8;
    return !enterMediaFails;
}

// Shares enterMediaFails with EnterVideoEditing, so the two succeed or fail together.
bool TestEditor::EnterAudioEditing()
{
    logCall(QStringLiteral("EnterAudioEditing"));
    if (!enterMediaFails)
        editMode = 9;
    return !enterMediaFails;
}

// Does not reset editMode: after a video edit it still reads 8, whether the edit was committed or
// not.
void TestEditor::EndEdit(bool commit) { logCall(QStringLiteral("EndEdit"), boolArg(commit)); }

void TestDocument::NotifyObjectInserted() { logCall(QStringLiteral("NotifyObjectInserted")); }

// What changes is the selection: each handle in the set is taken out of selected, and a handle
// that was not selected is passed over. The log carries the count alone.
void TestAnnotationManager::DeleteAnnotations(const PdfAnnotationSet& handles)
{
    logCall(QStringLiteral("DeleteAnnotations"), QStringLiteral("count=%1").arg(handles.size()));
    for (const PdfAnnotationHandle& h : handles)
        selected.erase(h);
}

void TestMediaManager::SetInsertFile(const QString& path)
{
    logCall(QStringLiteral("SetInsertFile"), QStringLiteral("\"%1\"").arg(path));
    insertFile = path;
}

// The active flag and the insert file are stored separately; switching insertion off keeps the
// path from SetInsertFile.
void TestMediaManager::SetInsertActive(bool active)
{
    logCall(QStringLiteral("SetInsertActive"), boolArg(active));
    insertActive = active;
}

// The annotation is unnamed and ignored, so the answer does not depend on which one is asked
// about. Both flags travel in one QPoint, x for enabled and y for checked, so that a single answer
// can carry the pair: (1,0) means enabled but not checked.
void TestMediaManager::GetAutoPlayState(const PdfAnnotationHandle&, bool* enabled, bool* checked)
{
    logCall(QStringLiteral("GetAutoPlayState"));
    // Scripted as ENABLED,CHECKED.
    const QPoint state
        = answerOr(QStringLiteral("GetAutoPlayState"), QPoint(autoPlayEnabled, autoPlayChecked));
    // Each pointer is tested on its own, so a caller may ask for one flag and pass null for the
    // other.
    if (enabled)
        *enabled = state.x() != 0;
    if (checked)
        *checked = state.y() != 0;
}

// Works like GetAutoPlayState but falls back on the click-play pair, which SetClickPlay and
// SetAutoPlay keep in step with the auto-play one.
void TestMediaManager::GetClickPlayState(const PdfAnnotationHandle&, bool* enabled, bool* checked)
{
    logCall(QStringLiteral("GetClickPlayState"));
    // Scripted as ENABLED,CHECKED.
    const QPoint state
        = answerOr(QStringLiteral("GetClickPlayState"), QPoint(clickPlayEnabled, clickPlayChecked));
    if (enabled)
        *enabled = state.x() != 0;
    if (checked)
        *checked = state.y() != 0;
}

// Zero is the success code. Only then do the flags move, and they move together, because the two
// ways of starting playback exclude each other. Any other result goes back to the caller with both
// flags as they were.
int TestMediaManager::SetAutoPlay(const PdfAnnotationHandle&)
{
    logCall(QStringLiteral("SetAutoPlay"));
    const int result = answerOr(QStringLiteral("SetAutoPlay"), playResult);
    if (result == 0) {
        autoPlayChecked = true;
        clickPlayChecked = false;
    }
    return result;
}

// The mirror of SetAutoPlay, using the same playResult. After a success here the stored auto-play
// check is off and the click-play check is on.
int TestMediaManager::SetClickPlay(const PdfAnnotationHandle&)
{
    logCall(QStringLiteral("SetClickPlay"));
    const int result = answerOr(QStringLiteral("SetClickPlay"), playResult);
    if (result == 0) {
        clickPlayChecked = true;
        autoPlayChecked = false;
    }
    return result;
}

// ---- auto-scroll commands
QString TestMainWindow::GetContextualTab()
{
    logCall(QStringLiteral("GetContextualTab"));
    return answerOr(QStringLiteral("GetContextualTab"), contextualTab);
}

void TestView::SetActiveObject(int64_t object, int32_t flags)
{
    logCall(QStringLiteral("SetActiveObject"), QStringLiteral("%1 %2").arg(object).arg(flags));
}

HRESULT TestAutoScrollTool::QueryInterface(REFIID iid, void** out)
{
    return answerInterface({ { IID_IUnknown, this }, { IID_IZPdfAutoScrollTool, this } }, iid, out);
}

// Start(false) clears the flag too, so it ends scrolling without a call to Stop. Neither speed nor
// availability is looked at.
void TestAutoScrollTool::Start(bool start)
{
    logCall(QStringLiteral("Start"), boolArg(start));
    running = start;
}

// Clears running whatever the two flags say; they and the source are just recorded. The three
// texts are filled in by one arg call, so a percent sign in source stays literal.
void TestAutoScrollTool::Stop(bool a, bool b, const QString& source)
{
    logCall(
        QStringLiteral("Stop"), QStringLiteral("%1 %2 \"%3\"").arg(boolArg(a), boolArg(b), source));
    running = false;
}

// The flag is turned into 0 or 1 first, so that answerOr works with the int this method returns.
int TestAutoScrollTool::IsRunning()
{
    logCall(QStringLiteral("IsRunning"));
    return answerOr(QStringLiteral("IsRunning"), int(running));
}

bool TestAutoScrollTool::IsAvailable()
{
    logCall(QStringLiteral("IsAvailable"));
    return answerOr(QStringLiteral("IsAvailable"), available);
}

// IsScrolling, IsOn and IsRunning rest on the same running flag but pass their own names to
// answerOr. Start(true) therefore sets the stored value behind all three.
bool TestAutoScrollTool::IsScrolling()
{
    logCall(QStringLiteral("IsScrolling"));
    return answerOr(QStringLiteral("IsScrolling"), running);
}

bool TestAutoScrollTool::IsOn()
{
    logCall(QStringLiteral("IsOn"));
    return answerOr(QStringLiteral("IsOn"), running);
}

void TestAutoScrollTool::SetSpeed(int value)
{
    logCall(QStringLiteral("SetSpeed"), QString::number(value));
    speed = value;
}

void TestAutoScrollTool::SetStatesLeft(bool left)
{
    logCall(QStringLiteral("SetStatesLeft"), boolArg(left));
    statesLeft = left;
}

} // namespace testhost

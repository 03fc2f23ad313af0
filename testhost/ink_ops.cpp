// The host operations of the ink commands: the annotation manager's pen
// values and their lists, the main window's eraser mode and control name, the
// rights policy's annotate right. Setters store what the getters answer.
#include "framework/host/strings.h"
#include "testhost/annotmanager.h"
#include "testhost/mainwindow.h"
#include "testhost/menus.h"

namespace testhost {
namespace {

// QColor::name() yields "#000000" for an invalid colour, so the separate word keeps an unset
// colour apart from real black in the log. The name has no alpha part: two colours that differ in
// alpha alone are logged alike.
QString colourArg(const QColor& c) { return c.isValid() ? c.name() : QStringLiteral("invalid"); }

// Bounds-checked read behind the ForIndex getters. In a list of three, indexes 0 to 2 read an
// entry, while -1 and 3 give none. T is deduced from both the list and none, so the two types must
// match exactly or the call does not compile.
template <typename T> T valueAt(const QVector<T>& list, int index, T none)
{
    return index >= 0 && index < list.size() ? list[index] : none;
}

} // namespace

// The field is copied straight out, without answerOr. A null out is allowed, and the call is still
// logged.
void TestAnnotationManager::GetInkColor(QColor* out)
{
    logCall(QStringLiteral("GetInkColor"));
    if (out)
        *out = inkColor;
}

// An index outside inkColors writes an invalid QColor, so the caller's previous value is
// overwritten rather than left standing.
void TestAnnotationManager::GetInkColorForIndex(QColor* out, int index)
{
    logCall(QStringLiteral("GetInkColorForIndex"), QString::number(index));
    if (out)
        *out = valueAt(inkColors, index, QColor());
}

// indexOf finds the first equal entry, so a duplicate further on is not reported, and a colour
// missing from the list gives -1. QColor equality includes alpha, so a colour can miss here
// although its logged name matches an entry.
int TestAnnotationManager::GetInkColorIndex(const QColor& colour)
{
    logCall(QStringLiteral("GetInkColorIndex"), colourArg(colour));
    return answerOr<int>(QStringLiteral("GetInkColorIndex"), inkColors.indexOf(colour));
}

// Changes the current colour and leaves inkColors alone. After setting a colour that is not in the
// list, GetInkColorIndex finds no entry for it.
void TestAnnotationManager::SetInkColor(const QColor& colour)
{
    logCall(QStringLiteral("SetInkColor"), colourArg(colour));
    inkColor = colour;
}

uint16_t TestAnnotationManager::GetInkOpacity()
{
    logCall(QStringLiteral("GetInkOpacity"));
    return answerOr<uint16_t>(QStringLiteral("GetInkOpacity"), inkOpacity);
}

// Outside the list the answer is 65535, the largest uint16_t; with two opacities stored, index 2
// already gives it. The cast is needed because a bare 65535 is an int and would clash with the
// list's element type in valueAt.
uint16_t TestAnnotationManager::GetInkOpacityForIndex(int index)
{
    logCall(QStringLiteral("GetInkOpacityForIndex"), QString::number(index));
    return answerOr<uint16_t>(
        QStringLiteral("GetInkOpacityForIndex"), valueAt(inkOpacities, index, uint16_t(65535)));
}

// The reverse of GetInkOpacityForIndex: it searches by value and passes on -1 when the opacity is
// not listed.
int TestAnnotationManager::GetInkOpacityIndex(uint16_t opacity)
{
    logCall(QStringLiteral("GetInkOpacityIndex"), QString::number(opacity));
    return answerOr<int>(QStringLiteral("GetInkOpacityIndex"), inkOpacities.indexOf(opacity));
}

void TestAnnotationManager::SetInkOpacity(uint16_t opacity)
{
    logCall(QStringLiteral("SetInkOpacity"), QString::number(opacity));
    inkOpacity = opacity;
}

// The flags go to the log but do not affect the result. The width is answered as a double although
// SetInkWidth takes a whole number.
double TestAnnotationManager::GetInkWidth(int flags)
{
    logCall(QStringLiteral("GetInkWidth"), QString::number(flags));
    return answerOr<double>(QStringLiteral("GetInkWidth"), inkWidth);
}

// The return type is unsigned, so an index outside inkWidths is answered with all bits set instead
// of -1. A caller has to compare with 0xFFFFFFFF before using the result as a width.
uint32_t TestAnnotationManager::GetInkWidthForIndex(int index)
{
    logCall(QStringLiteral("GetInkWidthForIndex"), QString::number(index));
    return answerOr<uint32_t>(
        QStringLiteral("GetInkWidthForIndex"), valueAt(inkWidths, index, 0xFFFFFFFFu));
}

// Gives the position of the first equal width, or -1. Unlike GetInkWidthForIndex, the result is
// signed, so a miss can be tested with a plain comparison below zero.
int TestAnnotationManager::GetInkWidthIndex(uint32_t width)
{
    logCall(QStringLiteral("GetInkWidthIndex"), QString::number(width));
    return answerOr<int>(QStringLiteral("GetInkWidthIndex"), inkWidths.indexOf(width));
}

void TestAnnotationManager::SetInkWidth(uint32_t width)
{
    logCall(QStringLiteral("SetInkWidth"), QString::number(width));
    inkWidth = width;
}

// Records the request without changing any annotation or the pen's own colour. The set is logged
// by its size, not its members: two handles in pure red start the entry with "2 255,0,0", and the
// notify flag follows.
void TestAnnotationManager::SetAnnotationsColor(
    const PdfAnnotationSet& handles, int r, int g, int b, bool notify)
{
    logCall(QStringLiteral("SetAnnotationsColor"),
        QStringLiteral("%1 %2,%3,%4 %5").arg(handles.size()).arg(r).arg(g).arg(b).arg(notify));
}

// The log identifies the annotation by word0 of its handle, after a "#". The pen's inkOpacity
// stays as it was.
void TestAnnotationManager::SetAnnotationOpacity(
    const PdfAnnotationHandle& handle, uint16_t opacity, bool notify)
{
    logCall(QStringLiteral("SetAnnotationOpacity"),
        QStringLiteral("#%1 %2 %3").arg(handle.word0).arg(opacity).arg(notify));
}

// The width is 16 bits wide here but 32 bits in SetInkWidth, and inkWidth is not touched.
void TestAnnotationManager::SetAnnotationWidth(
    const PdfAnnotationHandle& handle, uint16_t width, bool notify)
{
    logCall(QStringLiteral("SetAnnotationWidth"),
        QStringLiteral("#%1 %2 %3").arg(handle.word0).arg(width).arg(notify));
}

// Leaves a log entry and nothing else; the pen values and their lists survive it.
void TestAnnotationManager::DeleteAllInk() { logCall(QStringLiteral("DeleteAllInk")); }

bool TestMainWindow::IsEraserPartMode()
{
    logCall(QStringLiteral("IsEraserPartMode"));
    return answerOr<bool>(QStringLiteral("IsEraserPartMode"), eraserPartMode);
}

void TestMainWindow::SetEraserPartMode(bool part)
{
    logCall(QStringLiteral("SetEraserPartMode"), part ? QStringLiteral("true") : QStringLiteral("false"));
    eraserPartMode = part;
}

// The name is converted before logging, so the log entry and the stored field hold the same text
// and the wide string is read once.
void TestAnnotationManager::SetActiveControlName(const WCHAR* name)
{
    activeControlName = fromWide(name);
    logCall(QStringLiteral("SetActiveControlName"), activeControlName);
}

int TestAnnotationManager::GetCorrectionFluidCap()
{
    logCall(QStringLiteral("GetCorrectionFluidCap"));
    return answerOr<int>(QStringLiteral("GetCorrectionFluidCap"), correctionFluidCap);
}

void TestAnnotationManager::SetCorrectionFluidCap(int cap)
{
    logCall(QStringLiteral("SetCorrectionFluidCap"), QString::number(cap));
    correctionFluidCap = cap;
}

int TestAnnotationManager::GetCorrectionFluidStyle()
{
    logCall(QStringLiteral("GetCorrectionFluidStyle"));
    return answerOr<int>(QStringLiteral("GetCorrectionFluidStyle"), correctionFluidStyle);
}

void TestAnnotationManager::SetCorrectionFluidStyle(int style)
{
    logCall(QStringLiteral("SetCorrectionFluidStyle"), QString::number(style));
    correctionFluidStyle = style;
}

// An index outside the list gives -1, which a caller cannot tell from a stored style of -1.
int TestAnnotationManager::GetCorrectionFluidStyleForIndex(int index)
{
    logCall(QStringLiteral("GetCorrectionFluidStyleForIndex"), QString::number(index));
    return answerOr<int>(QStringLiteral("GetCorrectionFluidStyleForIndex"),
        valueAt(correctionFluidStyles, index, -1));
}

// Here -1 is a position, not a style as in GetCorrectionFluidStyleForIndex. With styles 4 and 7
// listed, style 7 gives 1 and style 5 gives -1.
int TestAnnotationManager::GetCorrectionFluidStyleIndex(int style)
{
    logCall(QStringLiteral("GetCorrectionFluidStyleIndex"), QString::number(style));
    return answerOr<int>(
        QStringLiteral("GetCorrectionFluidStyleIndex"), correctionFluidStyles.indexOf(style));
}

bool TestAnnotationManager::GetCorrectionFluidColorFlag()
{
    logCall(QStringLiteral("GetCorrectionFluidColorFlag"));
    return answerOr<bool>(QStringLiteral("GetCorrectionFluidColorFlag"), correctionFluidColorFlag);
}

void TestAnnotationManager::RefreshCorrectionFluid()
{
    logCall(QStringLiteral("RefreshCorrectionFluid"));
}

// The entry holds the number of segments, not their pages or corners.
void TestAnnotationManager::EraseTextSelection(const PdfTextSegments& segments)
{
    logCall(QStringLiteral("EraseTextSelection"), QString::number(segments.size()));
}

// The type is filled in first, then name and value together in one arg call. Chaining them one by
// one would let a name containing "%3" swallow the value.
void TestAnnotationManager::SetTypeProperty(int type, const QString& name, const QString& value)
{
    logCall(QStringLiteral("SetTypeProperty"), QStringLiteral("%1 %2 %3").arg(type).arg(name, value));
}

int TestMainWindow::GetCorrectionFluidMode()
{
    logCall(QStringLiteral("GetCorrectionFluidMode"));
    return answerOr<int>(QStringLiteral("GetCorrectionFluidMode"), correctionFluidMode);
}

void TestMainWindow::SetCorrectionFluidMode(int mode)
{
    logCall(QStringLiteral("SetCorrectionFluidMode"), QString::number(mode));
    correctionFluidMode = mode;
}

// Selects the tool by number and leaves correctionFluidMode as it was, so a caller that needs a
// mode has to set it separately. The source text goes no further than the log.
void TestMainWindow::EnterCorrectionFluid(const WCHAR* source)
{
    logCall(QStringLiteral("EnterCorrectionFluid"), fromWide(source));
    tool = 22;
}

bool TestMainWindow::IsAiPictureEraseAvailable()
{
    logCall(QStringLiteral("IsAiPictureEraseAvailable"));
    return answerOr(QStringLiteral("IsAiPictureEraseAvailable"), aiPictureEraseAvailable);
}

bool TestMainWindow::IsAiPictureEraseMode()
{
    logCall(QStringLiteral("IsAiPictureEraseMode"));
    return answerOr<bool>(QStringLiteral("IsAiPictureEraseMode"), aiPictureEraseMode);
}

// Stores the mode without consulting aiPictureEraseAvailable, so availability and mode can be set
// up independently.
void TestMainWindow::SetAiPictureEraseMode(bool on)
{
    logCall(QStringLiteral("SetAiPictureEraseMode"), on ? QStringLiteral("true") : QStringLiteral("false"));
    aiPictureEraseMode = on;
}

bool TestRightsPolicy::CanAnnotate()
{
    logCall(QStringLiteral("CanAnnotate"));
    return answerOr(QStringLiteral("CanAnnotate"), canAnnotate);
}

} // namespace testhost

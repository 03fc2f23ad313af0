// What the annotation manager's slide-show pens and the play tool answer.
#include "testhost/annotmanager.h"
#include "testhost/application.h"
#include "testhost/editing.h"
#include "testhost/layout_ops.h"

namespace testhost {

namespace {
QString colourArg(const QColor& c) { return c.isValid() ? c.name() : QStringLiteral("invalid"); }
} // namespace

void TestAnnotationManager::UsePlayArrow(bool on)
{
    logCall(QStringLiteral("UsePlayArrow"), boolArg(on));
}
void TestAnnotationManager::UsePlayLaserPen(bool on)
{
    logCall(QStringLiteral("UsePlayLaserPen"), boolArg(on));
}
void TestAnnotationManager::UsePlayBallpointPen(bool on)
{
    logCall(QStringLiteral("UsePlayBallpointPen"), boolArg(on));
}
void TestAnnotationManager::UsePlayWatercolorPen(bool on)
{
    logCall(QStringLiteral("UsePlayWatercolorPen"), boolArg(on));
}
void TestAnnotationManager::UsePlayHighlighter(bool on)
{
    logCall(QStringLiteral("UsePlayHighlighter"), boolArg(on));
}
void TestAnnotationManager::UsePlayEraserOne(bool on)
{
    logCall(QStringLiteral("UsePlayEraserOne"), boolArg(on));
}
void TestAnnotationManager::ErasePlayInkAll(bool on)
{
    logCall(QStringLiteral("ErasePlayInkAll"), boolArg(on));
}

int32_t TestAnnotationManager::HasPlayInk()
{
    logCall(QStringLiteral("HasPlayInk"));
    return answerOr(QStringLiteral("HasPlayInk"), playInk);
}

QVector<QPair<QString, QColor>> TestAnnotationManager::defaultPlayPalette()
{
    static const QVector<QPair<QString, QColor>> palette {
        { QStringLiteral("Red"), QColor(0xFF, 0, 0) },
        { QStringLiteral("Green"), QColor(0, 0x80, 0) },
        { QStringLiteral("Blue"), QColor(0, 0, 0xFF) },
    };
    return palette;
}

QColor TestAnnotationManager::GetPlayInkColor()
{
    logCall(QStringLiteral("GetPlayInkColor"));
    return playInkColor;
}

void TestAnnotationManager::SetPlayInkColor(const QColor& colour)
{
    logCall(QStringLiteral("SetPlayInkColor"), colourArg(colour));
    playInkColor = colour;
}

QColor TestAnnotationManager::GetPlayInkColorAt(int32_t index)
{
    logCall(QStringLiteral("GetPlayInkColorAt"), QString::number(index));
    return index >= 0 && index < playPalette.size() ? playPalette.at(index).second : QColor();
}

QString TestAnnotationManager::GetPlayInkColorName(int32_t index)
{
    logCall(QStringLiteral("GetPlayInkColorName"), QString::number(index));
    return answerOr<QString>(QStringLiteral("GetPlayInkColorName"),
        index >= 0 && index < playPalette.size() ? playPalette.at(index).first : QString());
}

int32_t TestAnnotationManager::IndexOfPlayInkColor(const QColor& colour)
{
    logCall(QStringLiteral("IndexOfPlayInkColor"), colourArg(colour));
    for (int i = 0; i < playPalette.size(); ++i) {
        if (playPalette.at(i).second == colour)
            return i;
    }
    return -1;
}

void TestPlayTool::SetPointerDisplay(int32_t mode)
{
    logCall(QStringLiteral("SetPointerDisplay"), QString::number(mode));
    pointerDisplay = mode;
}

int32_t TestPlayTool::GetPointerDisplay()
{
    logCall(QStringLiteral("GetPointerDisplay"));
    return answerOr(QStringLiteral("GetPointerDisplay"), pointerDisplay);
}

} // namespace testhost

// How a hover tooltip's text is laid out.
#pragma once

#include <QString>
#include <functional>

// Breaks text into lines of at most maxWidth, as widthOf measures; a text
// that fits stays as it is. Lines break between any two code points, never
// inside a surrogate pair; a code point wider than a line gets a line of its own.
QString wrapTooltipText(
    const QString& text, int maxWidth, const std::function<int(const QString&)>& widthOf);

// Main-window annotation tools and the annotation types the view sink tells
// apart.
#pragma once

#include <cstdint>

namespace zview {

enum AnnotationTool : int32_t {
    ToolNone = 0,
    ToolTextBox = 1,
    ToolTypewriter = 2,
    ToolInk = 24,
    ToolMeasureDistance = 27,
    ToolMeasurePerimeter = 28,
    ToolMeasureArea = 29,
    ToolCallout = 33,
    ToolImagePlacement = 34,
    ToolMedia = 36,
    ToolSignatureField = 37,
};

enum AnnotationType : int32_t {
    AnnotTypewriter = 3,
    AnnotInk = 23,
    AnnotSignatureField = 34,
};

} // namespace zview

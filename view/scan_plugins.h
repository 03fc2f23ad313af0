// The suite's plug-ins a scanned document's markup prompts offer: image
// recognition, and the advanced tools it runs in.
#pragma once

namespace zview {
constexpr char kImageRecognitionPlugin[] = "pdfimagerecognition";
constexpr char kAdvancedToolsPlugin[] = "pdfadvancedtools";
} // namespace zview

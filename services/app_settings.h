// The suite's per-user settings of the PDF component, the two values read from
// them, the memory guard of image and media insertion and the DPI helper.
#pragma once

#include <cstdint>
#include <string>

#include "framework/host/application.h"
#include "platform/suite/zsuite.h"

// User-scope settings under the groups <product version>/pdf.
class ZPdfSettings : public zrt::ZBaseSettings {
public:
    ZPdfSettings();
    ~ZPdfSettings() override;
};

// Adds the group "Application Settings".
class ZPdfAppSettings : public ZPdfSettings {
public:
    ZPdfAppSettings();
};

namespace moranehelper {
// "PdfTextReplace", read now; default the switch "PDFTextReplace".
bool ReadPdfTextReplaceSetting();
// The same, read on the first call only.
bool IsPdfTextReplaceEnabled();
// "pdfmemorythreshold" in bytes; default 3 GiB on a 64-bit build, 1.5 GiB otherwise.
uint64_t GetMemoryThreshold();
// True: go on. Above the threshold the user is told with the question dialog
// and the answer is false.
bool CheckMemoryThreshold(
    IZApplication* app, const std::u16string& tips, const std::u16string& okTips);
double DpiScaledValue(double value);
} // namespace moranehelper

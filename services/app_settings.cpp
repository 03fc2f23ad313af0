/*
 * Reads the PDF options from the suite's settings file and turns them into decisions on text
 * replacement and memory use. Each read builds a short-lived settings object whose constructors
 * open the nested groups. Values that can't be parsed give the default. IsPdfTextReplaceEnabled()
 * and CheckMemoryThreshold() keep their first reading for the life of the process, so a later edit
 * of the file does not reach them.
 */
#include "services/app_settings.h"

#include "framework/host/ui.h"
#include "platform/os/memory.h"
#include "services/string_maps.h"

namespace {

constexpr uint32_t kQuestionDialog = 16392;

// Only a real Boolean counts; anything else leaves the default.
bool readBool(const QVariant& value, bool fallback)
{
    if (value.userType() == QMetaType::Bool)
        return value.toBool();
    // Values read from an INI file arrive as text, so "true", " TRUE " and "1" are parsed below. A
    // missing key yields the caller's Boolean fallback, which the test above has already answered.
    if (value.userType() != QMetaType::QString)
        return fallback;
    const QString text = value.toString().trimmed();
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || text == QLatin1String("1"))
        return true;
    if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0
        || text == QLatin1String("0"))
        return false;
    return fallback;
}

// A threshold of 0 would refuse every insertion: only a positive number counts.
uint64_t readThreshold(const QVariant& value, uint64_t fallback)
{
    bool ok = false;
    // The whole text must be a decimal number: "1048576" is taken, while "0x100", "12 MB" and the
    // empty text of a missing key give the fallback.
    const uint64_t bytes = value.toString().trimmed().toULongLong(&ok, 10);
    return ok && bytes > 0 ? bytes : fallback;
}

} // namespace

ZPdfSettings::ZPdfSettings()
    : zrt::ZBaseSettings(0)
{
    // Groups nest in the order they are opened. With version 12.1, and the group added by
    // ZPdfAppSettings, a key ends up under "12.1/pdf/Application Settings".
    beginGroup(zrt::productVersion());
    beginGroup(QStringLiteral("pdf"));
}

ZPdfSettings::~ZPdfSettings() = default;

ZPdfAppSettings::ZPdfAppSettings() { beginGroup(QStringLiteral("Application Settings")); }

namespace moranehelper {

bool ReadPdfTextReplaceSetting()
{
    const bool fallback = zrt::zcmc::support(QStringLiteral("PDFTextReplace"));
    return readBool(ZPdfAppSettings().value(QStringLiteral("PdfTextReplace"), fallback), fallback);
}

bool IsPdfTextReplaceEnabled()
{
    static const bool enabled = ReadPdfTextReplaceSetting();
    return enabled;
}

uint64_t GetMemoryThreshold()
{
    static const bool is64Bit = sizeof(void*) == 8;
    // The defaults are 3 GiB for a 64-bit process and 1.5 GiB for a 32-bit one.
    const uint64_t fallback = is64Bit ? 0xC0000000ull : 0x60000000ull;
    return readThreshold(ZPdfAppSettings().value(QStringLiteral("pdfmemorythreshold")), fallback);
}

bool CheckMemoryThreshold(
    IZApplication* app, const std::u16string& tips, const std::u16string& okTips)
{
    static const uint64_t threshold = GetMemoryThreshold();
    quint64 committed = 0;
    // If the committed size can't be read, the check passes. Exactly at the threshold also passes;
    // one byte more does not.
    if (!zos::committedMemoryBytes(&committed) || committed <= threshold)
        return true;
    // Over the threshold the answer is no, whether or not the user could be told.
    IZUiService* ui = app ? app->GetUiService() : nullptr;
    if (!ui)
        return false;
    ZROStringsMapImpl params;
    params.add(u"Tips", tips.c_str());
    params.add(u"OkTips", okTips.c_str());
    ComPtr<IZDialog> dialog;
    if (SUCCEEDED(ui->CreateDialog(kQuestionDialog, &params, 0, 0, nullptr, dialog.put()))
        && dialog)
        dialog->Exec();
    return false;
}

double DpiScaledValue(double value) { return zrt::dpiScaledValue(value); }

} // namespace moranehelper

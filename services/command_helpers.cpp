#include "services/command_helpers.h"

#include <QSettings>
#include <algorithm>
#include <cmath>

#include "framework/host/document.h"
#include "framework/host/mainwindow.h"
#include "framework/host/ui.h"
#include "framework/host/view.h"
#include "platform/suite/zsuite.h"

namespace moranehelper {

bool GetTriggerProperty(
    IZApplication* app, IZCommandParams* params, const QString& key, QString* out)
{
    if (!app || !out)
        return false;
    IZMainWindow* mainWindow = app->GetMainWindow();
    return mainWindow && mainWindow->GetCommandTriggerProperty(params, key, out) == S_OK;
}

QString& GetShellEntryType(QString& out, IZCommandParams* params)
{
    out.clear();
    if (!params)
        return out;
    VARIANT value;
    VariantInit(&value);
    value.vt = VT_BSTR;
    value.bstrVal = nullptr;
    params->GetValue(u"shellEntryType", &value);
    if (value.vt == VT_BSTR && value.bstrVal)
        out = fromBstr(value.bstrVal);
    VariantClear(&value);
    return out;
}

double FindAdjacentStep(double value, bool up, const double* steps, int first, int last)
{
    // Values the search has no position for: NaN, an empty table, and values
    // outside it, which step onto the table's end or stay where they are.
    if (std::isnan(value) || !steps || first > last)
        return value;
    if (value < steps[first])
        return up ? steps[first] : value;
    if (value > steps[last])
        return up ? value : steps[last];

    int lo = first;
    int hi = last;
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        const int below = std::max(first, mid - 1);
        const int above = std::min(last, mid + 1);
        if (value == steps[mid])
            return up ? steps[above] : steps[below];
        if (steps[below] < value && value < steps[mid])
            return up ? steps[std::min(last, below + 1)] : steps[below];
        if (steps[mid] < value && value < steps[above])
            return up ? steps[above] : steps[std::max(first, above - 1)];
        if (steps[below] >= value)
            hi = mid - 1;
        else if (value >= steps[above])
            lo = mid + 1;
        else
            break; // only an unsorted table gets here
    }
    return value;
}

double NextStepBeyond(double value, const double* steps, int first, int end, int up)
{
    // The tolerance is the single-precision 0.005 the zoom steps were tuned with.
    const double tolerance = double(0.005f);
    if (!steps)
        return value;
    if (up) {
        const double threshold = value + tolerance;
        for (int i = first; i < end; ++i)
            if (steps[i] > threshold)
                return steps[i];
    } else {
        const double threshold = value - tolerance;
        for (int i = end - 1; i >= first; --i)
            if (steps[i] < threshold)
                return steps[i];
    }
    return value;
}

int HasActiveDocument(IZApplication* app) { return app && app->GetActiveDocument() ? 1 : 0; }

int isCurrentDocumentEnable(IZApplication* app)
{
    IZDocument* document = app ? app->GetActiveDocument() : nullptr;
    return document && document->IsXfa() == 0 ? 1 : 0;
}

int IsReadingMode(IZApplication* app)
{
    IUnknown* active = app ? app->GetActiveView() : nullptr;
    if (!active)
        return 0;
    ComPtr<IZPdfView> view;
    if (FAILED(active->QueryInterface(IID_IZPdfView, view.putVoid())) || !view)
        return 0;
    return view->IsReadingMode();
}

int32_t QueryCommandInt(IZCommandParams* params, uint32_t propId, uint32_t cmdId, int64_t first)
{
    int32_t value = 0;
    if (params)
        params->QueryProperty(first, commandKey(propId, cmdId), 0, &value);
    return value;
}

int32_t GetEntrance(IZCommandParams* params, uint32_t cmdId, int64_t first)
{
    return QueryCommandInt(params, PropValue, cmdId, first);
}

bool IsLowerVersionUnset()
{
    QSettings install(zrt::dirs::utility() + zrt::dirs::separator() + QStringLiteral("install.ini"),
        QSettings::IniFormat);
    const QByteArray raw
        = install.value(QStringLiteral("update/lowerversion"), QString()).toByteArray();
    return QString::fromLocal8Bit(raw).isEmpty();
}

int ExecHostDialog(IZApplication* app, uint32_t id, IUnknown* params)
{
    IZUiService* ui = app ? app->GetUiService() : nullptr;
    ComPtr<IZDialog> dialog;
    if (!ui || FAILED(ui->CreateDialog(id, params, 0, 0, nullptr, dialog.put())) || !dialog)
        return -1;
    return dialog->Exec();
}

bool IsPluginEnabled(IZApplication* app, const QString& pluginId)
{
    IZUiService* ui = app ? app->GetUiService() : nullptr;
    return ui && ui->CheckPlugin(pluginId);
}

bool IsPluginAvailable(IZApplication* app, const QString& pluginId)
{
    IZUiService* ui = app ? app->GetUiService() : nullptr;
    return ui && ui->CheckPluginEntry(pluginId);
}

bool IsPdfReadOnlyModeSupported()
{
    static const bool supported = zrt::zcmc::support(QStringLiteral("PDFReadOnlyMode"));
    return supported;
}

bool StringEquals(const QByteArray& a, const QByteArray& b, bool ignoreCase)
{
    if (a.size() != b.size())
        return false;
    auto fold = [ignoreCase](char c) {
        return ignoreCase && c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
    };
    for (int i = 0; i < a.size(); ++i)
        if (fold(a[i]) != fold(b[i]))
            return false;
    return true;
}

} // namespace moranehelper

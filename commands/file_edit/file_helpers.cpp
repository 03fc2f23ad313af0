/*
 * Builds the filters for the open dialogs, shows those dialogs, opens the chosen files and reads
 * named values from command parameters. OpenChosenFiles ties these together: it runs the dialog it
 * is given, takes over the returned names and opens them one by one through the document manager.
 * Both dialogs end in runFileDialog, which also writes the names back to the parameters. The
 * Named...Value readers share withNamedValue for fetching and clearing the variant, and variantInt
 * for turning it into a number.
 */
#include "commands/file_edit/file_helpers.h"

#include "framework/host/services.h"
#include "framework/host/strings.h"
#include "framework/host/ui.h"
#include "platform/suite/zsuite.h"
#include "services/command_helpers.h"
#include "services/host_query.h"
#include "services/string_maps.h"
#include "services/usage_events.h"

namespace moranehelper {
namespace {

bool on(const char* name) { return zrt::zcmc::support(QString::fromLatin1(name)); }

// A translated text; one the translation leaves empty is left out.
void append(QString& out, const char* text, const char* id = nullptr)
{
    out += zCachedTr("pdf_morane", text, id);
}

// Holds the short list plus the seven uot, uos and uop patterns; a new common pattern has to be
// added to both lists.
const char kLongOfficePatterns[]
    = "*.tarvo; *.tvt; *.doc; *.dot; *.docx; *.dotx; *.docm; *.dotm; *.uot; *.uot3; *.uott3; "
      "*.cellan; *.clt; *.xls; *.xlt; *.xlsx; *.xlsm; *.xltx; *.xltm; *.xlsb; *.uos; *.lmd; "
      "*.lmt; *.ppt; *.pps; *.pot; *.pptx; *.ppsx; *.potx; *.uop; *.uop3; *.uopt3; *.pdf";
const char kShortOfficePatterns[]
    = "*.tarvo; *.tvt; *.doc; *.dot; *.docx; *.dotx; *.docm; *.dotm; *.cellan; *.clt; *.xls; "
      "*.xlt; *.xlsx; *.xlsm; *.xltx; *.xltm; *.xlsb; *.lmd; *.lmt; *.ppt; *.pps; *.pot; "
      "*.pptx; *.ppsx; *.potx; *.pdf";

// A variant as a 32-bit integer, following a value held by reference.
bool variantInt(const VARIANT& v, int32_t* out, int depth = 0)
{
    switch (v.vt) {
    case VT_I2:
        *out = v.iVal;
        return true;
    case VT_I4:
    case VT_INT:
        *out = v.lVal;
        return true;
    case VT_UI4:
    case VT_UINT:
        *out = int32_t(v.ulVal);
        return true;
    case VT_I8:
    case VT_UI8:
        *out = int32_t(v.llVal);
        return true;
    // VARIANT_TRUE is -1, so it is turned into 1 here.
    case VT_BOOL:
        *out = v.boolVal ? 1 : 0;
        return true;
    case VT_R8:
        *out = int32_t(v.dblVal);
        return true;
    case VT_BSTR: {
        bool ok = false;
        *out = fromBstr(v.bstrVal).trimmed().toInt(&ok);
        return ok;
    }
    case VT_BYREF | VT_VARIANT:
        // The depth limit ends a chain of references that points back to itself: four are
        // followed, and a fifth gives false.
        return depth < 4 && v.pvarVal && variantInt(*v.pvarVal, out, depth + 1);
    default:
        return false;
    }
}

// Runs a file dialog with its map; the chosen names go to names (the caller
// frees them) and back to the params' "Name".
bool runFileDialog(IZUiService* ui, IUnknown* map, IZCommandParams* params, BSTR* names)
{
    ComPtr<IROStringsMap> result;
    // A cancelled dialog leaves both names and the parameters untouched.
    if (!ui->ShowFileDialog(0x3000, map, result.put(), 0, 0))
        return false;
    BSTR chosen = nullptr;
    if (result) {
        BstrHolder key(SysAllocString(u"FileNames"));
        // A result without file names still counts as success, with a null string for the caller.
        if (FAILED(result->GetValueByKey(key.get(), &chosen)))
            chosen = nullptr;
    }
    if (params) {
        // The variant only borrows the string and must not be cleared here: chosen is still handed
        // to the caller or freed below, and clearing would free it too early.
        VARIANT v;
        VariantInit(&v);
        v.vt = VT_BSTR;
        v.bstrVal = chosen;
        params->SetValue(u"Name", v);
    }
    if (names)
        *names = chosen;
    else
        SysFreeString(chosen);
    return true;
}

} // namespace

// Builds one string of "description|patterns|" pairs. Each entry ends with its own bar, so entries
// can be left out without breaking the rest. With OnlyFocusOnPDF on and both e-book and FDF
// support off, only the PDF entry remains.
void BuildOpenFileFilter(QString& out)
{
    out.clear();
    const bool fdf = on("PDFFdfDoc");
    if (!on("OnlyFocusOnPDF")) {
        append(out, "All Files(*.*)", "PDFDesc_AllFiles");
        out += QLatin1Char('|');
        append(out, "*.*", "PDFTxExts_AllFiles");
        out += QLatin1Char('|');
        if (zrt::getIsVeskMode()) {
            append(out, "Normal Files", "PDFTxDesc_AllTarvoOffice");
            out += QLatin1Char('|');
            // The conditional applies to the whole "or": either switch selects the long list.
            append(out,
                on("OfficialFakeUOT") || on("TarvoUof") ? kLongOfficePatterns
                                                        : kShortOfficePatterns);
            out += QLatin1Char('|');
        }
    }
    const bool ebook = on("PDFEBook");
    // At most one combined entry is added, matching exactly the formats switched on; with neither
    // format there is none, since the PDF entry already covers everything.
    if (ebook && fdf)
        append(out, "ALL Files(*.pdf;*.mobi;*.epub;*.fdf) | *.pdf;*.mobi;*.epub;*.fdf;|",
            "TxDesc_DataSource_all");
    else if (ebook)
        append(out, "ALL Files(*.pdf;*.mobi;*.epub) | *.pdf;*.mobi;*.epub;|",
            "TxDesc_DataSource_PdfEbook");
    else if (fdf)
        append(out, "ALL Files(*.pdf;*.fdf) | *.pdf;*.fdf;|", "TxDesc_DataSource_PdfFdf");
    append(out, "PDF Files (*.pdf)|*.pdf|", "TxDesc_DataSource_pdf");
    if (ebook)
        append(out, "Ebook Files(*.mobi;*.epub) | *.mobi;*.epub; |", "TxDesc_DataSource_ebook");
    if (fdf)
        append(out, "FDF Files (*.fdf)|*.fdf|", "TxDesc_DataSource_fdf");
}

bool ShowOpenFileDialog(IZApplication* app, IZCommandParams* params, BSTR* names, bool canCustom)
{
    IZUiService* ui = app ? app->GetUiService() : nullptr;
    if (!ui)
        return false;
    QString filter;
    BuildOpenFileFilter(filter);
    ZOpenSaveDlgParams map;
    map.init(u"", u"*", wstr(filter), 1, nullptr, 0x84246, u"", 0, canCustom);
    map.add(u"CheckOpenFormat", u"1");
    if (zrt::zcmc::boolValue(QStringLiteral("FileDialogEx"), QStringLiteral("ThirdCloud")))
        map.add(u"IsShowThirdCloud", u"1");
    QString businessFrom;
    if (params) {
        VARIANT v;
        VariantInit(&v);
        // Only a direct string is accepted; a missing value or another type leaves the text empty,
        // and the key is still added below. The text is taken out before VariantClear releases the
        // string.
        if (params->GetValue(u"businessFrom", &v) == S_OK && v.vt == VT_BSTR)
            businessFrom = fromBstr(v.bstrVal);
        VariantClear(&v);
    }
    map.add(u"BusinessFrom", wstr(businessFrom));
    map.add(u"AllowRecentMultiSel", u"1");
    map.add(u"IsOpenFile", u"1");

    return runFileDialog(ui, &map, params, names);
}

void BuildEbookOpenFilter(QString& out)
{
    // No switch changes it: the FDF pattern rides in the first entry.
    out.clear();
    append(out, "ALL Files(*.pdf;*.mobi;*.epub;*.fdf) | *.pdf;*.mobi;*.epub;*.fdf;|",
        "TxDesc_DataSource_all");
    append(out, "PDF Files (*.pdf)|*.pdf|", "TxDesc_DataSource_pdf");
    append(out, "Ebook Files(*.mobi;*.epub) | *.mobi;*.epub; |", "TxDesc_DataSource_ebook");
}

// Has the same signature as ShowOpenFileDialog, so either can be given to OpenChosenFiles. Its
// BusinessFrom is fixed and not read from the parameters.
bool ShowOpenEbookDialog(IZApplication* app, IZCommandParams* params, BSTR* names, bool canCustom)
{
    IZUiService* ui = app ? app->GetUiService() : nullptr;
    if (!ui)
        return false;
    QString filter;
    BuildEbookOpenFilter(filter);
    ZOpenSaveDlgParams map;
    map.init(u"", u"*", wstr(filter), 1, nullptr, 0x84246, u"", 0, canCustom);
    map.add(u"CheckOpenFormat", u"1");
    map.add(u"BusinessFrom", u"FD_Pdf_OpenEbookFile");
    return runFileDialog(ui, &map, params, names);
}

// Returns 1 when there is no document manager, the dialog was cancelled or the mask is 1, E_FAIL
// when no name came back, and otherwise the result of the last Open.
uint32_t OpenChosenFiles(
    IZApplication* app, IZCommandParams* params, OpenDialog dialog, const QString& openSource)
{
    const ComPtr<IZPdfApplication> pdfApp = queryHost<IZPdfApplication>(app, IID_IZPdfApplication);
    const ComPtr<IZDocumentManager> manager = pdfApp
        ? queryHost<IZDocumentManager>(pdfApp->GetDocuments(), IID_IZDocumentManager)
        : ComPtr<IZDocumentManager>();
    if (!manager)
        return 1;
    BSTR chosen = nullptr;
    if (!dialog(app, params, &chosen, true))
        return 1;
    // Takes ownership at once, so the string is freed on all the returns that follow.
    BstrHolder names(chosen);
    // A missing or unreadable mask reads as 0, which is the value that opens the files.
    const int32_t mask = NamedIntValue(params, u"_tarvo_CommandExecMask");
    // Mask 1 only hands the names back.
    if (mask == 1)
        return 1;
    const QString text = names.toQString();
    if (text.isEmpty())
        return uint32_t(E_FAIL);
    IZUiService* ui = app->GetUiService();
    HRESULT result = S_OK;
    // "a.pdf|b.pdf|" gives two names; the empty part after the last bar is skipped.
    for (const QString& name : text.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        // Set again before each file, and only when the caller named a source.
        if (ui && !openSource.isEmpty())
            ui->SetNamedValue(QStringLiteral("pdf"), QStringLiteral("doc_open_source"), openSource);
        // With a mask other than 0 or 1 nothing is opened and the result stays S_OK.
        if (mask == 0) {
            BstrHolder path(toBstr(name));
            result = manager->Open(path.get(), -1, -1, 0, 0, 65535, nullptr, 0, nullptr, 0);
        }
    }
    return uint32_t(result);
}

void SendNormalUseEvent(IZCommandParams* params, QString click)
{
    QString source;
    GetShellEntryType(source, params);
    SendUsageEventFields(QStringLiteral("pdf_basicfunc_normaluse"), QStringLiteral("source"),
        source, QStringLiteral("click"), click);
}

bool CanPrintDocument(IZPdfDocument* document)
{
    if (!document)
        return false;
    // Bit 4 grants printing by itself: permissions of 12 contain it, 8 do not. Without the bit,
    // printing is still allowed if the document is not restricted.
    if (document->GetPermissions() & 4)
        return true;
    return document->IsPermissionRestricted() == 0;
}

namespace {

// Runs read on the named value of the params; false when it is missing.
template <typename Read> bool withNamedValue(IZCommandParams* params, const WCHAR* name, Read read)
{
    if (!params)
        return false;
    VARIANT v;
    VariantInit(&v);
    const bool found = params->GetValue(name, &v) == S_OK;
    // Follows one reference, so that read sees the value itself. The reference it gets ends with
    // VariantClear below, so read has to copy what it wants to keep.
    if (found)
        read(v.vt == (VT_BYREF | VT_VARIANT) && v.pvarVal ? *v.pvarVal : v);
    VariantClear(&v);
    return found;
}

} // namespace

// Gives 0 for a missing value, for an unreadable one and for a real 0; callers cannot tell these
// apart.
int32_t NamedIntValue(IZCommandParams* params, const WCHAR* name)
{
    int32_t value = 0;
    withNamedValue(params, name, [&](const VARIANT& v) {
        if (!variantInt(v, &value))
            value = 0;
    });
    return value;
}

// Returns whether the value exists, not whether it could be read. If it is missing, *out keeps the
// caller's default.
bool NamedBoolValue(IZCommandParams* params, const WCHAR* name, bool* out)
{
    return withNamedValue(params, name, [&](const VARIANT& v) {
        int32_t number = 0;
        if (v.vt == VT_BSTR)
            *out = fromBstr(v.bstrVal).trimmed().compare(QLatin1String("true"), Qt::CaseInsensitive)
                == 0;
        // Text other than "true" gets a second chance as a number: "1" gives true, while "0" and
        // "yes" give false. For other types the first test already decides, so the old *out is not
        // consulted.
        if (v.vt != VT_BSTR || !*out)
            *out = variantInt(v, &number) && number != 0;
    });
}

// Text is passed on untrimmed and numbers become decimal text, so a true boolean gives "1". A
// value of another type clears *out, while a missing one leaves it unchanged.
bool NamedTextValue(IZCommandParams* params, const WCHAR* name, QString* out)
{
    return withNamedValue(params, name, [&](const VARIANT& v) {
        int32_t number = 0;
        if (v.vt == VT_BSTR)
            *out = fromBstr(v.bstrVal);
        else if (variantInt(v, &number))
            *out = QString::number(number);
        else
            out->clear();
    });
}

} // namespace moranehelper

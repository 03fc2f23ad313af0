#include "commands/file_edit/open_commands.h"

#include "commands/file_edit/file_helpers.h"
#include "framework/host/document.h"
#include "framework/host/services.h"
#include "framework/host/ui.h"
#include "platform/siblings/ostrel_api.h"
#include "services/command_helpers.h"
#include "services/host_query.h"
#include "services/ostrel_loader.h"
#include "services/usage_events.h"

using namespace moranehelper;

MORANE_COMMAND_INSTANCE(ZCommand_AssociatePdf)
MORANE_COMMAND_INSTANCE(ZCommand_OpenFile)
MORANE_COMMAND_INSTANCE(ZCommand_RecentFiles)
MORANE_COMMAND_INSTANCE(ZCommand_OpenFileFolder)

ZCommand_OpenFile::~ZCommand_OpenFile()
{
    SysFreeString(m_fileName);
    m_fileName = nullptr;
}

namespace {

// The document manager of the PDF application, with a reference.
ComPtr<IZDocumentManager> documentManager(IZApplication* app)
{
    const ComPtr<IZPdfApplication> pdfApp = queryHost<IZPdfApplication>(app, IID_IZPdfApplication);
    return pdfApp ? queryHost<IZDocumentManager>(pdfApp->GetDocuments(), IID_IZDocumentManager)
                  : ComPtr<IZDocumentManager>();
}

} // namespace

int32_t ZCommand_OpenFile::Execute(
    int64_t hostArg, uint32_t cmdId, uint32_t flags, IZCommandParams* params, IZApplication* app)
{
    if (const ComPtr<IZPdfDocument> document = ActivePdfDocumentOf(app)) {
        const int type = document->GetDocumentType();
        if (type == 1 || type == 2) {
            QString source;
            GetShellEntryType(source, params);
            SendUsageEventFields(QStringLiteral("pdf_ebook_normal"), QStringLiteral("source"),
                source, QStringLiteral("click"), QStringLiteral("pdf_ebook_Open"));
        } else {
            SendNormalUseEvent(params, QStringLiteral("open"));
        }
    }
    return int32_t(openChosenFiles(hostArg, cmdId, flags, params, app));
}

uint32_t ZCommand_OpenFile::openChosenFiles(
    int64_t, uint32_t, uint32_t, IZCommandParams* params, IZApplication* app)
{
    const ComPtr<IZDocumentManager> manager = documentManager(app);
    if (!manager)
        return 1;
    BSTR chosen = nullptr;
    if (!ShowOpenFileDialog(app, params, &chosen, true))
        return 1;
    BstrHolder names(chosen);
    const int32_t mask = NamedIntValue(params, u"_tarvo_CommandExecMask");
    // Mask 1 only hands the names back.
    if (mask == 1)
        return 1;
    const QString text = names.toQString();
    if (text.isEmpty())
        return uint32_t(E_FAIL);
    IZUiService* ui = app->GetUiService();
    HRESULT result = S_OK;
    for (const QString& name : text.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        if (ui)
            ui->SetNamedValue(QStringLiteral("pdf"), QStringLiteral("doc_open_source"),
                QStringLiteral("filemenu_openfile"));
        if (mask == 0) {
            BstrHolder path(toBstr(name));
            result = manager->Open(path.get(), -1, -1, 0, 0, 65535, nullptr, 0, nullptr, 0);
        }
    }
    return uint32_t(result);
}

int32_t ZCommand_AssociatePdf::Execute(
    int64_t, uint32_t, uint32_t, IZCommandParams*, IZApplication*)
{
    IZOstrelRegApi* api = OstrelRegApi();
    if (!api)
        return 1;
    return int32_t(api->IsPdfAssociated() ? api->RemovePdfAssociation() : api->SetPdfAssociation());
}

int32_t ZCommand_AssociatePdf::UpdateState(uint16_t, int64_t, IZApplication*, ICommandItem* item)
{
    if (!item)
        return 0;
    IZOstrelRegApi* api = OstrelRegApi();
    item->SetEnabled(1);
    item->SetChecked(api && api->IsPdfAssociated() ? 1 : 0);
    return 0;
}

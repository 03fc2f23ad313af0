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
    return OpenChosenFiles(app, params, ShowOpenFileDialog, QStringLiteral("filemenu_openfile"));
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

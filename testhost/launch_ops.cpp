// ---- new documents, capture and launches
#include "testhost/application.h"
#include "testhost/document.h"

namespace testhost {

int32_t TestApplication::GetOpenFlags()
{
    logCall(QStringLiteral("GetOpenFlags"));
    return answerOr(QStringLiteral("GetOpenFlags"), openFlags);
}

// Hands out the stored pointer without taking a reference here, and it may be null if no context
// was set.
IZMainWindow* TestApplication::GetOpenContext()
{
    logCall(QStringLiteral("GetOpenContext"));
    return openContext;
}

bool TestApplication::IsScanUnavailable()
{
    logCall(QStringLiteral("IsScanUnavailable"));
    return answerOr(QStringLiteral("IsScanUnavailable"), scanUnavailable);
}

// The list and the result come from two separate fields. A setup that wants them to agree has to
// set both blockingObjects and blocking, since a filled list does not by itself make the result
// true.
bool TestDocument::QueryBlockingObjects(PdfBlockingObjects* out)
{
    logCall(QStringLiteral("QueryBlockingObjects"));
    if (out)
        *out = blockingObjects;
    return answerOr(QStringLiteral("QueryBlockingObjects"), blocking);
}

IZPdfRepairService* TestDocument::GetRepairService()
{
    logCall(QStringLiteral("GetRepairService"));
    return repairService;
}

HRESULT TestRepairService::QueryInterface(REFIID iid, void** out)
{
    return answerInterface({ { IID_IUnknown, this }, { IID_IZPdfRepairService, this } }, iid, out);
}

bool TestRepairService::IsAvailable()
{
    logCall(QStringLiteral("IsAvailable"));
    return answerOr<bool>(QStringLiteral("IsAvailable"), available);
}

bool TestRepairService::IsRepairing()
{
    logCall(QStringLiteral("IsRepairing"));
    return answerOr<bool>(QStringLiteral("IsRepairing"), repairing);
}

// The repair counts as running from this call until StopRepair; nothing finishes it in between.
// IsAvailable is not consulted, so a repair can be started while available is false.
void TestRepairService::StartRepair()
{
    logCall(QStringLiteral("StartRepair"));
    repairing = true;
}

void TestRepairService::StopRepair()
{
    logCall(QStringLiteral("StopRepair"));
    repairing = false;
}

} // namespace testhost

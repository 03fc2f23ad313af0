#include "framework/command_base.h"

#include <cstdlib>

#include "platform/os/clock.h"
#include "services/command_helpers.h"

int32_t ZCommandSystem::UpdateState(uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    return sharedstate::systemDefault(app, item);
}

int32_t ZCommandDocument::UpdateState(uint16_t, int64_t, IZApplication* app, ICommandItem* item)
{
    return sharedstate::documentDefault(app, item);
}

ZPreventMultiExec::ZPreventMultiExec()
    : m_start(zos::monotonicMs())
{
    m_lastElapsed = zos::monotonicMs() - m_start;
}

bool ZPreventMultiExec::acceptExecution()
{
    const qint64 elapsed = zos::monotonicMs() - m_start;
    if (std::llabs(elapsed - m_lastElapsed) < 500)
        return false;
    m_lastElapsed = elapsed;
    return true;
}

namespace sharedstate {
int32_t systemDefault(IZApplication* app, ICommandItem* item)
{
    if (!item)
        return S_CMD_NOTHANDLED;
    item->SetEnabled(app != nullptr);
    return 0;
}

int32_t documentDefault(IZApplication* app, ICommandItem* item)
{
    if (!item)
        return S_CMD_NOTHANDLED;
    item->SetEnabled(moranehelper::HasActiveDocument(app));
    return 0;
}

int32_t alwaysDisabled(IZApplication*, ICommandItem* item)
{
    if (item)
        item->SetEnabled(0);
    return 0;
}

int32_t alwaysEnabled(IZApplication*, ICommandItem* item)
{
    if (item)
        item->SetEnabled(1);
    return 0;
}

int32_t documentOpen(IZApplication* app, ICommandItem* item)
{
    if (item)
        item->SetEnabled(app && app->GetActiveDocument() != nullptr);
    return 0;
}

int32_t registeredDefaults(IZApplication*, ICommandItem*) { return 0; }
} // namespace sharedstate

// What the measure controller answers and how the annotation manager takes records.
#include "testhost/annotmanager.h"
#include "testhost/editing.h"
#include "testhost/view_services.h"

namespace testhost {

bool TestMeasureController::IsMeasuring()
{
    logCall(QStringLiteral("IsMeasuring"));
    return answerOr(QStringLiteral("IsMeasuring"), measuring);
}

// Sets both flags. Neither SetMode, SetResultPanelShown nor ToggleSnap touches them, so measuring
// stays set across mode changes.
void TestMeasureController::Start()
{
    logCall(QStringLiteral("Start"));
    measuring = true;
    active = true;
}

void TestMeasureController::SetMode(int32_t value)
{
    logCall(QStringLiteral("SetMode"), QString::number(value));
    mode = value;
}

int32_t TestMeasureController::GetMode()
{
    logCall(QStringLiteral("GetMode"));
    return answerOr(QStringLiteral("GetMode"), mode);
}

bool TestMeasureController::IsResultPanelShown()
{
    logCall(QStringLiteral("IsResultPanelShown"));
    return answerOr<bool>(QStringLiteral("IsResultPanelShown"), resultPanelShown);
}

void TestMeasureController::SetResultPanelShown(bool shown)
{
    logCall(QStringLiteral("SetResultPanelShown"), boolArg(shown));
    resultPanelShown = shown;
}

void TestMeasureController::ToggleSnap(int32_t kind)
{
    logCall(QStringLiteral("ToggleSnap"), QString::number(kind));
    // A kind outside 0 to 3 has been logged above but flips nothing, which keeps the index inside
    // snaps.
    if (kind >= 0 && kind < 4)
        snaps[kind] = !snaps[kind];
}

void TestMeasureController::GetSnapSettings(uint8_t* record)
{
    logCall(QStringLiteral("GetSnapSettings"));
    if (!record)
        return;
    // The host's record: endpoint, path, midpoint and intersection flags.
    record[17] = snaps[0];
    // Kinds 1 and 2 trade places in the record: ToggleSnap(1) shows up in byte 19, not 18. Only
    // bytes 17 to 20 are written, so the buffer needs at least 21 bytes and the others keep the
    // caller's values.
    record[18] = snaps[2];
    record[19] = snaps[1];
    record[20] = snaps[3];
}

HRESULT TestAnnotationManager::Notify(tvoNotify* record) { return notify.deliver(*this, record); }

} // namespace testhost

#include "services/settings_schema.h"

#include <atomic>

#include "framework/host/settings.h"

namespace {

struct SlotEntry {
    uint32_t slot;
    PdfSettingType type;
    uint32_t flags;
    const char16_t* key;
    int64_t value;
};

constexpr SlotEntry kSlots[] = {
#include "services/settings_schema_slots.inc"
};
constexpr size_t kEntryCount = sizeof kSlots / sizeof kSlots[0];

// Slots the store keeps free.
constexpr uint32_t kEmptySlots[] = { 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 125, 126,
    127, 128, 129, 221, 222, 223, 224, 225, 304, 317, 318, 337 };

// ---- checks of the slot table, so a slip in it fails the build

constexpr size_t countOf(PdfSettingType type)
{
    size_t n = 0;
    for (const SlotEntry& e : kSlots)
        n += e.type == type;
    return n;
}

constexpr bool isListedEmpty(uint32_t slot)
{
    for (uint32_t s : kEmptySlots)
        if (s == slot)
            return true;
    return false;
}

// Slots ascend without gaps other than the free ones.
constexpr bool slotsInOrder()
{
    uint32_t next = 0;
    for (const SlotEntry& e : kSlots) {
        while (next < e.slot)
            if (!isListedEmpty(next++))
                return false;
        if (e.slot != next++ || isListedEmpty(e.slot))
            return false;
    }
    while (next < kPdfSettingSlotCount)
        if (!isListedEmpty(next++))
            return false;
    return true;
}

constexpr size_t keyLength(const char16_t* key)
{
    size_t n = 0;
    while (key[n])
        ++n;
    return n;
}

constexpr bool hasTab(const char16_t* key)
{
    for (size_t i = 0; key[i]; ++i)
        if (key[i] == u'\t')
            return true;
    return false;
}

constexpr const SlotEntry* entryOf(uint32_t slot)
{
    for (const SlotEntry& e : kSlots)
        if (e.slot == slot)
            return &e;
    return nullptr;
}

constexpr bool sameKey(const char16_t* a, const char16_t* b)
{
    size_t i = 0;
    for (; a[i] && a[i] == b[i]; ++i) { }
    return a[i] == b[i];
}

// Two keys end with a TAB, no other key holds one.
constexpr bool tabsWhereExpected()
{
    for (const SlotEntry& e : kSlots) {
        const bool expected = e.slot == 157 || e.slot == 163;
        if (hasTab(e.key) != expected)
            return false;
        if (expected && (keyLength(e.key) != 29 || e.key[28] != u'\t'))
            return false;
    }
    return true;
}

constexpr bool flagsAndDefaultsPlausible()
{
    for (const SlotEntry& e : kSlots) {
        if (e.type == PdfSettingType::Group ? e.flags != 0
                                            : !(e.flags == 1 || e.flags == 5 || e.flags == 13))
            return false;
        if (e.type != PdfSettingType::Integer && e.value != 0)
            return false;
    }
    return true;
}

// A named id names the slot of the key it is named after.
constexpr bool names(uint32_t id, const char16_t* key)
{
    const SlotEntry* e = entryOf(id & 0xFFFFu);
    return e && pdfSettingId(e->type, e->slot) == id && sameKey(e->key, key);
}

static_assert(kEntryCount == 340);
static_assert(countOf(PdfSettingType::Group) == 1);
static_assert(countOf(PdfSettingType::Integer) == 272);
static_assert(countOf(PdfSettingType::String) == 67);
static_assert(sizeof kEmptySlots / sizeof kEmptySlots[0] == kPdfSettingSlotCount - kEntryCount);
static_assert(slotsInOrder());
static_assert(tabsWhereExpected());
static_assert(flagsAndDefaultsPlausible());
static_assert(pdfSettingId(PdfSettingType::Integer, 248) == 0xE00200F8);
static_assert(entryOf(0)->type == PdfSettingType::Group);

static_assert(names(PdfSetting::ShowTaskPane, u"ShowTaskPane"));
static_assert(names(PdfSetting::SaveLastPosition, u"SaveLastPosition"));
static_assert(names(PdfSetting::HidePageGap, u"HidePageGap"));
static_assert(names(PdfSetting::IsSpecifiedWheelRow, u"IsSpecifiedWheelRow"));
static_assert(names(PdfSetting::WheelRow, u"WheelRow"));
static_assert(names(PdfSetting::IsWheelOneScreen, u"IsWheelOneScreen"));
static_assert(names(PdfSetting::BackGroundMode, u"BackGroundMode"));
static_assert(names(PdfSetting::TipZoomHelper, u"TipZoomHelper"));
static_assert(names(PdfSetting::IsShowCaProtectTip, u"AppSettings_IsShowCaProtectTip"));
static_assert(names(PdfSetting::IsShowCaVerResultTip, u"AppSettings_IsShowCaVerResultTip"));
static_assert(names(PdfSetting::IsOpenDocVerification, u"AppSettings_IsOpenDocVerification"));
static_assert(names(PdfSetting::ShowSuperNoteTip, u"ShowSuperNoteTip"));
static_assert(names(PdfSetting::CorrectionFluidCapType, u"CorrectionFluidCapType"));
static_assert(names(PdfSetting::CorrectionFluidLineType, u"CorrectionFluidLineType"));
static_assert(names(PdfSetting::AutoWheelSpeed, u"AutoWheelSpeed"));
static_assert(names(PdfSetting::ShowSplitPageEntrance, u"ShowSplitPageEntrance"));
static_assert(names(PdfSetting::AssistReadingOrder, u"AppSettings_AssistReadingOrder"));
static_assert(names(PdfSetting::AiRotatePagesCount, u"AppSettings_AiRotatePagesCount"));

// ---- the tables

// The suite's shared empty string: its reference count lies right in front
// of the characters. Every string default holds one reference, never given back.
struct SharedEmptyString {
    std::atomic<int32_t> refs;
    char16_t chars[2];
};
static_assert(offsetof(SharedEmptyString, chars) == sizeof(int32_t));

SharedEmptyString g_emptyString { { 1 }, { 0, 0 } };

PdfSettingDescriptor g_descriptors[kPdfSettingSlotCount];
PdfSettingDefault g_defaults[kPdfSettingSlotCount];
const PdfSettingDefaults g_defaultsHeader { kPdfSettingSlotCount, g_defaults };
const PdfSettingsSchemaHeader g_header { 2, kPdfSettingSlotCount, g_descriptors,
    &g_defaultsHeader };

PdfSettingsSchema g_schema;

} // namespace

const PdfSettingsSchemaHeader& PdfSettingsSchema::header() { return g_header; }

PdfSettingsSchema& FillPdfSettingsSchema(PdfSettingsSchema& schema)
{
    for (const SlotEntry& e : kSlots) {
        PdfSettingDescriptor& descriptor = g_descriptors[e.slot];
        descriptor.id = pdfSettingId(e.type, e.slot);
        descriptor.flags = e.flags;
        descriptor.key = e.key;
        PdfSettingDefault& record = g_defaults[e.slot];
        record.tag = uint32_t(e.type) << 28;
        if (e.type == PdfSettingType::String) {
            g_emptyString.refs.fetch_add(1);
            record.value = static_cast<int64_t>(reinterpret_cast<intptr_t>(g_emptyString.chars));
        } else {
            record.value = e.value;
        }
    }
    return schema;
}

PdfSettingsSchema& GetPdfSettingsSchema()
{
    static PdfSettingsSchema& schema = FillPdfSettingsSchema(g_schema);
    return schema;
}

namespace moranehelper {

int64_t GetSettingValue(IZApplication* app, uint32_t id, int32_t* status)
{
    if (status)
        *status = 1;
    if (!app)
        return 0;
    ComPtr<IZSettingsService> settings;
    if (FAILED(app->QueryService(IID_IZSettingsService, settings.putVoid())) || !settings)
        return 0;
    GetPdfSettingsSchema();
    // A store that answers without touching the status has read the value.
    if (status)
        *status = 0;
    return settings->GetValue(id, status);
}

HRESULT SetSettingValue(IZApplication* app, uint32_t id, int64_t value)
{
    if (!app)
        return E_POINTER;
    ComPtr<IZSettingsService> settings;
    const HRESULT hr = app->QueryService(IID_IZSettingsService, settings.putVoid());
    if (FAILED(hr) || !settings)
        return FAILED(hr) ? hr : E_NOINTERFACE;
    GetPdfSettingsSchema();
    return settings->SetValue(id, value);
}

} // namespace moranehelper

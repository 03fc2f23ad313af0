// The schema of the host's settings store: one descriptor and one default per
// slot, built once on first demand. Every read or write of a setting goes
// through the helpers below, which build the schema first.
#pragma once

#include <cstddef>
#include <cstdint>

#include "framework/host/application.h"

// Setting ids are type << 28 | 0x00020000 | slot.
enum class PdfSettingType : uint32_t { Group = 0xA, Integer = 0xE, String = 0xF };

constexpr uint32_t kPdfSettingSlotCount = 364;

constexpr uint32_t pdfSettingId(PdfSettingType type, uint32_t slot)
{
    return uint32_t(type) << 28 | 0x00020000u | slot;
}

struct PdfSettingDescriptor {
    uint32_t id;
    // 0 for the group entry, 1 for ordinary settings, 5 or 13 for some.
    uint32_t flags;
    const char16_t* key;
};

#pragma pack(push, 1)
struct PdfSettingDefault {
    // type << 28
    uint32_t tag;
    // The integer default; for a string slot the address of the shared empty string's characters.
    int64_t value;
};

struct PdfSettingDefaults {
    uint32_t count;
    const PdfSettingDefault* defaults;
};
#pragma pack(pop)

struct PdfSettingsSchemaHeader {
    uint32_t version;
    uint32_t count;
    const PdfSettingDescriptor* descriptors;
    const PdfSettingDefaults* defaults;
};

#if UINTPTR_MAX == UINT64_MAX
static_assert(sizeof(PdfSettingDescriptor) == 16 && offsetof(PdfSettingDescriptor, key) == 8);
static_assert(sizeof(PdfSettingDefault) == 12 && offsetof(PdfSettingDefault, value) == 4);
static_assert(sizeof(PdfSettingDefaults) == 12 && offsetof(PdfSettingDefaults, defaults) == 4);
static_assert(sizeof(PdfSettingsSchemaHeader) == 24
    && offsetof(PdfSettingsSchemaHeader, descriptors) == 8
    && offsetof(PdfSettingsSchemaHeader, defaults) == 16);
#endif

// The text a string default points at.
inline const char16_t* pdfSettingText(const PdfSettingDefault& d)
{
    return reinterpret_cast<const char16_t*>(static_cast<intptr_t>(d.value));
}

// The schema object; the tables are static data, zero until the schema is built.
class PdfSettingsSchema {
public:
    static const PdfSettingsSchemaHeader& header();
};

// Builds the schema on the first call (thread-safe); later calls return at once.
PdfSettingsSchema& GetPdfSettingsSchema();
// Writes every slot that has an entry; only GetPdfSettingsSchema calls it.
PdfSettingsSchema& FillPdfSettingsSchema(PdfSettingsSchema& schema);

// Ids of the settings the library reads or writes.
namespace PdfSetting {
constexpr uint32_t ShowTaskPane = 0xE0020003;
constexpr uint32_t SaveLastPosition = 0xE0020011;
constexpr uint32_t HidePageGap = 0xE0020015;
constexpr uint32_t IsSpecifiedWheelRow = 0xE002002A;
constexpr uint32_t WheelRow = 0xE002002B;
constexpr uint32_t IsWheelOneScreen = 0xE002002C;
constexpr uint32_t BackGroundMode = 0xE002002D;
constexpr uint32_t TipZoomHelper = 0xE0020036;
constexpr uint32_t IsShowCaProtectTip = 0xE0020096;
constexpr uint32_t IsShowCaVerResultTip = 0xE0020097;
constexpr uint32_t IsOpenDocVerification = 0xE0020098;
constexpr uint32_t ShowSuperNoteTip = 0xE0020099;
constexpr uint32_t CorrectionFluidCapType = 0xE00200C9;
constexpr uint32_t CorrectionFluidLineType = 0xE00200CA;
constexpr uint32_t AutoWheelSpeed = 0xE00200F8;
constexpr uint32_t ShowSplitPageEntrance = 0xE0020121;
constexpr uint32_t AssistReadingOrder = 0xE0020160;
constexpr uint32_t AiRotatePagesCount = 0xE002016B;
} // namespace PdfSetting

namespace moranehelper {
// A setting from the application's settings store, after building the schema.
// Without an application or a store the answer is 0 and status (when given)
// is set non-zero, as for any value that could not be read.
int64_t GetSettingValue(IZApplication* app, uint32_t id, int32_t* status = nullptr);
// Writes a setting; E_POINTER without an application, the query's failure
// without a store, else the store's answer.
HRESULT SetSettingValue(IZApplication* app, uint32_t id, int64_t value);
} // namespace moranehelper

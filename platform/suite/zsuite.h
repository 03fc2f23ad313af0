// The suite's runtime as the library sees it: allocator, UI-layer global,
// feature switches, translation, folders, DPI, process start, entry control,
// plugin paths, logger and document-security answers. Every answer comes from
// the configuration in zsuite_config.h, which the host sets.
#pragma once

#include <QChar>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstddef>
#include <cstdint>

#include "platform/com/com.h"
#include "zsuite_export.h"

struct IZApplication;
struct IZUilGlobal;
struct IZDocument;
class QPainter;
class QPen;
class QBrush;
class QImage;
class QRectF;
class QPointF;

// ---- zbase allocator
ZSUITE_API void* _XFastAllocate(size_t size);
ZSUITE_API void _XFastDeallocate(void* p, size_t size);

// ---- tvo
// Execution guard that brackets a host operation; the caller leaves and releases it.
struct IZExecGuard : IUnknown {
    virtual HRESULT Enter(const char* area, const char* kind) = 0;
    virtual HRESULT Leave() = 0;
};
constexpr IID IID_IZExecGuard = guidFromString("{5E0B2C41-7A3D-4C8E-9B12-6F0D3A9E4C71}");

ZSUITE_API HRESULT _tvo_CreateUilGlobal(IZApplication* application, IZUilGlobal** out);
ZSUITE_API HRESULT _tvo_GetExceptExecGuard(IZExecGuard** out);
ZSUITE_API int _tvo_QueryFeatureState(int id);
// The signed-in user's information for the About dialog, with a reference
// (answer "userinfo" 0: none, E_FAIL).
ZSUITE_API HRESULT _tvo_GetPdfUserInformation(IUnknown** out);
// Opens the help; its result is the answer "help" (0 by default).
ZSUITE_API HRESULT _tvo_OpenHelp(int a, int b);

// ---- translation
ZSUITE_API QString zCachedTr(
    const char* context, const char* sourceText, const char* disambiguation = nullptr, int n = -1);

namespace zrt {
// Callers reach the translation both with and without the namespace.
using ::zCachedTr;

namespace zcmc {
ZSUITE_API bool support(const QString& name);
ZSUITE_API bool boolValue(const QString& group, const QString& key, bool* ok = nullptr);
} // namespace zcmc

ZSUITE_API int dpiScaledValue(int value);
ZSUITE_API double dpiScaledValue(double value);
ZSUITE_API int logicalDpiX();

// The system's soft keyboard (Qt's input method).
ZSUITE_API void showInputPanel();
ZSUITE_API void hideInputPanel();

namespace dirs {
ZSUITE_API QString frameworks(const QString& subPath, int flags = 0);
ZSUITE_API QString launchPath();
ZSUITE_API QString utility();
ZSUITE_API QChar separator();
} // namespace dirs

// The suite runs in its Vesk mode (its own office formats shown first).
ZSUITE_API bool getIsVeskMode();
// The installed printers: the answer "printers" (a count N gives "Printer 1".."Printer N")
// when set, else the system's list.
ZSUITE_API QStringList printerNames();

namespace automation {
// What an automation call is: a method, a property read, a write, a write by reference.
enum InvokeKind : int { Method = 1, PropertyGet = 2, PropertyPut = 4, PropertyPutRef = 8 };
} // namespace automation
} // namespace zrt

// An object of another suite application, driven by calls by name.
struct IZAutomationObject : IUnknown {
    // args[0..count-1] in order; result may be null. Objects come back as VT_UNKNOWN.
    virtual HRESULT Invoke(
        const WCHAR* name, int kind, const VARIANT* args, int count, VARIANT* result)
        = 0;
};
constexpr IID IID_IZAutomationObject = guidFromString("{0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D}");

namespace zrt {
namespace automation {
// The in-process object the host registered for a ProgID; nothing is started
// and nothing is reached remotely. REGDB_E_CLASSNOTREG without a registration.
ZSUITE_API HRESULT createObject(const QString& progId, IZAutomationObject** out);
} // namespace automation

namespace onlineparams {
// A parameter the suite fetched for a group; nothing is fetched here: the
// answer is the configuration's ("onlineparams/GROUP/KEY"), false when unset.
ZSUITE_API bool getParam_extra(const QString& group, const QString& key, QVariant& value);
} // namespace onlineparams

// Platform file name of a library from its base name ("ostrel" -> "libostrel.so").
ZSUITE_API QString getLibFileName(const QString& baseName);
ZSUITE_API QString productVersion();

// The suite's per-user settings (INI) over a scope (0 user, 1 system); callers
// derive from it and open their groups.
class ZSUITE_API ZBaseSettings : public QSettings {
public:
    explicit ZBaseSettings(int scope = 0);
    virtual ~ZBaseSettings();
    int scope() const { return m_scope; }

private:
    int m_scope;
};

namespace zsafe {
class ZSUITE_API ZProcess {
public:
    // Starts program with the argument list, detached; no shell is involved.
    static bool StartDetach(const QString& program, const QStringList& arguments,
        const QString& workingFolder, qint64* processId = nullptr);
};
} // namespace zsafe

namespace zentrycontrol {
ZSUITE_API bool isEntryNeedHide(const QString& entry);
} // namespace zentrycontrol
} // namespace zrt

namespace zpluginconfig {
ZSUITE_API QString getPluginPath(const QString& pluginName, const QString& subPath = QString());
} // namespace zpluginconfig

// The distribution the suite runs as; diagnostics reports are not posted on
// the platform this names (answer "firebaseplatform", false unless set).
class ZSUITE_API ZDcInfoCDetail {
public:
    static bool isFirebasePlatform();
};

class ZSUITE_API ZxLoggerLite {
public:
    static void writeInfo(const QString& module, const QString& text);
    static void writeError(const QString& module, const QString& text);
};

namespace SecurityDocumentSpace {
ZSUITE_API bool FireDocIsOutwardDoc(IZDocument* document);
ZSUITE_API bool FirePdfOperationEnableWithLocalRights(
    IZDocument* document, int operation, int flag);
// Whether this document may be printed (answer "printenable"), whether
// externally issued secured documents may be printed ("outwardprint"), and
// whether the document may be saved under another name ("saveasenable").
ZSUITE_API bool FireDocPrintEnable(IZDocument* document);
ZSUITE_API bool IsOutwardDocSupportPrint();
ZSUITE_API bool FireDocSaveAsEnable(IZDocument* document, bool a, bool b);
} // namespace SecurityDocumentSpace

// The secured-document edition's rules. Whether a secured document may not be
// saved as an ordinary one (answer "forbidsaveas", default false).
ZSUITE_API bool FireForbidSecdocSaveAsNormalDoc(IZDocument* document, bool interactive);
class ZSUITE_API ZQnUtils {
public:
    // Whether operation N is allowed on the document (answer "op:N", default true).
    static bool FireDocOperationEnable(IZDocument* document, int operation, bool interactive);
    // Whether this is the secured-document edition (answer "qnversion", default false).
    static bool IsQnVersion();
};

namespace zpt {
// A painter with the suite's conveniences over a QPainter it does not own.
class ZSUITE_API PainterExt {
public:
    explicit PainterExt(QPainter* painter);
    void setPen(const QPen& pen);
    void setBrush(const QBrush& brush);
    void drawImage(const QRectF& target, const QImage& image);
    void drawImage(const QPointF& at, const QImage& image);
    // The source part of the image into the target.
    void drawImage(const QRectF& target, const QImage& image, const QRectF& source,
        Qt::ImageConversionFlags flags);
    QPainter* painter() const { return m_painter; }

private:
    QPainter* m_painter;
};
} // namespace zpt

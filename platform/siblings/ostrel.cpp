// Stand-in of the suite's PDF engine library: three service interfaces
// behind factory exports, and a record of what it was asked.
#include <QLocale>
#include <QSet>
#include <mutex>
#include <type_traits>
#include <utility>

#include "platform/siblings/ostrel_api.h"
#include "platform/siblings/sibling_probe.h"

// C linkage keeps the exported names unmangled, so they can be looked up by plain name; default
// visibility keeps them exported even in a build that hides symbols.
#define OSTREL_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// Guards the two records below and also the state inside g_common and g_reg. It is not recursive,
// and record() takes it, so record() must be called before a method locks for its own state.
std::mutex g_mutex;
QStringList g_calls;
QSet<QString> g_silentFactories;

void record(const QString& line)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_calls.append(line);
}

// A factory records its call and answers its interface unless told not to.
template <typename T> T* answer(const char* factory, T* api)
{
    const QString name = QString::fromLatin1(factory);
    std::lock_guard<std::mutex> lock(g_mutex);
    // Recorded before the silence check, so a factory that answers null still leaves its line.
    g_calls.append(name);
    return g_silentFactories.contains(name) ? nullptr : api;
}

class CommonApi final : public IZOstrelCommonApi {
public:
    QString& ToDisplayText(QString& out, const WCHAR* text) override
    {
        const QString source = fromWide(text);
        record(QStringLiteral("ToDisplayText ") + source);
        // Display text, not markup: whoever puts it into rich text escapes it.
        out = source;
        return out;
    }
    void BindApplication(IZApplication* app) override
    {
        record(QStringLiteral("BindApplication"));
        std::lock_guard<std::mutex> lock(g_mutex);
        // Borrowed without a reference; it is only tested for null, never dereferenced.
        m_app = app;
    }
    QStringList GetNameList() override
    {
        record(QStringLiteral("GetNameList"));
        std::lock_guard<std::mutex> lock(g_mutex);
        // Names exist only for an application the engine knows.
        return m_app ? QStringList { QStringLiteral("Default") } : QStringList();
    }

    // Takes no lock itself: the caller must already hold g_mutex, as OstrelReset does.
    void reset() { m_app = nullptr; }

private:
    IZApplication* m_app = nullptr;
};

class MediaApi final : public IZOstrelMediaApi {
public:
    QString& FormatFileSize(QString& out, int64_t bytes) override
    {
        record(QStringLiteral("FormatFileSize %1").arg(bytes));
        // The C locale keeps the text the same under any user locale: 1536 gives "1.50 KiB".
        out = QLocale::c().formattedDataSize(bytes);
        return out;
    }
};

class RegApi final : public IZOstrelRegApi {
public:
    int IsPdfAssociated() override
    {
        record(QStringLiteral("IsPdfAssociated"));
        std::lock_guard<std::mutex> lock(g_mutex);
        return m_associated ? 1 : 0;
    }
    uint32_t RemovePdfAssociation() override { return associate(false); }
    uint32_t SetPdfAssociation() override { return associate(true); }

    void reset() { m_associated = false; }

private:
    // Both directions end here and report 0, also when the state was already the one asked for.
    uint32_t associate(bool on)
    {
        record(on ? QStringLiteral("SetPdfAssociation") : QStringLiteral("RemovePdfAssociation"));
        std::lock_guard<std::mutex> lock(g_mutex);
        m_associated = on;
        return 0;
    }
    bool m_associated = false;
};

// The factories hand out the addresses of these statics, so the same object comes back each time
// and callers have nothing to free.
CommonApi g_common;
MediaApi g_media;
RegApi g_reg;

} // namespace

OSTREL_EXPORT IZOstrelCommonApi* GetOstrelCommonApi()
{
    return answer("GetOstrelCommonApi", &g_common);
}
OSTREL_EXPORT IZOstrelMediaApi* GetOstrelMediaApi()
{
    return answer("GetOstrelMediaApi", &g_media);
}
OSTREL_EXPORT IZOstrelRegApi* GetOstrelRegApi() { return answer("GetOstrelRegApi", &g_reg); }

OSTREL_EXPORT void OstrelTakeCalls(QStringList* out)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    // With a null out the record is kept; otherwise it replaces what out held and starts again
    // empty.
    if (out)
        *out = std::exchange(g_calls, {});
}

OSTREL_EXPORT void OstrelSetFactoryAnswers(const char* factory, bool answers)
{
    if (!factory)
        return;
    std::lock_guard<std::mutex> lock(g_mutex);
    // The set holds the silenced names, so repeating a call changes nothing, and a name has to
    // match the text its factory passes to answer().
    if (answers)
        g_silentFactories.remove(QString::fromLatin1(factory));
    else
        g_silentFactories.insert(QString::fromLatin1(factory));
}

OSTREL_EXPORT void OstrelReset()
{
    // One lock over all four steps, so no other thread sees a half-reset engine. MediaApi keeps no
    // state and needs no reset.
    std::lock_guard<std::mutex> lock(g_mutex);
    g_calls.clear();
    g_silentFactories.clear();
    g_common.reset();
    g_reg.reset();
}

// Symbols found by name carry no type, so a changed signature would otherwise surface only as a
// bad call at run time; here it stops the build.
static_assert(std::is_same<decltype(&GetOstrelCommonApi), ostrel::CommonApiFactory>::value, "");
static_assert(std::is_same<decltype(&GetOstrelMediaApi), ostrel::MediaApiFactory>::value, "");
static_assert(std::is_same<decltype(&GetOstrelRegApi), ostrel::RegApiFactory>::value, "");
static_assert(std::is_same<decltype(&OstrelTakeCalls), siblings::OstrelTakeCallsFn>::value, "");
static_assert(
    std::is_same<decltype(&OstrelSetFactoryAnswers), siblings::OstrelSetFactoryAnswersFn>::value,
    "");
static_assert(std::is_same<decltype(&OstrelReset), siblings::OstrelResetFn>::value, "");

#include "testhost/testhost.h"
#include "testhost/reset.h"
#include "testhost/view_services.h"

#include <new>

#include "platform/suite/zsuite_config.h"

namespace testhost {

TestHost::TestHost()
{
    CallLog::clear();
    zsuite::config::reset();
    m_app = adopt(new TestApplication);
    m_global = adopt(new TestUilGlobal(m_app));
    answerUilGlobal();
}

void TestHost::answerUilGlobal()
{
    zsuite::config::setUilGlobalFactory([this](IZApplication* app, IZUilGlobal** out) -> HRESULT {
        CallLog::add(QStringLiteral("Suite.CreateUilGlobal"));
        if (FAILED(createGlobalResult)) {
            *out = nullptr;
            return createGlobalResult;
        }
        m_global->app = app;
        m_global->AddRef();
        *out = m_global;
        return createGlobalResult;
    });
    // The soft keyboard shows in the call log like a host call.
    zsuite::config::setInputPanelObserver([](bool shown) {
        CallLog::add(shown ? QStringLiteral("InputPanel.Show") : QStringLiteral("InputPanel.Hide"));
    });
}

void TestHost::rewind(size_t mark)
{
    while (m_objects.size() > mark) {
        if (m_objects.back().get() == static_cast<HostObject*>(settings))
            settings = nullptr;
        m_objects.pop_back();
    }
    renew(m_app);
    m_global->app = m_app;
    createGlobalResult = S_OK;
    CallLog::clear();
    zsuite::config::reset();
    answerUilGlobal();
}

TestHost::~TestHost()
{
    zsuite::config::setUilGlobalFactory(nullptr);
    zsuite::config::setInputPanelObserver(nullptr);
    // Objects reference each other by borrowed pointers only; any order is fine.
    m_objects.clear();
}

// ---- helpers (command helpers, string maps, notification records)

// ---- commands and application sink

// ---- permission checks and view/edit helpers

// ---- settings

TestSettingsService* TestHost::installSettings(TestSettingsService::SchemaSource schema)
{
    if (!settings) {
        settings = adopt(new TestSettingsService(std::move(schema)));
        m_app->services.append({IID_IZSettingsService, static_cast<IZSettingsService*>(settings)});
    }
    return settings;
}

// ---- usage events, engine loader, filters, backup

// ---- view event sink

TestCommandParams* TestHost::newParams() { return adopt(new TestCommandParams); }

} // namespace testhost

// The suite's plugins: set plugin.
#include "commands/viewing/plugin_ids.h"
#include "testhost/ui.h"
#include "tools/morane-host/scenario.h"
#include "view/scan_plugins.h"

namespace mhost {
namespace {

// The suite's plugins by the role the commands ask about.
const std::map<QString, const char*>& pluginRoles()
{
    // Built on the first call and shared afterwards. The keys are the exact, case-sensitive words
    // a scenario writes; the values are the plugin identifiers put into the UI service's sets. A
    // new role needs an entry here and a mention in the step's help text.
    static const std::map<QString, const char*> roles {
        { QStringLiteral("aiocr"), pluginid::aiOcr },
        { QStringLiteral("compression"), pluginid::batchCompression },
        { QStringLiteral("conversion"), pluginid::officeConversion },
        { QStringLiteral("invoicemanager"), pluginid::invoiceManager },
        { QStringLiteral("invoiceprint"), pluginid::invoicePrint },
        { QStringLiteral("pdftopicture"), pluginid::pdfToPicture },
        { QStringLiteral("picturetopdf"), pluginid::pictureToPdf },
        { QStringLiteral("recognition"), zview::kImageRecognitionPlugin },
        { QStringLiteral("tools"), zview::kAdvancedToolsPlugin },
        { QStringLiteral("translation"), pluginid::translation },
    };
    return roles;
}

// Both arguments are checked before the UI service is touched, so a mistyped role or switch throws
// and leaves the plugin sets as they were.
StepRegistrar setPlugin(QStringLiteral("set plugin"), QStringLiteral("set plugin ROLE on|off"),
    QStringLiteral("whether the suite's plugin of ROLE may run and shows its entry: aiocr, "
                   "compression, conversion (Word, PowerPoint, Excel, merge, split), "
                   "invoicemanager, invoiceprint, pdftopicture, picturetopdf, recognition (image "
                   "recognition) and tools (its advanced tools; the prompts of a scanned "
                   "document need both), translation"),
    [](Runner& r, const QStringList& args) {
        Runner::needArgs(args, 2, 2);
        // For "set plugin tools on" this finds zview::kAdvancedToolsPlugin, whose text goes into
        // both sets, and the step prints "plugin tools on".
        const auto role = pluginRoles().find(args[0]);
        if (role == pluginRoles().end())
            throw StepError { QStringLiteral("unknown plugin role '%1'").arg(args[0]) };
        if (args[1] != QLatin1String("on") && args[1] != QLatin1String("off"))
            throw StepError { QStringLiteral("expected on or off, not '%1'").arg(args[1]) };
        testhost::TestUiService* ui = r.host().uiService();
        const QString id = QString::fromLatin1(role->second);
        // The two sets change together, so a plugin switched here is in both or in neither.
        // Repeating a switch changes nothing, as a set holds an identifier once and removing an
        // absent one has no effect.
        if (args[1] == QLatin1String("on")) {
            ui->enabledPlugins.insert(id);
            ui->availablePlugins.insert(id);
        } else {
            ui->enabledPlugins.remove(id);
            ui->availablePlugins.remove(id);
        }
        r.print(QStringLiteral("plugin %1 %2").arg(args[0], args[1]));
    });

} // namespace
} // namespace mhost

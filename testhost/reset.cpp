#include "testhost/reset.h"

#include "testhost/annotmanager.h"
#include "testhost/content_edit.h"
#include "testhost/editing.h"
#include "testhost/page_ops.h"
#include "testhost/view_services.h"

namespace testhost {

void resetMainWindow(TestHost& host, const MainWindowRig& rig)
{
    renew(rig.window);
    renew(rig.provider);
    renew(rig.commandTarget);
    wireMainWindow(host, rig);
}

void TestHost::resetDocument(const OpenDocument& d, int pages)
{
    renew(d.document);
    renew(d.view);
    renew(d.editor);
    renew(d.pathTransform);
    renew(d.guard);
    renew(d.lock);
    renew(d.pageSelection);
    renew(d.layout);
    renew(d.panes);
    renew(d.thumbnails);
    renew(d.toolController);
    renew(d.annotations);
    renew(d.window);
    renew(d.documentHost);
    renew(d.sidePanels);
    renew(d.undoStack);
    if (d.documents) {
        renew(d.documents);
        m_app->documents = static_cast<IZDocumentManager*>(d.documents);
    }
    if (d.windows) {
        renew(d.windows);
        m_app->windows = static_cast<IZWindowCollection*>(d.windows);
    }
    wireDocument(d, pages);
}

void TestHost::resetSettings()
{
    if (!settings)
        return;
    renew(settings, librarySettingsSchema);
    const QPair<IID, IUnknown*> entry { IID_IZSettingsService,
        static_cast<IZSettingsService*>(settings) };
    if (!m_app->services.contains(entry))
        m_app->services.append(entry);
}

void TestHost::resetPointer()
{
    if (m_pointer)
        renew(m_pointer.get());
}

} // namespace testhost

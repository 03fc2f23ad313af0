// Finds, loads and queries the suite's PDF engine library, which this library
// does not link. Every step writes a line to the suite's log.
#pragma once

#include <QMap>
#include <QString>

#include "platform/os/module.h"
#include "platform/siblings/ostrel_api.h"

using FARPROC = zos::FunctionPtr;

class ZOstrelLoader {
public:
    // The process-wide loader; its creation loads the engine once.
    static ZOstrelLoader* instance();

    void init();
    // The engine's file in the plugin folder, or empty text.
    QString getOstrelLibraryPathInPlugin();
    // The engine's file in the suite's framework folder, or empty text.
    QString getOstrelLibraryPathInVireo6();
    // An export of the loaded engine, or null; only successes are cached.
    FARPROC getFunc(const QString& name);

private:
    ZOstrelLoader() = default;

    QMap<QString, FARPROC> functions;
};

// The engine's interfaces (borrowed, never released), or null. Each call asks
// the engine's factory again.
IZOstrelCommonApi* OstrelCommonApi();
IZOstrelMediaApi* OstrelMediaApi();
IZOstrelRegApi* OstrelRegApi();

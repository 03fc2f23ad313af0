// The engine library's service interfaces and their factory exports. The
// engine owns the interfaces: callers borrow them and never release them.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

#include "platform/com/com.h"

struct IZApplication;

struct IZOstrelCommonApi {
    // Text made fit for display (plain text, not markup), written to out; returns out.
    virtual QString& ToDisplayText(QString& out, const WCHAR* text) = 0;
    virtual void BindApplication(IZApplication* app) = 0;
    virtual QStringList GetNameList() = 0;

protected:
    ~IZOstrelCommonApi() = default;
};

struct IZOstrelMediaApi {
    // The display text of a file size, written to out; returns out.
    virtual QString& FormatFileSize(QString& out, int64_t bytes) = 0;

protected:
    ~IZOstrelMediaApi() = default;
};

struct IZOstrelRegApi {
    // Non-zero when the suite is the system's PDF handler.
    virtual int IsPdfAssociated() = 0;
    virtual uint32_t RemovePdfAssociation() = 0;
    virtual uint32_t SetPdfAssociation() = 0;

protected:
    ~IZOstrelRegApi() = default;
};

namespace ostrel {
using CommonApiFactory = IZOstrelCommonApi* (*)();
using MediaApiFactory = IZOstrelMediaApi* (*)();
using RegApiFactory = IZOstrelRegApi* (*)();
} // namespace ostrel

// Usage events: an event name and a flat map of text fields, handed to the
// transaction library. Every sender ends in SendUsageEvent; none reports a
// failure, and an unavailable transport makes them do nothing.
#pragma once

#include <QHash>
#include <QString>

#include "framework/host/application.h"
#include "framework/host/document.h"

namespace moranehelper {

using UsageFields = QHash<QString, QString>;

void SendUsageEvent(const QString& eventName, const UsageFields& fields);
void SendUsageEventField(const QString& eventName, const QString& key, const QString& value);
// key1 goes in first, so equal keys leave value2.
void SendUsageEventFields(const QString& eventName, const QString& key1, const QString& value1,
    const QString& key2, const QString& value2);
// Sets "file_name" and "file_path" of path in fields; sends nothing.
void AddFileInfoFields(const QString& path, UsageFields& fields);

// "pdf_information_file", only when the host lets document information go out
// (host value 41034). The caller's map keeps what was added to it.
void SendDocumentInfoEvent(
    IZPdfDocument* document, UsageFields& fields, bool withDetails, const QString& path);
// kind 0..5: file, scan, new, pictopdf, open, topdf.
void SendCreatePdfEvent(
    IZApplication* app, const QString& source, int kind, const QString& fileType, bool click);
void SendEbookFontEvent(const QString& source, const QString& properties, const QString& setting);
void SendEraserEvent(IZApplication* app, const QString& source, const QString& type);
void SendOcrExtractTextEnterEvent(const QString& source);
void SendPlaySlidePenEvent(const QString& source, const QString& style, const QString& color);
void SendReadRatioEvent(const QString& source, const QString& ratio);

// The menu about to be shown and how ("right" for a context menu).
void PostPdfMenuShowEvent(const QString& menuName, const QString& menuKind);
// Segments joined by "|"; an empty route is not sent.
void SendTriggerRoutinesInfo(const QString& route);

} // namespace moranehelper

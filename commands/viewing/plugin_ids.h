// Identifiers of the suite's plugins that commands hand their work to, as the
// suite's plugin configuration names them. One identifier per plugin.
#pragma once

namespace pluginid {
constexpr char aiOcr[] = "pdfaiocr";
constexpr char batchCompression[] = "pdfbatchcompress";
// Word, PowerPoint and Excel conversion, merging and splitting.
constexpr char officeConversion[] = "pdfconvert";
constexpr char pdfToPicture[] = "pdftopicture";
constexpr char invoicePrint[] = "pdfinvoiceprint";
constexpr char invoiceManager[] = "pdfinvoicemanager";
constexpr char pictureToPdf[] = "picturetopdf";
constexpr char translation[] = "pdftranslate";
} // namespace pluginid

#define MORANE_PLUGIN_ID(name)                                                                     \
    const char* GetPluginId() override { return pluginid::name; }

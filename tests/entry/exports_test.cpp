// The library's dynamic export table, read from the built file itself.
#include <QCoreApplication>
#include <QFile>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <cxxabi.h>
#include <elf.h>
#include <gtest/gtest.h>

namespace {

QString demangled(const char* name)
{
    int status = 0;
    char* text = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    const QString out = status == 0 && text ? QString::fromLatin1(text) : QString::fromLatin1(name);
    std::free(text);
    return out;
}

// The defined symbols of the dynamic symbol table of a 64-bit ELF file.
QSet<QString> dynamicExports(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray image = file.readAll();
    const char* base = image.constData();
    const auto size = size_t(image.size());
    if (size < sizeof(Elf64_Ehdr) || std::memcmp(base, ELFMAG, SELFMAG) != 0)
        return {};
    const auto* header = reinterpret_cast<const Elf64_Ehdr*>(base);
    if (header->e_shoff + size_t(header->e_shnum) * sizeof(Elf64_Shdr) > size)
        return {};
    const auto* sections = reinterpret_cast<const Elf64_Shdr*>(base + header->e_shoff);
    QSet<QString> names;
    for (int i = 0; i < header->e_shnum; ++i) {
        const Elf64_Shdr& table = sections[i];
        if (table.sh_type != SHT_DYNSYM || table.sh_link >= header->e_shnum)
            continue;
        const Elf64_Shdr& strings = sections[table.sh_link];
        if (table.sh_offset + table.sh_size > size || strings.sh_offset + strings.sh_size > size)
            return {};
        const auto* symbols = reinterpret_cast<const Elf64_Sym*>(base + table.sh_offset);
        for (size_t s = 0; s < table.sh_size / sizeof(Elf64_Sym); ++s) {
            const Elf64_Sym& symbol = symbols[s];
            if (symbol.st_shndx == SHN_UNDEF || symbol.st_name >= strings.sh_size)
                continue;
            names.insert(demangled(base + strings.sh_offset + symbol.st_name));
        }
    }
    return names;
}

TEST(Exports, TheTableHoldsTheEntryPointsAndHelpersOfTheHostOnly)
{
    QString folder = qEnvironmentVariable("MORANE_OUT_DIR");
    if (folder.isEmpty())
        folder = QCoreApplication::applicationDirPath();
    const QSet<QString> expected {
        "morane::_PdInitUIL(IZApplication*, IZUilGlobal**)",
        "morane::_PdInitializeUilGbl(IZUilGlobal*)",
        "morane::_PdTerminateUilGbl(IZUilGlobal*)",
        "morane::_PdGetCmdDispatcher(IZApplication*)",
        "morane::_PdGetPdfCmdDispatcher(IZApplication*, ICommandDispatcherEx**)",
        "morane::_PdCreateMainWindowEvent(IZMainWindow*, IActionTarget**)",
        "morane::_PdCreateViewEvent(IZPdfView*, IActionTarget**)",
        "morane::_PdCreateSubWindowEvent(IZWindow*, IActionTarget**)",
        "morane::_PdConnectReviewPaneEvent(IZPdfView*, IActionTarget**)",
        "morane::_PdConnectThumbnailsEvent(IZPdfView*, IActionTarget**)",
        "morane::_PdDisconnectViewEvent(IZPdfView*, IActionTarget*)",
        "morane::_PdRegisterViewCommand(ICommandDispatcherEx*)",
        "morane::_PdRegisterCreateShapeCommand(ICommandDispatcherEx*)",
        "morane::_PdRegisterTarvoDrawingCommand(ICommandDispatcherEx*)",
        "moranehelper::HasActiveDocument(IZApplication*)",
        "moranehelper::isCurrentDocumentEnable(IZApplication*)",
        "morane::SaveFileConfirm(IZApplication*, PdfSaveFileSourceType)",
    };
    // Command functions the host calls, exported once their commands are built.
    const QStringList later { "morane::FreeTextExecAction(", "morane::CheckEditeAuthorityAction(",
        "morane::sendAnnotRMenuEvent(" };
    const QSet<QString> found = dynamicExports(folder + "/libmorane.so");
    ASSERT_FALSE(found.isEmpty()) << "no dynamic symbols in " << folder.toStdString();
    for (const QString& name : found - expected)
        if (std::none_of(later.begin(), later.end(),
                [&](const QString& prefix) { return name.startsWith(prefix); }))
            ADD_FAILURE() << "exported but not an entry point: " << name.toStdString();
    for (const QString& name : expected - found)
        ADD_FAILURE() << "entry point not exported: " << name.toStdString();
}

} // namespace

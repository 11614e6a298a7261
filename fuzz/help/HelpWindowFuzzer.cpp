// libFuzzer entry for loading a help file into the help window (headless).
#include <QApplication>

#include "HelpWindowFuzzBody.h"

// The font library keeps the patterns it is asked for in caches of its own.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    static QApplication app(*argc, *argv);
    // Once outside any input: the font system's caches, made on first use
    // and kept for the run, are no leak of the input that first needs them.
    static const char kWarmUp[] = "KESKOR HELP 1\n@1 Warm up\nText.\n- An item\n";
    HelpWindowFuzzBody(reinterpret_cast<const std::uint8_t *>(kWarmUp), sizeof kWarmUp - 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    return HelpWindowFuzzBody(data, size);
}

// Vantrel: the editor of SID and STAR procedures for vasFMC. It starts with the launcher, working
// on the folder given with --folder DIR, else on the one chosen in the launcher before, else on
// its program folder, the folder of the executable.
#include <QApplication>
#include <QCommandLineParser>
#include <QSettings>
#include <cstdio>

#include "folder_choice.h"
#include "launcher_window.h"
#include "qt_prompts.h"
#include "text_codec.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Vantrel, the editor of SID and STAR procedures for vasFMC and xVasFMC.");
    parser.addHelpOption();
    parser.addOption({"folder",
                      "Work on DIR instead of the program folder: a vasFMC or xVasFMC navdata "
                      "folder, where sid/, star/, waypoints.txt, navaids.txt and airports.txt lie.",
                      "DIR"});
    if (!parser.parse(QCoreApplication::arguments())) {
        std::fprintf(stderr, "Vantrel: %s\n", qPrintable(parser.errorText()));
        return 64;
    }
    if (parser.isSet("help")) {
        parser.showHelp();
    }

    QSettings settings("Vantrel", "Vantrel");
    const vantrel::StartFolder start = vantrel::ChooseStartFolder(
        parser.isSet("folder") ? std::optional<QString>(parser.value("folder")) : std::nullopt,
        settings.value("folder").toString(),
        vantrel::ToPath(QCoreApplication::applicationDirPath()));
    vantrel::QtPrompts prompts;
    if (!start.message.isEmpty()) {
        std::fprintf(stderr, "Vantrel: %s\n", qPrintable(start.message));
        prompts.message(nullptr, start.message, "VANTREL", vantrel::PromptButtons::Ok,
                        vantrel::PromptIcon::Exclamation);
    }
    if (start.refused) {
        return 2;
    }
    vantrel::AppContext context{start.folder, prompts,
                                [&settings](const std::filesystem::path& folder) {
                                    settings.setValue("folder", vantrel::FromPath(folder));
                                }};
    vantrel::LauncherWindow launcher(context);
    launcher.show();
    return app.exec();
}

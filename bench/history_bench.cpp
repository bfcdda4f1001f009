// Undo and redo of a change to a 1 MB procedure file: 1,600 SIDs of ten legs each, one leg of the
// middle SID moved down. Prints the median elapsed time of the history's undo and redo (goal:
// under 50 ms each), then of the editor window's, which also reads the airport's lists and the
// procedure's legs anew (goal: under 50 ms each), beside cp writing the same file over a copy of
// it, the physical limit of the work. Each step is measured after sync, alternating undo and redo.
#include <QApplication>
#include <QListWidget>
#include <QTreeWidget>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "captured_files.h"
#include "edit_history.h"
#include "editor_window.h"
#include "goals.h"
#include "launcher_window.h"
#include "measure.h"
#include "procedure_edits.h"
#include "procedure_file.h"
#include "procedure_reader.h"
#include "scripted_prompts.h"
#include "text_lines.h"

namespace {

using namespace vantrel::bench;

constexpr int kProcedures = 1600;
constexpr int kLegs = 10;
constexpr int kRuns = 15;
constexpr Goal kUndoGoal{"undo_ms", 50, "ms"};
constexpr Goal kRedoGoal{"redo_ms", 50, "ms"};
constexpr Goal kWindowUndoGoal{"window_undo_ms", 50, "ms"};
constexpr Goal kWindowRedoGoal{"window_redo_ms", 50, "ms"};

std::string Leg(int procedure, int leg) {
    char text[96];
    std::snprintf(text, sizeof text, "S|F%04d%02d|%08d|%08d| |TF|0|0|0|0|0|0|0|0|0|0|0|0|0\r\n",
                  procedure, leg, 40000000 + procedure * 1000 + leg,
                  10000000 + procedure * 700 + leg);
    return text;
}

std::string SidFile() {
    std::string text;
    for (int p = 0; p < kProcedures; ++p) {
        text +=
            "\r\nP|SID" + std::to_string(p) + "A|" + std::to_string(p % 36 + 1) + "L| |0|0|\r\n";
        for (int l = 0; l < kLegs; ++l) {
            text += Leg(p, l);
        }
        text += "\r\n";
    }
    return text;
}

std::string MiddleEntry() {
    constexpr int middle = kProcedures / 2;
    return "SID" + std::to_string(middle) + "A @ " + std::to_string(middle % 36 + 1) + "L";
}

std::filesystem::path MakeProgramFolder(const std::filesystem::path& folder) {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "sid");
    std::filesystem::create_directories(folder / "star");
    std::ofstream(folder / "sid/KJFK.txt", std::ios::binary) << SidFile();
    std::ofstream(folder / "star/KJFK.txt", std::ios::binary)
        << "P|ROBER2|31R| |0|0|\r\n" + Leg(0, 0) + "\r\n\r\n";
    return folder / "sid/KJFK.txt";
}

// The middle SID's first leg moved down, through the rewrite and recorded in the history.
void RecordMove(const std::filesystem::path& folder, vantrel::EditHistory& history) {
    const std::filesystem::path file = folder / "sid/KJFK.txt";
    const vantrel::CapturedFiles captured({file});
    const std::string entry = MiddleEntry();
    vantrel::ReadStatus status;
    std::vector<vantrel::LegRow> legs = vantrel::ReadLegs(file, entry, 1, status);
    std::swap(legs[0], legs[1]);
    vantrel::RewriteLegs(folder, {vantrel::ProcedureKind::Sid, "KJFK", entry, 1}, legs);
    history.record({"move", "KJFK", captured.changes(), {}, {}});
}

void PrintRow(Figures& figures, const char* what, const Times& times, const Goal& goal) {
    const double ms = Median(times.wall);
    std::printf("  %-44s %8.1f ms  %8.1f ms  (%s)\n", what, ms, Median(times.cpu),
                figures.check(goal, ms).c_str());
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    Figures figures(argc, argv);
    const auto folder = std::filesystem::temp_directory_path() / "vantrel-history-bench";
    const std::filesystem::path file = MakeProgramFolder(folder);
    const auto size = std::filesystem::file_size(file);

    vantrel::EditHistory history;
    RecordMove(folder, history);
    const std::string copy = (folder / "copy.txt").string();
    std::filesystem::copy_file(file, copy);
    Times undo, redo, baseline;
    bool failed = history.toUndo() == nullptr || history.toUndo()->files.size() != 1;
    for (int run = 0; run < kRuns && !failed; ++run) {
        Measure(undo, RUSAGE_SELF, [&] { failed |= history.undo().has_value(); });
        Measure(redo, RUSAGE_SELF, [&] { failed |= history.redo().has_value(); });
        failed |=
            !MeasureShell(baseline, "cp " + ShellQuoted(file.string()) + " " + ShellQuoted(copy));
    }

    // The same change made in the editor window, and undone and redone there.
    vantrel::ScriptedPrompts prompts;
    vantrel::AppContext context{folder, prompts};
    vantrel::LauncherWindow launcher(context);
    launcher.show();
    launcher.Command1_Click();
    vantrel::EditorWindow* editor = launcher.editor();
    QApplication::processEvents();
    editor->findChild<QListWidget*>("List1")->setCurrentRow(0);
    auto* sids = editor->findChild<QListWidget*>("List2");
    sids->setCurrentItem(
        sids->findItems(QString::fromStdString(MiddleEntry()), Qt::MatchExactly).value(0));
    auto* legs = editor->findChild<QTreeWidget*>("ListView1");
    legs->setCurrentItem(legs->topLevelItem(0));
    const std::string before = vantrel::ReadFileBytes(file).value_or("");
    editor->Command4_Click();
    QApplication::processEvents();
    const std::string after = vantrel::ReadFileBytes(file).value_or("");
    failed |= after == before;
    Times windowUndo, windowRedo;
    for (int run = 0; run < kRuns && !failed; ++run) {
        Measure(windowUndo, RUSAGE_SELF, [&] { editor->mnuUndo_Click(); });
        failed |= vantrel::ReadFileBytes(file).value_or("") != before;
        Measure(windowRedo, RUSAGE_SELF, [&] { editor->mnuRedo_Click(); });
        failed |= vantrel::ReadFileBytes(file).value_or("") != after;
    }
    // Only the warning at the start: no message of a refused undo or redo.
    failed |= prompts.shown().size() != 1;

    std::printf("undo and redo of a leg moved in a %.2f MB procedure file (%d runs)\n",
                static_cast<double>(size) / 1e6, kRuns);
    std::printf("%48s%7s%13s\n", "", "elapsed", "processor");
    std::printf("  %-44s %8.1f ms  %8.1f ms\n", "cp of the file over a copy", Median(baseline.wall),
                Median(baseline.cpu));
    PrintRow(figures, "undo", undo, kUndoGoal);
    PrintRow(figures, "redo", redo, kRedoGoal);
    PrintRow(figures, "undo in the editor window, lists read anew", windowUndo, kWindowUndoGoal);
    PrintRow(figures, "redo in the editor window, lists read anew", windowRedo, kWindowRedoGoal);
    figures.print();
    delete editor;
    std::filesystem::remove_all(folder);
    return failed ? 1 : 0;
}

// vantrel-screenshot FILE: opens the editor on the program folder beside it, answers the warning,
// selects the first airport and its first SID, types a waypoint into the finder's box, opens the
// map and the fix dialog with a name typed into its first field, and writes PNG pictures of the
// editor to FILE, of the map to FILE with "-map" and of the dialog to FILE with "-fix" before its
// extension. Typed text must show: a box that looks the same after typing as before draws no
// text, as some font engines fail to, and the program then says so and exits with status 2.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <cstdio>
#include <vector>

#include "editor_window.h"
#include "launcher_window.h"
#include "map_window.h"
#include "scripted_prompts.h"
#include "text_codec.h"

namespace {

// Fewer changed pixels than this and the typed text was not drawn: five letters at the editor's
// smallest font change well over a hundred.
constexpr int kDrawnTextPixels = 40;

int ChangedPixels(const QImage& before, const QImage& after) {
    if (before.size() != after.size()) {
        return before.width() * before.height();
    }
    int changed = 0;
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x) {
            changed += before.pixel(x, y) != after.pixel(x, y) ? 1 : 0;
        }
    }
    return changed;
}

// Types the text into the box key by key, as a keyboard would; true when it shows. The box has
// no focus meanwhile, so that no text cursor is drawn to tell the two pictures apart.
bool TypedTextDrawn(QLineEdit* box, const QString& text) {
    box->clearFocus();
    const QImage empty = box->grab().toImage();
    for (const QChar letter : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(letter));
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(letter));
        QApplication::sendEvent(box, &press);
        QApplication::sendEvent(box, &release);
    }
    QApplication::processEvents();
    return box->text() == text && ChangedPixels(empty, box->grab().toImage()) >= kDrawnTextPixels;
}

QWidget* TopLevel(const char* name) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == name && window->isVisible()) {
            return window;
        }
    }
    return nullptr;
}

QString Sibling(const QString& file, const QString& tag) {
    const QFileInfo info(file);
    const QString suffix = info.suffix().isEmpty() ? QString() : "." + info.suffix();
    return info.dir().filePath(info.completeBaseName() + tag + suffix);
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: vantrel-screenshot FILE.png\n");
        return 64;
    }
    vantrel::ScriptedPrompts prompts;
    vantrel::AppContext context{vantrel::ToPath(QCoreApplication::applicationDirPath()), prompts};
    vantrel::LauncherWindow launcher(context);
    launcher.show();
    launcher.Command1_Click();
    vantrel::EditorWindow* editor = launcher.editor();

    auto* airports = editor->findChild<QListWidget*>("List1");
    auto* sids = editor->findChild<QListWidget*>("List2");
    if (airports->count() > 0) {
        airports->setCurrentRow(0);
    }
    if (sids->count() > 0) {
        sids->setCurrentRow(0);
    }
    std::vector<const char*> notDrawn;
    if (!TypedTextDrawn(editor->findChild<QComboBox*>("Combo1")->lineEdit(), "KOVEK")) {
        notDrawn.push_back("the finder's box");
    }
    editor->mnuShowMap_Click();
    QApplication::processEvents();
    const QString file = QString::fromLocal8Bit(argv[1]);
    bool written = editor->grab().save(file, "PNG") &&
                   editor->map()->grab().save(Sibling(file, "-map"), "PNG");

    // The dialog last, as it disables the editor while it is open.
    editor->mnuNewFIX_Click();
    QWidget* fixDialog = TopLevel("frmFIX");
    if (!fixDialog) {
        std::fprintf(stderr, "the fix dialog did not open: the folder holds no SID to show\n");
        return 1;
    }
    if (!TypedTextDrawn(fixDialog->findChild<QLineEdit*>("Text1"), "TORNO")) {
        notDrawn.push_back("the fix dialog's name field");
    }
    written = written && fixDialog->grab().save(Sibling(file, "-fix"), "PNG");
    fixDialog->findChild<QPushButton*>("Command2")->click();

    if (!written) {
        std::fprintf(stderr, "cannot write the pictures to %s\n", argv[1]);
        return 1;
    }
    for (const char* box : notDrawn) {
        std::fprintf(stderr, "typed text is not drawn in %s\n", box);
    }
    return notDrawn.empty() ? 0 : 2;
}

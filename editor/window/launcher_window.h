// frmMain: the launcher with its two buttons, one for the editor and one for the converter, and
// below them the folder they work on with a button to choose another.
#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;

#include "app_context.h"
#include "converter_window.h"
#include "editor_window.h"

namespace vantrel {

class LauncherWindow : public QWidget {
    Q_OBJECT
  public:
    explicit LauncherWindow(AppContext& context);

    EditorWindow* editor() const { return editor_; }
    ConverterWindow* converter() const { return converter_; }

    void Command1_Click();
    void Command2_Click();
    // "Choose Folder...": another folder to work on, remembered for the next start.
    void Command3_Click();

  private:
    void showFolder();

    AppContext& context_;
    QLabel* Label1;  // the folder in use
    QPointer<EditorWindow> editor_;
    QPointer<ConverterWindow> converter_;
};

}  // namespace vantrel

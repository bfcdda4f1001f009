// The real prompts: QMessageBox, QInputDialog and QFileDialog.
#pragma once

#include "prompts.h"

namespace vantrel {

// Every call blocks until the person answers the dialog. ScriptedPrompts implements the same
// interface for runs without a person.
class QtPrompts : public Prompts {
  public:
    // Returns the answer of the clicked button. The close box gives Ok for a box with only OK, No
    // for Yes/No, and Cancel for OK/Cancel.
    PromptAnswer message(QWidget* parent, const QString& text, const QString& title,
                         PromptButtons buttons, PromptIcon icon) override;
    QString input(QWidget* parent, const QString& prompt, const QString& title,
                  const QString& defaultText) override;
    QString saveFileName(QWidget* parent, const QString& title, const QString& suggested,
                         const QString& filter) override;
    QString openFileName(QWidget* parent, const QString& title, const QString& folder,
                         const QString& filter) override;
    QString folderName(QWidget* parent, const QString& title, const QString& folder) override;
};

}  // namespace vantrel

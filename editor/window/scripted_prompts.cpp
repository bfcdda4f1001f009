/*
 * Answers each kind of prompt from its own queue, in the order the answers were scripted. Every
 * prompt is first recorded in shown_, so tests can compare its texts, title, buttons and icon.
 * Message boxes also run whileMessageShown before answering.
 */
#include "scripted_prompts.h"

namespace vantrel {
namespace {

// An empty queue gives an empty text, which callers read the same as Cancel.
QString NextAnswer(std::deque<QString>& answers) {
    if (answers.empty()) {
        return {};
    }
    const QString answer = answers.front();
    answers.pop_front();
    return answer;
}

}  // namespace

PromptAnswer ScriptedPrompts::message(QWidget*, const QString& text, const QString& title,
                                      PromptButtons buttons, PromptIcon icon) {
    // The prompt is recorded before it is answered, so unscripted prompts appear in shown() too.
    shown_.push_back({false, text, title, buttons, icon, {}});
    if (whileMessageShown) {
        whileMessageShown();
    }
    if (!messageAnswers_.empty()) {
        const PromptAnswer answer = messageAnswers_.front();
        messageAnswers_.pop_front();
        return answer;
    }
    // This default is the answer QtPrompts gives for the close box: Ok for a box with only OK, No
    // for Yes/No, and Cancel for OK/Cancel.
    return buttons == PromptButtons::Ok      ? PromptAnswer::Ok
           : buttons == PromptButtons::YesNo ? PromptAnswer::No
                                             : PromptAnswer::Cancel;
}

QString ScriptedPrompts::input(QWidget*, const QString& prompt, const QString& title,
                               const QString& defaultText) {
    shown_.push_back({true, prompt, title, PromptButtons::OkCancel, PromptIcon::None, defaultText});
    return NextAnswer(inputAnswers_);
}

QString ScriptedPrompts::saveFileName(QWidget*, const QString& title, const QString& suggested,
                                      const QString& filter) {
    // ShownPrompt is filled in field order: the filter goes into text and the suggested name into
    // defaultText, and isSaveFile is set. The open and folder choosers below set the next flag
    // along.
    shown_.push_back(
        {false, filter, title, PromptButtons::OkCancel, PromptIcon::None, suggested, true});
    return NextAnswer(saveFileAnswers_);
}

QString ScriptedPrompts::openFileName(QWidget*, const QString& title, const QString& folder,
                                      const QString& filter) {
    shown_.push_back(
        {false, filter, title, PromptButtons::OkCancel, PromptIcon::None, folder, false, true});
    return NextAnswer(openFileAnswers_);
}

QString ScriptedPrompts::folderName(QWidget*, const QString& title, const QString& folder) {
    shown_.push_back(
        {false, {}, title, PromptButtons::OkCancel, PromptIcon::None, folder, false, false, true});
    return NextAnswer(folderAnswers_);
}

}  // namespace vantrel
